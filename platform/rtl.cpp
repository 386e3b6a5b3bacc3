#include "platform/rtl.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 Engine;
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
};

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

std::string RandomState()
{
    std::ostringstream Out;
    Out << Generator();
    return Out.str();
}

bool SetRandomState(const std::string& State)
{
    std::istringstream In(State);
    std::mt19937 Engine;
    In >> Engine;
    // All of it read, and nothing after it.
    if (In.fail() || !(In >> std::ws).eof())
        return false;
    Generator() = Engine;
    return true;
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
    Seeded() = TSeeded{Seed, 0};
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

QString IntToStr(int64_t Value)
{
    return QString::number(Value);
}

void Halt(int ExitCode)
{
    // Last made, first run; a hook may remove itself meanwhile.
    while (!HaltHooks().empty()) {
        const auto Last = std::prev(HaltHooks().end());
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
