// Start-up of the game against an empty window with one label: from the
// start of main to the first paint, each run a fresh process on the
// platform that QT_QPA_PLATFORM names.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace {

void Start(benchmark::State& State, const char* What)
{
    std::vector<double> Ms;
    for (auto _ : State) {
        QProcess Probe;
        Probe.start(STARTUP_PROBE, {What});
        Probe.waitForFinished(30000);
        const double Us = QString::fromLatin1(Probe.readAllStandardOutput()).trimmed().toDouble();
        if (Us <= 0) {
            State.SkipWithError("the probe did not report its first paint");
            return;
        }
        Ms.push_back(Us / 1000);
        State.SetIterationTime(Us / 1e6);
    }
    std::sort(Ms.begin(), Ms.end());
    State.counters["median_ms"] = Ms[Ms.size() / 2];
}

void BM_StartGame(benchmark::State& State) { Start(State, "game"); }
void BM_StartEmptyWindow(benchmark::State& State) { Start(State, "empty"); }
BENCHMARK(BM_StartGame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEmptyWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
