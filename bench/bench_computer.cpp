// The computer player's speed, on one core: a push with all its runs, as the
// search simulates it, and the hard and expert levels' decisions on
// positions from real games.
//
//     bench_computer [Google Benchmark flags]
#include "game/computer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct TSituation {
    TPosition Position;
    int32_t Kind;
};

// Positions as games between two levels meet them, each with the stone in
// hand of the first-named level's turns: from the tenth turn on (the fresh
// boards of the first turns are the easy case), to the end.
std::vector<TSituation> FromGames(TLevel One, TLevel Two, size_t Count)
{
    std::vector<TSituation> All;
    for (uint64_t Game = 0; All.size() < Count; ++Game) {
        TChoiceRandom Stones(Game), First(Game + 1000), Second(Game + 2000);
        TPosition P;
        FillFresh(P, Stones);
        for (int32_t Turn = 0; !WinningLead(P) && Turn < 3000 && All.size() < Count; ++Turn) {
            const int32_t Kind = int32_t(Stones.Below(KINDS));
            const bool FirstMoves = (Turn % 2 == 0) == (Game % 2 == 0);
            if (Turn >= 10 && FirstMoves)
                All.push_back({P, Kind});
            PlayTurn(P, ChooseSlot(P, Kind, FirstMoves ? One : Two, FirstMoves ? First : Second), Kind);
        }
    }
    return All;
}

const std::vector<TSituation>& FromRealGames()
{
    static const std::vector<TSituation> Situations = [] {
        // Both sides' turns, as this set has always been.
        std::vector<TSituation> All;
        for (uint64_t Game = 0; All.size() < 1200; ++Game) {
            TChoiceRandom Stones(Game), Hard(Game + 1000), Normal(Game + 2000);
            TPosition P;
            FillFresh(P, Stones);
            for (int32_t Turn = 0; !WinningLead(P) && Turn < 3000; ++Turn) {
                const int32_t Kind = int32_t(Stones.Below(KINDS));
                const bool HardMoves = (Turn % 2 == 0) == (Game % 2 == 0);
                if (Turn >= 10)
                    All.push_back({P, Kind});
                PlayTurn(P, ChooseSlot(P, Kind, HardMoves ? TLevel::Hard : TLevel::Normal, HardMoves ? Hard : Normal),
                         Kind);
            }
        }
        return All;
    }();
    return Situations;
}

// A level's decisions on Situations: median, 99th percentile and worst.
void TimeDecisions(benchmark::State& State, const std::vector<TSituation>& Situations, TLevel Level)
{
    for (auto _ : State) {
        std::vector<double> Ms;
        TChoiceRandom Random(1);
        for (const TSituation& S : Situations) {
            const auto Start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ChooseSlot(S.Position, S.Kind, Level, Random));
            Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        }
        std::sort(Ms.begin(), Ms.end());
        State.counters["positions"] = double(Ms.size());
        State.counters["median_ms"] = Ms[Ms.size() / 2];
        State.counters["p99_ms"] = Ms[Ms.size() * 99 / 100];
        State.counters["worst_ms"] = Ms.back();
    }
}

// One push with the resolution of all its runs, from mid-game positions,
// every slot in turn.
void BM_PushAndResolve(benchmark::State& State)
{
    const std::vector<TSituation>& Situations = FromRealGames();
    size_t At = 0;
    int32_t Slot = 0;
    for (auto _ : State) {
        TPosition P = Situations[At].Position;
        TNoShow Nothing;
        PushAndResolve(P, Slot, Situations[At].Kind, Nothing);
        benchmark::DoNotOptimize(P);
        if (++Slot == SLOTS) {
            Slot = 0;
            At = (At + 1) % Situations.size();
        }
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_PushAndResolve);

// The hard level's choice on each of the positions: median, 99th percentile
// and worst.
void BM_HardDecision(benchmark::State& State)
{
    TimeDecisions(State, FromRealGames(), TLevel::Hard);
}
BENCHMARK(BM_HardDecision)->Iterations(1)->Unit(benchmark::kMillisecond);

// The expert's choice on 1000 of its turns in games against the hard level.
void BM_ExpertDecision(benchmark::State& State)
{
    static const std::vector<TSituation> Situations = FromGames(TLevel::Expert, TLevel::Hard, 1000);
    TimeDecisions(State, Situations, TLevel::Expert);
}
BENCHMARK(BM_ExpertDecision)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
