// Records for the benchmarks: games as long as asked for.
#pragma once

#include "game/computer.h"
#include "game/record.h"

#include <random>
#include <sstream>

// An unfinished game of Turns turns, its stones drawn as the program draws
// them (so that the program can go on with it): random pushes, none of them
// a win.
inline TRecord Unfinished(int32_t Turns)
{
    TChoiceRandom Board(2026), Choices(7);
    TRecord R;
    R.Date = "2026-12-21T17:05:00Z";
    R.Players[0] = R.Players[1] = "human";
    FillFresh(R.Opening, Board);
    std::mt19937 Stones(12345);
    const auto Draw = [&] { return std::uniform_int_distribution<int32_t>(0, KINDS - 1)(Stones); };
    R.FirstStone = Draw();
    std::ostringstream State;
    State << Stones;
    R.Generator = State.str();
    TPosition P = R.Opening;
    int32_t Kind = R.FirstStone;
    for (int32_t T = 0; T < Turns; ++T) {
        TPosition Q;
        int32_t Slot = 0;
        for (int Try = 0; Try < 100; ++Try) {
            Slot = int32_t(Choices.Below(SLOTS));
            Q = P;
            TNoShow Nothing;
            PushAndResolve(Q, Slot, Kind, Nothing);
            if (!WinningLead(Q))
                break;
        }
        R.Turns.push_back({P.PRVY ? 1 : 2, Kind, Slot, Q.MoverScore() - P.MoverScore()});
        PassTurn(Q);
        P = Q;
        Kind = Draw();
    }
    return R;
}

