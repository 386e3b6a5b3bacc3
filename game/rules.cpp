/*
 * Compares positions, finds lines of equal stones, closes gaps and counts points, keeping no state
 * outside the TPosition passed in. ResolveRuns takes one run at a time from FindRun, and RemoveRun
 * credits it through Award before emptying its cells. Award pays whoever PRVY names, so it has to
 * come before PassTurn.
 */
#include "game/rules.h"

#include <cstdlib>
#include <cstring>

bool TPosition::operator==(const TPosition& Other) const
{
    // Compared field by field, as the bytes that pad the struct after PRVY have no set value.
    return BODY1 == Other.BODY1 && BODY2 == Other.BODY2 && PRVY == Other.PRVY
           && std::memcmp(POLE, Other.POLE, sizeof POLE) == 0;
}

bool HoldsThree(const TPosition& P)
{
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 1; J < SIZE - 1; ++J)
            if (P.POLE[I][J - 1] == P.POLE[I][J] && P.POLE[I][J + 1] == P.POLE[I][J])
                return true;
    for (int32_t J = 0; J < SIZE; ++J)
        for (int32_t I = 1; I < SIZE - 1; ++I)
            if (P.POLE[I - 1][J] == P.POLE[I][J] && P.POLE[I + 1][J] == P.POLE[I][J])
                return true;
    return false;
}

bool MakesThree(const TPosition& P, int32_t I, int32_t J)
{
    const int32_t V = P.POLE[I][J];
    // Equal stones side by side through (I, J), along the row and the column.
    int32_t Row = 1, Column = 1;
    for (int32_t K = J - 1; K >= 0 && P.POLE[I][K] == V; --K)
        ++Row;
    for (int32_t K = J + 1; K < SIZE && P.POLE[I][K] == V; ++K)
        ++Row;
    for (int32_t K = I - 1; K >= 0 && P.POLE[K][J] == V; --K)
        ++Column;
    for (int32_t K = I + 1; K < SIZE && P.POLE[K][J] == V; ++K)
        ++Column;
    return Row >= 3 || Column >= 3;
}

void CloseLowestGap(TPosition& P, int32_t J)
{
    int32_t I = 4;
    while (I >= 0 && P.POLE[I][J] != EMPTY)
        --I;
    int32_t MEDZ = 0;
    while (I >= 0 && P.POLE[I][J] == EMPTY) {
        --I;
        ++MEDZ;
    }
    for (int32_t II = I; II >= 0; --II)
        if (P.POLE[II][J] != EMPTY) {
            P.POLE[II + MEDZ][J] = P.POLE[II][J];
            P.POLE[II][J] = EMPTY;
        }
}

namespace {

// The run of three or more in one line of five cells (At(0) ... At(4)), if
// any: its first and last cell. Every such run holds the middle cell.
template <class TCell>
bool RunInLine(TCell At, int32_t& From, int32_t& To)
{
    const int32_t V = At(2);
    // Without this, three empty cells would count as a run.
    if (V == EMPTY)
        return false;
    if (At(1) == V && At(0) == V)
        From = 0;
    else if (At(1) == V && At(3) == V)
        From = 1;
    else if (At(3) == V && At(4) == V)
        From = 2;
    else
        return false;
    To = From + 2;
    // Cells 4 4 4 4 2 start with To at 2 and end with 3, a run of four.
    while (To + 1 < SIZE && At(To + 1) == V)
        ++To;
    return true;
}

} // namespace

bool FindRun(const TPosition& P, TRun& Run)
{
    int32_t From, To;
    for (int32_t I = 0; I < SIZE; ++I)
        if (RunInLine([&](int32_t J) { return P.POLE[I][J]; }, From, To)) {
            Run = {I, I, From, To, To - From + 1};
            return true;
        }
    for (int32_t J = 0; J < SIZE; ++J)
        if (RunInLine([&](int32_t I) { return P.POLE[I][J]; }, From, To)) {
            Run = {From, To, J, J, To - From + 1};
            return true;
        }
    return false;
}

int32_t RunPoints(int32_t N, int32_t TYP)
{
    int32_t VALUE;
    if (TYP < 4)
        VALUE = (TYP + 1) * 10;
    else if (TYP == 4)
        VALUE = 70;
    else if (TYP == 5)
        VALUE = 100;
    else
        VALUE = 150;
    // Four stones of kind 2 give 30 * 2 = 60.
    return VALUE * (N - 2);
}

void Award(TPosition& P, int32_t N, int32_t TYP)
{
    (P.PRVY ? P.BODY1 : P.BODY2) += RunPoints(N, TYP);
}

bool WinningLead(const TPosition& P)
{
    // The sign is dropped, so this doesn't tell who leads.
    return std::abs(P.BODY1 - P.BODY2) >= WINNING_LEAD;
}
