// On a real display server, a pause holds on the screen everything drawn
// before it: another client that looks during the pause sees it. Runs on an
// X server (a separate X client grabs the screen) and on a Wayland
// compositor (weston's screenshooter takes the output).
#include "support.h"

#include "platform/rtl.h"

#include <QtTest>

#include <thread>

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

        std::vector<QImage> Seen;
        std::vector<QStringList> Drawn;
        std::vector<QImage> Rendered;
        SetSleepForTest([&](int32_t Ms) {
            // A compositor shows a frame at its next refresh, some
            // milliseconds on: look a quarter into the pause.
            const int32_t Look = OnWayland() ? Ms / 4 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(Look));
            const QImage Shot = ScreenShot();
            Seen.push_back(Shot.isNull() ? QImage() : Shot.copy(QRect(At, F.size())));
            Drawn.push_back(DrawnBoard(H, F.Image1->Surface()));
            Rendered.push_back(F.grab().toImage().convertToFormat(QImage::Format_RGB32));
        });
        while (H.KROK <= 3)
            H.PUSHKAMEN();
        H.NAJDI_NTICE();
        SetSleepForTest({});

        // The fall's pause shows the shifted stone twice; the fallen stone
        // then makes a run of three 0s in row 3, which comes off in two pauses.
        QCOMPARE(int(Seen.size()), 3);
        QCOMPARE(Drawn[0], (QStringList{"..123", "00234", "1.340", "2.001", "31012"}));
        for (size_t K = 0; K < Seen.size(); ++K) {
            QVERIFY2(!Seen[K].isNull(), "the screen could not be grabbed");
            QCOMPARE(DrawnBoard(H, Seen[K]), Drawn[K]);
            // The whole window, the hidden stone picture and the new score too.
            QVERIFY2(Seen[K] == Rendered[K], qPrintable(QString("pause %1 differs from the window").arg(K)));
        }
        QCOMPARE(Drawn[1][3], QString("20001"));
        QCOMPARE(Drawn[2][3], QString("2...1"));
    }
};

QTEST_MAIN(PauseScreenTest)
#include "pause_screen_test.moc"
