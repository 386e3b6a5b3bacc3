// On a real display server, a pause holds on the screen everything drawn
// before it: another client that looks during the pause sees it. Runs on an
// X server (a separate X client grabs the screen) and on a Wayland
// compositor (weston's screenshooter takes the output).
#include "support.h"

#include "platform/rtl.h"

#include <QtTest>

#include <thread>

namespace {

// Every pause, as another client sees the screen and as the window is.
struct TPauses {
    std::vector<QImage> Seen, Rendered;
    std::vector<QStringList> Drawn;
};

// While alive, takes a look at every pause (the pause itself is not slept).
class TPauseLooker {
public:
    TPauseLooker(TForm1& F, THra& H, QPoint At)
    {
        SetSleepForTest([this, &F, &H, At](int32_t Ms) {
            // A compositor shows a frame at its next refresh, some
            // milliseconds on: look a quarter into the pause.
            const int32_t Look = OnWayland() ? Ms / 4 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(Look));
            const QImage Shot = ScreenShot();
            Pauses.Seen.push_back(Shot.isNull() ? QImage() : Shot.copy(QRect(At, F.size())));
            Pauses.Drawn.push_back(DrawnBoard(H, F.Image1->Surface()));
            Pauses.Rendered.push_back(F.grab().toImage().convertToFormat(QImage::Format_RGB32));
        });
    }
    ~TPauseLooker() { SetSleepForTest({}); }
    TPauses Pauses;
};

void CheckSeen(THra& H, const TPauses& P)
{
    for (size_t K = 0; K < P.Seen.size(); ++K) {
        QVERIFY2(!P.Seen[K].isNull(), "the screen could not be grabbed");
        QCOMPARE(DrawnBoard(H, P.Seen[K]), P.Drawn[K]);
        // The whole window, the hidden stone picture and the new score too.
        QVERIFY2(P.Seen[K] == P.Rendered[K], qPrintable(QString("pause %1 differs from the window").arg(K)));
    }
}

} // namespace

class PauseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void anotherClientSeesTheDrawingDuringThePause()
    {
        const QString Platform = QGuiApplication::platformName();
        QVERIFY2(Platform == "xcb" || OnWayland(),
                 "run this test under an X server (tests/xvfb-run.sh) or weston (tests/weston-run.sh)");
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        THra& H = W.Game();
        SetBoard(H, {"..123", "0.234", "1.340", "2.001", "31012"});
        H.VYKRESLIPOLE();
        F.Repaint();
        H.NASTAVKAMEN(3);

        const QPoint At = FindOnScreen(F);
        QVERIFY2(At.x() >= 0, "the window is not on the screen");

        TPauses P;
        {
            TPauseLooker Looker(F, H, At);
            while (H.KROK <= 3)
                H.PUSHKAMEN();
            H.NAJDI_NTICE();
            P = Looker.Pauses;
        }

        // The fall's pause shows the shifted stone twice; the fallen stone
        // then makes a run of three 0s in row 3, which comes off in two pauses.
        QCOMPARE(int(P.Seen.size()), 3);
        QCOMPARE(P.Drawn[0], (QStringList{"..123", "00234", "1.340", "2.001", "31012"}));
        CheckSeen(H, P);
        QCOMPARE(P.Drawn[1][3], QString("20001"));
        QCOMPARE(P.Drawn[2][3], QString("2...1"));
    }

    void theComputersPushReachesTheScreenAtEveryPause()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        THra& H = W.Game();
        // The normal level pushes this 1 from slot 13 (30 points, the most).
        SetBoard(H, TurnBoard);
        H.VYKRESLIPOLE();
        SetStone(H, 1);
        F.Repaint();
        const QPoint At = FindOnScreen(F);
        QVERIFY2(At.x() >= 0, "the window is not on the screen");

        TPauses P;
        {
            TPauseLooker Looker(F, H, At);
            TPlayers Players;
            Players.Side[0] = TPlayer::Normal;
            F.SetPlayers(Players);
            QTRY_VERIFY_WITH_TIMEOUT(!HraProbe::PRVY(H), 10000);
            P = Looker.Pauses;
        }
        TPosition Expected = PositionOf(TurnBoard);
        TNoShow Nothing;
        PushAndResolve(Expected, 13, 1, Nothing);
        QCOMPARE(BoardOf(H), RowsOf(Expected));
        // One run: shown, then its hole.
        QCOMPARE(int(P.Seen.size()), 2);
        CheckSeen(H, P);
    }
};

QTEST_MAIN(PauseScreenTest)
#include "pause_screen_test.moc"
