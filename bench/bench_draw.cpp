// Drawing and repainting against their floors: a board drawing against one
// copy of the canvas's bytes, a full window repaint against the repaint of
// an empty window, and filling a fresh board.
#include "bench_process.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// The canvas's bytes, at the screen's density (QT_SCALE_FACTOR=2: four times
// those at 1x).
size_t CanvasBytes()
{
    MakeGame();
    return size_t(Form1->Image1->Surface().sizeInBytes());
}

// The floor: one memcpy of the canvas's bytes between two buffers placed as
// the canvas and the background really are.
void BM_CopyCanvasOnce(benchmark::State& State)
{
    const size_t Bytes = CanvasBytes();
    const QImage From = NewSurface(int32_t(Bytes / 4), 1, Qt::black);
    QImage To = NewSurface(int32_t(Bytes / 4), 1);
    for (auto _ : State) {
        std::memcpy(To.bits(), From.constBits(), Bytes);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes));
}
BENCHMARK(BM_CopyCanvasOnce);

// The floor of a step in a 3840 x 2160 window: one memcpy of a whole
// buffer of that size, between two buffers placed as the canvas's are.
void BM_CopyScreenOnce(benchmark::State& State)
{
    const int32_t W = int32_t(State.range(0)), H = int32_t(State.range(1));
    const QImage From = NewSurface(W, H, Qt::black);
    QImage To = NewSurface(W, H);
    const size_t Bytes = size_t(From.sizeInBytes());
    for (auto _ : State) {
        std::memcpy(To.bits(), From.constBits(), Bytes);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes));
}
BENCHMARK(BM_CopyScreenOnce)->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// What the canvas's allocation avoids: a destination 16 bytes past its
// source modulo 4096.
void BM_CopyCanvasOnceDestination16BytesPastSource(benchmark::State& State)
{
    constexpr size_t CANVAS_BYTES = 640 * 480 * 4;
    const QImage From = NewSurface(640, 480, Qt::black);
    std::vector<uchar> Block(CANVAS_BYTES + 8192);
    uchar* To = Block.data() + (4096 - reinterpret_cast<uintptr_t>(Block.data()) % 4096) + 16;
    for (auto _ : State) {
        for (int Row = 0; Row < 480; ++Row)
            std::memcpy(To + Row * 2560, From.constBits() + Row * 2560, 2560);
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * CANVAS_BYTES);
}
BENCHMARK(BM_CopyCanvasOnceDestination16BytesPastSource);

// Two boards that differ in every cell: drawing one after the other draws
// the whole board, each cell's background and tile.
struct TBoards {
    TPosition Board[2];
    int K = 0;
    TBoards()
    {
        Board[0] = Board[1] = HRA1->Position();
        for (auto& Row : Board[1].POLE)
            for (int32_t& Cell : Row)
                Cell = (Cell + 1) % KINDS;
    }
    // The next board, in the game's cells, as a push leaves it.
    void Next() { std::memcpy(HraBoard(), Board[K ^= 1].POLE, sizeof Board[0].POLE); }
    static void* HraBoard() { return const_cast<int32_t*>(&HRA1->Position().POLE[0][0]); }
};

void BM_DrawBoard(benchmark::State& State)
{
    const size_t Bytes = CanvasBytes();
    TBoards Boards;
    for (auto _ : State) {
        Boards.Next();
        HRA1->VYKRESLIPOLE();
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes));
}
BENCHMARK(BM_DrawBoard);

void BM_RepaintGameWindow(benchmark::State& State)
{
    MakeGame();
    // The board picture covers the window: marking it dirty dirties it all,
    // as a board drawing does.
    for (auto _ : State) {
        Form1->Image1->update();
        Form1->Repaint();
    }
}
BENCHMARK(BM_RepaintGameWindow)->Unit(benchmark::kMicrosecond);

// The window's pixels painted (and so handed to the window system) while
// it lives: the union of every paint's region, in window pixels.
class TPaintedPixels : public QObject {
public:
    TPaintedPixels()
    {
        for (QWidget* W : Form1->findChildren<QWidget*>())
            W->installEventFilter(this);
        Form1->installEventFilter(this);
    }
    // What was painted since the last call.
    int64_t Take()
    {
        int64_t N = 0;
        for (const QRect& R : painted_)
            N += int64_t(R.width()) * R.height();
        painted_ = QRegion();
        return N;
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            auto* W = static_cast<QWidget*>(Watched);
            painted_ += static_cast<QPaintEvent*>(Event)->region().translated(W->mapTo(Form1, QPoint(0, 0)));
        }
        return false;
    }

private:
    QRegion painted_;
};

// One step of a push as the player sees it, in a window of the size asked
// for: two rows of the board exchanged and drawn, and what changed painted
// and put out.
void BM_DrawStepAt(benchmark::State& State)
{
    MakeGame();
    const QSize Size(int(State.range(0)), int(State.range(1)));
    Form1->resize(Size);
    // The pictures at the density the size needs, read and drawn anew.
    for (int K = 0; K < 20; ++K)
        QCoreApplication::processEvents();
    // Each step another board: two rows exchanged, as a push changes a row.
    TPosition Boards[2] = {HRA1->Position(), HRA1->Position()};
    std::swap(Boards[1].POLE[1], Boards[1].POLE[3]);
    int K = 0;
    TPaintedPixels Painted;
    int64_t Pixels = 0;
    for (auto _ : State) {
        // Sets the board and draws it (VYKRESLIPOLE).
        HRA1->Restore(Boards[K ^= 1], HRA1->StoneKind(), false);
        Painted.Take();
        Form1->Repaint();
        Pixels = Painted.Take();
    }
    State.counters["picture_scale"] = PictureScale();
    State.counters["painted_pixels"] = double(Pixels);
    State.counters["window_pixels"] = double(Size.width()) * Size.height();
    Form1->resize(640, 480);
    for (int K = 0; K < 20; ++K)
        QCoreApplication::processEvents();
}
BENCHMARK(BM_DrawStepAt)->Args({640, 480})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Ten times from 640 x 480 to 3840 x 2160 and back: resident memory at
// 3840 x 2160 after the first and after the tenth, which large buffers
// freed and made again must not make grow.
void BM_ResizeCycles(benchmark::State& State)
{
    MakeGame();
    const auto SizeTo = [](int W, int H) {
        Form1->resize(W, H);
        for (int K = 0; K < 20; ++K)
            QCoreApplication::processEvents();
        Form1->Repaint();
    };
    for (auto _ : State) {
        for (int Cycle = 1; Cycle <= 10; ++Cycle) {
            SizeTo(3840, 2160);
            if (Cycle == 1)
                State.counters["rss_first_mib"] = ResidentKib("VmRSS:") / 1024.0;
            if (Cycle == 10)
                State.counters["rss_tenth_mib"] = ResidentKib("VmRSS:") / 1024.0;
            SizeTo(640, 480);
        }
    }
    State.counters["peak_mib"] = ResidentKib() / 1024.0;
}
BENCHMARK(BM_ResizeCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RepaintEmptyWindow(benchmark::State& State)
{
    TForm Empty;
    Empty.resize(640, 480);
    QLabel Label(QStringLiteral("0"), &Empty);
    Empty.show();
    WaitForExposed(&Empty);
    // Repaint paints what is marked: all of it, as for the game's window.
    for (auto _ : State) {
        Empty.update();
        Empty.Repaint();
    }
}
BENCHMARK(BM_RepaintEmptyWindow)->Unit(benchmark::kMicrosecond);

// Median and worst of 1,000 fills, rejections and reseeding included.
void BM_FillBoard(benchmark::State& State)
{
    MakeGame();
    for (auto _ : State) {
        std::vector<double> Ms;
        for (int K = 0; K < 1000; ++K) {
            const auto Start = std::chrono::steady_clock::now();
            HRA1->VYTVORPOLE();
            Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        }
        std::sort(Ms.begin(), Ms.end());
        State.counters["median_ms"] = Ms[Ms.size() / 2];
        State.counters["worst_ms"] = Ms.back();
    }
}
BENCHMARK(BM_FillBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

// For instruction counts under callgrind (scripts/bench.sh collects only
// inside these two).
__attribute__((noinline)) void CountDrawBoard(int Times, TBoards& Boards)
{
    for (int K = 0; K < Times; ++K) {
        Boards.Next();
        HRA1->VYKRESLIPOLE();
    }
}

__attribute__((noinline)) void CountCopyCanvasOnce(int Times, size_t Bytes, uchar* To, const uchar* From)
{
    for (int K = 0; K < Times; ++K) {
        std::memcpy(To, From, Bytes);
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--count") == 0) {
        const size_t Bytes = CanvasBytes();
        const int Times = std::atoi(argv[2]);
        const QImage From = NewSurface(int32_t(Bytes / 4), 1, Qt::black);
        QImage To = NewSurface(int32_t(Bytes / 4), 1);
        TBoards Boards;
        CountDrawBoard(Times, Boards);
        CountCopyCanvasOnce(Times, Bytes, To.bits(), From.constBits());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
