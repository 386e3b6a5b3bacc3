// A network game on loopback, two sides in one program: from a push sent
// by one side to the other side holding it, checked through the rules (the
// other side's first step follows at its next tick, as this side's own
// does), and what the network adds to the program's memory: the module
// loaded, a game joined, two hundred pushes played (one each 100 ms, as
// the link takes no more than 30 messages a second).
#include "bench_process.h"

#include "window/netplay.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <string>
#include <vector>

namespace {

template <typename TDone> bool RunUntil(TDone Done, int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (!Done() && Clock.elapsed() < Ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return Done();
}

void BM_PushToOtherSide(benchmark::State& State)
{
    const double Before = double(ResidentKib("VmRSS:"));
    bool HostReady = false, GuestReady = false, Ended = false;
    std::vector<TNetSession::TEvent> Arrived;
    QElapsedTimer Clock;
    Clock.start();
    int64_t ArrivedAt = 0;
    // Each side keeps the position its pushes and the other's make.
    TPosition HostSees = EmptyPosition(), GuestSees = EmptyPosition();
    TNetPlay* Host = nullptr;
    TNetPlay* Guest = nullptr;
    const auto Handlers = [&](bool& Ready, TPosition& Sees, TNetPlay*& Self) {
        TNetPlay::THandlers H;
        H.Ready = [&Ready] { Ready = true; };
        H.Pushed = [&, SelfPtr = &Self, SeesPtr = &Sees](const TNetSession::TEvent& Push) {
            PlayTurn(*SeesPtr, Push.Slot, 0);
            (*SelfPtr)->Agrees(Push, *SeesPtr);
            ArrivedAt = Clock.nsecsElapsed();
            Arrived.push_back(Push);
        };
        H.Ended = [&Ended](const std::string&) { Ended = true; };
        return H;
    };
    std::string Why;
    std::unique_ptr<TNetPlay> HostPlay = TNetPlay::Host(0, "human", Handlers(HostReady, HostSees, Host), Why);
    if (!HostPlay) {
        State.SkipWithError(Why.c_str());
        return;
    }
    Host = HostPlay.get();
    std::unique_ptr<TNetPlay> GuestPlay
        = TNetPlay::Join("127.0.0.1", Host->Port(), Host->Code(), "human", Handlers(GuestReady, GuestSees, Guest), Why);
    Guest = GuestPlay.get();
    if (!GuestPlay || !RunUntil([&] { return HostReady && GuestReady; }, 5000)) {
        State.SkipWithError("the two sides did not join");
        return;
    }
    const double Joined = double(ResidentKib("VmRSS:"));
    std::vector<double> Ms;
    int32_t Slot = 0;
    for (auto _ : State) {
        // A push every 100 ms, a person's pace at most: the link takes no
        // more than 30 messages a second.
        State.PauseTiming();
        RunUntil([] { return false; }, 100);
        State.ResumeTiming();
        const bool HostMoves = Host->Session()->OnMove();
        TNetPlay* Mover = HostMoves ? Host : Guest;
        TPosition& Sees = HostMoves ? HostSees : GuestSees;
        Slot = (Slot + 7) % SLOTS;
        PlayTurn(Sees, Slot, 0);
        const size_t Count = Arrived.size();
        const int64_t Sent = Clock.nsecsElapsed();
        Mover->Push(Slot, Sees);
        if (!RunUntil([&] { return Arrived.size() > Count || Ended; }, 2000) || Ended) {
            State.SkipWithError("a push did not arrive");
            return;
        }
        Ms.push_back(double(ArrivedAt - Sent) / 1e6);
    }
    std::sort(Ms.begin(), Ms.end());
    State.counters["median_ms"] = Ms[Ms.size() / 2];
    State.counters["p99_ms"] = Ms[std::min(Ms.size() - 1, Ms.size() * 99 / 100)];
    State.counters["worst_ms"] = Ms.back();
    State.counters["rss_joined_kib"] = Joined - Before;
    State.counters["rss_played_kib"] = double(ResidentKib("VmRSS:")) - Before;
    Host->Leave();
    Guest->Leave();
    RunUntil([] { return false; }, 100);
}
BENCHMARK(BM_PushToOtherSide)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
