// Real input into a real window, on an X server and on a Wayland compositor
// (weston in an X server, handing X input on): a whole turn plays, and a
// click or a key that a player makes while a push is on show belongs to that
// push, even though the blocking pauses hold it back until the turn has
// passed.
#include "support.h"

#include "platform/rtl.h"

#include <QProcess>
#include <QtTest>

#include <thread>

namespace {

// Real input through the X server, as a player's mouse and keyboard make it.
void Xdotool(const QStringList& Arguments)
{
    QCOMPARE(QProcess::execute("xdotool", Arguments), 0);
}

// Shows the window with the turn board and a 1 in hand; At: where the
// window shows on the screen, which is where the X pointer is to go (weston's
// own window stands at the X screen's origin).
void ShowTurnBoard(TForm1& F, THra& H, QPoint& At)
{
    F.show();
    // A Wayland client cannot ask to be activated: weston activates it.
    QVERIFY(OnWayland() ? QTest::qWaitForWindowExposed(&F) : QTest::qWaitForWindowActive(&F));
    SetBoard(H, TurnBoard);
    H.VYKRESLIPOLE();
    SetStone(H, 1);
    Xdotool({"mousemove", "0", "0"}); // the pointer off the window, out of the picture
    At = FindOnScreen(F);
    QVERIFY2(At.x() >= 0, "the window is not on the screen");
}

} // namespace

class LateInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb" || OnWayland(),
                 "run this test under an X server (tests/xvfb-run.sh) or in weston inside one (tests/weston-run.sh x11)");
        QVERIFY2(QProcess::execute("xdotool", {"version"}) == 0,
                 "xdotool is missing: install the Debian package xdotool (scripts/setup.sh does)");
    }

    void inputMadeDuringAPushIsDroppedAndInputAfterTheTurnPlays()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QPoint At;
        ShowTurnBoard(F, H, At);
        if (QTest::currentTestFailed())
            return;

        // Aim at slot 2 and click, for real.
        const QPoint Aim = At + QPoint(100, 200);
        Xdotool({"mousemove", QString::number(Aim.x()), QString::number(Aim.y())});
        QTRY_COMPARE(HraProbe::POZ(H), 2);
        Xdotool({"click", "1"});
        QTRY_VERIFY(F.Timer1->Enabled());

        // During the run's first pause the players click and press Space.
        int Pauses = 0;
        SetSleepForTest([&](int32_t Ms) {
            if (Pauses++ == 0) {
                Xdotool({"click", "1"});
                Xdotool({"key", "space"});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        QCOMPARE(Pauses, 2);
        QTest::qWait(300); // the held-back click and key arrive now

        QVERIFY2(!F.Timer1->Enabled(), "input made during the push started the next player's push");
        QCOMPARE(H.KROK, 0);
        QCOMPARE(HraProbe::POZ(H), 14);
        QCOMPARE(BoardOf(H), TurnBoardAfter);
        QVERIFY(!HraProbe::PRVY(H));
        QCOMPARE(F.Image3->x(), 464);
        QCOMPARE(F.Image4->x(), 8);
        QCOMPARE(F.Label1->Caption(), QString("20"));

        // Made after the turn has passed, a key and a click push at once.
        SetSleepForTest([](int32_t) {});
        Xdotool({"key", "space"});
        QTRY_VERIFY(F.Timer1->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        QVERIFY(HraProbe::PRVY(H));
        Xdotool({"click", "1"});
        QTRY_VERIFY(F.Timer1->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        SetSleepForTest({});
        QVERIFY(!HraProbe::PRVY(H));
    }

    void aMenuChoiceMadeDuringAPauseTakesEffectOnceTheTurnHasPassed()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QPoint At;
        ShowTurnBoard(F, H, At);
        if (QTest::currentTestFailed())
            return;
        // The computer against itself; player 1 pushes a 1 from slot 13 and
        // a run vanishes, with its pauses, in the push's last tick.
        F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Normal));
        // The menu, opened before the push, over the left of the window.
        const QPoint Menu = At + QPoint(20, 100);
        Xdotool({"mousemove", QString::number(Menu.x()), QString::number(Menu.y()), "click", "3"});
        QTRY_VERIFY(F.PopupMenu1 && F.PopupMenu1->IsOpen());
        QVERIFY(!F.Timer1->Enabled());

        // In a pause of the last tick, "Hráč2" -> "Človek" with the keys.
        bool Chosen = false;
        SetSleepForTest([&](int32_t Ms) {
            if (H.KROK > 3 && !Chosen) {
                Chosen = true;
                Xdotool({"key", "Down", "Down", "Down", "Right", "Return"});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
        });
        QTRY_VERIFY_WITH_TIMEOUT(F.Timer1->Enabled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        QVERIFY2(Chosen, "the push had no pause in its last tick");
        QCOMPARE(HraProbe::BODY1(H), 30);
        QTest::qWait(300); // the held-back keys arrive now
        QVERIFY2(!F.PopupMenu1->IsOpen(), "the choice was lost: the menu is still open");
        QVERIFY(F.Players() == Playing(TPlayer::Normal, TPlayer::Human));
        QCOMPARE(F.Label4->Caption(), QString("Hráč2"));
        // Player 2, now a person, is on the move: the computer does not push.
        QVERIFY(!HraProbe::PRVY(H));
        QTest::qWait(1500);
        QVERIFY(!F.Timer1->Enabled());
        SetSleepForTest({});
    }
};

QTEST_MAIN(LateInputTest)
#include "late_input_test.moc"
