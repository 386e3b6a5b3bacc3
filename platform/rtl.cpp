#include "platform/rtl.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>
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

// Set by RandomizeFrom: the counter's next reading.
std::optional<uint32_t>& SeedCounter()
{
    static std::optional<uint32_t> Counter;
    return Counter;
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

uint64_t GetTickCount64()
{
    if (TickSource())
        return TickSource()();
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Randomize()
{
    if (std::optional<uint32_t>& Counter = SeedCounter()) {
        RandSeed((*Counter)++);
        return;
    }
    RandSeed(uint32_t(GetTickCount64()));
}

void RandomizeFrom(uint32_t Seed)
{
    SeedCounter() = Seed;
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
