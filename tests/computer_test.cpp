// The computer player: what each level chooses, that it leaves the position
// alone, that a seed replays its choices, and whole games between levels.
#include "support.h"

#include "game/computer.h"

#include <QtTest>

#include <cmath>
#include <future>

namespace {

const TLevel Levels[] = {TLevel::Easy, TLevel::Normal, TLevel::Hard, TLevel::Expert};

TPosition After(TPosition P, int32_t Slot, int32_t Kind)
{
    TNoShow Nothing;
    PushAndResolve(P, Slot, Kind, Nothing);
    return P;
}

// For how many of the stones the mover of P may get does some push win?
int32_t KindsThatWin(const TPosition& P)
{
    int32_t Count = 0;
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        bool Wins = false;
        for (int32_t Slot = 0; Slot < SLOTS && !Wins; ++Slot)
            Wins = WinningLead(After(P, Slot, Kind));
        Count += Wins;
    }
    return Count;
}

// What the opponent may do after the mover pushes Kind from Slot.
int32_t KindsThatWinAfter(const TPosition& P, int32_t Slot, int32_t Kind)
{
    TPosition Q = After(P, Slot, Kind);
    PassTurn(Q);
    return KindsThatWin(Q);
}

// The expert's worth of a position, as the level is defined, without any
// of the search's shortcuts: the mover of P gets each kind of stone and
// makes the push of the greatest worth; +1 for a win, the lead's chance
// after the last move (its points at half weight), else what is left to
// the opponent, negated.
double DefinedWorth(const TPosition& P, int32_t Depth)
{
    const int32_t Lead = P.MoverScore() - P.OtherScore();
    double Sum = 0;
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        double Best = -2;
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
            TPosition Q = After(P, Slot, Kind);
            const int32_t Gain = Q.MoverScore() - P.MoverScore();
            double Worth;
            if (Lead + Gain >= 300) {
                Worth = 1;
            } else if (Depth == 1) {
                Worth = std::tanh(0.0076 * (Lead + 0.5 * Gain) / 2);
            } else {
                PassTurn(Q);
                Worth = -DefinedWorth(Q, Depth - 1);
            }
            Best = std::max(Best, Worth);
        }
        Sum += Best;
    }
    return Sum / KINDS;
}

// What the definition makes of pushing Kind from each slot of P: the worth
// four moves deep, and the gain.
struct TExpertView {
    double Worth[SLOTS];
    int32_t Gain[SLOTS];
};
TExpertView ExpertView(const TPosition& P, int32_t Kind)
{
    TExpertView View;
    std::future<double> Worth[SLOTS];
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        TPosition Q = After(P, Slot, Kind);
        View.Gain[Slot] = Q.MoverScore() - P.MoverScore();
        PassTurn(Q);
        const bool Wins = P.MoverScore() - P.OtherScore() + View.Gain[Slot] >= 300;
        Worth[Slot] = std::async(std::launch::async, [Q, Wins] { return Wins ? 1.0 : -DefinedWorth(Q, 3); });
    }
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        View.Worth[Slot] = Worth[Slot].get();
    return View;
}

// The slots the expert may play: of the greatest worth (within 1e-7), the
// larger gain among them.
QSet<int32_t> ExpertsChoices(const TExpertView& View)
{
    const double Top = *std::max_element(View.Worth, View.Worth + SLOTS);
    int32_t TopGain = -1;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        if (View.Worth[Slot] >= Top - 1e-7)
            TopGain = std::max(TopGain, View.Gain[Slot]);
    QSet<int32_t> Choices;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        if (View.Worth[Slot] >= Top - 1e-7 && View.Gain[Slot] == TopGain)
            Choices << Slot;
    return Choices;
}

} // namespace

class ComputerTest : public QObject {
    Q_OBJECT

private slots:
    void everyLevelChoosesASlotAndLeavesThePositionAlone_data()
    {
        QTest::addColumn<QStringList>("Board");
        QTest::newRow("full board") << QStringList{"01234", "12340", "23401", "34012", "40123"};
        QTest::newRow("board with gaps") << QStringList{".....", "..3..", ".0330", "12314", "20102"};
        QTest::newRow("empty board") << QStringList{".....", ".....", ".....", ".....", "....."};
        QTest::newRow("one stone") << QStringList{".....", ".....", ".....", ".....", "..6.."};
    }
    void everyLevelChoosesASlotAndLeavesThePositionAlone()
    {
        QFETCH(QStringList, Board);
        for (const bool PlayerOne : {true, false}) {
            const TPosition P = PositionOf(Board, 120, 250, PlayerOne);
            for (const TLevel Level : Levels) {
                TChoiceRandom Random(7);
                for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
                    const TPosition Copy = P;
                    const int32_t Slot = ChooseSlot(Copy, Kind, Level, Random);
                    QVERIFY(Slot >= 0 && Slot < SLOTS);
                    QVERIFY(Copy == P);
                }
            }
        }
    }

    void expertChoosesWhatTheFourMoveSearchDefines_data()
    {
        QTest::addColumn<QStringList>("Board");
        QTest::addColumn<int>("One");
        QTest::addColumn<int>("Two");
        QTest::addColumn<bool>("PlayerOne");
        QTest::addColumn<int>("Kind");
        QTest::newRow("ahead by 200") << QStringList{".360.", "32116", "02363", "63320", "16446"} << 200 << 0 << true << 6;
        QTest::newRow("behind by 240") << QStringList{".5.31", "34165", "10434", "53500", "12301"} << 510 << 270
                                       << false << 5;
        QTest::newRow("a sparse board") << QStringList{".....", "54...", "1654.", "40261", "65665"} << 330 << 290
                                        << false << 0;
        QTest::newRow("level, gaps everywhere") << QStringList{"....1", "..5.5", "..1.1", "5.6.1", "25130"} << 580
                                                << 580 << true << 1;
    }
    void expertChoosesWhatTheFourMoveSearchDefines()
    {
        QFETCH(QStringList, Board);
        QFETCH(int, One);
        QFETCH(int, Two);
        QFETCH(bool, PlayerOne);
        QFETCH(int, Kind);
        const TPosition P = PositionOf(Board, One, Two, PlayerOne);
        const TExpertView View = ExpertView(P, Kind);
        // The search's shortcuts change no worth, only what it looks at.
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            QVERIFY2(std::abs(ExpertWorth(P, Kind, Slot) - View.Worth[Slot]) < 1e-12,
                     qPrintable(QStringLiteral("slot %1: %2 for %3").arg(Slot).arg(ExpertWorth(P, Kind, Slot)).arg(View.Worth[Slot])));
        const QSet<int32_t> Choices = ExpertsChoices(View);
        TChoiceRandom Random(11);
        for (int Try = 0; Try < 3; ++Try) {
            const int32_t Slot = ChooseSlot(P, Kind, TLevel::Expert, Random);
            QVERIFY2(Choices.contains(Slot), qPrintable(QString::number(Slot)));
        }
    }

    void normalHardAndExpertTakeAWinWhenThereIsOne()
    {
        // Only a 4 dropped into column 2 (slot 7) or pushed into row 1 from
        // the left (slot 3) makes 4,4,4 in row 1: 70 points, and player 2's
        // 240 + 70 wins.
        const TPosition P = PositionOf({".....", "44.01", "01230", "12301", "23012"}, 0, 240, false);
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            QCOMPARE(WinningLead(After(P, Slot, 4)), Slot == 3 || Slot == 7);
        for (const TLevel Level : {TLevel::Normal, TLevel::Hard, TLevel::Expert}) {
            TChoiceRandom Random(1);
            for (int Try = 0; Try < 10; ++Try) {
                const int32_t Slot = ChooseSlot(P, 4, Level, Random);
                QVERIFY2(Slot == 3 || Slot == 7, qPrintable(QString::number(Slot)));
            }
        }
    }

    void hardDeclinesAPointThatHandsTheOpponentTheGame()
    {
        // Player 2 leads 250 : 0, so a run worth 50 wins for them. A 1 from
        // slot 2 scores most at once, but leaves a winning reply for every
        // stone player 2 may get; slots 1 and 13 leave none.
        const TPosition P = PositionOf({".6..0", "63.40", "54405", "53515", "14041"}, 0, 250, true);
        int32_t Gain[SLOTS];
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            Gain[Slot] = After(P, Slot, 1).BODY1;
        QCOMPARE(*std::max_element(Gain, Gain + SLOTS), 10);
        QCOMPARE(std::count(Gain, Gain + SLOTS, 10), 1);
        QCOMPARE(Gain[2], 10);
        QCOMPARE(KindsThatWinAfter(P, 2, 1), KINDS);
        QCOMPARE(KindsThatWinAfter(P, 1, 1), 0);
        QCOMPARE(KindsThatWinAfter(P, 13, 1), 0);

        TChoiceRandom Random(3);
        QCOMPARE(ChooseSlot(P, 1, TLevel::Normal, Random), 2);
        for (int Try = 0; Try < 10; ++Try) {
            const int32_t Slot = ChooseSlot(P, 1, TLevel::Hard, Random);
            QVERIFY2(KindsThatWinAfter(P, Slot, 1) == 0, qPrintable(QString::number(Slot)));
        }
    }

    void hardPressesForPointsAfterALongSpellWithoutAny()
    {
        // Two hard players once pushed into this bottom row for ever, each
        // denying the other: the 3 from slot 12 scores 70 but opens the
        // board to player 2.
        const TPosition P = PositionOf({"02.43", "64.46", "16.64", "42610", "23323"}, 0, 70, true);
        QCOMPARE(After(P, 12, 3).BODY1, 70);
        TChoiceRandom Random(4);
        QCOMPARE(ChooseSlot(P, 3, TLevel::Hard, Random, 0), 0);
        QCOMPARE(ChooseSlot(P, 3, TLevel::Hard, Random, 19), 0);
        QCOMPARE(ChooseSlot(P, 3, TLevel::Hard, Random, 40), 12);
    }

    void theSameSeedMakesTheSameChoices()
    {
        const TPosition P = PositionOf({".....", ".....", ".0120", "24012", "13131"});
        for (const TLevel Level : Levels) {
            TChoiceRandom A(99), B(99);
            QList<int32_t> First, Second;
            for (int K = 0; K < 40; ++K) {
                First << ChooseSlot(P, K % KINDS, Level, A);
                Second << ChooseSlot(P, K % KINDS, Level, B);
            }
            QCOMPARE(First, Second);
        }
        // And that the choices are random where they may be.
        TChoiceRandom Random(5);
        QSet<int32_t> Seen;
        for (int K = 0; K < 60; ++K)
            Seen << ChooseSlot(P, 0, TLevel::Easy, Random);
        QVERIFY(Seen.size() > 5);
        const TPlayedGame One = PlayOut(TLevel::Easy, TLevel::Normal, 1234, 2000);
        const TPlayedGame Two = PlayOut(TLevel::Easy, TLevel::Normal, 1234, 2000);
        QCOMPARE(One.Turns, Two.Turns);
        QCOMPARE(One.Winner, Two.Winner);
    }

    void gamesBetweenLevelsKeepTheRulesAndEnd()
    {
        // A few hundred games, each level against each; the hard and expert
        // levels' games are cut short to keep the test quick.
        const std::pair<TLevel, TLevel> Pairings[] = {
            {TLevel::Easy, TLevel::Easy},   {TLevel::Easy, TLevel::Normal}, {TLevel::Normal, TLevel::Normal},
            {TLevel::Hard, TLevel::Easy},   {TLevel::Normal, TLevel::Hard}, {TLevel::Hard, TLevel::Hard},
            {TLevel::Expert, TLevel::Hard},
        };
        TChoiceRandom Dealer(2026);
        int Finished = 0, Games = 0;
        for (int Round = 0; Round < 50; ++Round)
            for (const auto& [One, Two] : Pairings) {
                const bool Hard = One == TLevel::Hard || Two == TLevel::Hard;
                const bool Expert = One == TLevel::Expert || Two == TLevel::Expert;
                if ((Hard && Round >= 5) || (Expert && Round >= 1))
                    continue;
                ++Games;
                TChoiceRandom First(Dealer.Below(1 << 16)), Second(Dealer.Below(1 << 16));
                TPosition P;
                FillFresh(P, Dealer);
                QVERIFY(!HoldsThree(P));
                for (int Turn = 0; Turn < (Expert ? 20 : Hard ? 60 : 3000); ++Turn) {
                    const int32_t Kind = int32_t(Dealer.Below(KINDS));
                    const TPosition Before = P;
                    const int32_t Slot = ChooseSlot(P, Kind, P.PRVY ? One : Two, P.PRVY ? First : Second);
                    QVERIFY(P == Before);
                    PlayTurn(P, Slot, Kind);
                    QVERIFY2(ColumnsAreCompact(P), qPrintable(RowsOf(P).join('/')));
                    QVERIFY2(!HasRun(P), qPrintable(RowsOf(P).join('/')));
                    QCOMPARE(P.PRVY, !Before.PRVY);
                    // Only the mover scores, in tens.
                    QCOMPARE(Before.PRVY ? P.BODY2 : P.BODY1, Before.PRVY ? Before.BODY2 : Before.BODY1);
                    const int32_t Gain = (Before.PRVY ? P.BODY1 : P.BODY2) - Before.MoverScore();
                    QVERIFY(Gain >= 0 && Gain % 10 == 0);
                    if (WinningLead(P)) {
                        QVERIFY(Gain > 0);
                        ++Finished;
                        break;
                    }
                }
            }
        // Every game without the hard level ends well before 3000 turns.
        QVERIFY2(Finished >= Games - 5 * 3 - 1, qPrintable(QString("%1 of %2").arg(Finished).arg(Games)));
    }
};

QTEST_MAIN(ComputerTest)
#include "computer_test.moc"
