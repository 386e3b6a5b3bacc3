// The rules of the game, once, as steps on a position: a push from each rim
// slot with the columns' falls, the runs that vanish and what they score,
// the hand-over and the winning lead.
//
// Every step says where a player watching would see it happen: it calls a
// hook of its TShow at each drawing and pause (see TNoShow for the hooks).
// The game fills them with its drawing and its 400 ms pauses; the computer's
// search passes TNoShow and so runs the very same steps at full speed, with
// no drawing, no pause and no allocation.
#pragma once

#include <cstdint>

// Board size, and the cell value that marks an empty cell.
constexpr int32_t SIZE = 5;
constexpr int32_t EMPTY = 7;
// Stone kinds are 0 ... KINDS - 1.
constexpr int32_t KINDS = 7;
// Rim slots 0 ... 14: 0 ... 4 left (slot p faces row 4 - p), 5 ... 9 top
// (column p - 5), 10 ... 14 right (row p - 10).
constexpr int32_t SLOTS = 15;
// A lead of this many points wins.
constexpr int32_t WINNING_LEAD = 300;

// What a game is between two pushes: the board, both scores and whose move.
struct TPosition {
    // POLE[I][J]: row I (0 = top), column J (0 = left); a kind or EMPTY.
    int32_t POLE[SIZE][SIZE] = {};
    int32_t BODY1 = 0;
    int32_t BODY2 = 0;
    // Player 1 on the move.
    bool PRVY = true;

    bool operator==(const TPosition& Other) const;
    // The score of the player on the move, and of the other one.
    int32_t MoverScore() const { return PRVY ? BODY1 : BODY2; }
    int32_t OtherScore() const { return PRVY ? BODY2 : BODY1; }
};

// The hooks of a step, each called where the game shows something; here
// they show nothing.
struct TNoShow {
    // The board as it stands now is drawn (not yet on screen).
    void Draw() {}
    // What is drawn goes on screen and stays there for a pause.
    void Pause() {}
    // The stone in hand has gone into the board: its picture goes.
    void HideStone() {}
    // The stone picture moves to slot POZ.
    void StoneTo(int32_t /*POZ*/) {}
    // The stone picture shows a stone of kind Kind.
    void ShowStone(int32_t /*Kind*/) {}
    // The score of the player on the move has changed.
    void Scored() {}
    // A run of N stones of kind Kind vanishes (just before it scores).
    void Vanishes(int32_t /*Kind*/, int32_t /*N*/) {}
    // A stone of kind Kind leaves the board: pushed out of a full row or
    // dropped out of the foot of a full column.
    void Leaves(int32_t /*Kind*/) {}
};

// A run of N equal stones: rows IZ ... IK, columns JZ ... JK.
struct TRun {
    int32_t IZ, IK, JZ, JK, N;
};

// Does any row or column hold three equal cells side by side (empty ones
// compare too)? A new board is filled until it does not.
bool HoldsThree(const TPosition& P);
// Does the stone at row I, column J stand in three equal side by side, in
// its row or its column?
bool MakesThree(const TPosition& P, int32_t I, int32_t J);

// Closes the lowest gap of column J (0 ... 4): every stone above it moves
// down by the gap's height; a second gap higher up stays.
void CloseLowestGap(TPosition& P, int32_t J);

// The first run of three or more equal stones, in the order they vanish:
// rows before columns, rows from the top and each from the left, columns
// from the left and each from the top. False when there is none.
bool FindRun(const TPosition& P, TRun& Run);

// What a run of N (3 ... 5) stones of kind TYP is worth.
int32_t RunPoints(int32_t N, int32_t TYP);
// Credits a run of N stones of kind TYP to the player on the move.
void Award(TPosition& P, int32_t N, int32_t TYP);

// Does one player lead by the winning margin?
bool WinningLead(const TPosition& P);

// A board with no stone on it, no points, player 1 on the move.
inline TPosition EmptyPosition()
{
    TPosition P;
    for (auto& Row : P.POLE)
        for (int32_t& Cell : Row)
            Cell = EMPTY;
    return P;
}

// ---------------------------------------------------------------- steps

// Column J falls into its lowest gap, after the drawing made so far has been
// on show for a pause.
template <class TShow>
void Fall(TPosition& P, int32_t J, TShow& Show)
{
    Show.Pause();
    CloseLowestGap(P, J);
}

// The column a stone pushed from Slot enters the board at: the rim of its
// row (slots 0 ... 4 from the left, 10 ... 14 from the right), or the column
// it drops into (5 ... 9).
constexpr int32_t EntryColumn(int32_t Slot)
{
    return Slot < 5 ? 0 : Slot < 10 ? Slot - 5 : SIZE - 1;
}

// A push of a stone of kind Kind from side slot Slot (0 ... 4 or 10 ... 14)
// into its row: the row shifts up to its first gap, a full row pushes its far
// stone out, and a stone left over a gap falls. Returns the kind pushed out,
// or EMPTY.
template <class TShow>
int32_t PushIntoRow(TPosition& P, int32_t Slot, int32_t Kind, TShow& Show)
{
    const bool FromLeft = Slot < 5;
    const int32_t I = FromLeft ? 4 - Slot : Slot - 10;
    // Columns counted from the rim the stone enters at, so that one loop
    // serves both sides.
    const auto Col = [FromLeft](int32_t K) { return FromLeft ? K : SIZE - 1 - K; };
    int32_t(&Row)[SIZE] = P.POLE[I];
    int32_t MEDZ = 0;
    while (MEDZ < SIZE && Row[Col(MEDZ)] != EMPTY)
        ++MEDZ;
    int32_t POM = EMPTY;
    if (MEDZ == SIZE) {
        // The far stone leaves; the stone picture shows it on the opposite
        // rim until the push's next tick.
        POM = Row[Col(SIZE - 1)];
        Show.Leaves(POM);
        MEDZ = SIZE - 1;
        Show.StoneTo(14 - Slot);
    } else {
        Show.HideStone();
    }
    for (int32_t K = MEDZ; K >= 1; --K) {
        const int32_t J = Col(K);
        Row[J] = Row[Col(K - 1)];
        // Drawn before the fall, while the copied stone still stands in both
        // cells: players see it slide, then drop. With compact columns only
        // the gap's column can fall, so a row push pauses at most once.
        if (I < 4 && P.POLE[I + 1][J] == EMPTY) {
            Show.Draw();
            Fall(P, J, Show);
        }
    }
    Row[Col(0)] = Kind;
    if (POM != EMPTY)
        Show.ShowStone(POM);
    Show.Draw();
    if (I < 4 && P.POLE[I + 1][Col(0)] == EMPTY) {
        Fall(P, Col(0), Show);
        Show.Draw();
    }
    return POM;
}

// The first step of a drop from the top into column STLPEC. True when the
// stone has landed on the column's stack; false when the column was full and
// has only lost its bottom stone (the stone in hand still above it), to
// slide down in SlideIntoColumn.
template <class TShow>
bool DropIntoColumn(TPosition& P, int32_t STLPEC, int32_t Kind, TShow& Show)
{
    bool Landed = false;
    if (P.POLE[0][STLPEC] != EMPTY) {
        Show.Leaves(P.POLE[4][STLPEC]);
        P.POLE[4][STLPEC] = EMPTY;
    } else {
        int32_t I = 1;
        while (I < SIZE && P.POLE[I][STLPEC] == EMPTY)
            ++I;
        P.POLE[I - 1][STLPEC] = Kind;
        Show.HideStone();
        Landed = true;
    }
    Show.Draw();
    return Landed;
}

// The second step of a drop into a full column: the column slides down one
// row and the stone enters at the top.
template <class TShow>
void SlideIntoColumn(TPosition& P, int32_t STLPEC, int32_t Kind, TShow& Show)
{
    for (int32_t I = 4; I >= 1; --I)
        P.POLE[I][STLPEC] = P.POLE[I - 1][STLPEC];
    P.POLE[0][STLPEC] = Kind;
    Show.HideStone();
    Show.Draw();
}

// A whole push of a stone of kind Kind from Slot (0 ... 14).
template <class TShow>
void Push(TPosition& P, int32_t Slot, int32_t Kind, TShow& Show)
{
    if (Slot < 5 || Slot >= 10)
        PushIntoRow(P, Slot, Kind, Show);
    else if (!DropIntoColumn(P, EntryColumn(Slot), Kind, Show))
        SlideIntoColumn(P, EntryColumn(Slot), Kind, Show);
}

// Removes run R and lets the stones above fall into the hole; the run scores
// for the player on the move. Shown as the run, then the hole, then the
// fall. A vertical run's stones above fall by R.N (R.IZ - 1 + R.N <= 4).
template <class TShow>
void RemoveRun(TPosition& P, const TRun& R, TShow& Show)
{
    Show.Pause();
    if (R.IZ != R.IK) {
        const int32_t J = R.JZ;
        Show.Vanishes(P.POLE[R.IZ][J], R.IK - R.IZ + 1);
        Award(P, R.IK - R.IZ + 1, P.POLE[R.IZ][J]);
        Show.Scored();
        for (int32_t I = R.IZ; I <= R.IK; ++I)
            P.POLE[I][J] = EMPTY;
        Show.Draw();
        for (int32_t I = R.IZ - 1; I >= 0; --I)
            if (P.POLE[I][J] != EMPTY) {
                P.POLE[I + R.N][J] = P.POLE[I][J];
                P.POLE[I][J] = EMPTY;
            }
        Show.Pause();
        Show.Draw();
    } else if (R.JZ != R.JK) {
        const int32_t I = R.IZ;
        Show.Vanishes(P.POLE[I][R.JZ], R.JK - R.JZ + 1);
        Award(P, R.JK - R.JZ + 1, P.POLE[I][R.JZ]);
        Show.Scored();
        for (int32_t J = R.JZ; J <= R.JK; ++J)
            P.POLE[I][J] = EMPTY;
        Show.Draw();
        // Each column slides down one row above the hole.
        for (int32_t J = R.JZ; J <= R.JK; ++J) {
            for (int32_t K = I; K >= 1; --K)
                P.POLE[K][J] = P.POLE[K - 1][J];
            P.POLE[0][J] = EMPTY;
        }
        Show.Pause();
        Show.Draw();
    }
}

// Removes every run, one at a time; falling stones may make new runs, so the
// search starts afresh after each. Ends: each removal takes three stones off.
template <class TShow>
void ResolveRuns(TPosition& P, TShow& Show)
{
    TRun R;
    while (FindRun(P, R))
        RemoveRun(P, R, Show);
}

// A whole turn's play without the hand-over: the push, then every run.
template <class TShow>
void PushAndResolve(TPosition& P, int32_t Slot, int32_t Kind, TShow& Show)
{
    Push(P, Slot, Kind, Show);
    ResolveRuns(P, Show);
}

// The other player is on the move.
inline void PassTurn(TPosition& P)
{
    P.PRVY = !P.PRVY;
}

// A turn without showing it: push, runs, hand-over.
inline void PlayTurn(TPosition& P, int32_t Slot, int32_t Kind)
{
    TNoShow Nothing;
    PushAndResolve(P, Slot, Kind, Nothing);
    PassTurn(P);
}
