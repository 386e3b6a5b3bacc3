#include "platform/sound.h"

#include "platform/rtl.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The files, in the order the module takes them: the push, the win, then a
// run's by its step (the last one for any later step).
constexpr int32_t RUN_FILES = 5;
constexpr int32_t PUSH_SOUND = 0, WIN_SOUND = 1, FIRST_RUN_SOUND = 2;

// The sound module (see soundplayer.cpp): beside the program, else where
// the build made it.
constexpr const char* MODULE = "kamene-sound";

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

// The module's functions, once it is loaded.
struct TModule {
    using TOpen = void* (*)(const char* const*, int);
    using TPlay = void (*)(void*, int);
    using TStop = void (*)(void*);
    TOpen Open = nullptr;
    TPlay Play = nullptr;
    TStop StopAll = nullptr;
    TStop Close = nullptr;
};

// The sound thread: it loads the module, and every sound is made, played
// and stopped there, so that the window never waits for any of it.
class TSoundThread : public QThread {
public:
    ~TSoundThread() override { End(); }

    // Hands Work to the thread; it runs there, in order.
    void Post(std::function<void(TModule&, void*)> Work)
    {
        if (inbox_)
            QMetaObject::invokeMethod(inbox_, [this, Work = std::move(Work)] {
                if (player_)
                    Work(module_, player_);
            }, Qt::QueuedConnection);
    }
    void End()
    {
        if (!isRunning())
            return;
        quit();
        wait();
    }

protected:
    void run() override
    {
        QObject Inbox;
        QLibrary Library;
        for (const QString& Folder : {QCoreApplication::applicationDirPath(), QStringLiteral(SOUND_MODULE_DIR)}) {
            Library.setFileName(Folder + QLatin1Char('/') + QLatin1String(MODULE));
            if (Library.load())
                break;
        }
        if (Library.isLoaded()) {
            module_.Open = reinterpret_cast<TModule::TOpen>(Library.resolve("KameneSoundOpen"));
            module_.Play = reinterpret_cast<TModule::TPlay>(Library.resolve("KameneSoundPlay"));
            module_.StopAll = reinterpret_cast<TModule::TStop>(Library.resolve("KameneSoundStopAll"));
            module_.Close = reinterpret_cast<TModule::TStop>(Library.resolve("KameneSoundClose"));
        }
        if (module_.Open && module_.Play && module_.StopAll && module_.Close) {
            QByteArray Names[FIRST_RUN_SOUND + RUN_FILES] = {"vlozenie.wav", "vyhra.wav"};
            for (int32_t K = 0; K < RUN_FILES; ++K)
                Names[FIRST_RUN_SOUND + K] = QByteArray("rada") + QByteArray::number(K + 1) + ".wav";
            const char* Files[FIRST_RUN_SOUND + RUN_FILES];
            for (int32_t K = 0; K < FIRST_RUN_SOUND + RUN_FILES; ++K)
                Files[K] = Names[K].constData();
            player_ = module_.Open(Files, FIRST_RUN_SOUND + RUN_FILES);
        }
        inbox_ = &Inbox;
        exec();
        inbox_ = nullptr;
        if (player_)
            module_.Close(player_);
        player_ = nullptr;
        // The library stays loaded: what it made may still have work queued
        // in the libraries it uses.
    }

private:
    std::atomic<QObject*> inbox_{nullptr};
    TModule module_;
    void* player_ = nullptr;
};

std::unique_ptr<TSoundThread>& Sounds()
{
    static std::unique_ptr<TSoundThread> It;
    return It;
}

void Send(int32_t Sound)
{
    if (Sounds())
        Sounds()->Post([Sound](TModule& M, void* P) {
            if (On())
                M.Play(P, Sound);
        });
}

} // namespace

void PrepareSounds()
{
    if (Sounds() || !QCoreApplication::instance())
        return;
    PreviousHandler = qInstallMessageHandler(QuietAboutAudio);
    Sounds() = std::make_unique<TSoundThread>();
    Sounds()->setObjectName(QStringLiteral("sounds"));
    Sounds()->start(QThread::HighPriority);
    // Ended before the program is, whichever way it ends.
    AddHaltHook([] {
        if (Sounds())
            Sounds()->End();
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        if (Sounds())
            Sounds()->End();
    });
    // And while the application object still is, however it goes.
    qAddPostRoutine([] {
        if (Sounds())
            Sounds()->End();
    });
}

void PlaySound(TSoundEvent Event, int32_t Step)
{
    if (!On())
        return;
    if (Hook())
        Hook()(Event, Step);
    switch (Event) {
    case TSoundEvent::Push: Send(PUSH_SOUND); break;
    case TSoundEvent::Win: Send(WIN_SOUND); break;
    case TSoundEvent::Run: Send(FIRST_RUN_SOUND + std::clamp(Step, 1, RUN_FILES) - 1); break;
    }
}

void SetSoundOn(bool Enabled)
{
    On() = Enabled;
    if (!Enabled && Sounds())
        Sounds()->Post([](TModule& M, void* P) { M.StopAll(P); });
}

bool SoundOn()
{
    return On();
}

void SetSoundHookForTest(std::function<void(TSoundEvent, int32_t)> Hook_)
{
    Hook() = std::move(Hook_);
}
