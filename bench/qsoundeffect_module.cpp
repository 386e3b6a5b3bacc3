// The anchor that the game's sound path is measured against: the sound
// module as the game had it before, on Qt Multimedia's QSoundEffect (each
// sound an effect of its own, made from one kept loaded). Loaded after the
// window shows, as the game's own module is; its functions run on the
// thread that has loaded it, whose event loop runs.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TPlayer {
    // By event (the push, the win, then the runs by step): each read once
    // and kept, so that its samples stay in Qt's cache.
    std::vector<std::unique_ptr<QSoundEffect>> Effects;
    // What is playing now. Each sound gets an effect of its own, made from
    // the cache as it starts: one effect played again and again goes
    // silent after a few plays on a PulseAudio server (its stream starves).
    QObject Playing;
};

} // namespace

extern "C" {

// Reads the sounds Files[0 ... Count - 1] (paths, a missing one is silent).
__attribute__((visibility("default"))) void* AnchorSoundOpen(const char* const* Files, int Count)
{
    auto* P = new TPlayer();
    for (int K = 0; K < Count; ++K) {
        auto Effect = std::make_unique<QSoundEffect>();
        const QFileInfo File(QString::fromLocal8Bit(Files[K]));
        if (File.isFile())
            Effect->setSource(QUrl::fromLocalFile(File.absoluteFilePath()));
        P->Effects.push_back(std::move(Effect));
    }
    return P;
}

// Plays sound K, if it is ready; a sound still loading, or never to be, is
// not waited for.
__attribute__((visibility("default"))) void AnchorSoundPlay(void* Player, int K)
{
    auto* P = static_cast<TPlayer*>(Player);
    if (K < 0 || size_t(K) >= P->Effects.size())
        return;
    const QSoundEffect& Kept = *P->Effects[size_t(K)];
    if (Kept.status() != QSoundEffect::Ready)
        return;
    auto* Effect = new QSoundEffect(&P->Playing);
    Effect->setSource(Kept.source());
    QObject::connect(Effect, &QSoundEffect::playingChanged, Effect, [Effect] {
        if (!Effect->isPlaying())
            Effect->deleteLater();
    });
    // Read from the cache, it is ready at once; else it plays when it is.
    if (Effect->status() == QSoundEffect::Ready) {
        Effect->play();
        return;
    }
    QObject::connect(Effect, &QSoundEffect::statusChanged, Effect, [Effect] {
        if (Effect->status() == QSoundEffect::Ready)
            Effect->play();
        else if (Effect->status() == QSoundEffect::Error)
            Effect->deleteLater();
    });
}

__attribute__((visibility("default"))) void AnchorSoundStopAll(void* Player)
{
    for (QSoundEffect* Effect : static_cast<TPlayer*>(Player)->Playing.findChildren<QSoundEffect*>())
        Effect->stop();
}

__attribute__((visibility("default"))) void AnchorSoundClose(void* Player)
{
    auto* P = static_cast<TPlayer*>(Player);
    // A sound dropped while Qt's cache still reads it is lost to the cache
    // for good (the program may be ending at once): it is let finish, for a
    // moment at most.
    const QDeadlineTimer Moment(500);
    auto Reading = [P] {
        return std::any_of(P->Effects.begin(), P->Effects.end(),
                           [](const auto& E) { return E->status() == QSoundEffect::Loading; });
    };
    while (Reading() && !Moment.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    delete P;
}
}
