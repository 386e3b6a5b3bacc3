// On a real X server, a pause holds on the screen everything drawn before it:
// another client that looks during the pause sees it.
#include "support.h"

#include "platform/rtl.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class PauseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void anotherClientSeesTheDrawingDuringThePause()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run this test under an X server (tests/xvfb-run.sh)");
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        THra& H = W.Game();
        SetBoard(H, {"..123", "0.234", "1.340", "2.001", "31012"});
        H.VYKRESLIPOLE();
        F.Repaint();
        H.NASTAVKAMEN(3);

        QTemporaryDir Dir;
        const QPoint At = F.mapToGlobal(QPoint(0, 0));
        std::vector<QImage> Seen;
        std::vector<QStringList> Drawn;
        std::vector<QImage> Rendered;
        SetSleepForTest([&](int32_t) {
            const QString Out = Dir.filePath(QString("pause%1.png").arg(Seen.size()));
            const int Rc = QProcess::execute(SCREENGRAB_PROGRAM, {Out, QString::number(At.x()), QString::number(At.y()),
                                                                  "640", "480"});
            Seen.push_back(Rc == 0 ? QImage(Out).convertToFormat(QImage::Format_RGB32) : QImage());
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
