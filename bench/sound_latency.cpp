// How long after the game asks for a sound the sound server plays it: the
// push's sound asked for, each time once the server has been silent, and
// the first sample louder than -40 dBFS looked for in what the server's
// null sink plays (its monitor, recorded by parec). Run it in the folder of
// the sounds under tests/pulse-run.sh:
//   cd assets && ../tests/pulse-run.sh ../build-bench/bench/sound_latency [warm|cold] [game|qsoundeffect]
// warm (the default): 30 sounds once the sounds are ready; prints "median
// MS worst MS". cold: the sounds made ready as a push begins, and the push's
// sound asked for at its first drawing at the fastest pace (200 ms later);
// prints "MS". game: the game's own sound path; qsoundeffect: Qt
// Multimedia's QSoundEffect, the path the game used before, as the anchor.
// Samples that reach parec late only make the figure larger: it is an upper
// bound, fade-in included.
#include "bench_process.h"

#include "platform/sound.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int32_t ROUNDS = 30;
constexpr int32_t RATE = 48000;
// -40 dBFS: above the fade-in's first whisper, far below the sound itself.
constexpr int32_t LOUD = 328;
// From a push's click to its first drawing at the fastest pace.
constexpr int32_t FASTEST_TICK_MS = 200;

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

// Silence first (while First runs, if anything), then Ask, then the
// milliseconds until the sound is heard; negative when it is not, within a
// second.
double Heard(TMonitor& Monitor, const std::function<void()>& Ask, const std::function<void()>& First = {})
{
    const qsizetype Before = Monitor.Samples();
    if (First)
        First();
    QElapsedTimer Silence;
    Silence.start();
    while (Silence.elapsed() < (First ? 20 : 800))
        Monitor.Take(5);
    const qsizetype Asked = Monitor.Samples();
    int32_t Peak = 0;
    for (qsizetype K = std::max(Before, Asked - RATE / 10); K < Asked; ++K)
        Peak = std::max(Peak, Monitor.At(K));
    if (Peak >= LOUD)
        return -2;
    Ask();
    for (qsizetype K = Asked; Monitor.Samples() < Asked + RATE;) {
        Monitor.Take(2);
        QCoreApplication::processEvents();
        for (; K < Monitor.Samples(); ++K)
            if (Monitor.At(K) >= LOUD)
                return double(K - Asked) * 1000.0 / RATE;
    }
    return -1;
}

// The anchor: the push's sound through QSoundEffect, as the game played it
// before (an effect of its own for each sound, from the one kept loaded).
class TEffects {
public:
    void Load()
    {
        kept_ = std::make_unique<QSoundEffect>();
        kept_->setSource(QUrl::fromLocalFile(QStringLiteral("vlozenie.wav")));
    }
    bool Ready() const { return kept_ && kept_->status() == QSoundEffect::Ready; }
    void Play()
    {
        auto* E = new QSoundEffect();
        E->setSource(kept_->source());
        QObject::connect(E, &QSoundEffect::playingChanged, E, [E] {
            if (!E->isPlaying())
                E->deleteLater();
        });
        if (E->status() == QSoundEffect::Ready)
            E->play();
        else
            QObject::connect(E, &QSoundEffect::statusChanged, E, [E] {
                if (E->status() == QSoundEffect::Ready)
                    E->play();
            });
    }

private:
    std::unique_ptr<QSoundEffect> kept_;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "run it under tests/pulse-run.sh\n");
        return 2;
    }
    const bool Cold = argc > 1 && std::strcmp(argv[1], "cold") == 0;
    const bool Anchor = argc > 2 && std::strcmp(argv[2], "qsoundeffect") == 0;
    TMonitor Monitor;
    if (!Monitor.Start()) {
        std::fprintf(stderr, "parec recorded nothing\n");
        return 1;
    }
    TEffects Effects;
    const auto Prepare = [&] {
        if (Anchor)
            Effects.Load();
        else
            PrepareSounds();
    };
    const auto Play = [&] {
        if (Anchor)
            Effects.Play();
        else
            PlaySound(TSoundEvent::Push);
    };
    if (Cold) {
        // The push begins (the sounds made ready), and its first drawing
        // asks for its sound.
        const double Ms = Heard(Monitor, Play, [&] {
            Prepare();
            Idle(FASTEST_TICK_MS - 20);
        });
        if (Ms < 0) {
            std::fprintf(stderr, "nothing heard within a second\n");
            return 1;
        }
        std::printf("%.1f\n", Ms);
        return 0;
    }
    Prepare();
    Idle(1500);
    std::vector<double> Latencies;
    for (int32_t Round = 0; Round < ROUNDS; ++Round) {
        const double Ms = Heard(Monitor, Play);
        if (Ms < 0) {
            std::fprintf(stderr, "round %d: %s\n", Round + 1, Ms == -1 ? "nothing heard within a second" : "not silent before");
            return 1;
        }
        Latencies.push_back(Ms);
        if (std::getenv("SOUND_LATENCY_EACH"))
            std::printf("%.1f\n", Ms);
    }
    std::sort(Latencies.begin(), Latencies.end());
    std::printf("median %.1f worst %.1f\n", Latencies[Latencies.size() / 2], Latencies.back());
    return 0;
}
