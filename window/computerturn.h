// The computer's turn, for a side it plays, as players see it: it thinks in
// the background, aims its stone a moment after the hand-over, lets it
// stand at that slot so that everyone sees where it pushes from, and then
// pushes through the very path a person's click takes. An aim that leaves
// the stone where it stands is cued by a blink. The hint is the same
// thinking for a person's stone, at the hard level, ending in the aim.
#pragma once

#include "game/computer.h"
#include "game/hraunit.h"
#include "platform/background.h"
#include "platform/image.h"
#include "platform/timer.h"

#include <functional>
#include <optional>

class TComputerTurn {
public:
    // Paced by the window's timers Steps (the aim, then the push) and Blink
    // (the cue), which it takes over; the cue blinks Stone, the stone picture.
    TComputerTurn(QObject* Owner, TTimer* Steps, TTimer* Blink, TImage* Stone);

    // The game whose stone it aims.
    void SetGame(THra* Game) { game_ = Game; }
    // Its choices from Seed on, so that the same seed and the same moves give
    // the same game; without one, from the system's randomness.
    void Seed(std::optional<uint32_t> Seed);

    // A turn of side Side (0 or 1) at Level begins; Push is called when it
    // pushes.
    void Begin(int Side, TLevel Level, int32_t QuietTurns);
    // Its turn is over before it pushed (its players changed, say).
    void Stop();
    // The hard level's choice for a person's stone, aimed once found if
    // StillWanted then says so.
    void Hint(int32_t QuietTurns, std::function<bool()> StillWanted);
    // What it is still thinking belongs to what was before (the turn has
    // passed, a new game, a move taken back): no answer of it is used.
    void Forget();
    // Aims the stone at Slot as the pointer would; where it stands there
    // already, it blinks, so that the aim is seen all the same.
    void AimOrCue(int32_t Slot);
    void StopCue();

    // The timers' handlers.
    void StepsTimer();
    void BlinkTimer();

    std::function<void()> Push;

private:
    enum class TStep { None, Thinking, AimDue, Aimed };

    void Think(TChoiceRandom& Random, TLevel Level, int32_t QuietTurns, std::function<void(int32_t)> Chosen);
    void Aim();

    THra* game_ = nullptr;
    TTimer* steps_;
    TTimer* blink_;
    TImage* stone_;
    TBackgroundWork* thinker_;
    // The computer's own choices for each side, and for hints.
    TChoiceRandom random_[2] = {TChoiceRandom(1), TChoiceRandom(2)};
    TChoiceRandom hintRandom_ = TChoiceRandom(3);
    // Counts what came since a thought began, so that a late answer is dropped.
    uint64_t generation_ = 0;
    TStep step_ = TStep::None;
    int32_t chosen_ = -1;
    // The blink's steps so far.
    int32_t cueStep_ = 0;
};
