// How long after the game asks for a sound the sound server plays it: the
// push's sound asked for ROUNDS times, each time once the server has been
// silent, and the first sample louder than -40 dBFS looked for in what the
// server's null sink plays (its monitor, recorded by parec). Run it in the
// folder of the sounds under tests/pulse-run.sh:
//   cd assets && ../tests/pulse-run.sh ../build-bench/bench/sound_latency
// It prints "median MS worst MS" in milliseconds. Samples that reach parec
// late only make the figure larger: it is an upper bound, fade-in included.
#include "platform/sound.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t ROUNDS = 30;
constexpr int32_t RATE = 48000;
// -40 dBFS: above the fade-in's first whisper, far below the sound itself.
constexpr int32_t LOUD = 328;

class TMonitor {
public:
    bool Start()
    {
        parec_.start("parec", {"-d", "out.monitor", "--format=s16le", "--rate=48000", "--channels=1", "--raw",
                               "--latency-msec=2"});
        if (!parec_.waitForStarted(5000))
            return false;
        for (int32_t Try = 0; Try < 500 && bytes_.isEmpty(); ++Try)
            Take(10);
        return !bytes_.isEmpty();
    }
    // Takes what has arrived for about Ms milliseconds.
    void Take(int32_t Ms)
    {
        parec_.waitForReadyRead(Ms);
        bytes_ += parec_.readAllStandardOutput();
    }
    qsizetype Samples() const { return bytes_.size() / 2; }
    int32_t At(qsizetype K) const { return std::abs(int32_t(reinterpret_cast<const int16_t*>(bytes_.constData())[K])); }
    ~TMonitor()
    {
        parec_.kill();
        parec_.waitForFinished(3000);
    }

private:
    QProcess parec_;
    QByteArray bytes_;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "run it under tests/pulse-run.sh\n");
        return 2;
    }
    PrepareSounds();
    // The module loads on the sound thread: given time, as the game's idle
    // moments after its first paint give it.
    for (int32_t K = 0; K < 150; ++K) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    TMonitor Monitor;
    if (!Monitor.Start()) {
        std::fprintf(stderr, "parec recorded nothing\n");
        return 1;
    }
    std::vector<double> Latencies;
    for (int32_t Round = 0; Round < ROUNDS; ++Round) {
        // Silence first (the last push's sound has ended), then what has
        // arrived up to now: the sound's moment is at this sample or after.
        const qsizetype Before = Monitor.Samples();
        QElapsedTimer Quiet;
        Quiet.start();
        while (Quiet.elapsed() < 800)
            Monitor.Take(20);
        const qsizetype Asked = Monitor.Samples();
        int32_t Peak = 0;
        // The last 100 ms: the sound before has ended.
        for (qsizetype K = std::max(Before, Asked - RATE / 10); K < Asked; ++K)
            Peak = std::max(Peak, Monitor.At(K));
        if (std::getenv("SOUND_LATENCY_EACH"))
            std::printf("silence peak %d over %lld samples; ", Peak, (long long)(Asked - Before));
        PlaySound(TSoundEvent::Push);
        qsizetype Heard = -1;
        for (qsizetype K = Asked; Heard < 0 && Monitor.Samples() < Asked + RATE;) {
            Monitor.Take(5);
            for (; K < Monitor.Samples() && Heard < 0; ++K)
                if (Monitor.At(K) >= LOUD)
                    Heard = K;
        }
        if (Peak >= LOUD || Heard < 0) {
            std::fprintf(stderr, "round %d: %s\n", Round + 1, Heard < 0 ? "nothing heard within a second" : "not silent before");
            return 1;
        }
        Latencies.push_back(double(Heard - Asked) * 1000.0 / RATE);
        if (std::getenv("SOUND_LATENCY_EACH"))
            std::printf("%.1f\n", Latencies.back());
        QCoreApplication::processEvents();
    }
    std::sort(Latencies.begin(), Latencies.end());
    std::printf("median %.1f worst %.1f\n", Latencies[Latencies.size() / 2], Latencies.back());
    return 0;
}
