#include "game/computer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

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


// ---------------------------------------------------------------- expert
//
// Four moves deep: its push, the opponent's, its own, the opponent's last,
// through every stone each may get. A node is worth what it is to the
// player on the move there: +1 a certain win, -1 a certain loss, and a lead
// in between by the chance of winning it gives.

// The chance p of winning that a lead gives, fitted as a logistic to games
// the expert played on against itself (an earlier fit on weaker players'
// games was steeper, and the review's chance too sure in the middle); a lead
// is worth 2p - 1.
constexpr double EXPERT_SLOPE = 0.0076;
// The last move looked at counts its points at half weight: the answer to
// it is not looked at, and often takes them back.
constexpr double LAST_MOVE_WEIGHT = 0.5;
constexpr int32_t EXPERT_DEPTH = 4;
// The luck of a draw is judged a move shorter: all seven kinds are looked
// at, which four moves deep would cost the review seven times its time.
constexpr int32_t LUCK_DEPTH = 3;
// Values this close are equal; the larger gain decides between them.
constexpr double EXPERT_TIE = 1e-7;
// Pruning keeps this far clear of rounding, so that it never changes a
// decision.
constexpr double SLACK = 1e-12;
// No kind of stone: marks where the stone pushed in lands.
constexpr int32_t MARKER = KINDS + 1;

double LeadWorthOf(double Lead)
{
    return std::tanh(EXPERT_SLOPE * Lead / 2);
}

// Leads are whole or half points; the usual ones looked up, not computed.
constexpr int32_t WORTH_TABLE_LEAD = 2 * WINNING_LEAD;

double LeadWorth(double Lead)
{
    static const std::vector<double> Table = [] {
        std::vector<double> T(4 * WORTH_TABLE_LEAD + 1);
        for (size_t K = 0; K < T.size(); ++K)
            T[K] = LeadWorthOf(double(int32_t(K) - 2 * WORTH_TABLE_LEAD) / 2);
        return T;
    }();
    const double Index = 2 * (Lead + WORTH_TABLE_LEAD);
    if (Index >= 0 && Index < double(Table.size()) && Index == std::floor(Index))
        return Table[size_t(Index)];
    return LeadWorthOf(Lead);
}

// The last move's worth for its mover, leading by Lead, who gains Gain.
double LastMoveWorth(int32_t Lead, int32_t Gain)
{
    return Lead + Gain >= WINNING_LEAD ? 1.0 : LeadWorth(Lead + LAST_MOVE_WEIGHT * Gain);
}

// P's board with its mover as player 1 and no points: what a push then
// scores is its BODY1.
TPosition BoardOf(const TPosition& P)
{
    TPosition B;
    std::memcpy(B.POLE, P.POLE, sizeof B.POLE);
    return B;
}

// What the mover of board B (no points, player 1 on the move) gains at
// once with each kind of stone pushed from Slot.
void SlotGains(const TPosition& B, int32_t Slot, int32_t (&Gain)[KINDS]);

struct TChild {
    TPosition Board;
    int32_t Gain;
};

// The pushes of Kind from every slot of board B (no points, player 1 on
// the move): pushes that end alike once, by falling gain (slot order
// between equal gains).
int32_t ChildrenOf(const TPosition& B, int32_t Kind, TChild (&Out)[SLOTS])
{
    int32_t Count = 0;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        TChild C{After(B, Slot, Kind), 0};
        C.Gain = C.Board.BODY1;
        C.Board.BODY1 = 0;
        bool Seen = false;
        for (int32_t K = 0; K < Count && !Seen; ++K)
            Seen = Out[K].Gain == C.Gain && Out[K].Board == C.Board;
        if (Seen)
            continue;
        int32_t At = Count++;
        for (; At > 0 && Out[At - 1].Gain < C.Gain; --At)
            Out[At] = Out[At - 1];
        Out[At] = C;
    }
    return Count;
}

struct TBoardKey {
    uint64_t Low = 0, High = 0;
    int32_t Lead = 0, Depth = 0;
    bool operator==(const TBoardKey& O) const
    {
        return Low == O.Low && High == O.High && Lead == O.Lead && Depth == O.Depth;
    }
};

struct TBoardKeyHash {
    size_t operator()(const TBoardKey& K) const
    {
        uint64_t H = K.Low * 0x9E3779B97F4A7C15ull ^ K.High * 0xC2B2AE3D27D4EB4Full;
        H ^= uint64_t(uint32_t(K.Lead)) << 8 ^ uint64_t(K.Depth);
        H = (H ^ (H >> 29)) * 0xBF58476D1CE4E5B9ull;
        return size_t(H ^ (H >> 32));
    }
};

TBoardKey KeyOf(const TPosition& B, int32_t Lead, int32_t Depth)
{
    TBoardKey Key{0, 0, Lead, Depth};
    // Three bits a cell: 21 cells in one word, the other 4 in the second.
    int32_t N = 0;
    for (const auto& Row : B.POLE)
        for (const int32_t Cell : Row) {
            uint64_t& Word = N < 21 ? Key.Low : Key.High;
            Word = Word << 3 | uint64_t(Cell);
            ++N;
        }
    return Key;
}

// One decision's search. A value is exact when it lies strictly inside the
// window (Alpha, Beta) it was asked for; otherwise it is a bound on that
// side (at most Alpha, at least Beta).
class TExpertSearch {
public:
    int32_t Choose(const TPosition& P, int32_t Kind, TChoiceRandom& Random);
    // The worth of one push from P, exactly.
    double Worth(const TPosition& P, int32_t Kind, int32_t Slot);
    // The best worth and the pushes that have it (Choose's choice among
    // them, its rule without chance), and Played's worth, all exact.
    TExpertJudgement Judge(const TPosition& P, int32_t Kind, int32_t Played);
    // Every push's worth, exactly.
    std::array<double, SLOTS> Ranking(const TPosition& P, int32_t Kind);
    // The best push's worth with each kind, looking LUCK_DEPTH moves ahead.
    std::array<double, KINDS> BestByKind(const TPosition& P);

private:
    // Values every push of Kind from P as Choose does: Value[Slot] exact
    // where it lies within EXPERT_TIE of the best (UNKNOWN below that),
    // Gain[Slot] what it scores at once; the best value. A push that wins
    // at once is worth 1, and then only such pushes are valued.
    double Values(const TPosition& P, int32_t Kind, double (&Value)[SLOTS], int32_t (&Gain)[SLOTS],
                  int32_t Depth = EXPERT_DEPTH);

    // What is known of a node's value: it lies in [Low, High].
    struct TBounds {
        double Low = -1, High = 1;
    };

    // The last move: the mover of B, leading by Lead, with each stone it
    // may get, makes its best push. Exact, or a floor at least Beta.
    double Last(const TPosition& B, int32_t Lead, double Beta);
    // The mover of B, leading by Lead, gets a stone at random and pushes it
    // as best it can, Depth moves still to look at (its own included).
    double Chance(const TPosition& B, int32_t Lead, int32_t Depth, double Alpha, double Beta);
    // The best of the pushes C[0 ... N - 1] of the mover of a board with
    // Lead, Depth moves still to look at.
    double Best(const TChild* C, int32_t N, int32_t Lead, int32_t Depth, double Alpha, double Beta);

    std::unordered_map<TBoardKey, TBounds, TBoardKeyHash> known_;
    // The best gain with each kind by board (the lead plays no part), from
    // the slots looked at so far.
    struct TGains {
        int32_t Best[KINDS] = {};
        int32_t Slots = 0;
    };
    std::unordered_map<TBoardKey, TGains, TBoardKeyHash> gains_;
};

void SlotGains(const TPosition& B, int32_t Slot, int32_t (&Gain)[KINDS])
{
    TNoShow Nothing;
    // The push moves the same stones whatever the kind pushed in: push
    // once, then put each kind where it landed.
    TPosition Q = B;
    Push(Q, Slot, MARKER, Nothing);
    // It lands in the column it enters at.
    const int32_t J = EntryColumn(Slot);
    int32_t I = 0;
    while (Q.POLE[I][J] != MARKER)
        ++I;
    // A run it takes no part in.
    TRun Run;
    const bool RunElsewhere = FindRun(Q, Run);
    // Only a kind beside the stone can make a run with it.
    uint32_t Beside = 0;
    if (J > 0)
        Beside |= 1u << Q.POLE[I][J - 1];
    if (J < SIZE - 1)
        Beside |= 1u << Q.POLE[I][J + 1];
    if (I > 0)
        Beside |= 1u << Q.POLE[I - 1][J];
    if (I < SIZE - 1)
        Beside |= 1u << Q.POLE[I + 1][J];
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        Gain[Kind] = 0;
        if (!RunElsewhere && !(Beside >> Kind & 1u))
            continue;
        Q.POLE[I][J] = Kind;
        if (RunElsewhere || MakesThree(Q, I, J)) {
            TPosition R = Q;
            ResolveRuns(R, Nothing);
            Gain[Kind] = R.BODY1;
        }
    }
}

double TExpertSearch::Last(const TPosition& B, int32_t Lead, double Beta)
{
    TGains& Known = gains_[KeyOf(B, 0, 1)];
    if (Known.Slots < SLOTS) {
        // What the slots looked at so far give is a floor, which may be
        // enough for the caller.
        double Worth[KINDS], Floor = 0;
        for (int32_t Kind = 0; Kind < KINDS; ++Kind)
            Floor += Worth[Kind] = LastMoveWorth(Lead, Known.Best[Kind]);
        for (; Known.Slots < SLOTS; ++Known.Slots) {
            if (Floor / KINDS >= Beta + SLACK)
                return Floor / KINDS;
            int32_t Gain[KINDS];
            SlotGains(B, Known.Slots, Gain);
            for (int32_t Kind = 0; Kind < KINDS; ++Kind)
                if (Gain[Kind] > Known.Best[Kind]) {
                    Known.Best[Kind] = Gain[Kind];
                    const double W = LastMoveWorth(Lead, Gain[Kind]);
                    Floor += W - Worth[Kind];
                    Worth[Kind] = W;
                }
        }
    }
    double Sum = 0;
    for (int32_t Kind = 0; Kind < KINDS; ++Kind)
        Sum += LastMoveWorth(Lead, Known.Best[Kind]);
    return Sum / KINDS;
}

double TExpertSearch::Chance(const TPosition& B, int32_t Lead, int32_t Depth, double Alpha, double Beta)
{
    if (Depth == 1)
        return Last(B, Lead, Beta);
    const TBoardKey Key = KeyOf(B, Lead, Depth);
    TBounds& Stored = known_[Key];
    if (Stored.Low == Stored.High || Stored.Low >= Beta)
        return Stored.Low;
    if (Stored.High <= Alpha)
        return Stored.High;

    TChild C[KINDS][SLOTS];
    int32_t N[KINDS];
    double Low[KINDS], High[KINDS];
    bool Exact[KINDS];
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        N[Kind] = ChildrenOf(B, Kind, C[Kind]);
        const int32_t Gain = C[Kind][0].Gain;
        Low[Kind] = -1;
        // With the last move to come the opponent gains nothing or more, so
        // a push is worth no more than its lead right after it.
        High[Kind] = Depth == 2 ? std::min(1.0, LeadWorth(Lead + Gain) + SLACK) : 1;
        Exact[Kind] = Lead + Gain >= WINNING_LEAD;
        if (Exact[Kind])
            Low[Kind] = High[Kind] = 1;
    }
    const auto Sum = [](const double(&V)[KINDS]) {
        double S = 0;
        for (const double X : V)
            S += X;
        return S;
    };
    // Each stone's value is one seventh of the whole.
    const auto FailHigh = [&] {
        const double Bound = std::max(Sum(Low) / KINDS, Beta);
        Stored.Low = std::max(Stored.Low, Bound);
        return Bound;
    };
    const auto FailLow = [&] {
        const double Bound = std::min(Sum(High) / KINDS, Alpha);
        Stored.High = std::min(Stored.High, Bound);
        return Bound;
    };
    if (Sum(Low) / KINDS >= Beta + SLACK)
        return FailHigh();
    if (Sum(High) / KINDS <= Alpha - SLACK)
        return FailLow();

    // Each stone's best-looking push first: its value is a floor for the
    // stone, and the floors together may settle the node at once.
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        const double Need = KINDS * Beta - (Sum(Low) - Low[Kind]);
        if (Exact[Kind] || Need <= Low[Kind])
            continue;
        const TChild& First = C[Kind][0];
        const double Q = -Chance(First.Board, -(Lead + First.Gain), Depth - 1, -Need, -Low[Kind]);
        if (Q > Low[Kind])
            Low[Kind] = std::min(Q, High[Kind]);
        if (Sum(Low) / KINDS >= Beta + SLACK)
            return FailHigh();
    }
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        if (Exact[Kind])
            continue;
        const double A = KINDS * Alpha - (Sum(High) - High[Kind]);
        const double Z = KINDS * Beta - (Sum(Low) - Low[Kind]);
        const double V = Best(C[Kind], N[Kind], Lead, Depth, A, Z);
        if (V <= A) {
            High[Kind] = V;
            return FailLow();
        }
        if (V >= Z) {
            Low[Kind] = V;
            return FailHigh();
        }
        Low[Kind] = High[Kind] = V;
        Exact[Kind] = true;
    }
    const double Value = Sum(Low) / KINDS;
    Stored.Low = Stored.High = Value;
    return Value;
}

double TExpertSearch::Best(const TChild* C, int32_t N, int32_t Lead, int32_t Depth, double Alpha, double Beta)
{
    double Value = -std::numeric_limits<double>::infinity();
    for (int32_t K = 0; K < N; ++K) {
        const int32_t After = Lead + C[K].Gain;
        // By falling gain: a win can only come first.
        if (After >= WINNING_LEAD)
            return 1;
        if (Depth == 2) {
            // No push from here on is worth more than its lead right after it.
            const double Bound = LeadWorth(After) + SLACK;
            if (Bound <= std::max(Value, Alpha))
                return std::max(Value, std::min(Bound, Alpha));
        }
        const double Q = -Chance(C[K].Board, -After, Depth - 1, -Beta, -std::max(Alpha, Value));
        Value = std::max(Value, Q);
        if (Value >= Beta)
            return Value;
    }
    return Value;
}

double TExpertSearch::Worth(const TPosition& P, int32_t Kind, int32_t Slot)
{
    const int32_t Lead = P.MoverScore() - P.OtherScore();
    TPosition Q = After(BoardOf(P), Slot, Kind);
    const int32_t Gain = Q.BODY1;
    Q.BODY1 = 0;
    if (Lead + Gain >= WINNING_LEAD)
        return 1;
    // Every value lies within [-1, 1], so within this window it is exact.
    return -Chance(Q, -(Lead + Gain), EXPERT_DEPTH - 1, -2, 2);
}

constexpr double UNKNOWN = -std::numeric_limits<double>::infinity();

double TExpertSearch::Values(const TPosition& P, int32_t Kind, double (&Value)[SLOTS], int32_t (&Gain)[SLOTS], int32_t Depth)
{
    const int32_t Lead = P.MoverScore() - P.OtherScore();
    TChild Root[SLOTS];
    bool Wins = false;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        Root[Slot] = {After(BoardOf(P), Slot, Kind), 0};
        Gain[Slot] = Root[Slot].Board.BODY1;
        Root[Slot].Board.BODY1 = 0;
        Wins = Wins || Lead + Gain[Slot] >= WINNING_LEAD;
    }
    if (Wins) {
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
            Value[Slot] = Lead + Gain[Slot] >= WINNING_LEAD ? 1.0 : UNKNOWN;
        return 1;
    }
    // The pushes that gain most first: the best found early lets the others
    // be given up sooner.
    int32_t Order[SLOTS];
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
        int32_t At = Slot;
        for (; At > 0 && Gain[Order[At - 1]] < Gain[Slot]; --At)
            Order[At] = Order[At - 1];
        Order[At] = Slot;
    }
    double Top = UNKNOWN;
    for (const int32_t Slot : Order) {
        int32_t Same = 0;
        while (Same < Slot && !(Gain[Same] == Gain[Slot] && Root[Same].Board == Root[Slot].Board))
            ++Same;
        // Equal gains keep their slots' order, so Same has been valued.
        if (Same < Slot) {
            Value[Slot] = Value[Same];
            continue;
        }
        // Only a value within EXPERT_TIE of the best can be played: any
        // below that may stay a bound.
        const double Floor = Top == UNKNOWN ? -2.0 : Top - EXPERT_TIE - 1e-9;
        const double V = -Chance(Root[Slot].Board, -(Lead + Gain[Slot]), Depth - 1, -2.0, -Floor);
        Value[Slot] = V > Floor ? V : UNKNOWN;
        Top = std::max(Top, Value[Slot]);
    }
    return Top;
}

int32_t TExpertSearch::Choose(const TPosition& P, int32_t Kind, TChoiceRandom& Random)
{
    double Value[SLOTS];
    int32_t Gain[SLOTS];
    const double Top = Values(P, Kind, Value, Gain);
    // Among the values within EXPERT_TIE of the best, the larger gain.
    int32_t Choice[SLOTS];
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        Choice[Slot] = Value[Slot] != UNKNOWN && Value[Slot] >= Top - EXPERT_TIE ? Gain[Slot] : -1;
    return PickBest(Choice, Random);
}

TExpertJudgement TExpertSearch::Judge(const TPosition& P, int32_t Kind, int32_t Played)
{
    double Value[SLOTS];
    int32_t Gain[SLOTS];
    TExpertJudgement View;
    View.Best = Values(P, Kind, Value, Gain);
    View.Played = Value[Played] != UNKNOWN ? Value[Played] : Worth(P, Kind, Played);
    // Among the best, the one played; else the first that scores most.
    View.BestSlot = -1;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        if (Value[Slot] != UNKNOWN && Value[Slot] >= View.Best - EXPERT_TIE
            && (View.BestSlot < 0 || Gain[Slot] > Gain[View.BestSlot]))
            View.BestSlot = Slot;
    if (View.Played >= View.Best - EXPERT_TIE) {
        View.BestSlot = Played;
        View.Played = View.Best;
    }
    return View;
}

std::array<double, SLOTS> TExpertSearch::Ranking(const TPosition& P, int32_t Kind)
{
    std::array<double, SLOTS> Worths;
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        Worths[size_t(Slot)] = Worth(P, Kind, Slot);
    return Worths;
}

std::array<double, KINDS> TExpertSearch::BestByKind(const TPosition& P)
{
    std::array<double, KINDS> Best;
    for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
        double Value[SLOTS];
        int32_t Gain[SLOTS];
        Best[size_t(Kind)] = Values(P, Kind, Value, Gain, LUCK_DEPTH);
    }
    return Best;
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
    case TLevel::Expert: return TExpertSearch().Choose(P, Kind, Random);
    }
    return 0;
}

double ExpertWorth(const TPosition& P, int32_t Kind, int32_t Slot)
{
    return TExpertSearch().Worth(P, Kind, Slot);
}

TExpertJudgement ExpertJudges(const TPosition& P, int32_t Kind, int32_t Played)
{
    return TExpertSearch().Judge(P, Kind, Played);
}

std::array<double, SLOTS> ExpertRanking(const TPosition& P, int32_t Kind)
{
    return TExpertSearch().Ranking(P, Kind);
}

std::array<double, KINDS> ExpertBestByKind(const TPosition& P)
{
    return TExpertSearch().BestByKind(P);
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

TPlayedGame PlayOut(TLevel One, TLevel Two, uint64_t Seed, int32_t MaxTurns)
{
    TChoiceRandom Stones(Seed), First(Seed ^ 0x5151515151515151ull), Second(Seed ^ 0xA2A2A2A2A2A2A2A2ull);
    TPosition P;
    FillFresh(P, Stones);
    TPlayedGame Record;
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
