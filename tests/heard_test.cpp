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

#include <cmath>
#include <csignal>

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

    void withNoSoundServerTheGamePlaysAndSaysNothing()
    {
        QProcess Game;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("PULSE_SERVER", "unix:/nonexistent/native");
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Game.setProcessEnvironment(Env);
        Game.setWorkingDirectory(ASSETS_DIR);
        Game.start(GAME_PROGRAM, {});
        QVERIFY(Game.waitForStarted(5000));
        // Long enough for the sounds to be made ready, and tried.
        QTest::qWait(2500);
        QVERIFY2(Game.state() == QProcess::Running, "the game ended");
        Game.terminate();
        Game.waitForFinished(5000);
        const QString Said = QString::fromLocal8Bit(Game.readAllStandardError());
        for (const char* Word : {"ulse", "udio", "ound", "device"})
            QVERIFY2(!Said.contains(Word), qPrintable(Said));
    }
};

QTEST_MAIN(HeardTest)
#include "heard_test.moc"
