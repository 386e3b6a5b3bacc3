// A side played by the computer, in the window: it aims, lets its aim be
// seen, and pushes through the path a click takes; the other player's input
// does nothing meanwhile; the menu changes who plays; the hint aims a
// person's stone; names; a seed replays the opening.
#include "support.h"

#include "platform/rtl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QtTest>

#include <set>

namespace {

// The push of a 1 from slot 13 on the turn board, made by a person or by
// the computer playing player 1: the frames of its pauses, then the board.
std::vector<Frame> PushFromSlot13(bool ByComputer)
{
    GameWindow W;
    TForm1& F = W.Form();
    THra& H = W.Game();
    SetBoard(H, TurnBoard);
    H.VYKRESLIPOLE();
    SetStone(H, 1);
    PauseRecorder Recorder(H);
    if (ByComputer) {
        F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
    } else {
        H.NASTAVKAMEN(13);
        F.Image1Click(F.Image1);
    }
    [&] { QVERIFY(WaitUntil([&] { return !HraProbe::PRVY(H); }) >= 0); }();
    Frame End;
    End.Board = BoardOf(H);
    End.Score1 = F.Label1->Caption();
    Recorder.Frames.push_back(End);
    return Recorder.Frames;
}

} // namespace

class ComputerTurnTest : public QObject {
    Q_OBJECT

private slots:
    void theComputerAimsLetsItBeSeenThenPushes()
    {
        // A 1 scores most from slot 13 (30 points), so the normal level
        // pushes from there.
        TPosition P = PositionOf(TurnBoard);
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
            TNoShow Nothing;
            TPosition Q = P;
            PushAndResolve(Q, Slot, 1, Nothing);
            QVERIFY(Slot == 13 ? Q.BODY1 == 30 : Q.BODY1 < 30);
        }
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        SetSleepForTest([](int32_t) {});
        F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
        QCOMPARE(F.Label3->Caption(), QString("Počítač"));
        const qint64 Aimed = WaitUntil([&] { return HraProbe::POZ(H) == 13; });
        QVERIFY2(Aimed >= 0, "the computer did not aim");
        QCOMPARE(F.Image2->pos(), QPoint(493, 245));
        QVERIFY(F.Image2->Visible());
        QVERIFY2(!F.Timer1->Enabled(), "it pushed before its aim was seen");
        const qint64 Shown = WaitUntil([&] { return F.Timer1->Enabled(); });
        QVERIFY(Shown >= 0);
        QVERIFY2(Shown >= 500, qPrintable(QString("its aim was seen for %1 ms only").arg(Shown)));
        QVERIFY2(Aimed + Shown <= 1500, qPrintable(QString("it pushed %1 ms after the hand-over").arg(Aimed + Shown)));
        QVERIFY(H.KLIK);
        F.Timer1->SetEnabled(false);
        SetSleepForTest({});
    }

    void theComputersPushShowsWhatAPersonsPushShows()
    {
        const std::vector<Frame> Computer = PushFromSlot13(true), Person = PushFromSlot13(false);
        QCOMPARE(int(Computer.size()), 3);
        QVERIFY(Computer == Person);
        QCOMPARE(Computer.back().Score1, QString("30"));
    }

    void theOtherPlayersInputDoesNothingOnTheComputersTurn()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        SetSleepForTest([](int32_t) {});
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        // Whatever stone the computer gets then, it cannot win (320 points).
        TPosition After = PositionOf(TurnBoardAfter, 20, 0, false);
        for (int32_t Kind = 0; Kind < KINDS; ++Kind)
            for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
                TPosition Q = After;
                TNoShow Nothing;
                PushAndResolve(Q, Slot, Kind, Nothing);
                QVERIFY(!WinningLead(Q));
            }
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
        QCOMPARE(F.Label4->Caption(), QString("Počítač"));
        // Player 1 pushes from slot 2; then it is the computer's turn.
        QTest::mouseMove(F.Image1, QPoint(100, 200));
        QTest::mouseClick(F.Image1, Qt::LeftButton, {}, QPoint(100, 200));
        QVERIFY(WaitUntil([&] { return !HraProbe::PRVY(H); }) >= 0);
        QCOMPARE(BoardOf(H), TurnBoardAfter);
        QCOMPARE(HraProbe::POZ(H), 14);

        QTest::mouseMove(F.Image1, QPoint(310, 200));
        QTest::mouseClick(F.Image1, Qt::LeftButton, {}, QPoint(310, 200));
        QTest::mouseClick(F.Image2, Qt::LeftButton);
        for (Qt::Key Key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Up, Qt::Key_H})
            QTest::keyClick(&F, Key);
        QCoreApplication::processEvents();
        QCOMPARE(HraProbe::POZ(H), 14);
        QVERIFY2(!F.Timer1->Enabled(), "the other player's input pushed the computer's stone");

        // The computer plays its turn, and then player 1's input aims again.
        QVERIFY(WaitUntil([&] { return HraProbe::PRVY(H); }) >= 0);
        QTest::mouseMove(F.Image1, QPoint(311, 201));
        QCOMPARE(HraProbe::POZ(H), 7);
        SetSleepForTest({});
    }

    void theMenuChangesWhoPlaysAtOnceOrOnceThePushIsOver()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetSleepForTest([](int32_t) {});
        QAction* OneNormal = MenuItem(F, "Hráč1", "Počítač – stredný");
        QAction* TwoHard = MenuItem(F, "Hráč2", "Počítač – ťažký");
        QAction* TwoHuman = MenuItem(F, "Hráč2", "Človek");
        QVERIFY(OneNormal && TwoHard && TwoHuman);
        QVERIFY(MenuItem(F, "Hráč1", "Človek")->isChecked());

        // During player 1's push: player 1 is the computer from the next turn on.
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        H.NASTAVKAMEN(2);
        F.Image1Click(F.Image1);
        OneNormal->trigger();
        QVERIFY(F.Players().Side[0] == TPlayer::Human);
        QVERIFY(F.PlayersNext().Side[0] == TPlayer::Normal);
        QCOMPARE(F.Label3->Caption(), QString("Hráč1"));
        QVERIFY(WaitUntil([&] { return !HraProbe::PRVY(H); }) >= 0);
        QVERIFY(F.Players().Side[0] == TPlayer::Normal);
        QCOMPARE(F.Label3->Caption(), QString("Počítač"));
        QVERIFY2(!F.Timer2->Enabled(), "player 2 is a person: nothing plays for them");

        // No push on show: player 2 becomes the computer and plays at once...
        TwoHard->trigger();
        QCOMPARE(F.Label3->Caption(), QString("Počítač1"));
        QCOMPARE(F.Label4->Caption(), QString("Počítač2"));
        QVERIFY(F.Timer2->Enabled());
        // ... unless a person takes over before it pushes.
        TwoHuman->trigger();
        QVERIFY(!F.Timer2->Enabled());
        QTest::qWait(1200);
        QVERIFY2(!F.Timer1->Enabled(), "the computer pushed for a person");
        QVERIFY(!HraProbe::PRVY(H));
        QCOMPARE(F.Label4->Caption(), QString("Hráč2"));
        SetSleepForTest({});
    }

    void theHintAimsWhereTheHardLevelWouldPushAndPushesNothing()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        // Slots 3 and 7 win at once for player 1 (a 4, 4,4,4 in row 1).
        SetBoard(H, {".....", "44.01", "01230", "12301", "23012"});
        HraProbe::BODY1(H) = 240;
        SetStone(H, 4);
        QTest::keyClick(&F, Qt::Key_H);
        QVERIFY(WaitUntil([&] { return HraProbe::POZ(H) != 14; }) >= 0);
        QVERIFY2(HraProbe::POZ(H) == 3 || HraProbe::POZ(H) == 7, qPrintable(QString::number(HraProbe::POZ(H))));
        QCOMPARE(F.Image2->pos(), SlotPosition(HraProbe::POZ(H)));
        QTest::qWait(50);
        QVERIFY(!F.Timer1->Enabled());

        // Not while a push is on show.
        H.NASTAVKAMEN(0);
        F.Image1Click(F.Image1);
        MenuItem(F, "", "Poradiť ťah\tH")->trigger();
        QTest::keyClick(&F, Qt::Key_H);
        QTest::qWait(50);
        QCOMPARE(HraProbe::POZ(H), 0);
        F.Timer1->SetEnabled(false);
    }

    void theComputersNames_data()
    {
        QTest::addColumn<int>("One");
        QTest::addColumn<int>("Two");
        QTest::addColumn<QString>("Name1");
        QTest::addColumn<QString>("Name2");
        QTest::newRow("two people") << int(TPlayer::Human) << int(TPlayer::Human) << "Hráč1" << "Hráč2";
        QTest::newRow("the computer second") << int(TPlayer::Human) << int(TPlayer::Easy) << "Hráč1" << "Počítač";
        QTest::newRow("the computer first") << int(TPlayer::Hard) << int(TPlayer::Human) << "Počítač" << "Hráč2";
        QTest::newRow("the computer both") << int(TPlayer::Normal) << int(TPlayer::Hard) << "Počítač1" << "Počítač2";
    }
    void theComputersNames()
    {
        QFETCH(int, One);
        QFETCH(int, Two);
        QFETCH(QString, Name1);
        QFETCH(QString, Name2);
        const TPlayers P = Playing(TPlayer(One), TPlayer(Two));
        QCOMPARE(PlayerName(P, 0), Name1);
        QCOMPARE(PlayerName(P, 1), Name2);
        GameWindow W;
        W.Form().SetPlayers(P);
        QCOMPARE(W.Form().Label3->Caption(), Name1);
        QCOMPARE(W.Form().Label4->Caption(), Name2);
    }

    void anAimThatLeavesTheStoneWhereItStandsBlinks_data()
    {
        QTest::addColumn<bool>("Computer");
        QTest::addColumn<int>("From");
        QTest::addColumn<bool>("Blinks");
        QTest::addColumn<int>("Slot");
        // On the turn board the normal level pushes a 1 from slot 13, the
        // hard one (the hint) from slot 3.
        QTest::newRow("the computer, from its slot") << true << 13 << true << 13;
        QTest::newRow("the computer, from another slot") << true << 14 << false << 13;
        QTest::newRow("the hint, from its slot") << false << 3 << true << 3;
        QTest::newRow("the hint, from another slot") << false << 12 << false << 3;
    }
    void anAimThatLeavesTheStoneWhereItStandsBlinks()
    {
        QFETCH(bool, Computer);
        QFETCH(int, From);
        QFETCH(bool, Blinks);
        QFETCH(int, Slot);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetSleepForTest([](int32_t) {});
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        H.NASTAVKAMEN(From);
        // How often the stone picture went from shown to hidden, until the
        // push began (or a while after the hint).
        int Hidden = 0;
        bool Shown = true;
        auto Watch = [&] {
            if (Shown && !F.Image2->Visible())
                ++Hidden;
            Shown = F.Image2->Visible();
            return false;
        };
        if (Computer) {
            F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
            WaitUntil([&] { return Watch() || F.Timer1->Enabled(); });
            QVERIFY(F.Timer1->Enabled());
        } else {
            F.Hint();
            WaitUntil(Watch, 1500);
        }
        QCOMPARE(HraProbe::POZ(H), Slot);
        QVERIFY2(F.Image2->Visible(), "the stone was not shown again");
        QCOMPARE(Hidden, Blinks ? 2 : 0);
        F.Timer1->SetEnabled(false);
        SetSleepForTest({});
    }

    void aSeedGivesTheSameOpeningBoardAndStoneEveryTime()
    {
        auto Opening = [](uint32_t Seed) {
            TGameSettings S;
            S.Seed = Seed;
            PlayWith(S);
            GameWindow W;
            return BoardOf(W.Game()) << QString::number(HraProbe::TYP(W.Game()));
        };
        const QStringList First = Opening(42);
        QCOMPARE(Opening(42), First);
        // Every seed its own opening, neighbours and the range's ends too.
        std::set<QStringList> Seen;
        std::vector<uint32_t> Seeds{4294967295u, 4294967294u, 2147483648u};
        for (uint32_t Seed = 0; Seed < 120; ++Seed)
            Seeds.push_back(Seed);
        for (uint32_t Seed : Seeds)
            QVERIFY2(Seen.insert(Opening(Seed)).second, qPrintable(QString("seed %1 opens as another").arg(Seed)));
        PlayWith({});
    }
};

QTEST_MAIN(ComputerTurnTest)
#include "computer_turn_test.moc"
