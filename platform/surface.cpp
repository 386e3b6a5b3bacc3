#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <thread>

namespace {

int SurfacePoison = -1;
// Set as the program starts, on its main thread.
const std::thread::id MainThread = std::this_thread::get_id();

} // namespace

void SetSurfacePoisonForTest(int Byte)
{
    SurfacePoison = Byte;
}

QImage AllocateSurface(int32_t W, int32_t H)
{
    constexpr size_t PAGE = 4096, LARGE = 256 * 1024;
    W = std::max(W, 0);
    H = std::max(H, 0);
    if (W == 0 || H == 0)
        return QImage(W, H, CANVAS_FORMAT);
    const size_t Bytes = (size_t(W) * size_t(H) * 4 + PAGE - 1) / PAGE * PAGE;
    void* Pixels = nullptr;
    QImageCleanupFunction Release = std::free;
    void* Info = nullptr;
    if (Bytes < LARGE) {
        Pixels = std::aligned_alloc(PAGE, Bytes);
        if (!Pixels)
            throw std::bad_alloc();
        Info = Pixels;
    } else {
        // A large surface is about to be written all over: on the main
        // thread its pages are made in one go, not one page fault at a time.
        // That holds the address space's lock, which every mapping made by
        // another thread waits for; so a helper thread, which must not stall
        // the main one, lets its writes make the pages.
        const int Populate = std::this_thread::get_id() == MainThread ? MAP_POPULATE : 0;
        Pixels = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | Populate, -1, 0);
        if (Pixels == MAP_FAILED)
            throw std::bad_alloc();
        Info = new std::pair<void*, size_t>(Pixels, Bytes);
        Release = [](void* Mapping) {
            auto* Mapped = static_cast<std::pair<void*, size_t>*>(Mapping);
            munmap(Mapped->first, Mapped->second);
            delete Mapped;
        };
    }
    if (SurfacePoison >= 0)
        std::memset(Pixels, SurfacePoison, Bytes);
    return QImage(static_cast<uchar*>(Pixels), W, H, qsizetype(W) * 4, CANVAS_FORMAT, Release, Info);
}

QImage NewSurface(int32_t W, int32_t H, QColor Fill)
{
    QImage Surface = AllocateSurface(W, H);
    Surface.fill(Fill);
    return Surface;
}

void CopyPixels(QImage& To, QPoint At, const QImage& From, const QRect& Part)
{
    const qsizetype ToPitch = To.bytesPerLine(), FromPitch = From.bytesPerLine();
    const size_t Bytes = size_t(Part.width()) * 4;
    uchar* Dst = To.bits() + At.y() * ToPitch + At.x() * 4;
    const uchar* Src = From.constBits() + Part.top() * FromPitch + Part.left() * 4;
    if (qsizetype(Bytes) == ToPitch && ToPitch == FromPitch) {
        std::memcpy(Dst, Src, Bytes * size_t(Part.height()));
        return;
    }
    for (int Row = 0; Row < Part.height(); ++Row, Dst += ToPitch, Src += FromPitch)
        std::memcpy(Dst, Src, Bytes);
}
