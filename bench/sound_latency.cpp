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
// The moment of asking is placed on the recording's own timeline, to within
// about a millisecond; the sound's fade-in counts as lateness.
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

// What the server's null sink plays, recorded from its monitor, with the
// moment each sample was played. An idle null sink renders nothing, and a
// recording asked for with a short latency loses what it cannot take in
// time, so a stream of zeros keeps the sink playing in real time (in blocks
// of 20 ms: PipeWire's default of 1024 samples at 48 kHz, about) and the
// recording takes 100 ms at a time, losing nothing.
class TMonitor {
public:
    bool Start()
    {
        clock_.start();
        silence_.start("pacat", {"--raw", "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=20",
                                 "/dev/zero"});
        if (!silence_.waitForStarted(5000))
            return false;
        parec_.start("parec", {"-d", "out.monitor", "--format=s16le", "--rate=48000", "--channels=1", "--raw",
                               "--latency-msec=100"});
        if (!parec_.waitForStarted(5000))
            return false;
        // Half a second of it: the sink plays and the first sample's moment
        // is known.
        for (int32_t Try = 0; Try < 500 && Samples() < RATE / 2; ++Try)
            Take(10);
        return Samples() >= RATE / 2;
    }
    // Takes what has arrived for about Ms milliseconds.
    void Take(int32_t Ms)
    {
        parec_.waitForReadyRead(Ms);
        const QByteArray More = parec_.readAllStandardOutput();
        if (More.isEmpty())
            return;
        bytes_ += More;
        // A sample arrives no sooner than the sink renders it: the earliest
        // moment the first one can have been rendered, which every arrival
        // bounds, places the recording on the clock (the sink renders a
        // little ahead, hence the millisecond of precision below).
        const double First = Now() - double(Samples()) * 1000.0 / RATE;
        first_ = Samples() == More.size() / 2 ? First : std::min(first_, First);
    }
    qsizetype Samples() const { return bytes_.size() / 2; }
    int32_t At(qsizetype K) const { return std::abs(int32_t(reinterpret_cast<const int16_t*>(bytes_.constData())[K])); }
    // Milliseconds on the monitor's clock.
    double Now() const { return double(clock_.nsecsElapsed()) / 1e6; }
    // The sample played at Ms on that clock.
    qsizetype SampleAt(double Ms) const { return qsizetype((Ms - first_) * RATE / 1000.0); }
    ~TMonitor()
    {
        for (QProcess* P : {&parec_, &silence_}) {
            P->kill();
            P->waitForFinished(3000);
        }
    }

private:
    QElapsedTimer clock_;
    QProcess silence_, parec_;
    QByteArray bytes_;
    double first_ = 0;
};

// Silence first (while First runs, if anything), then Ask, then the
// milliseconds until the sound is heard; -1 when it is not within a second,
// -2 when it was not silent before.
double Heard(TMonitor& Monitor, const std::function<void()>& Ask, const std::function<void()>& First = {})
{
    if (First)
        First();
    QElapsedTimer Silence;
    Silence.start();
    while (Silence.elapsed() < (First ? 20 : 800))
        Monitor.Take(5);
    const double AskedAt = Monitor.Now();
    Ask();
    while (Monitor.Samples() < Monitor.SampleAt(AskedAt) + RATE) {
        Monitor.Take(5);
        QCoreApplication::processEvents();
    }
    const qsizetype Asked = Monitor.SampleAt(AskedAt);
    // The moment of asking is known to within a millisecond: a sound the
    // server mixed in at once may seem to begin a little before it.
    const qsizetype Precision = RATE / 1000;
    for (qsizetype K = std::max<qsizetype>(0, Asked - RATE / 10); K < Asked - Precision; ++K)
        if (Monitor.At(K) >= LOUD)
            return -2;
    for (qsizetype K = Asked - Precision; K < Asked + RATE; ++K)
        if (Monitor.At(K) >= LOUD)
            return std::max(0.0, double(K - Asked) * 1000.0 / RATE);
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
