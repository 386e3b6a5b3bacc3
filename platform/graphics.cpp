#include "platform/graphics.h"

#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Large enough for any sensible picture of a 640 x 480 game, small enough
// that a forged header cannot make us allocate without bound.
constexpr int64_t MAX_SIDE = 16384;
constexpr int64_t MAX_PIXELS = 4096 * 4096;
constexpr int64_t MAX_FILE_BYTES = 256 * 1024 * 1024;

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

// Opaque pictures join the canvas format, on a surface of our own, so that
// drawing them is a copy; others are kept for blending.
QImage ToCanvasFormat(QImage Loaded)
{
    if (!IsOpaque(Loaded))
        return Loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Loaded.format() == CANVAS_FORMAT && Loaded.bytesPerLine() == Loaded.width() * 4
        && reinterpret_cast<uintptr_t>(Loaded.constBits()) % 4096 == 0)
        return Loaded;
    const QImage Converted = Loaded.convertToFormat(CANVAS_FORMAT);
    QImage Surface = NewSurface(Converted.width(), Converted.height());
    CopyPixels(Surface, {0, 0}, Converted, Converted.rect());
    return Surface;
}

struct PngMemory {
    const uchar* Data;
    size_t Size;
    size_t At;
};

void ReadPngMemory(png_structp Png, png_bytep Out, png_size_t Length)
{
    auto* From = static_cast<PngMemory*>(png_get_io_ptr(Png));
    if (Length > From->Size - From->At)
        png_error(Png, "the file ends too soon");
    std::memcpy(Out, From->Data + From->At, Length);
    From->At += Length;
}

// Reads an 8-bit palette PNG without transparency or interlacing into one
// index per pixel (malloc'ed into *Indexes) and its palette. Returns 1 on
// success, 0 when the picture is of another kind, -1 on a decoding error
// (message in Error). libpng reports errors by longjmp, so only plain data
// lives here.
int ReadPaletteIndexes(const uchar* Data, size_t Size, uchar** Indexes, png_color* Palette, int* Colours,
                       uint32_t* Width, uint32_t* Height, char* Error, size_t ErrorSize)
{
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!Png)
        return -1;
    png_infop Info = png_create_info_struct(Png);
    uchar* volatile Rows = nullptr;
    PngMemory From{Data, Size, 0};
    std::snprintf(Error, ErrorSize, "out of memory");
    if (!Info || setjmp(png_jmpbuf(Png))) {
        std::free(Rows);
        png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
        return -1;
    }
    // Errors keep libpng's message (the buffer holds at least 64 bytes).
    png_set_error_fn(
        Png, Error,
        [](png_structp P, png_const_charp Message) {
            std::snprintf(static_cast<char*>(png_get_error_ptr(P)), 64, "%s", Message);
            png_longjmp(P, 1);
        },
        [](png_structp, png_const_charp) {});
    png_set_read_fn(Png, &From, ReadPngMemory);
    png_read_info(Png, Info);
    png_colorp Entries = nullptr;
    int Count = 0;
    const bool Plain = png_get_color_type(Png, Info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(Png, Info) == 8
                       && png_get_interlace_type(Png, Info) == PNG_INTERLACE_NONE
                       && !png_get_valid(Png, Info, PNG_INFO_tRNS) && png_get_PLTE(Png, Info, &Entries, &Count)
                       && png_get_image_width(Png, Info) <= MAX_SIDE && png_get_image_height(Png, Info) <= MAX_SIDE;
    if (!Plain) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        return 0;
    }
    *Width = png_get_image_width(Png, Info);
    *Height = png_get_image_height(Png, Info);
    *Colours = Count;
    std::memcpy(Palette, Entries, sizeof(png_color) * size_t(Count));
    Rows = static_cast<uchar*>(std::malloc(size_t(*Width) * *Height));
    if (!Rows)
        png_error(Png, "out of memory");
    for (uint32_t Row = 0; Row < *Height; ++Row)
        png_read_row(Png, Rows + size_t(Row) * *Width, nullptr);
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    *Indexes = Rows;
    return 1;
}

// Palette pictures (such as the background) are expanded here: a quarter of
// the data to inflate and a table look-up per pixel, where libpng's general
// path converts every pixel through several stages.
QImage DecodePalettePng(const QByteArray& Data, bool& Applies, QString& Error)
{
    uchar* Indexes = nullptr;
    png_color Palette[256];
    int Colours = 0;
    uint32_t Width = 0, Height = 0;
    char Message[128] = "";
    const int Result = ReadPaletteIndexes(reinterpret_cast<const uchar*>(Data.constData()), size_t(Data.size()),
                                          &Indexes, Palette, &Colours, &Width, &Height, Message, sizeof Message);
    Applies = Result != 0;
    if (Result <= 0) {
        Error = QString::fromLatin1(Message);
        return {};
    }
    std::unique_ptr<uchar, decltype(&std::free)> Owned(Indexes, std::free);
    QRgb Table[256];
    for (int K = 0; K < 256; ++K)
        Table[K] = K < Colours ? qRgb(Palette[K].red, Palette[K].green, Palette[K].blue) : qRgb(0, 0, 0);
    QImage Surface = NewSurface(int32_t(Width), int32_t(Height));
    for (uint32_t Row = 0; Row < Height; ++Row) {
        const uchar* From = Indexes + size_t(Row) * Width;
        auto* To = reinterpret_cast<QRgb*>(Surface.scanLine(int(Row)));
        for (uint32_t Col = 0; Col < Width; ++Col)
            To[Col] = Table[From[Col]];
    }
    return Surface;
}

// libpng's own reader, straight into a canvas surface: Qt's image readers
// first look through every image plugin installed, which costs start-up time.
QImage DecodePng(const QByteArray& Data, QString& Error)
{
    bool Applies = false;
    QImage Palette = DecodePalettePng(Data, Applies, Error);
    if (Applies)
        return Palette;
    png_image Png{};
    Png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Png, Data.constData(), size_t(Data.size()))) {
        Error = QString::fromLatin1(Png.message);
        return {};
    }
    if (Png.width > MAX_SIDE || Png.height > MAX_SIDE) {
        png_image_free(&Png);
        Error = QStringLiteral("too large");
        return {};
    }
    // Memory order of a 32-bit pixel 0xAARRGGBB, as the canvas holds it.
    Png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage Surface = NewSurface(int32_t(Png.width), int32_t(Png.height));
    if (!png_image_finish_read(&Png, nullptr, Surface.bits(), png_int_32(Surface.bytesPerLine()), nullptr)) {
        Error = QString::fromLatin1(Png.message);
        png_image_free(&Png);
        return {};
    }
    // The bytes carry straight alpha; an opaque picture is read back as the
    // canvas format without a copy.
    Surface.reinterpretAsFormat(QImage::Format_ARGB32);
    if (IsOpaque(Surface))
        Surface.reinterpretAsFormat(CANVAS_FORMAT);
    return Surface;
}

// Uncompressed 24- and 32-bit bitmaps, the layout every drawing program
// writes; null for anything else.
QImage DecodeBmp(const QByteArray& Data)
{
    const auto* H = reinterpret_cast<const uchar*>(Data.constData());
    if (Data.size() < 54 || Le32(H + 14) < 40 || Le16(H + 26) != 1 || Le32(H + 30) != 0)
        return {};
    const int64_t Width = int32_t(Le32(H + 18)), Height = int32_t(Le32(H + 22)), Bits = Le16(H + 28);
    const int64_t Rows = std::abs(Height), Offset = Le32(H + 10);
    if ((Bits != 24 && Bits != 32) || Width <= 0 || Width > MAX_SIDE || Rows == 0 || Rows > MAX_SIDE)
        return {};
    const int64_t Stride = (Width * Bits + 31) / 32 * 4;
    if (Offset + Stride * Rows > Data.size())
        return {};
    QImage Surface = NewSurface(int32_t(Width), int32_t(Rows));
    const int Step = int(Bits / 8);
    for (int64_t Row = 0; Row < Rows; ++Row) {
        // Rows are stored bottom-up unless the height is negative.
        const uchar* From = H + Offset + Stride * (Height > 0 ? Rows - 1 - Row : Row);
        auto* To = reinterpret_cast<QRgb*>(Surface.scanLine(int(Row)));
        for (int64_t Col = 0; Col < Width; ++Col, From += Step)
            To[Col] = qRgb(From[2], From[1], From[0]);
    }
    return Surface;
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
    if (File.size() > MAX_FILE_BYTES)
        Fail(FileName, QStringLiteral("the file is too large (%1 bytes)").arg(File.size()));

    const bool Bmp = qstrcmp(Format, "bmp") == 0;
    const QByteArray Signature = Bmp ? QByteArray("BM") : QByteArray("\x89PNG\r\n\x1a\n", 8);
    if (File.peek(Signature.size()) != Signature)
        Fail(FileName, QStringLiteral("the file is not a %1 picture").arg(Bmp ? "BMP" : "PNG"));
    const QSize Size = DeclaredSize(File, Bmp);
    if (Size.isValid() && (Size.width() > MAX_SIDE || Size.height() > MAX_SIDE
        || int64_t(Size.width()) * Size.height() > MAX_PIXELS))
        Fail(FileName, QStringLiteral("the picture is too large (%1 x %2 pixels)")
                           .arg(Size.width()).arg(Size.height()));
    if (Bmp)
        CheckBmpLength(FileName, File);

    const QByteArray Data = File.readAll();
    QString Error;
    QImage Loaded = Bmp ? DecodeBmp(Data) : DecodePng(Data, Error);
    if (Loaded.isNull() && Bmp) {
        // Less common BMP layouts (palettes, run-length coding, bit fields).
        QBuffer Buffer(const_cast<QByteArray*>(&Data));
        Buffer.open(QIODevice::ReadOnly);
        QImageReader Reader(&Buffer, "bmp");
        Reader.setAutoDetectImageFormat(false);
        Reader.setDecideFormatFromContent(false);
        if (!Reader.read(&Loaded))
            Error = Reader.errorString();
    }
    if (Loaded.isNull())
        Fail(FileName, QStringLiteral("the %1 data cannot be decoded (%2)").arg(Bmp ? "BMP" : "PNG", Error));
    image_ = ToCanvasFormat(std::move(Loaded));
    width_ = image_.width();
    height_ = image_.height();
}

void TBitmap::LoadFromFile(const QString& FileName)
{
    Load(FileName, "bmp");
}
