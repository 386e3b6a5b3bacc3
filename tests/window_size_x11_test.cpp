// A window that grows, in the real program under a window manager (openbox
// in Xvfb, 1920 x 1080), with real keys and clicks: F11 and Ctrl+Shift+F
// to full screen and back, maximising, a click in the scaled window
// pushing, and the size it was closed with given back at the next start.
#include "support.h"
#include "watcher.h"

#include "window/recorder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <csignal>

namespace {

// Drives the real program from outside. Each test starts it through TRunning with two human
// players, finds its window by name, acts on it with xdotool, wmctrl or a signal, and polls X
// until the window has the wanted size. What the picture shows is judged from screenshots that
// BoardShown cuts down to the board. Each test removes the settings file before its first start;
// the tests that start the program twice leave the file alone in between, because the second start
// must find what the first one kept.
struct TRunning : TRunningGame {
    TRunning() : TRunningGame(GAME_PROGRAM, ASSETS_DIR, {"--player1", "human", "--player2", "human"}) {}
};

// The window's client area on the screen, as X tells it (xwininfo: its
// absolute corner, whatever frame the window manager put round it).
QRect Geometry(const QString& Window)
{
    QProcess Info;
    Info.start("xwininfo", {"-id", Window});
    Info.waitForFinished(5000);
    QMap<QString, int> G;
    // Splits at the first colon only. A value that is no number is stored as 0, which does no
    // harm, as just four keys are read below.
    for (const QString& Line : QString::fromUtf8(Info.readAllStandardOutput()).split('\n'))
        if (Line.contains(':'))
            G[Line.section(':', 0, 0).trimmed()] = Line.section(':', 1).trimmed().toInt();
    // A key that xwininfo did not print reads as 0, so a failed call gives an empty rectangle. Its
    // size matches none of the wanted ones, and SizeBecomes simply tries again.
    return QRect(G["Absolute upper-left X"], G["Absolute upper-left Y"], G["Width"], G["Height"]);
}

// Asks X anew on each try, as the window manager carries out a change of size some time after the
// request. The 100 tries with 50 ms between them allow at least five seconds.
bool SizeBecomes(const QString& Window, const std::function<bool(QSize)>& Done)
{
    for (int Try = 0; Try < 100; ++Try) {
        if (Done(Geometry(Window).size()))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// The screen's picture of the design's board, for a window at Client.
QImage BoardShown(const QRect& Client)
{
    // For a client area of 1920 x 1080 the scale is min(3, 2.25) = 2.25 and the picture starts 240
    // pixels in. The board's corner is then at 240 + 434 = 674 across and 148 down, and its size
    // is 562 x 663, since int() drops the fractions.
    const double Scale = std::min(Client.width() / 640.0, Client.height() / 480.0);
    const QPoint Origin(Client.x() + int((Client.width() - 640 * Scale) / 2),
                        Client.y() + int((Client.height() - 480 * Scale) / 2));
    return ScreenShot().copy(QRect(Origin + QPoint(int(193 * Scale), int(66 * Scale)),
                                   QSize(int(250 * Scale), int(295 * Scale))));
}

} // namespace

class WindowSizeX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RequireXWithXdotool();
        // Full screen and maximising are requests that a window manager has to answer. The check
        // also fails if wmctrl cannot be started, as execute() then returns a negative number.
        QVERIFY2(QProcess::execute("wmctrl", {"-m"}) == 0,
                 "run this test under a window manager (XVFB_WM=openbox tests/xvfb-run.sh); wmctrl is in the package wmctrl");
    }
    void init() { QFile::remove(TRecorder::CurrentFile()); }

    void fullScreenAndBackWithEitherKey_data()
    {
        QTest::addColumn<QString>("Key");
        QTest::newRow("F11") << "F11";
        QTest::newRow("Ctrl+Shift+F") << "ctrl+shift+f";
    }
    void fullScreenAndBackWithEitherKey()
    {
        QFETCH(QString, Key);
        // A size kept by an earlier run would open the window at that size, and the wait for 640 x
        // 480 below would fail.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene/settings.conf");
        TRunning R;
        const QString Window = WindowNamed("^Form1$");
        QVERIFY2(!Window.isEmpty(), "the window did not show");
        QVERIFY(SizeBecomes(Window, [](QSize S) { return S == QSize(640, 480); }));
        const QImage Small = BoardShown(Geometry(Window));
        // Press sends keys to whatever has the focus, so the window must be active first.
        Xdotool({"windowactivate", "--sync", Window});
        Press(Key);
        const QSize Screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2(SizeBecomes(Window, [&](QSize S) { return S == Screen; }),
                 qPrintable(QString("%1 x %2").arg(Geometry(Window).width()).arg(Geometry(Window).height())));
        // The board fills the screen's height, scaled: not the small one's
        // pixels, but its picture at 2.25 times the size.
        QTest::qWait(300);
        const QImage Large = BoardShown(Geometry(Window));
        QCOMPARE(Large.size(), QSize(562, 663));
        const QImage Reduced = Large.scaled(Small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Looks at every fourth pixel both ways, 63 x 74 = 4662 samples, and counts those whose
        // grey differs by more than 48. The limit is 250 * 295 / 16 / 10 = 460, about a tenth,
        // which leaves room for edges blurred by scaling up and down.
        int Far = 0;
        for (int Y = 0; Y < Small.height(); Y += 4)
            for (int X = 0; X < Small.width(); X += 4)
                Far += std::abs(qGray(Small.pixel(X, Y)) - qGray(Reduced.pixel(X, Y))) > 48;
        QVERIFY2(Far < Small.width() * Small.height() / 16 / 10, qPrintable(QString::number(Far)));
        Press(Key);
        QVERIFY(SizeBecomes(Window, [](QSize S) { return S == QSize(640, 480); }));
    }

    void maximisedItPlaysAndComesBackSo()
    {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene/settings.conf");
        QSize Maximised;
        {
            TRunning R;
            const QString Window = WindowNamed("^Form1$");
            QVERIFY2(!Window.isEmpty(), "the window did not show");
            QVERIFY(SizeBecomes(Window, [](QSize S) { return S == QSize(640, 480); }));
            QCOMPARE(QProcess::execute("wmctrl", {"-i", "-r", Window, "-b", "add,maximized_vert,maximized_horz"}), 0);
            // Bounds instead of an exact size, because the frame takes a part of the screen that
            // depends on the window manager.
            QVERIFY(SizeBecomes(Window, [](QSize S) { return S.width() > 1800 && S.height() > 900; }));
            QTest::qWait(300);
            Maximised = Geometry(Window).size();
            // A click on the board, where the scaled picture shows it,
            // pushes the stone.
            const QRect Client = Geometry(Window);
            const QImage Before = BoardShown(Client);
            const double Scale = std::min(Client.width() / 640.0, Client.height() / 480.0);
            const QPoint Origin(Client.x() + int((Client.width() - 640 * Scale) / 2),
                                Client.y() + int((Client.height() - 480 * Scale) / 2));
            // The design's point (300, 200) lies inside the board, which spans 193 to 443 across
            // and 66 to 361 down.
            const QPoint Board = Origin + QPoint(int(300 * Scale), int(200 * Scale));
            Xdotool({"mousemove", QString::number(Board.x()), QString::number(Board.y()), "click", "1"});
            bool Pushed = false;
            // Gives the push up to six seconds to show and stops at the first difference.
            for (int Try = 0; Try < 60 && !Pushed; ++Try) {
                QTest::qWait(100);
                Pushed = BoardShown(Client) != Before;
            }
            QVERIFY2(Pushed, "the click did not push");
            Xdotool({"windowactivate", "--sync", Window});
            Press("ctrl+q");
            // The program must have ended before the next start, so that what it keeps is written.
            // The state is asked first because waitForFinished returns false for a process that
            // has already ended.
            QVERIFY(R.Game.state() == QProcess::NotRunning || R.Game.waitForFinished(5000));
        }
        TRunning R;
        const QString Window = WindowNamed("^Form1$");
        QVERIFY2(!Window.isEmpty(), "the window did not show");
        QVERIFY2(SizeBecomes(Window, [&](QSize S) { return S == Maximised; }),
                 qPrintable(QString("%1 x %2").arg(Geometry(Window).width()).arg(Geometry(Window).height())));
    }

    void aSignalToEndKeepsTheSizeAsClosingDoes_data()
    {
        QTest::addColumn<int>("Signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT);
    }
    void aSignalToEndKeepsTheSizeAsClosingDoes()
    {
        QFETCH(int, Signal);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene/settings.conf");
        {
            TRunning R;
            const QString Window = WindowNamed("^Form1$");
            QVERIFY2(!Window.isEmpty(), "the window did not show");
            Xdotool({"windowsize", "--sync", Window, "900", "700"});
            QVERIFY(SizeBecomes(Window, [](QSize S) { return S == QSize(900, 700); }));
            // Lets the program take in its new size before the signal comes.
            QTest::qWait(200);
            ::kill(pid_t(R.Game.processId()), Signal);
            QVERIFY2(R.Game.waitForFinished(5000), "the program did not end");
            // A process killed by the signal's default action would count as CrashExit. NormalExit
            // with code 0 shows that the program caught the signal and ended by itself.
            QCOMPARE(R.Game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(R.Game.exitCode(), 0);
        }
        TRunning R;
        const QString Window = WindowNamed("^Form1$");
        QVERIFY2(!Window.isEmpty(), "the window did not show");
        QVERIFY2(SizeBecomes(Window, [&](QSize S) { return S == QSize(900, 700); }),
                 qPrintable(QString("%1 x %2").arg(Geometry(Window).width()).arg(Geometry(Window).height())));
    }
};

QTEST_MAIN(WindowSizeX11Test)
#include "window_size_x11_test.moc"
