// The real program in a real X server: its window comes up showing the
// background, the banners, a board full of stones and the stone in hand.
// Started in a folder holding the four pictures, or, with KAMENE_LAUNCHER
// set, through that installed launcher from an empty folder.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT

private slots:
    void theGameOpensItsWindowOnTheScreen()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run this test under an X server (tests/xvfb-run.sh)");
        QTemporaryDir Dir;
        const QString Launcher = qEnvironmentVariable("KAMENE_LAUNCHER");
        if (Launcher.isEmpty())
            for (const char* Name : {"pozadie.png", "hracnarade.png", "hraccakajuci.png", "kamene.bmp"})
                QVERIFY(QFile::copy(QString(ASSETS_DIR) + "/" + Name, Dir.filePath(Name)));
        const QString Assets = ASSETS_DIR;
        const QImage Background = QImage(Assets + "/pozadie.png").convertToFormat(QImage::Format_RGB32);
        const QImage Strip = QImage(Assets + "/kamene.bmp").convertToFormat(QImage::Format_RGB32);
        auto IsTile = [&](const QImage& Cell) {
            for (int K = 0; K < 7; ++K)
                if (Cell == Strip.copy(50 * K, 0, 50, 59))
                    return true;
            return false;
        };

        QProcess Game;
        Game.setWorkingDirectory(Dir.path());
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "xcb");
        Game.setProcessEnvironment(Env);
        Game.start(Launcher.isEmpty() ? QString(GAME_PROGRAM) : Launcher, {});
        QVERIFY(Game.waitForStarted());

        // Without a window manager the window stands exactly at (417, 271).
        QImage Shot;
        bool Up = false;
        for (int Try = 0; Try < 200 && !Up; ++Try) {
            QTest::qWait(50);
            Shot = QGuiApplication::primaryScreen()->grabWindow(0, 417, 271, 640, 480).toImage()
                       .convertToFormat(QImage::Format_RGB32);
            Up = Shot.copy(0, 380, 640, 100) == Background.copy(0, 380, 640, 100);
        }
        QVERIFY2(Up, "the window did not show its background");
        QCOMPARE(Game.state(), QProcess::Running);
        for (int I = 0; I < 5; ++I)
            for (int J = 0; J < 5; ++J)
                QVERIFY2(IsTile(Shot.copy(193 + 50 * J, 66 + 59 * I, 50, 59)), "a board cell shows no stone");
        QVERIFY2(IsTile(Shot.copy(496, 304, 50, 59)), "the stone in hand is not shown");
        QCOMPARE(Shot.copy(8, 8, 12, 29), QImage(Assets + "/hracnarade.png").convertToFormat(QImage::Format_RGB32).copy(0, 0, 12, 29));
        // The desktop matches the window to the game's entry by its class.
        QProcess Search;
        Search.start("xdotool", {"search", "--class", "^org\\.kamene\\.Kamene$"});
        QVERIFY2(Search.waitForFinished(5000), "xdotool is missing: install the Debian package xdotool");
        QVERIFY2(!Search.readAllStandardOutput().trimmed().isEmpty(), "no window has the class org.kamene.Kamene");
        Game.kill();
        Game.waitForFinished();
    }
};

QTEST_MAIN(SmokeTest)
#include "smoke_test.moc"
