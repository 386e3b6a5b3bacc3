#include "game/rules.h"

#include <cstdlib>
#include <cstring>

bool TPosition::operator==(const TPosition& Other) const
{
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

bool FindRun(const TPosition& P, TRun& Run)
{
    // The first triple found is a run's leftmost (topmost), so a run only
    // extends right (down).
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 1; J < SIZE - 1; ++J) {
            const int32_t V = P.POLE[I][J];
            if (V != EMPTY && P.POLE[I][J - 1] == V && P.POLE[I][J + 1] == V) {
                int32_t N = 3;
                for (int32_t K = J + 2; K < SIZE && P.POLE[I][K] == V; ++K)
                    ++N;
                Run = {I, I, J - 1, J + N - 2, N};
                return true;
            }
        }
    for (int32_t J = 0; J < SIZE; ++J)
        for (int32_t I = 1; I < SIZE - 1; ++I) {
            const int32_t V = P.POLE[I][J];
            if (V != EMPTY && P.POLE[I - 1][J] == V && P.POLE[I + 1][J] == V) {
                int32_t N = 3;
                for (int32_t K = I + 2; K < SIZE && P.POLE[K][J] == V; ++K)
                    ++N;
                Run = {I - 1, I + N - 2, J, J, N};
                return true;
            }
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
    return VALUE * (N - 2);
}

void Award(TPosition& P, int32_t N, int32_t TYP)
{
    (P.PRVY ? P.BODY1 : P.BODY2) += RunPoints(N, TYP);
}

bool WinningLead(const TPosition& P)
{
    return std::abs(P.BODY1 - P.BODY2) >= WINNING_LEAD;
}
