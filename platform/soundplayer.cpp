// The sound module: the program loads it on its sound thread when a sound
// is first wanted, so that sound costs a silent game nothing. It speaks to
// the desktop's sound server (PulseAudio, or PipeWire's server of the same
// protocol) through libpulse: each sound is uploaded once into the server's
// sample cache, and playing one is a single short message that the server
// mixes with whatever else plays, so that sounds overlap and none waits for
// another. Nothing here waits for the server: one that is stopped, gone or
// never answering costs the game nothing; one that comes back is reached
// again for the next sound. Its functions run on the sound thread but for
// Play, StopAll and Quit, which any thread may call.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

// Samples named so in the server: the program's number tells a name left
// by one that died.
constexpr const char* SAMPLE_PREFIX = "kamene-";
constexpr uint32_t MOST_SOUND_BYTES = 4 * 1024 * 1024;
// After the server was lost, it is looked for again at most this often.
constexpr auto RETRY = std::chrono::seconds(1);
// What the end lets the server's messages go out in, at most.
constexpr int FAREWELL_MS = 100;

struct TSound {
    std::string File, Name;
    bool Uploaded = false;
};

// A sound's samples as read from its file.
struct TSamples {
    pa_sample_spec Spec{};
    std::vector<uint8_t> Data;
};

struct TPlayer {
    pa_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;
    std::vector<TSound> Sounds;
    // What other threads ask for: sounds by number, STOP_ALL, and the end.
    std::mutex Lock;
    std::vector<int> Asked;
    bool Quit = false;
    // The sounds playing now, as the server numbers them.
    std::vector<uint32_t> Playing;
    TClock::time_point NextTry{};
    char Host[256] = {};
};

constexpr int STOP_ALL = -1;

uint32_t Little(const uint8_t* B, int Bytes)
{
    uint32_t V = 0;
    for (int K = Bytes - 1; K >= 0; --K)
        V = V << 8 | B[K];
    return V;
}

// A WAV file's PCM samples (8 or 16 bits, one or two channels), or false
// for anything else: a sound that cannot be read is silent.
bool ReadWav(const char* Path, TSamples& Sound)
{
    FILE* F = std::fopen(Path, "rbe");
    if (!F)
        return false;
    std::vector<uint8_t> File;
    uint8_t Block[65536];
    for (size_t N; (N = std::fread(Block, 1, sizeof Block, F)) > 0 && File.size() <= MOST_SOUND_BYTES;)
        File.insert(File.end(), Block, Block + N);
    std::fclose(F);
    const size_t Size = File.size();
    if (Size > MOST_SOUND_BYTES || Size < 12 || std::memcmp(File.data(), "RIFF", 4) != 0
        || std::memcmp(File.data() + 8, "WAVE", 4) != 0)
        return false;
    bool Format = false;
    for (size_t At = 12; At + 8 <= Size;) {
        const uint32_t Length = Little(&File[At + 4], 4);
        const uint8_t* Body = &File[At + 8];
        if (Length > Size - At - 8)
            return false;
        if (std::memcmp(&File[At], "fmt ", 4) == 0 && Length >= 16) {
            const uint32_t Kind = Little(Body, 2), Channels = Little(Body + 2, 2), Rate = Little(Body + 4, 4),
                           Bits = Little(Body + 14, 2);
            if (Kind != 1 || Channels < 1 || Channels > 2 || Rate < 8000 || Rate > 192000 || (Bits != 8 && Bits != 16))
                return false;
            Sound.Spec.format = Bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
            Sound.Spec.channels = uint8_t(Channels);
            Sound.Spec.rate = Rate;
            Format = true;
        } else if (std::memcmp(&File[At], "data", 4) == 0 && Format) {
            const size_t Frame = pa_frame_size(&Sound.Spec);
            Sound.Data.assign(Body, Body + Length / Frame * Frame);
            return !Sound.Data.empty();
        }
        At += 8 + Length + (Length & 1);
    }
    return false;
}

pa_context_state_t StateOf(const TPlayer& P)
{
    return P.Context ? pa_context_get_state(P.Context) : PA_CONTEXT_TERMINATED;
}

// Who asks, in the server's lists: the game, for its events.
pa_proplist* Properties(const TPlayer& P)
{
    pa_proplist* L = pa_proplist_new();
    pa_proplist_sets(L, PA_PROP_APPLICATION_NAME, "Kamene");
    pa_proplist_sets(L, PA_PROP_APPLICATION_ID, "org.kamene.Kamene");
    pa_proplist_sets(L, PA_PROP_APPLICATION_ICON_NAME, "org.kamene.Kamene");
    pa_proplist_sets(L, PA_PROP_MEDIA_ROLE, "event");
    pa_proplist_setf(L, PA_PROP_APPLICATION_PROCESS_ID, "%ld", long(::getpid()));
    pa_proplist_sets(L, PA_PROP_APPLICATION_PROCESS_HOST, P.Host);
    return L;
}

// Uploads the sounds into the server's cache one after the other, from
// the K-th on, each read from its file just before (so that at most one is
// held in memory at a time); one that cannot be read stays silent.
void UploadFrom(TPlayer& P, size_t K)
{
    struct TUpload {
        TPlayer* P;
        size_t K;
        TSamples Samples;
    };
    auto* U = new TUpload{&P, K, {}};
    while (U->K < P.Sounds.size() && !ReadWav(P.Sounds[U->K].File.c_str(), U->Samples))
        ++U->K;
    if (U->K >= P.Sounds.size()) {
        delete U;
        return;
    }
    pa_proplist* L = Properties(P);
    pa_stream* Stream = pa_stream_new_with_proplist(P.Context, P.Sounds[U->K].Name.c_str(), &U->Samples.Spec, nullptr, L);
    pa_proplist_free(L);
    if (!Stream) {
        delete U;
        return;
    }
    pa_stream_set_state_callback(
        Stream,
        [](pa_stream* St, void* Data) {
            auto* Up = static_cast<TUpload*>(Data);
            const pa_stream_state_t State = pa_stream_get_state(St);
            if (State == PA_STREAM_READY) {
                pa_stream_write(St, Up->Samples.Data.data(), Up->Samples.Data.size(), nullptr, 0, PA_SEEK_RELATIVE);
                pa_stream_finish_upload(St);
                return;
            }
            if (State != PA_STREAM_TERMINATED && State != PA_STREAM_FAILED)
                return;
            pa_stream_set_state_callback(St, nullptr, nullptr);
            pa_stream_unref(St);
            TPlayer& Player = *Up->P;
            const size_t Next = Up->K + 1;
            const bool Done = State == PA_STREAM_TERMINATED;
            if (Done)
                Player.Sounds[Up->K].Uploaded = true;
            delete Up;
            // A failed upload means a server gone: what comes after waits
            // for the next connection.
            if (Done && StateOf(Player) == PA_CONTEXT_READY)
                UploadFrom(Player, Next);
        },
        U);
    if (pa_stream_connect_upload(Stream, U->Samples.Data.size()) < 0) {
        pa_stream_set_state_callback(Stream, nullptr, nullptr);
        pa_stream_unref(Stream);
        delete U;
    }
}

// Samples that a game which ended without tidying up left in the server.
void RemoveStale(TPlayer& P)
{
    pa_operation* Op = pa_context_get_sample_info_list(
        P.Context,
        [](pa_context* C, const pa_sample_info* I, int Last, void* Data) {
            auto* Player = static_cast<TPlayer*>(Data);
            if (Last || !I || std::strncmp(I->name, SAMPLE_PREFIX, std::strlen(SAMPLE_PREFIX)) != 0)
                return;
            const char* Pid = pa_proplist_gets(I->proplist, PA_PROP_APPLICATION_PROCESS_ID);
            const char* Host = pa_proplist_gets(I->proplist, PA_PROP_APPLICATION_PROCESS_HOST);
            const long Writer = Pid ? std::strtol(Pid, nullptr, 10) : 0;
            if (Host && std::strcmp(Host, Player->Host) == 0 && Writer > 1 && Writer != long(::getpid())
                && ::kill(pid_t(Writer), 0) != 0 && errno == ESRCH)
                if (pa_operation* R = pa_context_remove_sample(C, I->name, nullptr, nullptr))
                    pa_operation_unref(R);
        },
        &P);
    if (Op)
        pa_operation_unref(Op);
}

void Connect(TPlayer& P)
{
    if (P.Context) {
        pa_context_set_state_callback(P.Context, nullptr, nullptr);
        pa_context_disconnect(P.Context);
        pa_context_unref(P.Context);
        P.Context = nullptr;
    }
    P.NextTry = TClock::now() + RETRY;
    for (TSound& S : P.Sounds)
        S.Uploaded = false;
    P.Playing.clear();
    pa_proplist* L = Properties(P);
    P.Context = pa_context_new_with_proplist(pa_mainloop_get_api(P.Loop), "Kamene", L);
    pa_proplist_free(L);
    if (!P.Context)
        return;
    pa_context_set_state_callback(
        P.Context,
        [](pa_context* C, void* Data) {
            auto* Player = static_cast<TPlayer*>(Data);
            if (pa_context_get_state(C) != PA_CONTEXT_READY)
                return;
            RemoveStale(*Player);
            UploadFrom(*Player, 0);
        },
        &P);
    // Never starts a sound server of its own: a desktop without one is silent.
    pa_context_connect(P.Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void Play(TPlayer& P, int K)
{
    if (K < 0 || size_t(K) >= P.Sounds.size())
        return;
    const pa_context_state_t State = StateOf(P);
    // The server was lost (it stopped, restarted): looked for again; the
    // sound asked for now would come late, and is let go.
    if (State == PA_CONTEXT_FAILED || State == PA_CONTEXT_TERMINATED) {
        if (TClock::now() >= P.NextTry)
            Connect(P);
        return;
    }
    if (State != PA_CONTEXT_READY || !P.Sounds[size_t(K)].Uploaded)
        return;
    pa_proplist* L = Properties(P);
    pa_operation* Op = pa_context_play_sample_with_proplist(
        P.Context, P.Sounds[size_t(K)].Name.c_str(), nullptr, PA_VOLUME_NORM, L,
        [](pa_context*, uint32_t Index, void* Data) {
            auto* Player = static_cast<TPlayer*>(Data);
            if (Index == PA_INVALID_INDEX)
                return;
            // The few latest are all that may still play.
            if (Player->Playing.size() >= 16)
                Player->Playing.erase(Player->Playing.begin());
            Player->Playing.push_back(Index);
        },
        &P);
    pa_proplist_free(L);
    if (Op)
        pa_operation_unref(Op);
}

void StopAll(TPlayer& P)
{
    if (StateOf(P) == PA_CONTEXT_READY)
        for (const uint32_t Index : P.Playing)
            if (pa_operation* Op = pa_context_kill_sink_input(P.Context, Index, nullptr, nullptr))
                pa_operation_unref(Op);
    P.Playing.clear();
}

void Ask(TPlayer& P, int What)
{
    {
        const std::lock_guard<std::mutex> Hold(P.Lock);
        P.Asked.push_back(What);
    }
    pa_mainloop_wakeup(P.Loop);
}

} // namespace

extern "C" {

// The sounds Files[0 ... Count - 1] (paths, read as they are uploaded; one
// that cannot be read is silent); starts looking for the sound server.
__attribute__((visibility("default"))) void* KameneSoundOpen(const char* const* Files, int Count)
{
    auto* P = new TPlayer();
    ::gethostname(P->Host, sizeof P->Host - 1);
    P->Sounds.resize(size_t(std::max(Count, 0)));
    for (int K = 0; K < Count; ++K) {
        TSound& S = P->Sounds[size_t(K)];
        S.File = Files[K];
        S.Name = SAMPLE_PREFIX + std::to_string(long(::getpid())) + "-" + std::to_string(K);
    }
    P->Loop = pa_mainloop_new();
    if (P->Loop)
        Connect(*P);
    return P;
}

// Handles the server's messages and what is asked for, until Quit.
__attribute__((visibility("default"))) void KameneSoundRun(void* Player)
{
    auto* P = static_cast<TPlayer*>(Player);
    if (!P->Loop)
        return;
    for (;;) {
        std::vector<int> Asked;
        {
            const std::lock_guard<std::mutex> Hold(P->Lock);
            if (P->Quit)
                return;
            Asked.swap(P->Asked);
        }
        for (const int What : Asked) {
            if (What == STOP_ALL)
                StopAll(*P);
            else
                Play(*P, What);
        }
        if (pa_mainloop_iterate(P->Loop, 1, nullptr) < 0)
            return;
    }
}

// Plays sound K, if the server has it; returns at once.
__attribute__((visibility("default"))) void KameneSoundPlay(void* Player, int K)
{
    Ask(*static_cast<TPlayer*>(Player), K);
}

__attribute__((visibility("default"))) void KameneSoundStopAll(void* Player)
{
    Ask(*static_cast<TPlayer*>(Player), STOP_ALL);
}

// Makes Run return soon.
__attribute__((visibility("default"))) void KameneSoundQuit(void* Player)
{
    auto* P = static_cast<TPlayer*>(Player);
    {
        const std::lock_guard<std::mutex> Hold(P->Lock);
        P->Quit = true;
    }
    if (P->Loop)
        pa_mainloop_wakeup(P->Loop);
}

// After Run: takes the sounds out of the server as it goes (a moment given
// for that, no more), and lets go of everything.
__attribute__((visibility("default"))) void KameneSoundClose(void* Player)
{
    auto* P = static_cast<TPlayer*>(Player);
    if (P->Context && StateOf(*P) == PA_CONTEXT_READY) {
        for (const TSound& S : P->Sounds)
            if (S.Uploaded)
                if (pa_operation* Op = pa_context_remove_sample(P->Context, S.Name.c_str(), nullptr, nullptr))
                    pa_operation_unref(Op);
        const TClock::time_point End = TClock::now() + std::chrono::milliseconds(FAREWELL_MS);
        while (pa_context_is_pending(P->Context) > 0 && TClock::now() < End)
            if (pa_mainloop_prepare(P->Loop, 5) < 0 || pa_mainloop_poll(P->Loop) < 0 || pa_mainloop_dispatch(P->Loop) < 0)
                break;
    }
    if (P->Context) {
        pa_context_set_state_callback(P->Context, nullptr, nullptr);
        pa_context_disconnect(P->Context);
        pa_context_unref(P->Context);
    }
    if (P->Loop)
        pa_mainloop_free(P->Loop);
    delete P;
}
}
