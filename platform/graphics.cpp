/*
 * Draws and loads pictures in logical pixels, each backed by a square of device pixels. One
 * program-wide scale sets the density of new surfaces and of loaded pictures, so that drawing one
 * on the other can be a plain pixel copy; QPainter steps in where format or density differ.
 * Drawing takes the density from the surface's own device pixel ratio, not from the program-wide
 * scale, so a surface made before a change of scale is still addressed correctly.
 */
#include "platform/graphics.h"

#include "platform/pictures.h"
#include "platform/readahead.h"
#include "platform/surface.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

int32_t Scale = 0; // 0: not yet known

// An image's scale, as a whole number.
int32_t ScaleOf(const QImage& Image)
{
    return std::max(1, int32_t(Image.devicePixelRatio() + 0.5));
}

} // namespace

int32_t ScaleForRatio(double Ratio)
{
    // The 0.01 forgives rounding noise: 2.005 stays 2, while 1.25 becomes 2 and 3.5 is held to 3.
    return std::clamp(int32_t(std::ceil(Ratio - 0.01)), 1, 3);
}

int32_t PictureScale()
{
    if (Scale == 0) {
        const QScreen* Screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
        Scale = Screen ? ScaleForRatio(Screen->devicePixelRatio()) : 1;
    }
    return Scale;
}

void SetPictureScale(int32_t NewScale)
{
    // The lower bound also keeps out 0, which would make PictureScale() ask the screen again.
    Scale = std::clamp(NewScale, 1, 3);
}

QImage NewScaledSurface(int32_t W, int32_t H)
{
    const int32_t S = PictureScale();
    std::optional<QImage> Ahead = TakeSurfaceAhead(QSize(W * S, H * S));
    QImage Surface = Ahead ? std::move(*Ahead) : NewSurface(W * S, H * S);
    Surface.setDevicePixelRatio(S);
    return Surface;
}

QRect Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    // QRect counts its bottom-right corner as inside, hence the -1: Rect(0, 0, 10, 5) is 10 wide
    // and 5 high.
    return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
}

QRect TCanvas::Bounds() const
{
    const int32_t S = ScaleOf(*surface_);
    return QRect(0, 0, surface_->width() / S, surface_->height() / S);
}

void TCanvas::Draw(int32_t X, int32_t Y, const TRasterImage& G)
{
    Draw(X, Y, G, QRect(0, 0, G.Width(), G.Height()));
}

void TCanvas::Draw(int32_t X, int32_t Y, const TRasterImage& G, const QRect& Part)
{
    const QImage& Src = G.Image();
    const int32_t S = ScaleOf(*surface_);
    // Cut to G first, then to the surface: a 10 wide picture at X = -4 leaves columns 0 to 5, read
    // from its columns 4 to 9.
    const QRect Target = Part.intersected(QRect(0, 0, G.Width(), G.Height())).translated(X, Y) & Bounds();
    if (Target.isEmpty())
        return;
    if (Src.format() == surface_->format() && Src.depth() == 32 && ScaleOf(Src) == S) {
        // Same pixel layout and density: a copy is all that drawing opaque
        // pixels takes.
        const QRect From = Target.translated(-X, -Y);
        // The logical size may be rounded up: 3 pixels at density 2 count as 2 logical, or 4
        // device pixels, so the source is cut to what exists.
        CopyPixels(*surface_, Target.topLeft() * S,
                   Src, QRect(From.topLeft() * S, From.size() * S) & Src.rect());
    } else {
        QPainter P(surface_);
        P.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole picture is drawn under a clip, so smoothing at the edges of Part sees the same
        // neighbours as a full drawing.
        P.setClipRect(Target);
        P.drawImage(QRectF(X, Y, G.Width(), G.Height()), Src);
    }
    if (Changed)
        Changed(Target);
}

void TCanvas::FillRect(const QRect& R)
{
    const int32_t S = ScaleOf(*surface_);
    const QRect Target = QRect(R.topLeft() * S, R.size() * S) & surface_->rect();
    if (Target.isEmpty())
        return;
    if (surface_->format() == CANVAS_FORMAT) {
        // A plain store per pixel; QPainter would start up its whole engine.
        const QRgb Pixel = brush_.Color.rgb();
        for (int Row = Target.top(); Row <= Target.bottom(); ++Row)
            std::fill_n(reinterpret_cast<QRgb*>(surface_->scanLine(Row)) + Target.left(), Target.width(), Pixel);
    } else {
        QPainter P(surface_);
        // R stays logical here, since QPainter applies the surface's device pixel ratio itself.
        P.fillRect(QRectF(R), brush_.Color);
    }
    if (Changed)
        Changed(R & Bounds());
}

// The canvas keeps the address of image_, so new pictures must be assigned into that member.
TRasterImage::TRasterImage() : canvas_(&image_) {}

void TRasterImage::SetSize(int32_t W, int32_t H)
{
    W = std::max(W, 0);
    H = std::max(H, 0);
    if (W == width_ && H == height_)
        return;
    width_ = W;
    height_ = H;
    image_ = NewScaledSurface(W, H);
}

namespace {

// "pozadie.png" at scale 2 is "pozadie@2x.png".
QString AtDensity(const QString& FileName, int32_t Density)
{
    if (Density == 1)
        return FileName;
    const int Dot = FileName.lastIndexOf('.');
    const QString At = QStringLiteral("@%1x").arg(Density);
    return Dot < 0 ? FileName + At : FileName.left(Dot) + At + FileName.mid(Dot);
}

} // namespace

QString PictureVariant(const QString& FileName, int32_t Scale, int32_t& Density)
{
    Density = std::clamp(Scale, 1, 3);
    // Density 1 is not looked for, so a missing file shows up only when it is read.
    while (Density > 1 && !QFileInfo::exists(AtDensity(FileName, Density)))
        --Density;
    return AtDensity(FileName, Density);
}

void TRasterImage::Load(const QString& FileName, const char* Format)
{
    const int32_t S = PictureScale();
    int32_t Density = 1;
    const QString Variant = PictureVariant(FileName, S, Density);
    std::optional<QImage> Ahead = TakeReadAhead(Variant, Format);
    // If reading throws, the old size and pixels are still in place.
    QImage Read = Ahead ? std::move(*Ahead) : ReadPicture(Variant, Format);
    width_ = std::max(1, (Read.width() + Density / 2) / Density);
    height_ = std::max(1, (Read.height() + Density / 2) / Density);
    // The product is computed in 64 bits throughout. A picture too large to enlarge keeps its own
    // density.
    const bool Fits = int64_t(width_) * S * height_ * S <= MAX_PICTURE_PIXELS;
    if (Density != S && Fits) {
        // Enlarged smoothly, once, so that every drawing stays a copy.
        const QImage Scaled = Read.scaled(width_ * S, height_ * S, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (Scaled.format() == CANVAS_FORMAT) {
            Read = AllocateSurface(Scaled.width(), Scaled.height());
            CopyPixels(Read, {0, 0}, Scaled, Scaled.rect());
        } else {
            Read = Scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        Density = S;
    }
    Read.setDevicePixelRatio(Density);
    image_ = std::move(Read);
}

void TBitmap::LoadFromFile(const QString& FileName)
{
    Load(FileName, "bmp");
}
