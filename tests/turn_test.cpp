// Whole turns through the window: aim, click, the step timer's ticks, runs,
// the hand-over, and the end of the game.
#include "support.h"

#include "platform/rtl.h"

#include <QMouseEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <chrono>
#include <thread>

namespace {

// One tick of the step timer, as the timer delivers it.
void Tick(TForm1& F)
{
    // A failed check leaves only this helper: the tick is not delivered, the failure is recorded
    // and the calling test carries on.
    QVERIFY(F.Timer1->Enabled());
    F.Timer1Timer(F.Timer1);
}

} // namespace

// Each test makes its own GameWindow, so no board or score carries over. Turns are driven in three
// ways: by the real timer while events are handled, by Tick, which calls the timer's handler
// directly, and by calling the game's own steps with no timer at all.
class TurnTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeTurnPlaysThroughTheWindow()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        // Mouse events reach the picture reliably only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        SetBoard(H, TurnBoard);
        H.VYKRESLIPOLE();
        SetStone(H, 1);
        // Besides noting frames, this takes the place of the sleep, so the pauses cost no time.
        PauseRecorder Recorder(H);

        QTest::mouseMove(F.Image1, QPoint(100, 200));
        // The point (100, 200) lies beside row 2, as (200 - 66) / 59 is 2 in whole numbers, and
        // the left side's slots are numbered by row.
        QTRY_COMPARE(HraProbe::POZ(H), 2);
        QCOMPARE(F.Image2->pos(), QPoint(98, 186));
        QTest::mouseClick(F.Image1, Qt::LeftButton, {}, QPoint(100, 200));
        // The click only starts the turn: the timer runs and KLIK is set, but the step is still 0
        // until the first tick.
        QVERIFY(F.Timer1->Enabled());
        QVERIFY(H.KLIK);
        QCOMPARE(H.KROK, 0);

        // The real timer drives the ticks; the pauses are recorded, not slept.
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        QCOMPARE(BoardOf(H), TurnBoardAfter);
        QCOMPARE(int(Recorder.Frames.size()), 2);
        // The first pause shows the finished run with the 3 already pushed off the far end. The
        // second shows the hole before the stones above it fall, so neither frame equals the final
        // board.
        QCOMPARE(Recorder.Frames[0].Board, (QStringList{"23401", "40123", "11102", "34012", "02340"}));
        QCOMPARE(Recorder.Frames[1].Board, (QStringList{"23401", "40123", "...02", "34012", "02340"}));
        QCOMPARE(F.Label1->Caption(), QString("20"));
        QCOMPARE(F.Label2->Caption(), QString("0"));
        QVERIFY(!HraProbe::PRVY(H));
        QCOMPARE(H.KROK, 0);
        // The hand-over puts the new stone at slot 14, beside row 4 on the right: 304 is two tile
        // heights of 59 below the 186 of slot 2.
        QCOMPARE(HraProbe::POZ(H), 14);
        QVERIFY(F.Image2->Visible());
        QCOMPARE(F.Image2->pos(), QPoint(498, 304));
        // The new stone's kind is random, so the picture is compared with the kind the game holds
        // and not with a fixed one.
        QCOMPARE(DrawnKind(H, F.Image2->Surface()), HraProbe::TYP(H));
        QCOMPARE(F.Image3->x(), 464);
        QCOMPARE(F.Image4->x(), 8);
    }

    void theBannersSwapBackAfterPlayerTwosTurn()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        PauseRecorder Recorder(H);
        for (int Turn = 0; Turn < 2; ++Turn) {
            // The board is set afresh for each turn, so both players make the same push and each
            // ends with 20 points.
            SetBoard(H, TurnBoard);
            H.NASTAVKAMEN(2);
            SetStone(H, 1);
            // A click on the stone picture does what a click on the board does.
            F.Image2Click(F.Image2);
            // A push from slot 2 takes four ticks, and the last one ends the turn and stops the
            // timer.
            for (int K = 0; K < 4; ++K)
                Tick(F);
            QVERIFY(!F.Timer1->Enabled());
            QCOMPARE(F.Image3->pos(), QPoint(Turn == 0 ? 464 : 8, 8));
            QCOMPARE(F.Image4->pos(), QPoint(Turn == 0 ? 8 : 464, 8));
        }
        QCOMPARE(F.Label1->Caption(), QString("20"));
        QCOMPARE(F.Label2->Caption(), QString("20"));
        QVERIFY(HraProbe::PRVY(H));
    }

    void aClickBeforeAnyAimPushesFromSlot14AndASecondClickChangesNothing()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        // Slot 14 pushes into row 4 from the right, so ..234 moves one cell left and takes the 6
        // in at the end. The row has room, and no stone is lost.
        SetBoard(H, {".....", ".....", ".....", ".....", "..234"});
        SetStone(H, 6);
        PauseRecorder Recorder(H);
        F.Image1Click(F.Image1);
        Tick(F);
        // Comes in the middle of the push, after one tick. The step must stay at 1: a restart
        // would put it back to 0.
        F.Image1Click(F.Image1);
        QCOMPARE(H.KROK, 1);
        Tick(F);
        QCOMPARE(BoardOf(H)[4], QString(".2346"));
        Tick(F);
        Tick(F);
        QVERIFY(!F.Timer1->Enabled());
    }

    void aDropIntoAColumnTakesThreeTicks()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        // With one row of different stones, a drop into column 0 cannot line up three, so the test
        // need not set the kind in hand.
        SetBoard(H, {".....", ".....", ".....", ".....", "01234"});
        H.NASTAVKAMEN(5);
        F.Image1Click(F.Image1);
        // One tick fewer than a push from slot 2 or slot 14 takes.
        for (int K = 0; K < 3; ++K)
            Tick(F);
        QVERIFY(!F.Timer1->Enabled());
        QVERIFY(!HraProbe::PRVY(H));
    }

    void theStepTimerDeliversNoTickOnceDisabled()
    {
        GameWindow W;
        TForm1& F = W.Form();
        // The interval starts at 400 ms, so the 450 ms sleep makes one tick overdue. Handling
        // events afterwards would deliver it if disabling the timer did not cancel it, and the
        // step or KLIK could then change.
        F.Timer1->SetEnabled(true);
        // Let a tick fall due without handling events, then disable.
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        F.Timer1->SetEnabled(false);
        QTest::qWait(50);
        QCOMPARE(W.Game().KROK, 0);
        QVERIFY(!W.Game().KLIK);
    }

    void aClickMadeDuringAPauseIsDroppedButTheMoveMadeWithItAims()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        SetBoard(H, TurnBoard);
        H.NASTAVKAMEN(2);
        SetStone(H, 1);
        // The window system's clock, stamped on each event as it is made:
        // here ours, 5 s ahead.
        auto Stamp = [] {
            using namespace std::chrono;
            // The count is cut to 32 bits before it is widened again, so the stamp wraps as a
            // 32-bit millisecond clock does.
            return quint64(uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 5000));
        };
        const QPointF At(301, 200), Global = F.Image1->mapToGlobal(At);
        auto Post = [&](QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
            // The event queue takes ownership of a posted event and deletes it after delivery.
            auto* E = new QMouseEvent(Type, At, Global, Button, Buttons, Qt::NoModifier);
            E->setTimestamp(Stamp());
            QCoreApplication::postEvent(F.Image1, E);
        };
        // Delivered before the push begins, so the window has already seen one stamp of this clock
        // by the time the pause comes.
        Post(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        QCoreApplication::processEvents();
        bool Posted = false;
        SetSleepForTest([&](int32_t) {
            // A turn with a run pauses more than once; the events are queued during the first
            // pause only.
            if (Posted)
                return;
            Posted = true;
            // Queued as the window system queues them while we block.
            Post(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            Post(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            Post(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            // Made during the pause, well before it ends: more than the
            // first movement's trip took, however busy the machine.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
        F.Image1Click(F.Image1);
        for (int K = 0; K < 4; ++K)
            Tick(F);
        // The hook refers to local variables, so it is cleared before they go out of scope.
        SetSleepForTest({});
        QVERIFY(Posted);
        QVERIFY(!F.Timer1->Enabled());
        // The queued events have not been handled yet, so the stone still stands where the
        // hand-over put it. The slot changes only when the loop below delivers the move: (301 -
        // 193) / 50 is column 2, and the columns' slots start at 5, which gives 7.
        QCOMPARE(HraProbe::POZ(H), 14);
        QTest::qWait(5);
        QCoreApplication::processEvents();
        // The move aims player 2's stone at slot 7; the click made with it
        // belonged to player 1's push and does nothing.
        QCOMPARE(HraProbe::POZ(H), 7);
        QVERIFY(!F.Timer1->Enabled());
        QVERIFY(!HraProbe::PRVY(H));
        // A click made now pushes.
        Post(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        Post(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        QVERIFY(F.Timer1->Enabled());
        // Stops the push just started, so that no tick arrives while the window is being taken
        // down.
        F.Timer1->SetEnabled(false);
    }

    // Plays up to 60 games of 25 turns from a fixed seed and checks each turn against
    // PushAndResolve. The game and the search must agree on cells, scores and mover, or the
    // computer would plan for boards that never come about.
    void randomTurnsKeepTheBoardSoundScoreOnlyForTheMoverAndEndAsTheSearchExpects()
    {
        GameWindow W;
        THra& H = W.Game();
        SetSleepForTest([](int32_t) {});
        QRandomGenerator Rng(20261220);
        for (int Game = 0; Game < 60; ++Game) {
            SeededBoard(H, Rng.generate());
            for (int Turn = 0; Turn < 25; ++Turn) {
                // The two draws happen in the order written, so the same seed gives the same slots
                // and kinds on every run.
                const int32_t Slot = int32_t(Rng.bounded(SLOTS)), Kind = int32_t(Rng.bounded(KINDS));
                H.NASTAVKAMEN(Slot);
                SetStone(H, Kind);
                // What the computer's search expects of this push.
                TPosition Simulated = H.Position();
                TNoShow Nothing;
                // Works on a copy taken before the click, and does not hand the move over; that is
                // why the comparison below comes before NOVYTAH.
                PushAndResolve(Simulated, Slot, Kind, Nothing);
                const bool One = HraProbe::PRVY(H);
                const int32_t Mover = One ? HraProbe::BODY1(H) : HraProbe::BODY2(H);
                const int32_t Other = One ? HraProbe::BODY2(H) : HraProbe::BODY1(H);
                H.CLICK();
                // Steps the push by hand until the step passes 3. Runs are not resolved yet, so
                // the first check asks only for compact columns, and HasRun waits until
                // NAJDI_NTICE is done.
                while (H.KROK <= 3)
                    H.PUSHKAMEN();
                QVERIFY2(ColumnsAreCompact(H.Position()), qPrintable(BoardOf(H).join('/')));
                H.NAJDI_NTICE();
                QVERIFY2(ColumnsAreCompact(H.Position()), qPrintable(BoardOf(H).join('/')));
                QVERIFY2(!HasRun(H.Position()), qPrintable(BoardOf(H).join('/')));
                QVERIFY2(H.Position() == Simulated, qPrintable(BoardOf(H).join('/')));
                // One was read before the push, so the gain is counted for the player who made it;
                // the other score must not move.
                const int32_t Gain = (One ? HraProbe::BODY1(H) : HraProbe::BODY2(H)) - Mover;
                QVERIFY(Gain >= 0 && Gain % 10 == 0);
                QCOMPARE(One ? HraProbe::BODY2(H) : HraProbe::BODY1(H), Other);
                // Keep the game from being won, which would end this process.
                if (std::abs(HraProbe::BODY1(H) - HraProbe::BODY2(H)) >= 300)
                    HraProbe::BODY1(H) = HraProbe::BODY2(H) = 0;
                H.NOVYTAH();
                QCOMPARE(HraProbe::PRVY(H), !One);
                QVERIFY(HraProbe::TYP(H) >= 0 && HraProbe::TYP(H) < KINDS);
            }
        }
        SetSleepForTest({});
    }

    void theProgramEndsWithExitCode0_data()
    {
        QTest::addColumn<QString>("Scenario");
        QTest::addColumn<int>("ExitCode");
        QTest::addColumn<QString>("Output");
        // The push adds 20 to the mover's score: 280 becomes 300 and wins, 430 becomes 450 against
        // 120, and 270 becomes 290, which is short of 300, so that child reports that it goes on
        // and exits with 3.
        QTest::newRow("300 : 0 after player 1") << "turn 280 0 1" << 0 << "message: Vyhral Hráč1 !!! (over the window)";
        QTest::newRow("120 : 450 after player 2") << "turn 120 430 2" << 0 << "message: Vyhral Hráč2 !!! (over the window)";
        QTest::newRow("290 : 0 goes on") << "turn 270 0 1" << 3 << "going on: 290 0, player 2 to move";
        QTest::newRow("the computer wins") << "computer 0 290" << 0 << "message: Vyhral Počítač !!! (over the window)";
        QTest::newRow("closing the window") << "close" << 0 << "";
        QTest::newRow("closing the window, the teardown stuck") << "stuck" << 0 << "";
        QTest::newRow("the window carries the icon") << "icon" << 0 << "16 32 48 64";
        // A search under way ends before the program does, whichever way it ends.
        QTest::newRow("a search, then the winner's OK") << "search halt" << 0 << "search ended";
        QTest::newRow("a search, then closing the window") << "search close" << 0 << "search ended";
    }
    void theProgramEndsWithExitCode0()
    {
        QFETCH(QString, Scenario);
        QFETCH(int, ExitCode);
        QFETCH(QString, Output);
        QProcess Child;
        // A won game can end its process, so each scenario runs in a child and the test survives
        // to read the result.
        Child.start(GAME_CHILD, Scenario.split(' '));
        QVERIFY(Child.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash. The output is compared
        // next, so a failure shows what the child said before it shows a bare number.
        QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
        const QString Said = QString::fromUtf8(Child.readAllStandardOutput()).trimmed();
        QCOMPARE(Said, Output);
        QCOMPARE(Child.exitCode(), ExitCode);
    }
};

// Supplies main with an application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TurnTest)
#include "turn_test.moc"
