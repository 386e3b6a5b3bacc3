// What the player hears, recorded from a sound server of the test's own
// (tests/pulse-run.sh, its null sink's monitor through parec): a push and
// its run are heard, and nothing once "Zvuk" is off; with no server at all
// the game plays and says nothing of it.
#include "support.h"

#include "platform/rtl.h"
#include "platform/sound.h"

#include <QAction>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Records the sound server's output from now on: 48 kHz, mono, 16 bits.
class TRecording {
public:
    TRecording()
    {
        parec_.start("parec", {"-d", "out.monitor", "--format=s16le", "--rate=48000", "--channels=1", "--raw",
                               "--latency-msec=20"});
        parec_.waitForStarted(5000);
        // Recording once the first samples (silence) arrive.
        for (int Try = 0; Try < 300 && samples_.isEmpty(); ++Try) {
            parec_.waitForReadyRead(10);
            samples_ += parec_.readAllStandardOutput();
        }
    }
    ~TRecording() { Stop(); }
    // The loudest sample so far, in dBFS (-200 for none at all).
    double Loudest()
    {
        samples_ += parec_.readAllStandardOutput();
        int32_t Peak = 0;
        const auto* S = reinterpret_cast<const int16_t*>(samples_.constData());
        for (qsizetype K = 0; K < samples_.size() / 2; ++K)
            Peak = std::max<int32_t>(Peak, std::abs(int32_t(S[K])));
        return Peak ? 20 * std::log10(Peak / 32768.0) : -200;
    }
    qsizetype Samples() const { return samples_.size() / 2; }
    void Stop()
    {
        if (parec_.state() == QProcess::NotRunning)
            return;
        // As Ctrl+C: parec writes out what it has before it ends.
        ::kill(pid_t(parec_.processId()), SIGINT);
        parec_.waitForFinished(3000);
        samples_ += parec_.readAllStandardOutput();
        if (const QByteArray Said = parec_.readAllStandardError(); !Said.isEmpty())
            qWarning("parec: %s", Said.constData());
    }

private:
    QProcess parec_;
    QByteArray samples_;
};

// Shows F and gives its sounds time to be made ready: they are once the
// window is seen and nothing else waits (an event loop that waits for
// events, as the program's). False if the window was never seen.
bool ShownWithItsSounds(TForm1& F)
{
    F.show();
    if (!QTest::qWaitForWindowExposed(&F))
        return false;
    QEventLoop Idle;
    QTimer::singleShot(1500, &Idle, &QEventLoop::quit);
    Idle.exec();
    return true;
}

// A push of a 1 from slot 2 that makes a run.
void PushARun(TForm1& F, THra& H)
{
    SetBoard(H, TurnBoard);
    H.VYKRESLIPOLE();
    SetStone(H, 1);
    H.NASTAVKAMEN(2);
    F.Image1Click(F.Image1);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

} // namespace

class HeardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run this test with a sound server (tests/pulse-run.sh)");
    }

    void aPushIsHeardAndNothingOnceSoundIsOff()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QVERIFY(ShownWithItsSounds(F));
        {
            TRecording Silence;
            QTest::qWait(400);
            QVERIFY2(Silence.Loudest() < -60, "the server is not silent before the push");
        }
        SetSleepForTest([](int32_t Ms) { QTest::qWait(Ms); });
        {
            TRecording Heard;
            QTest::qWait(200);
            PushARun(F, H);
            QTest::qWait(600);
            Heard.Stop();
            qInfo("loudest %.1f dBFS in %lld samples", Heard.Loudest(), Heard.Samples());
            QVERIFY2(Heard.Samples() > 0, "nothing was recorded");
            QVERIFY2(Heard.Loudest() > -30, qPrintable(QString("%1 dBFS").arg(Heard.Loudest())));
        }
        MenuItem(F, "", "Zvuk")->trigger();
        QVERIFY(!SoundOn());
        {
            TRecording Quiet;
            QTest::qWait(200);
            PushARun(F, H);
            QTest::qWait(600);
            Quiet.Stop();
            QVERIFY2(Quiet.Samples() > 0, "nothing was recorded");
            QVERIFY2(Quiet.Loudest() < -60, qPrintable(QString("%1 dBFS with sound off").arg(Quiet.Loudest())));
        }
        MenuItem(F, "", "Zvuk")->trigger();
        SetSleepForTest({});
    }

    void everyTurnIsHeardNotOnlyTheFirstFew()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QVERIFY(ShownWithItsSounds(F));
        SetSleepForTest([](int32_t Ms) { QTest::qWait(Ms); });
        for (int32_t Turn = 1; Turn <= 10; ++Turn) {
            TRecording Heard;
            PushARun(F, H);
            QTest::qWait(300);
            Heard.Stop();
            QVERIFY2(Heard.Loudest() > -30, qPrintable(QString("turn %1: %2 dBFS").arg(Turn).arg(Heard.Loudest())));
        }
        SetSleepForTest({});
    }

    void aServerThatRestartsIsReachedAgainForTheNextSounds()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QVERIFY(ShownWithItsSounds(F));
        SetSleepForTest([](int32_t Ms) { QTest::qWait(Ms); });
        PushARun(F, H);
        QCOMPARE(QProcess::execute(qEnvironmentVariable("PULSE_TEST_RESTART"), {}), 0);
        // The sound asked for as the server is found gone looks for it
        // again; one of the next few is heard.
        bool Heard = false;
        for (int32_t Turn = 0; Turn < 6 && !Heard; ++Turn) {
            QTest::qWait(700);
            TRecording Recording;
            PushARun(F, H);
            QTest::qWait(300);
            Recording.Stop();
            Heard = Recording.Loudest() > -30;
        }
        SetSleepForTest({});
        QVERIFY2(Heard, "nothing heard after the server came back");
    }

    void theEndNeverWaitsForTheSoundServer_data()
    {
        QTest::addColumn<QString>("Server");
        QTest::newRow("none at all") << "none";
        QTest::newRow("stopped (SIGSTOP)") << "stopped";
        QTest::newRow("one that never answers") << "silent";
    }
    void theEndNeverWaitsForTheSoundServer()
    {
        QFETCH(QString, Server);
        QTemporaryDir Own;
        // A socket that takes connections and never says a word.
        const int Silent = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const QByteArray Path = QFile::encodeName(Own.filePath("silent"));
        std::memcpy(Address.sun_path, Path.constData(), size_t(Path.size()));
        QVERIFY(::bind(Silent, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0 && ::listen(Silent, 8) == 0);
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        if (Server == "none")
            Env.insert("PULSE_SERVER", "unix:/nonexistent/native");
        if (Server == "silent")
            Env.insert("PULSE_SERVER", "unix:" + QString::fromLocal8Bit(Path));
        QProcess Game;
        Game.setProcessEnvironment(Env);
        Game.setWorkingDirectory(ASSETS_DIR);
        Game.start(GAME_CHILD, {"sound"});
        QVERIFY(Game.waitForReadyRead(10000));
        QCOMPARE(Game.readLine().trimmed(), QByteArray("pushed"));
        // Long enough for the sounds to be made ready, and tried.
        QTest::qWait(800);
        const pid_t ServerPid = pid_t(Contents(qEnvironmentVariable("PULSE_TEST_PID_FILE")).trimmed().toLong());
        if (Server == "stopped")
            QCOMPARE(::kill(ServerPid, SIGSTOP), 0);
        QElapsedTimer Closed;
        Closed.start();
        Game.write("close\n");
        const bool Ended = Game.waitForFinished(5000);
        const qint64 Took = Closed.elapsed();
        if (Server == "stopped")
            ::kill(ServerPid, SIGCONT);
        ::close(Silent);
        QVERIFY2(Ended, "the game did not end");
        QCOMPARE(Game.exitCode(), 0);
        qInfo("the end took %lld ms", Took);
        QVERIFY2(Took < 1000, qPrintable(QString("the end took %1 ms").arg(Took)));
        // And the game says nothing of sound.
        const QString Said = QString::fromLocal8Bit(Game.readAllStandardError());
        for (const char* Word : {"ulse", "udio", "ound", "device", "imeout"})
            QVERIFY2(!Said.contains(Word), qPrintable(Said));
    }

    void withSoundOffNothingOfSoundIsLoadedUntilItIsSwitchedOn()
    {
        QTemporaryDir Own;
        QDir().mkpath(Own.filePath("config/kamene"));
        QFile Settings(Own.filePath("config/kamene/settings.conf"));
        QVERIFY(Settings.open(QIODevice::WriteOnly));
        Settings.write("[game]\nsound=false\n");
        Settings.close();
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Env.insert("XDG_CONFIG_HOME", Own.filePath("config"));
        Env.insert("XDG_DATA_HOME", Own.filePath("data"));
        QProcess Game;
        Game.setProcessEnvironment(Env);
        Game.setWorkingDirectory(ASSETS_DIR);
        Game.start(GAME_CHILD, {"quiet"});
        QVERIFY(Game.waitForReadyRead(10000));
        QCOMPARE(Game.readLine().trimmed(), QByteArray("loaded 0"));
        TRecording Heard;
        Game.write("on\n");
        // The event loop reads the recording meanwhile: blocked, the
        // recorder would stop at a full pipe.
        QTRY_VERIFY_WITH_TIMEOUT(Game.canReadLine(), 10000);
        QCOMPARE(Game.readLine().trimmed(), QByteArray("loaded 1"));
        QTRY_VERIFY_WITH_TIMEOUT(Game.state() == QProcess::NotRunning, 5000);
        Heard.Stop();
        QVERIFY2(Heard.Loudest() > -30, qPrintable(QString("%1 dBFS in %2 samples once switched on; the game said: %3")
                                                       .arg(Heard.Loudest()).arg(Heard.Samples())
                                                       .arg(QString::fromLocal8Bit(Game.readAllStandardError()))));
    }
};

QTEST_MAIN(HeardTest)
#include "heard_test.moc"
