// Pacing: how far the step timer's ticks and the pauses stray from 400 ms.
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void Report(benchmark::State& State, std::vector<double> Deviations)
{
    for (double& D : Deviations)
        D = std::abs(D);
    std::sort(Deviations.begin(), Deviations.end());
    State.counters["median_dev_ms"] = Deviations[Deviations.size() / 2];
    State.counters["worst_dev_ms"] = Deviations.back();
}

// 20 intervals of Timer1, the first measured from enabling it. No click is
// made, so each tick passes through the real handler and does nothing.
void BM_TimerTicks(benchmark::State& State)
{
    MakeGame();
    for (auto _ : State) {
        std::vector<double> Deviations;
        QElapsedTimer Clock;
        QEventLoop Loop;
        double Last = 0;
        Form1->Timer1->SetOnTimer([&](QObject* Sender) {
            const double Now = Clock.nsecsElapsed() / 1e6;
            Deviations.push_back(Now - Last - 400);
            Last = Now;
            Form1->Timer1Timer(Sender);
            if (Deviations.size() == 20) {
                Form1->Timer1->SetEnabled(false);
                Loop.quit();
            }
        });
        Clock.start();
        Form1->Timer1->SetEnabled(true);
        Loop.exec();
        Report(State, Deviations);
    }
}
BENCHMARK(BM_TimerTicks)->Iterations(1)->Unit(benchmark::kMillisecond);

// 20 pauses, each a synchronous repaint and a 400 ms sleep.
void BM_Pauses(benchmark::State& State)
{
    MakeGame();
    for (auto _ : State) {
        std::vector<double> Deviations;
        for (int K = 0; K < 20; ++K) {
            QElapsedTimer Clock;
            Clock.start();
            HRA1->WAIT(400);
            Deviations.push_back(Clock.nsecsElapsed() / 1e6 - 400);
        }
        Report(State, Deviations);
    }
}
BENCHMARK(BM_Pauses)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
