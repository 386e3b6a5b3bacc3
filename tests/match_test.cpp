// The match without any window: taking a move back and going on with a kept
// record, as tables of records and the positions they must lead to; who
// plays, changed during a push; and which games count.
#include "support.h"

#include "game/match.h"
#include "platform/rtl.h"

#include <QtTest>

namespace {

// The stones as the game draws them.
TMatch::TStones Stones()
{
    // Filled by position: read the generator's state, restore a state, draw the next kind. All
    // three work on the generator behind Random, so once a match has restored a state, a bare
    // Random(KINDS) in a test draws that match's next stone.
    return {[] { return RandomState(); }, [](const std::string& S) { return SetRandomState(S); },
            [] { return Random(KINDS); }};
}

// What the keeper was told, in order.
struct TKept {
    // One entry for each call, in the order of the calls, so last() is what was told most
    // recently.
    QStringList Said;
    // Set only by the callbacks that hand over a whole record; a turn, a change of players or a
    // win leaves it as it was.
    TRecord Last;
    // The callbacks hold this object's address, so it must neither move nor die before the match
    // that uses them. The tests declare it ahead of the match for that reason of lifetime.
    TMatch::TKeeper Keeper()
    {
        return {[this](const TRecord& R) { Said << "begun"; Last = R; },
                [this](const TRecord& R) { Said << "goes on"; Last = R; },
                [this](const TRecordTurn& T) { Said << QString("turn %1").arg(T.Points); },
                [this](const std::string (&P)[2]) { Said << QString("players %1 %2").arg(P[0].c_str(), P[1].c_str()); },
                [this](int32_t Who) { Said << QString("won %1").arg(Who); },
                [this](const TRecord& R) { Said << QString("rewritten %1").arg(R.Turns.size()); Last = R; }};
    }
};

// A match that goes on with Record, played by One and Two from its first turn.
TMatch GoingOn(TRecord Record, TPlayer One, TPlayer Two, TKept& Kept)
{
    // Record is a copy, so the caller's keeps its own players and can still serve as the expected
    // game.
    Record.Players[0] = std::string(WordOf(One));
    Record.Players[1] = std::string(WordOf(Two));
    TMatch M(Stones(), Kept.Keeper());
    std::string Why;
    size_t Line = 0;
    const std::optional<TMatch::TGoingOn> On = M.Check(Record, Why, Line);
    // QVERIFY2 leaves with a bare return, which a function that returns a TMatch cannot contain,
    // so a lambda takes it. The failure is recorded but execution goes on, hence the test of On
    // that follows.
    [&] { QVERIFY2(On, Why.c_str()); }();
    if (On)
        M.GoOn(*On);
    return M;
}

// Plays the next turn of R through M, as the window would.
void PlayNext(TMatch& M, TPosition& P, int32_t Slot, int32_t Kind)
{
    // PushBegins sees the position before the push changes it, and TurnPassed sees it after
    // PassTurn has changed sides. Mind the arguments: the match takes kind then slot, the rules
    // take slot then kind.
    M.PushBegins(P, Kind, Slot);
    TNoShow Nothing;
    PushAndResolve(P, Slot, Kind, Nothing);
    M.PushEnded();
    PassTurn(P);
    M.TurnPassed(P);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the rows for the
// slot of the same name without it.
class MatchTest : public QObject {
    Q_OBJECT

private slots:
    void aMoveTakenBackLeadsToTheTurnBefore_data()
    {
        // The players travel as int, a type the table carries without being declared to Qt, and
        // are cast back to TPlayer where they are used.
        QTest::addColumn<int>("One");
        QTest::addColumn<int>("Two");
        QTest::addColumn<int>("Turns");
        // How many turns stay.
        QTest::addColumn<int>("Kept");
        QTest::newRow("two people") << int(TPlayer::Human) << int(TPlayer::Human) << 7 << 6;
        // Player 1 made turns 1, 3 and 5, the computer 2, 4 and 6. Taking back the person's last
        // push, turn 5, takes the computer's answer with it: 4 stay. In the next row turn 5 has no
        // answer yet, and again 4 stay.
        QTest::newRow("against the computer, after its push") << int(TPlayer::Human) << int(TPlayer::Hard) << 6 << 4;
        QTest::newRow("against the computer, before its push") << int(TPlayer::Human) << int(TPlayer::Hard) << 5 << 4;
        // Here the person made turns 2, 4 and 6. Turn 7 is the computer's answer to turn 6, so
        // both go and 5 stay.
        QTest::newRow("the computer first, after its push") << int(TPlayer::Easy) << int(TPlayer::Human) << 7 << 5;
        QTest::newRow("back to the opening board") << int(TPlayer::Human) << int(TPlayer::Human) << 1 << 0;
        // The only turn is the computer's, so there is no push of the person to stop at and the
        // match goes back to the start.
        QTest::newRow("against the computer to the opening board") << int(TPlayer::Normal) << int(TPlayer::Human) << 1 << 0;
    }
    void aMoveTakenBackLeadsToTheTurnBefore()
    {
        QFETCH(int, One);
        QFETCH(int, Two);
        QFETCH(int, Turns);
        QFETCH(int, Kept);
        const TRecord Game = RealRecord(31, Turns);
        TKept K;
        TMatch M = GoingOn(Game, TPlayer(One), TPlayer(Two), K);
        QVERIFY(M.CanTakeBack());
        // True means that no push is on its way and TakeBack may be called at once.
        QVERIFY(M.AskTakeBack());
        const std::optional<TMatch::TTakenBack> Back = M.TakeBack();
        QVERIFY(Back);
        // The expected position is replayed from the untouched record, independently of what the
        // match did.
        QCOMPARE(RowsOf(Back->Position), RowsOf(Replay(Game, size_t(Kept)).Position));
        QCOMPARE(Back->Position.BODY1, Replay(Game, size_t(Kept)).Position.BODY1);
        QCOMPARE(Back->Opening, Kept == 0);
        // The stone in hand is the one that came then, and the generator
        // draws the next ones as they came.
        QCOMPARE(Back->Stone, Kept == 0 ? Game.FirstStone : Game.Turns[size_t(Kept)].Kind);
        // Turns[Kept] is the stone in hand, so the next draw is Turns[Kept + 1], which exists only
        // if two turns or more went. With 6 turns and 4 kept it is Turns[5]; with 7 and 6 there is
        // nothing to compare.
        if (Kept + 1 < Turns)
            QCOMPARE(Random(KINDS), Game.Turns[size_t(Kept) + 1].Kind);
        QCOMPARE(M.Record().Turns.size(), size_t(Kept));
        QVERIFY(M.Record().TakenBack);
        QCOMPARE(K.Said.last(), QString("rewritten %1").arg(Kept));
        // A game with a move taken back never counts.
        const TMatch::TResult R = M.Won(0);
        QVERIFY(!R.Counts);
    }

    void aMoveTakenBackDuringAPushComesAsItsTurnPasses()
    {
        const TRecord Game = RealRecord(41, 4);
        TKept K;
        TMatch M = GoingOn(Game, TPlayer::Human, TPlayer::Human, K);
        TPosition P = Replay(Game).Position;
        M.PushBegins(P, 3, 2);
        // False here means later, not refused: TakeBackPending tells the two apart.
        QVERIFY(!M.AskTakeBack());
        QVERIFY(M.TakeBackPending());
        TNoShow Nothing;
        PushAndResolve(P, 2, 3, Nothing);
        M.PushEnded();
        PassTurn(P);
        // The answer of TurnPassed is the caller's cue to call TakeBack; the match does not go
        // back by itself.
        QCOMPARE(M.TurnPassed(P), TMatch::TNext::TakeBack);
        const std::optional<TMatch::TTakenBack> Back = M.TakeBack();
        QVERIFY(Back);
        // The push made turn 5 before it was taken back, and between two people one turn goes, so
        // the 4 from the record are left.
        QCOMPARE(M.Record().Turns.size(), size_t(4));
        QVERIFY(!M.TakeBackPending());
    }

    void notWhenTwoComputersPlayNorOnTheOpeningBoard()
    {
        TKept K;
        TMatch Both = GoingOn(RealRecord(5, 3), TPlayer::Easy, TPlayer::Hard, K);
        QVERIFY(!Both.CanTakeBack());
        QVERIFY(!Both.AskTakeBack());
        TMatch Fresh = GoingOn(RealRecord(5, 0), TPlayer::Human, TPlayer::Human, K);
        QVERIFY(!Fresh.CanTakeBack());
        // With nothing to take back the result is an empty optional, so a caller must test it
        // before using the position.
        QVERIFY(!Fresh.TakeBack());
    }

    void aKeptGameGoesOnWhereItWasWithItsPlayers_data()
    {
        QTest::addColumn<int>("Turns");
        // A change of players: before which turn, and to whom.
        QTest::addColumn<int>("Before");
        QTest::addColumn<QString>("Now");
        QTest::addColumn<QString>("Lineup");
        QTest::addColumn<bool>("Changed");
        QTest::newRow("as it began") << 6 << -1 << "human normal" << "human normal" << false;
        // A change before turn 0 replaces the lineup itself and does not count as changed. The
        // change before turn 3 leaves the lineup as it began and sets Changed.
        QTest::newRow("changed before its first push") << 6 << 0 << "easy human" << "easy human" << false;
        QTest::newRow("changed midway") << 6 << 3 << "human expert" << "human normal" << true;
    }
    void aKeptGameGoesOnWhereItWasWithItsPlayers()
    {
        QFETCH(int, Turns);
        QFETCH(int, Before);
        QFETCH(QString, Now);
        QFETCH(QString, Lineup);
        QFETCH(bool, Changed);
        TRecord Game = RealRecord(17, Turns);
        if (Before >= 0)
            Game.Changes.push_back({size_t(Before), {Now.section(' ', 0, 0).toStdString(), Now.section(' ', 1).toStdString()}});
        // The keeper is left empty: this match has nobody to tell, and Check and GoOn must work
        // all the same.
        TMatch M(Stones(), {});
        std::string Why;
        size_t Line = 0;
        const std::optional<TMatch::TGoingOn> On = M.Check(Game, Why, Line);
        QVERIFY2(On, Why.c_str());
        QCOMPARE(RowsOf(On->Position), RowsOf(Replay(Game).Position));
        const auto Words = [](const TPlayers& P) {
            return QString("%1 %2").arg(WordOf(P.Side[0]).data(), WordOf(P.Side[1]).data()).left(100);
        };
        QCOMPARE(Words(On->Now).simplified(), Now);
        QCOMPARE(Words(On->Lineup).simplified(), Lineup);
        QCOMPARE(On->Changed, Changed);
        // The stone in hand is the generator's next after the last turn's.
        TRecord Longer = RealRecord(17, Turns + 1);
        // The same first argument with one turn more gives the same game one turn longer, so its
        // last stone is the one due now.
        QCOMPARE(On->Stone, Longer.Turns.back().Kind);
        M.GoOn(*On);
        QCOMPARE(Words(M.Players()).simplified(), Now);
    }

    void aKeptGameWhoseStonesItsGeneratorDoesNotDrawIsRefusedWithItsLine()
    {
        TRecord Game = RealRecord(23, 8);
        // The turns keep the stones of one game while the generator is another's, so the record
        // reads well but cannot be drawn again. The line reported must lie below the generator's,
        // where the stones stand.
        Game.Generator = RealRecord(24, 0).Generator;
        TMatch M(Stones(), {});
        std::string Why;
        size_t Line = 0;
        QVERIFY(!M.Check(Game, Why, Line));
        QVERIFY2(QString::fromStdString(Why).contains("stone is not the one its generator draws"), Why.c_str());
        QVERIFY(Line > GENERATOR_LINE);
    }

    void playingOnFromTheEndOfAWonGamePlaysFromBeforeItsWinningPush()
    {
        // 5000 is only an upper limit; the check that follows makes sure the game was won within
        // it.
        TRecord Won = RealRecord(12, 5000);
        QVERIFY(WinningLead(Replay(Won).Position));
        Won.Won = Won.Turns.back().Who;
        TKept K;
        TMatch M(Stones(), K.Keeper());
        std::string Why;
        size_t Line = 0;
        const std::optional<TMatch::TGoingOn> On = M.From(Won, Won.Turns.size(), Why, Line);
        QVERIFY2(On, Why.c_str());
        // All turns were asked for, but that position is already won and leaves nobody to move.
        // One turn is dropped, and the stone of that dropped push is in hand again.
        QCOMPARE(On->Record.Turns.size(), Won.Turns.size() - 1);
        QVERIFY(!WinningLead(On->Position));
        QCOMPARE(On->Stone, Won.Turns.back().Kind);
        // What it keeps reads back, as the game it is.
        TRecord Back;
        std::string Error;
        QVERIFY2(ReadRecord(RecordText(On->Record), Back, Error), Error.c_str());
    }

    void playersAskedForDuringAPushPlayFromTheNextTurn()
    {
        TKept K;
        TMatch M = GoingOn(RealRecord(3, 2), TPlayer::Human, TPlayer::Human, K);
        TPosition P = Replay(M.Record()).Position;
        M.PushBegins(P, 1, 2);
        // The second argument is the side on the move, counted from 0. During a push the change is
        // only noted: Players stays, PlayersNext shows it, and TurnPassed puts it in force and
        // tells the keeper.
        QVERIFY(!M.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard), 0));
        QVERIFY(M.Players() == Playing(TPlayer::Human, TPlayer::Human));
        QVERIFY(M.PlayersNext() == Playing(TPlayer::Human, TPlayer::Hard));
        TNoShow Nothing;
        PushAndResolve(P, 2, 1, Nothing);
        M.PushEnded();
        PassTurn(P);
        M.TurnPassed(P);
        QVERIFY(M.Players() == Playing(TPlayer::Human, TPlayer::Hard));
        QCOMPARE(K.Said.last(), QString("players human hard"));
        // Between pushes at once; true when the side on the move changes hands.
        QVERIFY(M.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy), 1));
        // Side 1 is on the move and stays Easy; only side 0 changes, so the answer is false
        // although the change is made. The call before it turned side 1 from Hard to Easy and
        // answered true.
        QVERIFY(!M.SetPlayers(Playing(TPlayer::Normal, TPlayer::Easy), 1));
    }

    void onlyAPersonsWholeGameAgainstOneLevelCounts_data()
    {
        QTest::addColumn<int>("One");
        QTest::addColumn<int>("Two");
        QTest::addColumn<bool>("ChangedMidway");
        QTest::addColumn<bool>("Counts");
        QTest::newRow("a person against the hard level") << int(TPlayer::Human) << int(TPlayer::Hard) << false << true;
        QTest::newRow("two people") << int(TPlayer::Human) << int(TPlayer::Human) << false << false;
        QTest::newRow("two computers") << int(TPlayer::Easy) << int(TPlayer::Hard) << false << false;
        QTest::newRow("players changed after the first push") << int(TPlayer::Human) << int(TPlayer::Hard) << true << false;
        QTest::newRow("a person against the other side of a network game")
            << int(TPlayer::Human) << int(TPlayer::Remote) << false << true;
        QTest::newRow("a computer against the other side of a network game")
            << int(TPlayer::Hard) << int(TPlayer::Remote) << false << false;
    }
    void onlyAPersonsWholeGameAgainstOneLevelCounts()
    {
        QFETCH(int, One);
        QFETCH(int, Two);
        QFETCH(bool, ChangedMidway);
        QFETCH(bool, Counts);
        TKept K;
        TMatch M(Stones(), K.Keeper());
        // The players are set before Begin, so they are the lineup of the game and not a change in
        // it.
        M.SetPlayers(Playing(TPlayer(One), TPlayer(Two)), 0);
        TPosition P = PositionOf(TurnBoard);
        M.Begin(P, 1, "2026-12-21T16:40:05Z");
        // One turn must be played first, or the change that follows would come before the first
        // push and would not spoil the count.
        PlayNext(M, P, 2, 1);
        if (ChangedMidway)
            M.SetPlayers(Playing(TPlayer(One), TPlayer::Easy), 1);
        // Won takes the side from 0, while the keeper is told the player from 1: side 0 is
        // reported as "won 1".
        const TMatch::TResult R = M.Won(0);
        QCOMPARE(R.Counts, Counts);
        if (Counts) {
            QCOMPARE(R.Network, TPlayer(Two) == TPlayer::Remote);
            // The level says something only of a computer opponent, so it is not looked at for a
            // network game.
            QVERIFY(R.Network || R.Level == TLevel::Hard);
            QVERIFY(R.PersonWon);
        }
        // Outside the condition on purpose of the rule: the keeper hears of the start and the win
        // of every game here, counted or not.
        QVERIFY(K.Said.contains("begun"));
        QCOMPARE(K.Said.last(), QString("won 1"));
    }
};

QTEST_MAIN(MatchTest)
#include "match_test.moc"
