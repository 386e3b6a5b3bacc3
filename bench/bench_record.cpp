// The game's record: appending a turn's line as a turn ends, and reading a
// whole 3000-turn record (every turn played through the rules), as a start
// that goes on with a game does.
//
//     bench_record [Google Benchmark flags]
//     bench_record --write-record PATH TURNS   writes an unfinished game of
//                                              TURNS turns to PATH
#include "game/record.h"
#include "platform/keptfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

namespace {

// An unfinished game of Turns turns, its stones drawn as the program draws
// them (so that the program can go on with it): random pushes, none of them
// a win.
TRecord Unfinished(int32_t Turns)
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

void BM_ReadRecord(benchmark::State& State)
{
    const std::string Text = RecordText(Unfinished(int32_t(State.range(0))));
    for (auto _ : State) {
        TRecord R;
        std::string Error;
        if (!ReadRecord(Text, R, Error)) {
            State.SkipWithError(Error.c_str());
            return;
        }
        benchmark::DoNotOptimize(Replay(R).Position);
    }
    State.counters["bytes"] = double(Text.size());
}
BENCHMARK(BM_ReadRecord)->Arg(3000)->Unit(benchmark::kMillisecond);

// A turn's line added to the record on disk, as each turn ends.
void BM_AppendTurnLine(benchmark::State& State)
{
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("current.kamene");
    const QByteArray Line = QByteArray::fromStdString(TurnLine({1, 3, 7, 20}));
    QString Why;
    int32_t Lines = 0;
    for (auto _ : State) {
        // A record stays within what a kept file may hold.
        if (++Lines == 4000) {
            State.PauseTiming();
            QFile::remove(Path);
            Lines = 0;
            State.ResumeTiming();
        }
        if (!AppendKept(Path, Line, Why)) {
            State.SkipWithError(Why.toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_AppendTurnLine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--write-record") == 0) {
        std::FILE* F = std::fopen(argv[2], "w");
        if (!F)
            return 1;
        std::fputs(RecordText(Unfinished(std::atoi(argv[3]))).c_str(), F);
        return std::fclose(F) == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
