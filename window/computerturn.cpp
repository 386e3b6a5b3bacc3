/*
 * Runs a computer's turn as a small state machine driven by a one-shot use of the steps timer.
 * Begin starts the search and the timer together, and the aim is made by whichever finishes last.
 * The timer then runs once more and calls Push. Hint shares the same background search but skips
 * the steps and goes straight to AimOrCue. SetGame must come before a turn or a hint, since both
 * read the game's position.
 */
#include "window/computerturn.h"

#include <memory>
#include <random>

namespace {

// A computer's turn: it aims this long after the hand-over, and pushes this
// long after its aim (so that players see where it pushes from).
constexpr int32_t AIM_AFTER = 300;
// A quick search leads to a push 300 + 700 = 1000 after Begin. The cue takes 3 * 150 = 450, so it
// ends before the push.
constexpr int32_t AIM_SHOWN = 700;
// The cue of an aim that leaves the stone where it stands: hidden, shown,
// hidden, shown again, a step each CUE_STEP, well before the push.
constexpr int32_t CUE_STEP = 150, CUE_STEPS = 3;

} // namespace

TComputerTurn::TComputerTurn(QObject* Owner, TTimer* Steps, TTimer* Blink, TImage* Stone)
    : steps_(Steps), blink_(Blink), stone_(Stone), thinker_(new TBackgroundWork(Owner))
{
    steps_->SetEnabled(false);
    steps_->SetOnTimer([this](QObject*) { StepsTimer(); });
    blink_->SetEnabled(false);
    blink_->SetInterval(CUE_STEP);
    blink_->SetOnTimer([this](QObject*) { BlinkTimer(); });
}

void TComputerTurn::Seed(std::optional<uint32_t> Seed)
{
    std::random_device Device;
    // The shift leaves the two low bits free for three separate sequences: seed 5 gives 20 and 21
    // for the sides and 22 for hints, and seed 6 starts at 24.
    const uint64_t Base = Seed ? uint64_t(*Seed) << 2 : uint64_t(Device()) << 32 | Device();
    for (int Side = 0; Side < 2; ++Side)
        random_[Side] = TChoiceRandom(Base + uint64_t(Side));
    hintRandom_ = TChoiceRandom(Base + 2);
}

void TComputerTurn::Begin(int Side, TLevel Level, int32_t QuietTurns)
{
    // -1 means no answer yet; StepsTimer tests for it.
    chosen_ = -1;
    step_ = TStep::Thinking;
    Think(random_[Side], Level, QuietTurns, [this](int32_t Slot) {
        chosen_ = Slot;
        if (step_ == TStep::AimDue)
            Aim();
    });
    steps_->SetInterval(AIM_AFTER);
    steps_->SetEnabled(true);
}

void TComputerTurn::Stop()
{
    thinker_->Cancel();
    steps_->SetEnabled(false);
    step_ = TStep::None;
    chosen_ = -1;
}

void TComputerTurn::Hint(int32_t QuietTurns, std::function<bool()> StillWanted)
{
    Think(hintRandom_, TLevel::Hard, QuietTurns, [this, StillWanted](int32_t Slot) {
        if (StillWanted())
            AimOrCue(Slot);
    });
}

void TComputerTurn::Forget()
{
    ++generation_;
    thinker_->Cancel();
}

void TComputerTurn::Think(TChoiceRandom& Random, TLevel Level, int32_t QuietTurns, std::function<void(int32_t)> Chosen)
{
    struct TJob {
        TPosition Position;
        int32_t Kind;
        TLevel Level;
        TChoiceRandom Random;
        int32_t Quiet;
        int32_t Slot = 0;
    };
    // The search has its own copy of all it reads.
    auto Job = std::make_shared<TJob>(TJob{game_->Position(), game_->StoneKind(), Level, Random, QuietTurns});
    // The answer counts only if Forget hasn't raised the count meanwhile. The advanced random
    // state is copied back only then, so a dropped search uses up no choices.
    const uint64_t Generation = generation_;
    thinker_->Start([Job] { Job->Slot = ChooseSlot(Job->Position, Job->Kind, Job->Level, Job->Random, Job->Quiet); },
                    [this, Job, Generation, &Random, Chosen] {
                        if (Generation != generation_)
                            return;
                        Random = Job->Random;
                        Chosen(Job->Slot);
                    });
}

void TComputerTurn::StepsTimer()
{
    steps_->SetEnabled(false);
    if (step_ == TStep::Thinking) {
        step_ = TStep::AimDue;
        if (chosen_ >= 0)
            Aim();
    } else if (step_ == TStep::Aimed) {
        // Cleared before Push, so that a Begin called from within it isn't overwritten.
        step_ = TStep::None;
        // The very path a person's click takes.
        if (Push)
            Push();
    }
}

void TComputerTurn::Aim()
{
    AimOrCue(chosen_);
    step_ = TStep::Aimed;
    steps_->SetInterval(AIM_SHOWN);
    steps_->SetEnabled(true);
}

void TComputerTurn::AimOrCue(int32_t Slot)
{
    // Must be read before the stone is moved, or it would hold every time.
    const bool Stays = Slot == game_->StoneSlot();
    game_->NASTAVKAMEN(Slot);
    if (!Stays || !stone_->Visible())
        return;
    cueStep_ = 0;
    stone_->SetVisible(false);
    blink_->SetEnabled(true);
}

void TComputerTurn::BlinkTimer()
{
    ++cueStep_;
    // Odd steps show the stone, and the last step, 3, is odd, so the blink ends with it visible.
    stone_->SetVisible(cueStep_ % 2 == 1);
    if (cueStep_ >= CUE_STEPS)
        blink_->SetEnabled(false);
}

void TComputerTurn::StopCue()
{
    // With no cue running, the stone's visibility is left alone.
    if (!blink_->Enabled())
        return;
    blink_->SetEnabled(false);
    stone_->SetVisible(true);
}
