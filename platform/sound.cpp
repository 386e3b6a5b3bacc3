#include "platform/sound.h"

#include "platform/rtl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The files, by event; a run's sound by its step, the last one for any
// later step.
const char* const PUSH_FILE = "vlozenie.wav";
const char* const WIN_FILE = "vyhra.wav";
constexpr int32_t RUN_FILES = 5;

std::atomic<bool>& On()
{
    static std::atomic<bool> It{true};
    return It;
}

std::function<void(TSoundEvent, int32_t)>& Hook()
{
    static std::function<void(TSoundEvent, int32_t)> It;
    return It;
}

// What Qt Multimedia says when there is no server or device, or a sound
// cannot be read: the game is silent then, and says nothing of it.
QtMessageHandler PreviousHandler = nullptr;
void QuietAboutAudio(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (Type != QtFatalMsg
        && (Text.startsWith(QLatin1String("PulseAudioService:")) || Text.startsWith(QLatin1String("QSoundEffect"))
            || Text == QLatin1String("No audio device detected") || Text.startsWith(QLatin1String("QAudioSink"))))
        return;
    if (PreviousHandler)
        PreviousHandler(Type, Context, Text);
}

// Lives on the sound thread: every effect is made, played and stopped there.
class TPlayer : public QObject {
public:
    void Load()
    {
        const auto Make = [this](const QString& File) {
            auto* Effect = new QSoundEffect(this);
            if (QFileInfo(File).isFile())
                Effect->setSource(QUrl::fromLocalFile(QFileInfo(File).absoluteFilePath()));
            return Effect;
        };
        push_ = Make(QLatin1String(PUSH_FILE));
        win_ = Make(QLatin1String(WIN_FILE));
        for (int32_t K = 0; K < RUN_FILES; ++K)
            runs_[K] = Make(QStringLiteral("rada%1.wav").arg(K + 1));
    }
    void Play(TSoundEvent Event, int32_t Step)
    {
        QSoundEffect* Effect = Event == TSoundEvent::Push ? push_
                               : Event == TSoundEvent::Win ? win_
                                                           : runs_[std::clamp(Step, 1, RUN_FILES) - 1];
        // A sound not ready (still loading, or never) is not waited for.
        if (Effect && On() && Effect->status() == QSoundEffect::Ready)
            Effect->play();
    }
    void StopAll()
    {
        for (QSoundEffect* Effect : findChildren<QSoundEffect*>())
            Effect->stop();
    }

private:
    QSoundEffect* push_ = nullptr;
    QSoundEffect* win_ = nullptr;
    QSoundEffect* runs_[RUN_FILES] = {};
};

struct TSoundThread {
    QThread Thread;
    TPlayer* Player = nullptr;

    ~TSoundThread() { Stop(); }
    void Stop()
    {
        if (!Thread.isRunning())
            return;
        Thread.quit();
        Thread.wait();
    }
};

std::unique_ptr<TSoundThread>& Sounds()
{
    static std::unique_ptr<TSoundThread> It;
    return It;
}

} // namespace

void PrepareSounds()
{
    if (Sounds() || !QCoreApplication::instance())
        return;
    PreviousHandler = qInstallMessageHandler(QuietAboutAudio);
    Sounds() = std::make_unique<TSoundThread>();
    TSoundThread& S = *Sounds();
    S.Thread.setObjectName(QStringLiteral("sounds"));
    S.Player = new TPlayer();
    S.Player->moveToThread(&S.Thread);
    QObject::connect(&S.Thread, &QThread::finished, S.Player, &QObject::deleteLater);
    S.Thread.start(QThread::HighPriority);
    QMetaObject::invokeMethod(S.Player, [P = S.Player] { P->Load(); }, Qt::QueuedConnection);
    // Ended before the program is, whichever way it ends.
    AddHaltHook([] {
        if (Sounds())
            Sounds()->Stop();
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        if (Sounds())
            Sounds()->Stop();
    });
}

void PlaySound(TSoundEvent Event, int32_t Step)
{
    if (!On())
        return;
    if (Hook())
        Hook()(Event, Step);
    if (Sounds() && Sounds()->Thread.isRunning())
        QMetaObject::invokeMethod(Sounds()->Player, [P = Sounds()->Player, Event, Step] { P->Play(Event, Step); },
                                  Qt::QueuedConnection);
}

void SetSoundOn(bool Enabled)
{
    On() = Enabled;
    if (!Enabled && Sounds() && Sounds()->Thread.isRunning())
        QMetaObject::invokeMethod(Sounds()->Player, [P = Sounds()->Player] { P->StopAll(); }, Qt::QueuedConnection);
}

bool SoundOn()
{
    return On();
}

void SetSoundHookForTest(std::function<void(TSoundEvent, int32_t)> Hook_)
{
    Hook() = std::move(Hook_);
}
