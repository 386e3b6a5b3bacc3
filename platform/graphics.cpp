#include "platform/graphics.h"

#include "platform/pictures.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
int SurfacePoison = -1;
} // namespace

void SetSurfacePoisonForTest(int Byte)
{
    SurfacePoison = Byte;
}

QImage AllocateSurface(int32_t W, int32_t H)
{
    constexpr size_t PAGE = 4096;
    W = std::max(W, 0);
    H = std::max(H, 0);
    if (W == 0 || H == 0)
        return QImage(W, H, CANVAS_FORMAT);
    const size_t Bytes = (size_t(W) * size_t(H) * 4 + PAGE - 1) / PAGE * PAGE;
    void* Pixels = std::aligned_alloc(PAGE, Bytes);
    if (!Pixels)
        throw std::bad_alloc();
    if (SurfacePoison >= 0)
        std::memset(Pixels, SurfacePoison, Bytes);
    return QImage(static_cast<uchar*>(Pixels), W, H, qsizetype(W) * 4, CANVAS_FORMAT, std::free, Pixels);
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

QRect Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
}

void TCanvas::Draw(int32_t X, int32_t Y, const TRasterImage& G)
{
    const QImage& Src = G.Image();
    const QRect Target = QRect(X, Y, Src.width(), Src.height()) & surface_->rect();
    if (Target.isEmpty())
        return;
    if (Src.format() == surface_->format() && Src.depth() == 32) {
        // Same pixel layout: a copy is all that drawing opaque pixels takes.
        CopyPixels(*surface_, Target.topLeft(), Src, Target.translated(-X, -Y));
    } else {
        QPainter P(surface_);
        P.drawImage(X, Y, Src);
    }
    if (Changed)
        Changed(Target);
}

void TCanvas::FillRect(const QRect& R)
{
    const QRect Target = R & surface_->rect();
    if (Target.isEmpty())
        return;
    if (surface_->format() == CANVAS_FORMAT) {
        // A plain store per pixel; QPainter would start up its whole engine.
        const QRgb Pixel = brush_.Color.rgb();
        for (int Row = Target.top(); Row <= Target.bottom(); ++Row)
            std::fill_n(reinterpret_cast<QRgb*>(surface_->scanLine(Row)) + Target.left(), Target.width(), Pixel);
    } else {
        QPainter P(surface_);
        P.fillRect(Target, brush_.Color);
    }
    if (Changed)
        Changed(Target);
}

TRasterImage::TRasterImage() : canvas_(&image_) {}

void TRasterImage::SetSize(int32_t W, int32_t H)
{
    W = std::max(W, 0);
    H = std::max(H, 0);
    if (W == width_ && H == height_)
        return;
    width_ = W;
    height_ = H;
    image_ = NewSurface(W, H);
}

void TRasterImage::Load(const QString& FileName, const char* Format)
{
    image_ = ReadPicture(FileName, Format);
    width_ = image_.width();
    height_ = image_.height();
}

void TBitmap::LoadFromFile(const QString& FileName)
{
    Load(FileName, "bmp");
}
