// The game's record: appending a turn's line as a turn ends, reading a
// whole 3000-turn record (every turn played through the rules), as a start
// that goes on with a game does, and what the list of kept games reads of
// one record of 16 MiB and of 5,000 small ones (their summaries, a piece of
// a file at a time): time, and the memory it adds at its peak; and the
// replay window opened on a record of 16 MiB: until its first position
// shows, the memory it holds while it reviews, and what it still holds once
// closed.
//
//     bench_record [Google Benchmark flags]
//     bench_record --write-record PATH TURNS   writes an unfinished game of
//                                              TURNS turns to PATH
#include "bench_records.h"

#include "bench_process.h"
#include "bench_support.h"
#include "game/record.h"
#include "platform/keptfile.h"
#include "window/recorder.h"
#include "window/replaywindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {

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
        // A record begun afresh now and then, as a game is.
        if (Lines++ % 4000 == 0) {
            State.PauseTiming();
            if (!WriteKept(Path, QByteArray::fromStdString(HeaderText(Unfinished(0))), Why))
                State.SkipWithError(Why.toUtf8().constData());
            State.ResumeTiming();
        }
        if (!AppendKept(Path, Line, Why)) {
            State.SkipWithError(Why.toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_AppendTurnLine)->Unit(benchmark::kMicrosecond);

// What the list of kept games reads: Files records of Turns turns each.
void BM_ListKeptGames(benchmark::State& State)
{
    const int64_t Files = State.range(0);
    const int32_t Turns = int32_t(State.range(1));
    QTemporaryDir Folder;
    const QByteArray Text = QByteArray::fromStdString(RecordText(Unfinished(Turns)));
    QString Why;
    QStringList Paths;
    for (int64_t K = 0; K < Files; ++K) {
        Paths << Folder.filePath(QStringLiteral("%1.kamene").arg(K));
        if (!WriteKept(Paths.back(), Text, Why, TRecorder::MOST_BYTES)) {
            State.SkipWithError(Why.toUtf8().constData());
            return;
        }
    }
    // The peak from here on: what making the records took is not counted.
    if (std::FILE* Refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", Refs);
        std::fclose(Refs);
    }
    const long Before = ResidentKib("VmRSS:");
    long Peak = 0;
    for (auto _ : State) {
        size_t Listed = 0;
        for (const QString& Path : Paths) {
            TRecorder::TUnread Unread;
            if (TRecorder::SummaryOfFile(Path, Unread))
                ++Listed;
        }
        if (Listed != size_t(Files)) {
            State.SkipWithError("a record was not summed up");
            return;
        }
        Peak = std::max(Peak, ResidentKib());
    }
    State.counters["MiB_read"] = double(Text.size()) * double(Files) / (1024 * 1024);
    State.counters["peak_added_KiB"] = double(Peak - Before);
}
BENCHMARK(BM_ListKeptGames)->Args({1, 1240000})->Args({5000, 30})->Unit(benchmark::kMillisecond)->Iterations(3);

// The replay window on a game of Turns turns: opened (the record already
// read, as the list of kept games hands it over), a second of its review,
// then closed.
void BM_OpenReplayWindow(benchmark::State& State)
{
    MakeGame();
    const TRecord Game = Unfinished(int32_t(State.range(0)));
    const size_t Bytes = RecordText(Game).size();
    malloc_trim(0);
    const long Before = ResidentKib("VmRSS:");
    long Open = 0, Held = 0;
    for (auto _ : State) {
        auto* Window = new TReplayWindow(Form1, *HRA1, [](const TRecord&, size_t) {});
        QElapsedTimer Clock;
        Clock.start();
        Window->Open(Game);
        Window->show();
        QApplication::processEvents();
        State.SetIterationTime(double(Clock.nsecsElapsed()) / 1e9);
        Idle(1000);
        Open = ResidentKib("VmRSS:") - Before;
        Window->close();
        QApplication::processEvents();
        malloc_trim(0);
        Held = ResidentKib("VmRSS:") - Before;
        delete Window;
    }
    State.counters["MiB"] = double(Bytes) / (1024 * 1024);
    State.counters["open_MiB"] = double(Open) / 1024;
    State.counters["closed_MiB"] = double(Held) / 1024;
}
BENCHMARK(BM_OpenReplayWindow)->Arg(3000)->Arg(1240000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
