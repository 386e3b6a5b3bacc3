// How the levels fare against each other: whole games through the rules,
// seats alternating, on every core. Prints one JSON object per pairing.
//
//     ladder GAMES [PAIRING ...]
//
// GAMES for each pairing (a tenth of them for the expert against itself,
// whose games take longest); only the pairings named, if any are.
#include "game/computer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Far beyond any game seen, so that the long ones are counted, not cut.
constexpr int32_t MAX_TURNS = 100000;
constexpr int32_t LONG_GAME = 3000;

struct TPairing {
    const char* Name;
    TLevel First, Second;
    // The share of GAMES played.
    int32_t Divisor = 1;
};

void Play(const TPairing& Pairing, int32_t Games, uint64_t SeedBase)
{
    std::atomic<int32_t> Next{0};
    std::vector<TPlayedGame> Records(static_cast<size_t>(Games));
    // Not vector<bool>: each worker writes its own games' entries.
    std::vector<char> FirstWon(static_cast<size_t>(Games));
    std::vector<std::thread> Workers;
    for (unsigned K = 0; K < std::max(1u, std::thread::hardware_concurrency()); ++K)
        Workers.emplace_back([&] {
            for (int32_t Game; (Game = Next++) < Games;) {
                // Seats alternate: the first-named level starts every other game.
                const bool Starts = Game % 2 == 0;
                const TPlayedGame R = PlayOut(Starts ? Pairing.First : Pairing.Second,
                                              Starts ? Pairing.Second : Pairing.First, SeedBase + uint64_t(Game), MAX_TURNS);
                Records[size_t(Game)] = R;
                FirstWon[size_t(Game)] = R.Winner == (Starts ? 1 : 2);
            }
        });
    for (std::thread& W : Workers)
        W.join();

    int32_t Wins = 0, MaxTurns = 0, Long = 0, Unfinished = 0;
    double Turns = 0;
    for (size_t G = 0; G < Records.size(); ++G) {
        Wins += FirstWon[G];
        Turns += Records[G].Turns;
        MaxTurns = std::max(MaxTurns, Records[G].Turns);
        Long += Records[G].Turns > LONG_GAME;
        Unfinished += Records[G].Winner == 0;
    }
    // Wilson's 95 % interval for the first-named level's share of wins.
    const double N = Games, P = Wins / N, Z = 1.96;
    const double Centre = (P + Z * Z / (2 * N)) / (1 + Z * Z / N);
    const double Half = Z * std::sqrt(P * (1 - P) / N + Z * Z / (4 * N * N)) / (1 + Z * Z / N);
    std::printf("{\"pairing\": \"%s\", \"games\": %d, \"wins\": %d, \"rate\": %.2f, \"low\": %.2f, \"high\": %.2f, "
                "\"turns_mean\": %.1f, \"turns_max\": %d, \"over_%d\": %d, \"unfinished\": %d}\n",
                Pairing.Name, Games, Wins, 100 * P, 100 * (Centre - Half), 100 * (Centre + Half), Turns / N, MaxTurns,
                LONG_GAME, Long, Unfinished);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int32_t Games = argc > 1 ? std::atoi(argv[1]) : 2000;
    const TPairing Pairings[] = {
        {"hard vs normal", TLevel::Hard, TLevel::Normal},
        {"normal vs easy", TLevel::Normal, TLevel::Easy},
        {"hard vs easy", TLevel::Hard, TLevel::Easy},
        {"hard vs hard", TLevel::Hard, TLevel::Hard},
        {"expert vs hard", TLevel::Expert, TLevel::Hard},
        {"expert vs expert", TLevel::Expert, TLevel::Expert, 10},
    };
    uint64_t SeedBase = 1;
    for (const TPairing& Pairing : Pairings) {
        bool Named = argc <= 2;
        for (int K = 2; K < argc; ++K)
            Named = Named || std::strcmp(argv[K], Pairing.Name) == 0;
        // Each pairing its own games, whichever are played.
        if (Named)
            Play(Pairing, std::max(1, Games / Pairing.Divisor), SeedBase);
        SeedBase += uint64_t(Games);
    }
    return 0;
}
