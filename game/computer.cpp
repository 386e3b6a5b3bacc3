#include "game/computer.h"

#include <algorithm>
#include <limits>

uint32_t TChoiceRandom::Below(uint32_t N)
{
    // splitmix64: small, fast, and the same everywhere.
    State += 0x9E3779B97F4A7C15ull;
    uint64_t Z = State;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    Z ^= Z >> 31;
    return uint32_t(((Z >> 32) * N) >> 32);
}

namespace {

// A win counts as a lead larger than any the game has without one (a lead
// below 300 plus at most one turn's points).
constexpr int64_t WIN = 1000;
// Turns without a point after which the hard level presses for points.
constexpr int32_t QUIET_SPELL = 20;

int32_t Lead(const TPosition& P)
{
    return P.MoverScore() - P.OtherScore();
}

TPosition After(const TPosition& P, int32_t Slot, int32_t Kind)
{
    TPosition Q = P;
    TNoShow Nothing;
    PushAndResolve(Q, Slot, Kind, Nothing);
    return Q;
}

// What the mover of P gains at once by pushing Kind from each slot.
void ImmediateGains(const TPosition& P, int32_t Kind, int32_t (&Gain)[SLOTS])
{
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        Gain[Slot] = After(P, Slot, Kind).MoverScore() - P.MoverScore();
}

// One of the slots of the greatest value, drawn at random among equals.
template <class TValue>
int32_t PickBest(const TValue (&Value)[SLOTS], TChoiceRandom& Random)
{
    int32_t Best[SLOTS];
    int32_t Count = 0;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        if (Count == 0 || Value[Best[0]] < Value[Slot])
            Count = 0;
        else if (Value[Slot] < Value[Best[0]])
            continue;
        Best[Count++] = Slot;
    }
    return Best[Random.Below(uint32_t(Count))];
}

int32_t BestGainSlot(const TPosition& P, int32_t Kind, TChoiceRandom& Random)
{
    int32_t Gain[SLOTS];
    ImmediateGains(P, Kind, Gain);
    return PickBest(Gain, Random);
}

// ---------------------------------------------------------------- hard

// The mover's lead after its best immediate push of Kind, or WIN.
int64_t BestImmediateLead(const TPosition& P, int32_t Kind)
{
    const int32_t Need = WINNING_LEAD - Lead(P);
    int32_t Best = 0;
    for (int32_t Slot = 0; Slot < SLOTS && Best < Need; ++Slot)
        Best = std::max(Best, After(P, Slot, Kind).MoverScore() - P.MoverScore());
    return Best >= Need ? WIN : Lead(P) + Best;
}

// The mover of P looks one push ahead with a stone yet to come: its expected
// lead, times KINDS. Stops early, returning at least Limit, once the result
// cannot fall below Limit (every push gains nothing or more).
int64_t NextStoneLead(const TPosition& P, int64_t Limit)
{
    int64_t Sum = 0;
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        Sum += BestImmediateLead(P, Kind);
        if (Sum + int64_t(KINDS - 1 - Kind) * Lead(P) >= Limit)
            return std::max(Sum + int64_t(KINDS - 1 - Kind) * Lead(P), Limit);
    }
    return Sum;
}

// The opponent, on the move in P with a stone of Kind, replies as best it
// can, judging each reply by what the computer can answer with its next
// stone. The computer's expected lead afterwards, times KINDS.
int64_t AfterBestReply(const TPosition& P, int32_t Kind)
{
    TPosition Reply[SLOTS];
    int32_t Count = 0;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        TPosition Q = After(P, Slot, Kind);
        if (WinningLead(Q))
            return -WIN * KINDS;
        PassTurn(Q);
        // Pushes that end alike are one reply.
        if (std::find(Reply, Reply + Count, Q) == Reply + Count)
            Reply[Count++] = Q;
    }
    // The replies that hurt most at once first, so that the others can be
    // given up early.
    int32_t Order[SLOTS];
    for (int32_t K = 0; K < Count; ++K) {
        int32_t At = K;
        for (; At > 0 && Lead(Reply[Order[At - 1]]) > Lead(Reply[K]); --At)
            Order[At] = Order[At - 1];
        Order[At] = K;
    }
    int64_t Worst = std::numeric_limits<int64_t>::max();
    for (int32_t K = 0; K < Count; ++K)
        Worst = std::min(Worst, NextStoneLead(Reply[Order[K]], Worst));
    return Worst;
}

int32_t HardSlot(const TPosition& P, int32_t Kind, TChoiceRandom& Random, int32_t QuietTurns)
{
    struct TValue {
        int64_t Expected; // the expected lead, times KINDS * KINDS
        int32_t Gain;     // between equal leads: the move that scores
        bool operator<(const TValue& O) const { return Expected < O.Expected || (Expected == O.Expected && Gain < O.Gain); }
    };
    TPosition Result[SLOTS];
    TValue Value[SLOTS];
    int32_t Gain[SLOTS];
    bool Wins = false;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        Result[Slot] = After(P, Slot, Kind);
        Gain[Slot] = Result[Slot].MoverScore() - P.MoverScore();
        Wins = Wins || WinningLead(Result[Slot]);
    }
    if (Wins) {
        // Any winning push will do; among them the one that scores most.
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            Gain[Slot] = WinningLead(Result[Slot]) ? Gain[Slot] : -1;
        return PickBest(Gain, Random);
    }
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        const int32_t Same = int32_t(std::find(Result, Result + Slot, Result[Slot]) - Result);
        if (Same < Slot) {
            Value[Slot] = Value[Same];
            continue;
        }
        TPosition Q = Result[Slot];
        PassTurn(Q);
        int64_t Sum = 0;
        for (int32_t Next = 0; Next < KINDS; ++Next)
            Sum += AfterBestReply(Q, Next);
        Value[Slot] = {Sum, Gain[Slot]};
    }
    // Two careful players can deny each other every point for ever. After
    // a long spell without points, points now count for more and more, so
    // that the game moves on.
    if (QuietTurns >= QUIET_SPELL)
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            Value[Slot].Expected += int64_t(Gain[Slot]) * KINDS * KINDS * (QuietTurns - QUIET_SPELL + 1) / 10;
    return PickBest(Value, Random);
}

} // namespace

int32_t ChooseSlot(const TPosition& P, int32_t Kind, TLevel Level, TChoiceRandom& Random, int32_t QuietTurns)
{
    switch (Level) {
    case TLevel::Easy:
        if (Random.Below(2) == 0)
            return int32_t(Random.Below(SLOTS));
        return BestGainSlot(P, Kind, Random);
    case TLevel::Normal: return BestGainSlot(P, Kind, Random);
    case TLevel::Hard: return HardSlot(P, Kind, Random, QuietTurns);
    }
    return 0;
}

void TQuietSpell::TurnPlayed(const TPosition& P)
{
    const int32_t Points = P.BODY1 + P.BODY2;
    turns_ = Points == points_ ? turns_ + 1 : 0;
    points_ = Points;
}

void FillFresh(TPosition& P, TChoiceRandom& Random)
{
    do {
        for (auto& Row : P.POLE)
            for (int32_t& Cell : Row)
                Cell = int32_t(Random.Below(KINDS));
    } while (HoldsThree(P));
}

TGameRecord PlayOut(TLevel One, TLevel Two, uint64_t Seed, int32_t MaxTurns)
{
    TChoiceRandom Stones(Seed), First(Seed ^ 0x5151515151515151ull), Second(Seed ^ 0xA2A2A2A2A2A2A2A2ull);
    TPosition P;
    FillFresh(P, Stones);
    TGameRecord Record;
    TQuietSpell Quiet;
    while (Record.Turns < MaxTurns) {
        const int32_t Kind = int32_t(Stones.Below(KINDS));
        const bool FirstMoves = P.PRVY;
        PlayTurn(P, ChooseSlot(P, Kind, FirstMoves ? One : Two, FirstMoves ? First : Second, Quiet.Turns()), Kind);
        Quiet.TurnPlayed(P);
        ++Record.Turns;
        if (WinningLead(P)) {
            Record.Winner = FirstMoves ? 1 : 2;
            break;
        }
    }
    return Record;
}
