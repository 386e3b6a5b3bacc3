#include "platform/sound.h"

#include "platform/rtl.h"

#include <QCoreApplication>
#include <QLibrary>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The files, in the order the module takes them: the push, the win, then a
// run's by its step (the last one for any later step).
constexpr int32_t RUN_FILES = 5;
constexpr int32_t PUSH_SOUND = 0, WIN_SOUND = 1, FIRST_RUN_SOUND = 2;

// The sound module (see soundplayer.cpp): beside the program, else where
// the build made it.
constexpr const char* MODULE = "kamene-sound";

// How long the end waits for the sound thread, which never waits for the
// server; past it, the thread is left to the end of the process.
constexpr unsigned long END_WAIT_MS = 500;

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

// The module's functions, once it is loaded.
struct TModule {
    using TOpen = void* (*)(const char* const*, int);
    using TWith = void (*)(void*);
    using TPlay = void (*)(void*, int);
    TOpen Open = nullptr;
    TWith Run = nullptr;
    TPlay Play = nullptr;
    TWith StopAll = nullptr;
    TWith Quit = nullptr;
    TWith Close = nullptr;
};

// The sound thread: it loads the module and runs its loop, which talks to
// the sound server; the window only hands it what to play. A plain thread,
// not a QThread: one that has ended is joined, so nothing of it (Qt's data
// of a QThread among it) is left behind when the program ends right after.
class TSoundThread {
public:
    TSoundThread() : thread_([this] { Run(); }) {}
    ~TSoundThread()
    {
        if (thread_.joinable())
            thread_.join();
    }
    // Each only hands the module a request (the lock is held for no more).
    void Play(int32_t Sound)
    {
        const std::lock_guard<std::mutex> Hold(lock_);
        if (player_)
            module_.Play(player_, Sound);
    }
    void StopAll()
    {
        const std::lock_guard<std::mutex> Hold(lock_);
        if (player_)
            module_.StopAll(player_);
    }
    // True when the thread has ended within END_WAIT_MS; false, and it is
    // let go, when not.
    bool End()
    {
        std::unique_lock<std::mutex> Hold(lock_);
        ending_ = true;
        if (player_)
            module_.Quit(player_);
        if (!ended_.wait_for(Hold, std::chrono::milliseconds(END_WAIT_MS), [this] { return done_; })) {
            Hold.unlock();
            thread_.detach();
            return false;
        }
        return true;
    }

private:
    void Run()
    {
        RunModule();
        const std::lock_guard<std::mutex> Hold(lock_);
        done_ = true;
        ended_.notify_all();
    }
    void RunModule()
    {
        QLibrary Library;
        for (const QString& Folder : {QCoreApplication::applicationDirPath(), QStringLiteral(SOUND_MODULE_DIR)}) {
            Library.setFileName(Folder + QLatin1Char('/') + QLatin1String(MODULE));
            if (Library.load())
                break;
        }
        if (!Library.isLoaded())
            return;
        TModule M;
        M.Open = reinterpret_cast<TModule::TOpen>(Library.resolve("KameneSoundOpen"));
        M.Run = reinterpret_cast<TModule::TWith>(Library.resolve("KameneSoundRun"));
        M.Play = reinterpret_cast<TModule::TPlay>(Library.resolve("KameneSoundPlay"));
        M.StopAll = reinterpret_cast<TModule::TWith>(Library.resolve("KameneSoundStopAll"));
        M.Quit = reinterpret_cast<TModule::TWith>(Library.resolve("KameneSoundQuit"));
        M.Close = reinterpret_cast<TModule::TWith>(Library.resolve("KameneSoundClose"));
        if (!M.Open || !M.Run || !M.Play || !M.StopAll || !M.Quit || !M.Close)
            return;
        QByteArray Names[FIRST_RUN_SOUND + RUN_FILES] = {"vlozenie.wav", "vyhra.wav"};
        for (int32_t K = 0; K < RUN_FILES; ++K)
            Names[FIRST_RUN_SOUND + K] = QByteArray("rada") + QByteArray::number(K + 1) + ".wav";
        const char* Files[FIRST_RUN_SOUND + RUN_FILES];
        for (int32_t K = 0; K < FIRST_RUN_SOUND + RUN_FILES; ++K)
            Files[K] = Names[K].constData();
        void* P = M.Open(Files, FIRST_RUN_SOUND + RUN_FILES);
        {
            const std::lock_guard<std::mutex> Hold(lock_);
            module_ = M;
            player_ = P;
            if (ending_)
                M.Quit(P);
        }
        M.Run(P);
        {
            const std::lock_guard<std::mutex> Hold(lock_);
            player_ = nullptr;
        }
        M.Close(P);
        // The library stays loaded: its libraries may keep threads of their own.
        Library.setLoadHints(QLibrary::PreventUnloadHint);
    }

    std::mutex lock_;
    std::condition_variable ended_;
    bool ending_ = false, done_ = false;
    TModule module_;
    void* player_ = nullptr;
    std::thread thread_;
};

TSoundThread*& Sounds()
{
    static TSoundThread* It = nullptr;
    return It;
}

// Ends the sound thread, never for long: what does not end in time is left
// to the end of the process.
void EndSounds()
{
    TSoundThread* T = std::exchange(Sounds(), nullptr);
    if (T && T->End())
        delete T;
}

void Send(int32_t Sound)
{
    PrepareSounds();
    if (Sounds())
        Sounds()->Play(Sound);
}

} // namespace

void PrepareSounds()
{
    if (Sounds() || !On() || !QCoreApplication::instance())
        return;
    // The sound server's library makes its folders where these say, as
    // they are; the desktop's rules say a relative one is to be ignored.
    for (const char* Variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        if (const char* Value = std::getenv(Variable); Value && Value[0] != '/')
            ::unsetenv(Variable);
    Sounds() = new TSoundThread();
    // Ended before the program is, whichever way it ends.
    static bool Hooked = false;
    if (std::exchange(Hooked, true))
        return;
    AddHaltHook(EndSounds);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, EndSounds);
    // And while the application object still is, however it goes.
    qAddPostRoutine(EndSounds);
}

bool SoundsPrepared()
{
    return Sounds() != nullptr;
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
        Sounds()->StopAll();
}

bool SoundOn()
{
    return On();
}

void SetSoundHookForTest(std::function<void(TSoundEvent, int32_t)> Hook_)
{
    Hook() = std::move(Hook_);
}
