// Run-time helpers: random numbers, sleeping, number text, ending the program.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A uniform integer 0 ... Range - 1 (Range > 0).
int32_t Random(int32_t Range);
// Restarts the generator from the millisecond tick counter; the same reading
// gives the same sequence.
void Randomize();
// Restarts the generator from Seed.
void RandSeed(uint32_t Seed);
// From now on Randomize restarts the generator, instead of from the clock,
// from Seed and the number of times it has been called since: the same Seed,
// the same numbers, so that a game can be played again; another Seed, other
// numbers from the first reading on.
void RandomizeFrom(uint32_t Seed);
// As RandomizeFrom, from a seed of Seed's bytes (a multiple of four): both
// sides of a network game draw the same stones from the seed they made.
void RandomizeFromBytes(const std::string& Seed);
// The generator's whole state, as text (its 624 words and where it stands,
// in decimal), and back: the same numbers follow. False, and nothing
// changed, for text that is no such state, or for one no seeding gives
// (all zeros, which would give zeros for ever).
std::string RandomState();
bool SetRandomState(const std::string& State);
// A generator of its own, number for number the one Random draws from, for
// looking at a kept game's stones without touching the game's.
class TGenerator {
public:
    TGenerator();
    ~TGenerator();
    TGenerator(const TGenerator&) = delete;
    TGenerator& operator=(const TGenerator&) = delete;
    // As SetRandomState, Random.
    bool SetState(const std::string& State);
    int32_t Random(int32_t Range);

private:
    struct TState;
    std::unique_ptr<TState> state_;
};
// Milliseconds since an arbitrary start, advancing in steps of the system timer.
uint64_t GetTickCount64();

// Blocks the calling thread for Milliseconds; no events are handled meanwhile.
void Sleep(int32_t Milliseconds);

QString IntToStr(int64_t Value);

// The program's name in what it says on the terminal ("kamene: ...");
// the application object sets it.
QByteArray ProgramName();
void SetProgramName(const QByteArray& Name);
// Text, as UTF-8, with what a terminal could take for a command (control
// bytes, C1 controls, bytes that are no UTF-8) written as \xNN instead, so
// that text from a file is only ever shown.
QByteArray Printable(const QString& Text);
// Says Line on standard error as the program's own ("kamene: Line"),
// printable.
void SayOnTerminal(const QString& Line);

// Ends the process at once with ExitCode, once the hooks below have run.
[[noreturn]] void Halt(int ExitCode);
// Hook runs when Halt ends the program, before anything is torn down (work
// on other threads, say, is to end first). The number is RemoveHaltHook's.
int AddHaltHook(std::function<void()> Hook);
void RemoveHaltHook(int Id);

// Test seams; the program never sets them. An empty function restores the
// real clock or sleep.
void SetTickSourceForTest(std::function<uint64_t()> Source);
void SetSleepForTest(std::function<void(int32_t)> Hook);
