// The sound module: the program loads it on its sound thread once the
// window is first seen, so that the sound libraries (Qt Multimedia and what
// it pulls in) cost the start nothing. Its functions run on that thread.
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TPlayer {
    // By event (the push, the win, then the runs by step).
    std::vector<std::unique_ptr<QSoundEffect>> Effects;
};

} // namespace

extern "C" {

// Reads the sounds Files[0 ... Count - 1] (paths, a missing one is silent).
__attribute__((visibility("default"))) void* KameneSoundOpen(const char* const* Files, int Count)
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
__attribute__((visibility("default"))) void KameneSoundPlay(void* Player, int K)
{
    auto* P = static_cast<TPlayer*>(Player);
    if (K < 0 || size_t(K) >= P->Effects.size())
        return;
    QSoundEffect& Effect = *P->Effects[size_t(K)];
    if (Effect.status() == QSoundEffect::Ready)
        Effect.play();
}

__attribute__((visibility("default"))) void KameneSoundStopAll(void* Player)
{
    for (const auto& Effect : static_cast<TPlayer*>(Player)->Effects)
        Effect->stop();
}

__attribute__((visibility("default"))) void KameneSoundClose(void* Player)
{
    delete static_cast<TPlayer*>(Player);
}
}
