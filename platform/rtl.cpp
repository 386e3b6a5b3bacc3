/*
 * Draws random numbers, tells time, sleeps, prints to the terminal and ends the process for the
 * rest of the program. One process-wide generator stands behind Random, RandSeed and the state
 * functions; Randomize reseeds it from a seed kept by RandomizeFrom or RandomizeFromBytes, or else
 * from the tick counter. A TGenerator runs the same engine on a state of its own. The shared
 * values are statics inside accessor functions, made at first use, so that initialisers running
 * before main can use them too. Ending goes through Halt, which empties the hook map before it
 * exits.
 */
#include "platform/rtl.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <vector>
#include <random>
#include <thread>

namespace {

// The 32-bit Mersenne twister, number for number the standard library's
// std::mt19937 (seeded alike, the same numbers), with its state open to be
// kept and taken up again quickly.
class TMersenneTwister {
public:
    using result_type = uint32_t;
    static constexpr size_t N = 624, M = 397;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    TMersenneTwister() { seed(5489u); }

    // Each word mixes in its index, so even seed 0 gives a usable state: word 0 is 0, word 1 is
    // 1812433253 * 0 + 1 = 1. Setting p_ to N makes the next draw twist first, as the seed words
    // themselves are never handed out.
    void seed(uint32_t Value)
    {
        x_[0] = Value;
        for (size_t I = 1; I < N; ++I)
            x_[I] = 1812433253u * (x_[I - 1] ^ (x_[I - 1] >> 30)) + uint32_t(I);
        p_ = N;
    }
    void seed(std::seed_seq& Sequence)
    {
        Sequence.generate(x_, x_ + N);
        if (Degenerate(x_))
            x_[0] = 0x80000000u;
        p_ = N;
    }
    // A state whose bits that count are all zero would stay zero, and give
    // only zeros: no seeding makes one.
    static bool Degenerate(const uint32_t* X)
    {
        bool Zero = (X[0] & 0x80000000u) == 0;
        for (size_t I = 1; Zero && I < N; ++I)
            Zero = X[I] == 0;
        return Zero;
    }
    result_type operator()()
    {
        if (p_ >= N)
            Twist();
        uint32_t Z = x_[p_++];
        Z ^= Z >> 11;
        Z ^= (Z << 7) & 0x9d2c5680u;
        Z ^= (Z << 15) & 0xefc60000u;
        return Z ^ (Z >> 18);
    }

    // The state as text: its 624 words, then where it stands.
    std::string Text() const
    {
        std::string Out;
        // A 32-bit word has at most 10 digits and a space follows it, hence 11 each; the position,
        // at most 624, fits in the 4 left over.
        Out.reserve(N * 11 + 4);
        char Number[16];
        for (size_t I = 0; I <= N; ++I) {
            const auto End = std::to_chars(Number, Number + sizeof Number, I < N ? x_[I] : uint32_t(p_)).ptr;
            Out.append(Number, End);
            if (I < N)
                Out += ' ';
        }
        return Out;
    }
    bool FromText(const std::string& Text)
    {
        // Parsed into a local copy first, so that text failing at any point leaves the running
        // state as it was.
        uint32_t Words[N + 1];
        const char* At = Text.data();
        const char* const End = At + Text.size();
        for (size_t I = 0; I <= N; ++I) {
            if (I > 0 && (At == End || *At++ != ' '))
                return false;
            const auto [Next, Error] = std::from_chars(At, End, Words[I]);
            if (Error != std::errc() || Next == At)
                return false;
            At = Next;
        }
        // A position equal to N is valid: it is what a freshly seeded engine writes, and means
        // that the next draw twists.
        if (At != End || Words[N] > N || Degenerate(Words))
            return false;
        std::copy(Words, Words + N, x_);
        p_ = Words[N];
        return true;
    }

private:
    void Twist()
    {
        // Works in place, and the order matters: from I = 227 on, (I + M) % N wraps round to words
        // this pass has already renewed (227 + 397 = 624, so word 0). The standard sequence
        // depends on reading those new values.
        for (size_t I = 0; I < N; ++I) {
            const uint32_t Y = (x_[I] & 0x80000000u) | (x_[(I + 1) % N] & 0x7fffffffu);
            x_[I] = x_[(I + M) % N] ^ (Y >> 1) ^ ((Y & 1u) ? 0x9908b0dfu : 0u);
        }
        p_ = 0;
    }

    uint32_t x_[N];
    // The next word to hand out, 0 ... N; N means that all are spent.
    size_t p_ = N;
};

// Until something seeds it, it starts from 5489, so the numbers are the same in every run. Nothing
// here locks it: threads that share it must take turns.
TMersenneTwister& Generator()
{
    static TMersenneTwister Engine;
    return Engine;
}

std::function<uint64_t()>& TickSource()
{
    static std::function<uint64_t()> Source;
    return Source;
}

// Set by RandomizeFrom: the seed, and how many times Randomize has read it.
struct TSeeded {
    uint32_t Seed = 0;
    uint64_t Readings = 0;
    // A seed of many words (a network game's, which both sides made): each
    // reading seeds the generator from them and the reading's number.
    std::vector<uint32_t> Words;
};

// Empty until a RandomizeFrom call; after that it is only ever replaced, so Randomize does not go
// back to the clock.
std::optional<TSeeded>& Seeded()
{
    static std::optional<TSeeded> It;
    return It;
}

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
uint64_t Mix(uint64_t X)
{
    X += 0x9e3779b97f4a7c15ull;
    X = (X ^ (X >> 30)) * 0xbf58476d1ce4e5b9ull;
    X = (X ^ (X >> 27)) * 0x94d049bb133111ebull;
    return X ^ (X >> 31);
}

std::function<void(int32_t)>& SleepHook()
{
    static std::function<void(int32_t)> Hook;
    return Hook;
}

std::map<int, std::function<void()>>& HaltHooks()
{
    static std::map<int, std::function<void()>> Hooks;
    return Hooks;
}

} // namespace

int32_t Random(int32_t Range)
{
    return std::uniform_int_distribution<int32_t>(0, Range - 1)(Generator());
}

struct TGenerator::TState {
    TMersenneTwister Engine;
};

TGenerator::TGenerator() : state_(std::make_unique<TState>()) {}

TGenerator::~TGenerator() = default;

bool TGenerator::SetState(const std::string& State)
{
    return state_->Engine.FromText(State);
}

int32_t TGenerator::Random(int32_t Range)
{
    return std::uniform_int_distribution<int32_t>(0, Range - 1)(state_->Engine);
}

std::string RandomState()
{
    return Generator().Text();
}

bool SetRandomState(const std::string& State)
{
    return Generator().FromText(State);
}

uint64_t GetTickCount64()
{
    if (TickSource())
        return TickSource()();
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Randomize()
{
    if (std::optional<TSeeded>& S = Seeded(); S && !S->Words.empty()) {
        std::vector<uint32_t> Words = S->Words;
        Words.push_back(uint32_t(S->Readings));
        // The count goes in as low and high half, and rises only once both are taken: the first
        // reading appends 0, 0, the second 1, 0.
        Words.push_back(uint32_t(S->Readings++ >> 32));
        std::seed_seq Seq(Words.begin(), Words.end());
        Generator().seed(Seq);
        return;
    }
    // The seed is mixed before the reading is added; with a plain sum, seed 5 at reading 1 and
    // seed 6 at reading 0 would both be Mix(6).
    if (std::optional<TSeeded>& S = Seeded()) {
        // Every reading of every seed a state of its own: 64 bits of the
        // seed and the reading, mixed, give the generator's whole seed.
        const uint64_t State = Mix(Mix(S->Seed) + S->Readings++);
        std::seed_seq Words{uint32_t(State), uint32_t(State >> 32)};
        Generator().seed(Words);
        return;
    }
    RandSeed(uint32_t(GetTickCount64()));
}

void RandomizeFrom(uint32_t Seed)
{
    Seeded() = TSeeded{Seed, 0, {}};
}

// Bytes are joined lowest first by shifts, so machines of either byte order get the same words: 01
// 02 00 00 gives 513. Bytes after the last full four are not used.
void RandomizeFromBytes(const std::string& Seed)
{
    TSeeded S;
    for (size_t K = 0; K + 4 <= Seed.size(); K += 4)
        S.Words.push_back(uint32_t(uint8_t(Seed[K])) | uint32_t(uint8_t(Seed[K + 1])) << 8
                          | uint32_t(uint8_t(Seed[K + 2])) << 16 | uint32_t(uint8_t(Seed[K + 3])) << 24);
    Seeded() = S;
}

void RandSeed(uint32_t Seed)
{
    Generator().seed(Seed);
}

void Sleep(int32_t Milliseconds)
{
    if (SleepHook()) {
        SleepHook()(Milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}

namespace {

QByteArray& NameOfProgram()
{
    static QByteArray Name("kamene");
    return Name;
}

} // namespace

QByteArray ProgramName()
{
    return NameOfProgram();
}

void SetProgramName(const QByteArray& Name)
{
    NameOfProgram() = Name;
}

QByteArray Printable(const QString& Text)
{
    const QByteArray In = Text.toUtf8();
    QByteArray Out;
    Out.reserve(In.size());
    const auto Escape = [&Out](unsigned char B) {
        static const char HEX[] = "0123456789abcdef";
        Out += "\\x";
        Out += HEX[B >> 4];
        Out += HEX[B & 15];
    };
    for (qsizetype K = 0; K < In.size();) {
        const auto B = static_cast<unsigned char>(In[K]);
        // A sequence's length from its first byte; 0 for one that starts none.
        const int Length = B < 0x80 ? 1 : (B >> 5) == 6 ? 2 : (B >> 4) == 14 ? 3 : (B >> 3) == 30 ? 4 : 0;
        // The length is checked before the following bytes are read. For example, 0xc3 >> 5 is 6,
        // so two bytes are needed, and the second must look like 10xxxxxx.
        bool Whole = Length > 0 && K + Length <= In.size();
        for (int I = 1; Whole && I < Length; ++I)
            Whole = (static_cast<unsigned char>(In[K + I]) & 0xc0) == 0x80;
        // C0 controls and DEL; C1 controls are U+0080 ... U+009F.
        const bool Control = Length == 1 ? (B < 0x20 || B == 0x7f)
                                         : Length == 2 && B == 0xc2 && static_cast<unsigned char>(In[K + 1]) < 0xa0;
        // A control character is escaped whole (U+009B becomes \xc2\x9b), but of a broken sequence
        // just one byte, so that a good character right after it is still found.
        if (!Whole || Control) {
            for (int I = 0; I < (Whole ? Length : 1); ++I)
                Escape(static_cast<unsigned char>(In[K + I]));
            K += Whole ? Length : 1;
            continue;
        }
        Out.append(In.constData() + K, Length);
        K += Length;
    }
    return Out;
}

void SayOnTerminal(const QString& Line)
{
    // The line end is added after Printable, which would turn it into \x0a.
    const QByteArray Text = ProgramName() + ": " + Printable(Line) + '\n';
    std::fwrite(Text.constData(), 1, size_t(Text.size()), stderr);
    std::fflush(stderr);
}

QString IntToStr(int64_t Value)
{
    return QString::number(Value);
}

void Halt(int ExitCode)
{
    // Last made, first run; a hook may remove itself meanwhile.
    while (!HaltHooks().empty()) {
        const auto Last = std::prev(HaltHooks().end());
        // Moved out and erased before it runs: a hook that calls Halt again goes on with the
        // remaining ones instead of starting itself anew.
        std::function<void()> Hook = std::move(Last->second);
        HaltHooks().erase(Last);
        if (Hook)
            Hook();
    }
    std::fflush(nullptr);
    std::exit(ExitCode);
}

int AddHaltHook(std::function<void()> Hook)
{
    // Numbers rise from 1 and are not reused, so the map's key order is the order of making, which
    // Halt walks backwards.
    static int Next = 0;
    HaltHooks()[++Next] = std::move(Hook);
    return Next;
}

void RemoveHaltHook(int Id)
{
    HaltHooks().erase(Id);
}

void SetTickSourceForTest(std::function<uint64_t()> Source)
{
    TickSource() = std::move(Source);
}

void SetSleepForTest(std::function<void(int32_t)> Hook)
{
    SleepHook() = std::move(Hook);
}
