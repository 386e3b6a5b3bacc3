// The review of kept games with the expert's eye: the expert's own pushes
// give nothing away, a costly push planted in a game is found and ranked
// first, pushes as good as the best are never marked, and every turn is
// reviewed on worker threads as at once.
#include "support.h"

#include "game/computer.h"
#include "game/review.h"

#include <QtTest>

namespace {

// A game of Levels (player 1's, player 2's) from Seed, as its record; at
// turn Plant (if any), player 1 pushes from Slot instead.
TRecord Played(TLevel One, TLevel Two, uint64_t Seed, int32_t Turns, int32_t Plant = -1, int32_t PlantSlot = 0)
{
    TChoiceRandom Stones(Seed), Choices[2] = {TChoiceRandom(Seed + 1), TChoiceRandom(Seed + 2)};
    TRecord R;
    R.Date = "2026-12-21T16:40:05Z";
    R.Players[0] = "expert";
    R.Players[1] = "hard";
    FillFresh(R.Opening, Stones);
    R.FirstStone = int32_t(Stones.Below(KINDS));
    TPosition P = R.Opening;
    int32_t Kind = R.FirstStone;
    for (int32_t T = 0; T < Turns && !WinningLead(P); ++T) {
        const int Side = P.PRVY ? 0 : 1;
        const int32_t Slot = T == Plant ? PlantSlot : ChooseSlot(P, Kind, Side == 0 ? One : Two, Choices[Side]);
        const int32_t Before = P.MoverScore();
        PlayTurn(P, Slot, Kind);
        R.Turns.push_back({Side + 1, Kind, Slot, P.OtherScore() - Before});
        Kind = int32_t(Stones.Below(KINDS));
    }
    return R;
}

// Player 1's push at turn K (even) of Game that gives away most, and how much.
std::pair<int32_t, double> CostliestPush(const TRecord& Game, size_t K)
{
    const TPosition Before = Replay(Game, K).Position;
    int32_t Worst = 0;
    double Best = -2, Low = 2;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        const double W = ExpertWorth(Before, Game.Turns[K].Kind, Slot);
        Best = std::max(Best, W);
        if (W < Low) {
            Low = W;
            Worst = Slot;
        }
    }
    return {Worst, ChanceOf(Best) - ChanceOf(Low)};
}

} // namespace

class ReviewTest : public QObject {
    Q_OBJECT

private slots:
    // Each push's class by the chance it gave away, and its accuracy.
    void aPushIsClassedByWhatItGaveAway_data()
    {
        QTest::addColumn<double>("Lost");
        QTest::addColumn<int>("Class");
        QTest::addColumn<double>("Accuracy");
        QTest::newRow("as good as the best") << 0.0 << int(TTurnReview::TClass::Best) << 100.0;
        QTest::newRow("a little less") << 0.019 << int(TTurnReview::TClass::Good) << 90.9;
        QTest::newRow("an inaccuracy") << 0.02 << int(TTurnReview::TClass::Inaccuracy) << 90.5;
        QTest::newRow("a mistake") << 0.05 << int(TTurnReview::TClass::Mistake) << 77.9;
        QTest::newRow("a blunder") << 0.11 << int(TTurnReview::TClass::Blunder) << 57.7;
        QTest::newRow("all of it") << 1.0 << int(TTurnReview::TClass::Blunder) << 0.7;
    }
    void aPushIsClassedByWhatItGaveAway()
    {
        QFETCH(double, Lost);
        QFETCH(int, Class);
        QFETCH(double, Accuracy);
        TTurnReview T;
        T.BestChance = 1;
        T.Chance = 1 - Lost;
        QCOMPARE(int(T.Class()), Class);
        QVERIFY2(std::abs(T.Accuracy() - Accuracy) < 0.05, qPrintable(QString::number(T.Accuracy())));
        // A player's accuracy is the mean of theirs.
        TSummaries S;
        T.Player = 2;
        S.Add(T);
        TTurnReview Best = T;
        Best.Chance = 1;
        S.Add(Best);
        QVERIFY(std::abs(S.Of(2).Accuracy() - (T.Accuracy() + 100) / 2) < 1e-9);
        QCOMPARE(S.Of(1).Accuracy(), 100.0);
    }

    // The positions found again from the kept ones are the positions played,
    // on each side of every kept one, to the end of the game.
    void positionsFoundAgainAreThoseOfTheGame()
    {
        for (const int32_t Turns : {0, 1, 63, 64, 65, 200}) {
            const TRecord Game = RealRecord(5, Turns);
            const TPositionsBefore Kept(Game);
            for (size_t K = 0; K <= Game.Turns.size(); ++K)
                QVERIFY2(Kept.At(Game, K) == Replay(Game, K).Position, qPrintable(QStringLiteral("%1 turns, turn %2").arg(Turns).arg(K)));
        }
    }

    void theExpertsOwnPushesGiveNothingAway()
    {
        const TRecord Game = Played(TLevel::Expert, TLevel::Easy, 11, 40);
        const std::vector<TTurnReview> Review = TReview::All(Game, 4);
        QCOMPARE(Review.size(), Game.Turns.size());
        for (const TTurnReview& T : Review) {
            QCOMPARE(T.Turn, size_t(&T - Review.data()));
            QCOMPARE(T.Player, Game.Turns[T.Turn].Who);
            QVERIFY(T.Chance >= 0 && T.Chance <= 1 && T.BestChance >= T.Chance);
            if (T.Player != 1)
                continue;
            QVERIFY2(T.Lost() == 0, qPrintable(QString("turn %1 gives away %2").arg(T.Turn + 1).arg(T.Lost())));
            QCOMPARE(T.Best, T.Slot);
            QVERIFY(T.Mark() == TTurnReview::TMark::None);
        }
        const TPlayerReview Expert = Summary(Review, 1);
        QCOMPARE(Expert.Best, Expert.Moves);
        QVERIFY(Expert.Costliest.empty());
        // The weaker side gives away more.
        const TPlayerReview Easy = Summary(Review, 2);
        QVERIFY(Easy.Best < Easy.Moves);
    }

    void aCostlyPushPlantedInAGameIsFoundAndRankedFirst()
    {
        const TRecord Plain = Played(TLevel::Expert, TLevel::Hard, 5, 30);
        // The costliest push player 1 could have made at turn 9, made there.
        const auto [Slot, Cost] = CostliestPush(Plain, 8);
        QVERIFY2(Cost >= BLUNDER, qPrintable(QString::number(Cost)));
        const TRecord Game = Played(TLevel::Expert, TLevel::Hard, 5, 30, 8, Slot);
        const std::vector<TTurnReview> Review = TReview::All(Game, 2);
        const TTurnReview& Planted = Review[8];
        QCOMPARE(Planted.Slot, Slot);
        QVERIFY(Planted.Best != Slot);
        QVERIFY(Planted.Mark() == TTurnReview::TMark::Blunder);
        QVERIFY(std::abs(Planted.Lost() - Cost) < 1e-9);
        const TPlayerReview Expert = Summary(Review, 1);
        QCOMPARE(Expert.Blunders, 1);
        QCOMPARE(Expert.Costliest, std::vector<size_t>{8});

        // Reviewed a block at a time, in order, the terminal's way: the same
        // judgements, and the same figures gathered a turn at a time.
        std::vector<TTurnReview> InOrder;
        TSummaries Figures;
        ReviewInOrder(Game, 3, [&](const TTurnReview& T) {
            InOrder.push_back(T);
            Figures.Add(T);
            return true;
        });
        QCOMPARE(InOrder.size(), Review.size());
        for (size_t K = 0; K < Review.size(); ++K) {
            QCOMPARE(InOrder[K].Turn, K);
            QCOMPARE(InOrder[K].Best, Review[K].Best);
            QCOMPARE(InOrder[K].Chance, Review[K].Chance);
        }
        for (int32_t Player = 1; Player <= 2; ++Player) {
            const TPlayerReview Whole = Summary(Review, Player), Gathered = Figures.Of(Player);
            QCOMPARE(Gathered.Moves, Whole.Moves);
            QCOMPARE(Gathered.Best, Whole.Best);
            QCOMPARE(Gathered.Mistakes + Gathered.Blunders, Whole.Mistakes + Whole.Blunders);
            QCOMPARE(Gathered.Costliest, Whole.Costliest);
        }
        QCOMPARE(Figures.Costly(8).Slot, Slot);
        // An end asked for ends it.
        size_t Told = 0;
        ReviewInOrder(Game, 2, [&](const TTurnReview&) { return ++Told < 5; });
        QCOMPARE(Told, size_t(5));
    }

    void aPushAsGoodAsTheBestIsNeverMarked()
    {
        // Column 0 is empty: from the left into the bottom row and from the
        // top into column 0, the stone lands in the same cell.
        TRecord Game;
        Game.Players[0] = "human";
        Game.Players[1] = "human";
        Game.Opening = PositionOf({".1234", ".2340", ".3401", ".4012", ".0123"});
        Game.FirstStone = 5;
        for (const int32_t Slot : {0, 5}) {
            Game.Turns = {{1, 5, Slot, 0}};
            const TTurnReview T = ReviewTurn(Game, 0, Game.Opening);
            const double Other = ChanceOf(ExpertWorth(Game.Opening, 5, Slot == 0 ? 5 : 0));
            QCOMPARE(T.Chance, Other);
            if (T.Chance == T.BestChance) {
                QCOMPARE(T.Best, Slot);
                QCOMPARE(T.Lost(), 0.0);
                QVERIFY(T.Mark() == TTurnReview::TMark::None);
            }
        }
    }

    // The stone that wins at once is the luckiest there is: luck is what the
    // stone drawn did against the mean of those that could have come.
    void theStoneThatWinsIsLuck()
    {
        // Kind 0 lands beside the two 0s: a run, and with a lead of 295 the
        // game; no other kind can make a run.
        const TPosition P = PositionOf({".....", ".....", ".....", ".....", ".00.."}, 295, 0, true);
        const std::array<double, KINDS> Best = ExpertBestByKind(P);
        QCOMPARE(Best[0], 1.0);
        double Mean = 0;
        for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
            QVERIFY(Kind == 0 || Best[size_t(Kind)] < 1);
            Mean += ChanceOf(Best[size_t(Kind)]) / KINDS;
        }
        // A turn's review gives it as a chance, and a player's figures sum it.
        TRecord Game;
        Game.Players[0] = Game.Players[1] = "human";
        Game.Opening = P;
        Game.Turns = {{1, 0, 0, 0}};
        const TTurnReview T = ReviewTurn(Game, 0, P);
        QVERIFY2(T.Luck > 0.05, qPrintable(QString::number(T.Luck)));
        QVERIFY(std::abs(T.Luck - (1 - Mean)) < 1e-12);
        QVERIFY(std::abs(Summary({T, T}, 1).Luck - 2 * T.Luck) < 1e-12);
        // Every other stone was unlucky there.
        for (const int32_t Kind : {1, 4}) {
            Game.Turns = {{1, Kind, 0, 0}};
            QVERIFY(ReviewTurn(Game, 0, P).Luck < 0);
        }
    }

    // Every push ranked: the fifteen pushes' worths, the best and the one
    // played among them as the judgement gives them.
    void everyPushIsRanked()
    {
        const TRecord Game = Played(TLevel::Hard, TLevel::Hard, 3, 12);
        for (const size_t K : {size_t(4), size_t(9)}) {
            const TPosition Before = Replay(Game, K).Position;
            const int32_t Kind = Game.Turns[K].Kind, Played = Game.Turns[K].Slot;
            const std::array<double, SLOTS> Worths = ExpertRanking(Before, Kind);
            const TExpertJudgement J = ExpertJudges(Before, Kind, Played);
            QVERIFY(std::abs(*std::max_element(Worths.begin(), Worths.end()) - J.Best) < 1e-9);
            QVERIFY(std::abs(Worths[size_t(J.BestSlot)] - J.Best) < 1e-9);
            QVERIFY(J.Played == J.Best || std::abs(Worths[size_t(Played)] - J.Played) < 1e-9);
            QCOMPARE(Worths[3], ExpertWorth(Before, Kind, 3));
        }
    }

    void theTurnAskedForComesFirstAndACancelledReviewEnds()
    {
        const TRecord Game = Played(TLevel::Normal, TLevel::Normal, 7, 60);
        std::vector<size_t> Order;
        std::mutex Lock;
        {
            TReview Review(Game, 1, [&](const TTurnReview& T) {
                const std::lock_guard<std::mutex> Hold(Lock);
                Order.push_back(T.Turn);
            });
            Review.Prefer(40);
            Review.Wait();
        }
        QCOMPARE(Order.size(), Game.Turns.size());
        // A worker may have begun the first turn before it was asked.
        QVERIFY(std::find(Order.begin(), Order.begin() + 2, size_t(40)) != Order.begin() + 2);
        Order.clear();
        {
            TReview Review(Game, 2, [&](const TTurnReview& T) {
                const std::lock_guard<std::mutex> Hold(Lock);
                Order.push_back(T.Turn);
            });
            Review.Cancel();
        }
        QVERIFY(Order.size() < Game.Turns.size());
        QCOMPARE(TReview::Workers(1), 1u);
        QCOMPARE(TReview::Workers(2), 1u);
        QCOMPARE(TReview::Workers(4), 3u);
        QCOMPARE(TReview::Workers(16), 4u);
    }
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
