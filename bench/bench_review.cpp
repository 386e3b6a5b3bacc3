// The review of a kept game: every turn of a 200-turn and of a 1000-turn
// record on one worker thread and on four, how soon the turn on view has its
// result, and the memory a review adds.
#include "bench_process.h"
#include "bench_records.h"

#include "game/review.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

void BM_Review(benchmark::State& State)
{
    const TRecord R = Unfinished(int32_t(State.range(0)));
    const long Before = ResidentKib();
    for (auto _ : State)
        benchmark::DoNotOptimize(TReview::All(R, unsigned(State.range(1))));
    State.counters["added_mib"] = double(ResidentKib() - Before) / 1024;
}
BENCHMARK(BM_Review)->Args({200, 1})->Args({200, 4})->Args({1000, 1})->Args({1000, 4})->Iterations(1)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// From the review's start to the result of the turn asked for, a turn in
// the middle of a 200-turn game: median and worst of 30 turns.
void BM_FirstResult(benchmark::State& State)
{
    const TRecord R = Unfinished(200);
    for (auto _ : State) {
        std::vector<double> Ms;
        for (size_t Turn = 0; Turn < 200; Turn += 7) {
            std::mutex Lock;
            std::condition_variable Seen;
            bool Found = false;
            const auto Start = std::chrono::steady_clock::now();
            TReview Review(R, 4, [&](const TTurnReview& T) {
                if (T.Turn != Turn)
                    return;
                const std::lock_guard<std::mutex> Hold(Lock);
                Found = true;
                Seen.notify_all();
            });
            Review.Prefer(Turn);
            std::unique_lock<std::mutex> Hold(Lock);
            Seen.wait(Hold, [&] { return Found; });
            Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        }
        std::sort(Ms.begin(), Ms.end());
        State.counters["median_ms"] = Ms[Ms.size() / 2];
        State.counters["worst_ms"] = Ms.back();
    }
}
BENCHMARK(BM_FirstResult)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
