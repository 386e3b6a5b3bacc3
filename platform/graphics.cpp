#include "platform/graphics.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Large enough for any sensible picture of a 640 x 480 game, small enough
// that a forged header cannot make us allocate without bound.
constexpr int64_t MAX_SIDE = 16384;
constexpr int64_t MAX_PIXELS = 4096 * 4096;

[[noreturn]] void Fail(const QString& FileName, const QString& Why)
{
    throw EPictureError(QStringLiteral("Cannot read picture \"%1\": %2").arg(FileName, Why).toStdString());
}

uint32_t Le32(const uchar* P) { return P[0] | P[1] << 8 | P[2] << 16 | uint32_t(P[3]) << 24; }
uint16_t Le16(const uchar* P) { return uint16_t(P[0] | P[1] << 8); }

// The size that a file's header declares, read by hand: Qt's readers give
// up on sizes they think too large without saying why. Invalid when the
// header is not there.
QSize DeclaredSize(QFile& File, bool Bmp)
{
    const QByteArray Head = File.peek(26);
    const auto* H = reinterpret_cast<const uchar*>(Head.constData());
    if (Bmp) {
        if (Head.size() < 18)
            return {};
        if (Le32(H + 14) == 12)
            return Head.size() < 22 ? QSize() : QSize(Le16(H + 18), std::abs(int16_t(Le16(H + 20))));
        if (Head.size() < 26)
            return {};
        return QSize(int32_t(Le32(H + 18)), int(std::min<int64_t>(std::abs(int64_t(int32_t(Le32(H + 22)))), INT32_MAX)));
    }
    // PNG: the signature, then the IHDR chunk with width and height first.
    if (Head.size() < 24 || Head.mid(12, 4) != "IHDR")
        return {};
    auto Be32 = [](const uchar* P) { return uint32_t(P[0]) << 24 | P[1] << 16 | P[2] << 8 | P[3]; };
    return QSize(int(std::min<uint32_t>(Be32(H + 16), INT32_MAX)), int(std::min<uint32_t>(Be32(H + 20), INT32_MAX)));
}

// Qt's BMP reader turns a cut-off file into a picture with garbage rows, so
// the length that the header promises is checked here first.
void CheckBmpLength(const QString& FileName, QFile& File)
{
    const QByteArray Head = File.peek(34);
    const auto* H = reinterpret_cast<const uchar*>(Head.constData());
    const uint32_t InfoSize = Head.size() >= 18 ? Le32(H + 14) : 0;
    if (Head.size() < (InfoSize == 12 ? 26 : 34) || File.size() < int64_t(14) + InfoSize)
        Fail(FileName, QStringLiteral("the file is shorter than its header says"));
    const int64_t PixelOffset = Le32(H + 10);
    const QSize Size = DeclaredSize(File, true);
    const int64_t Bits = Le16(H + (InfoSize == 12 ? 24 : 28));
    const int64_t Compression = InfoSize == 12 ? 0 : Le32(H + 30);
    // Run-length coded files have no fixed length; the decoder checks those.
    if (!(Compression == 0 || Compression == 3 || Compression == 6) || Bits <= 0 || Bits > 32)
        return;
    const int64_t Stride = (int64_t(Size.width()) * Bits + 31) / 32 * 4;
    if (File.size() < PixelOffset + Stride * Size.height())
        Fail(FileName, QStringLiteral("the file is shorter than its header says"));
}

// True when no pixel lets anything beneath show through (many opaque PNGs
// still carry an alpha channel).
bool IsOpaque(const QImage& Image)
{
    if (!Image.hasAlphaChannel())
        return true;
    const QImage Argb = Image.convertToFormat(QImage::Format_ARGB32);
    for (int Row = 0; Row < Argb.height(); ++Row) {
        const auto* Pixel = reinterpret_cast<const QRgb*>(Argb.constScanLine(Row));
        for (int Col = 0; Col < Argb.width(); ++Col)
            if (qAlpha(Pixel[Col]) != 255)
                return false;
    }
    return true;
}

} // namespace

QImage NewSurface(int32_t W, int32_t H, QColor Fill)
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
    QImage Surface(static_cast<uchar*>(Pixels), W, H, qsizetype(W) * 4, CANVAS_FORMAT, std::free, Pixels);
    Surface.fill(Fill);
    return Surface;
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
        // Same pixel layout: a row copy is all that drawing opaque pixels
        // takes, and whole rows of equal pitch are one block.
        const qsizetype ToPitch = surface_->bytesPerLine(), FromPitch = Src.bytesPerLine();
        const size_t Bytes = size_t(Target.width()) * 4;
        uchar* To = surface_->bits() + Target.top() * ToPitch + Target.left() * 4;
        const uchar* From = Src.constBits() + (Target.top() - Y) * FromPitch + (Target.left() - X) * 4;
        if (qsizetype(Bytes) == ToPitch && ToPitch == FromPitch) {
            std::memcpy(To, From, Bytes * size_t(Target.height()));
        } else {
            for (int Row = 0; Row < Target.height(); ++Row, To += ToPitch, From += FromPitch)
                std::memcpy(To, From, Bytes);
        }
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
    QPainter P(surface_);
    P.fillRect(Target, brush_.Color);
    P.end();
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
    const QFileInfo Info(FileName);
    if (!Info.exists())
        Fail(FileName, QStringLiteral("the file does not exist"));
    if (Info.isDir())
        Fail(FileName, QStringLiteral("it is a folder, not a file"));
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        Fail(FileName, QStringLiteral("the file cannot be opened (%1)").arg(File.errorString()));
    if (File.size() == 0)
        Fail(FileName, QStringLiteral("the file is empty"));

    const QString Kind = QString::fromLatin1(Format).toUpper();
    QImageReader Reader(&File, Format);
    Reader.setAutoDetectImageFormat(false);
    Reader.setDecideFormatFromContent(false);
    if (!Reader.canRead())
        Fail(FileName, QStringLiteral("the file is not a %1 picture").arg(Kind));
    const bool Bmp = qstrcmp(Format, "bmp") == 0;
    const QSize Size = DeclaredSize(File, Bmp);
    if (Size.isValid() && (Size.width() > MAX_SIDE || Size.height() > MAX_SIDE
        || int64_t(Size.width()) * Size.height() > MAX_PIXELS))
        Fail(FileName, QStringLiteral("the picture is too large (%1 x %2 pixels)")
                           .arg(Size.width()).arg(Size.height()));
    if (Bmp)
        CheckBmpLength(FileName, File);

    QImage Loaded;
    if (!Reader.read(&Loaded) || Loaded.isNull())
        Fail(FileName, QStringLiteral("the %1 data cannot be decoded (%2)").arg(Kind, Reader.errorString()));
    // Opaque pictures join the canvas format so that drawing them is a copy.
    if (IsOpaque(Loaded)) {
        const QImage Converted = Loaded.convertToFormat(CANVAS_FORMAT);
        image_ = NewSurface(Converted.width(), Converted.height());
        for (int Row = 0; Row < Converted.height(); ++Row)
            std::memcpy(image_.scanLine(Row), Converted.constScanLine(Row), size_t(Converted.width()) * 4);
    } else {
        image_ = Loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    width_ = image_.width();
    height_ = image_.height();
}

void TBitmap::LoadFromFile(const QString& FileName)
{
    Load(FileName, "bmp");
}
