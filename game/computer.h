// The computer player: given a position and the stone in hand, the slot to
// push from. Plain C++ on the rules; no drawing, no Qt.
#pragma once

#include "game/rules.h"

#include <array>
#include <cstdint>

// A level names a way of playing.
enum class TLevel {
    // Half of its moves a random slot, the other half as Normal: a beginner
    // beats it.
    Easy,
    // The slot whose push scores most at once; ties drawn at random.
    Normal,
    // Looks three moves ahead: its push; each stone the opponent may get
    // next and the opponent's best reply, judged two moves deep; each stone
    // it may get after that and its best immediate reply. Maximises its
    // expected lead and takes a win at once; between equal moves, and more
    // and more after a long spell without points, it prefers points now, so
    // that two careful players still finish.
    Hard,
    // Looks four moves ahead, through every stone either player may get,
    // and judges where that leads by the chance of winning it gives; the
    // points of the last move looked at count half, since its answer is not
    // looked at. Takes a win at once; between equal moves, the one that
    // scores more.
    Expert,
};

// The computer's own random choices. The same seed gives the same choices
// on every machine and build.
class TChoiceRandom {
public:
    explicit TChoiceRandom(uint64_t Seed) : State(Seed) {}
    // Uniform 0 ... N - 1 (0 < N <= 2^16).
    uint32_t Below(uint32_t N);

private:
    uint64_t State;
};

// The slot 0 ... 14 from which the player on the move in P pushes a stone of
// kind Kind (0 ... 6). P may be any board, gaps and all; it is not changed.
// QuietTurns: how many turns in a row have scored nothing for anybody (the
// hard level presses for points after a long quiet spell).
int32_t ChooseSlot(const TPosition& P, int32_t Kind, TLevel Level, TChoiceRandom& Random, int32_t QuietTurns = 0);

// What the expert's search finds pushing Kind from Slot in P is worth to
// P's mover: +1 a certain win, -1 a certain loss, in between the chance of
// winning the four moves from here lead to. Exact; for tests and
// measurements.
double ExpertWorth(const TPosition& P, int32_t Kind, int32_t Slot);

// What the expert makes of one decision: pushing Kind in P from Played is
// worth Played to P's mover, the best push is worth Best (as ExpertWorth
// values them) and is pushed from BestSlot: Played itself where it is as
// good (within the search's rounding), else the one the expert would push.
struct TExpertJudgement {
    double Best = 0, Played = 0;
    int32_t BestSlot = 0;
};
TExpertJudgement ExpertJudges(const TPosition& P, int32_t Kind, int32_t Played);

// What each of the fifteen pushes of Kind from P is worth to P's mover, as
// ExpertWorth values it.
std::array<double, SLOTS> ExpertRanking(const TPosition& P, int32_t Kind);

// What P's mover can make of each kind of stone that may come: the best
// push's worth with it, as a search a move shorter than ExpertWorth's
// values it (so that all seven cost about what one of its own does).
std::array<double, KINDS> ExpertBestByKind(const TPosition& P);

// How many turns in a row have scored nothing for anybody, which ChooseSlot
// takes as QuietTurns; from a game's start.
class TQuietSpell {
public:
    // After every turn, with the position it left.
    void TurnPlayed(const TPosition& P);
    int32_t Turns() const { return turns_; }

private:
    int32_t turns_ = 0;
    int32_t points_ = 0;
};

// A whole game between two levels through the rules, for measuring them:
// a fresh board without runs, every stone in hand drawn from Seed, each
// side's choices from a generator of its own made from Seed.
struct TPlayedGame {
    // 1 or 2; 0 when MaxTurns passed without a winner.
    int32_t Winner = 0;
    int32_t Turns = 0;
};
TPlayedGame PlayOut(TLevel One, TLevel Two, uint64_t Seed, int32_t MaxTurns);

// A board as a fresh game starts with it: full, no three equal side by side.
void FillFresh(TPosition& P, TChoiceRandom& Random);
