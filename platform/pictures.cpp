/*
 * Turns a PNG or BMP file into a 32-bit QImage, or refuses it with a reason worded for the user.
 * ReadPicture checks the file, reads its bytes and hands them to DecodePng or DecodeBmp; these
 * report a refusal by a null image and a text in Error, which Fail turns into an exception. Both
 * decoders test the size with SizeFits before they allocate the pixels. DecodePng leaves libpng to
 * ReadPng and has pictures that may be transparent finished by Settle.
 */
#include "platform/pictures.h"

#include "platform/surface.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& FileName, const QString& Why)
{
    // The two-argument arg() fills both places in one pass, so a file name that itself contains %2
    // is not mistaken for the place of Why.
    throw EPictureError(QCoreApplication::translate("Pictures", "Obrázok „%1“ sa nedá prečítať: %2").arg(FileName, Why).toStdString());
}

QString TooLarge(int64_t W, int64_t H)
{
    return QCoreApplication::translate("Pictures", "obrázok je príliš veľký (%1 x %2 pixelov)").arg(W).arg(H);
}

bool SizeFits(int64_t W, int64_t H)
{
    // The product is formed when both sides are known to be at most 8192, so it cannot overflow.
    // 8192 x 1024 is exactly at the pixel limit and passes; 4096 x 4096 has allowed sides but
    // twice the pixels, and fails.
    return W <= MAX_PICTURE_SIDE && H <= MAX_PICTURE_SIDE && W * H <= MAX_PICTURE_PIXELS;
}

// A picture with see-through pixels is kept premultiplied for blending; an
// opaque one in the canvas format, so that drawing it is a copy. Image is in
// ARGB32 (straight alpha) and is converted where it lies.
QImage Settle(QImage Image)
{
    bool Opaque = true;
    for (int Row = 0; Row < Image.height(); ++Row) {
        auto* Pixel = reinterpret_cast<QRgb*>(Image.scanLine(Row));
        for (int Col = 0; Col < Image.width(); ++Col) {
            // One pixel with alpha under 255 makes the whole picture count as see-through.
            // Premultiplying leaves opaque pixels as they are, so both outcomes share this pass;
            // red 200 at alpha 51 becomes 40.
            Opaque = Opaque && qAlpha(Pixel[Col]) == 255;
            Pixel[Col] = qPremultiply(Pixel[Col]);
        }
    }
    Image.reinterpretAsFormat(Opaque ? CANVAS_FORMAT : QImage::Format_ARGB32_Premultiplied);
    return Image;
}

// ---------------------------------------------------------------- PNG

struct PngSource {
    const uchar* Data;
    size_t Size;
    size_t At;
};

// libpng's read callback: it must deliver exactly Length bytes or not return. png_error leaves by
// longjmp, so nothing is copied when the data runs out.
void ReadFromMemory(png_structp Png, png_bytep Out, png_size_t Length)
{
    auto* From = static_cast<PngSource*>(png_get_io_ptr(Png));
    if (Length > From->Size - From->At)
        png_error(Png, "the file ends too soon");
    std::memcpy(Out, From->Data + From->At, Length);
    From->At += Length;
}

// What one reading makes and needs, kept by the caller: libpng reports
// errors by longjmp, so nothing that it might skip over owns anything.
struct PngResult {
    char Message[128] = "out of memory";
    bool TooLarge = false;
    bool OverSideLimit = false;
    uint32_t Width = 0, Height = 0;
    std::vector<png_bytep> Rows;
    std::vector<uchar> Indexes;
};

// Fills Out and returns true, or returns false with the reason in R; Out may then hold a half-read
// picture that must not be used. Png and Info are set before setjmp and not changed after it, so
// they are still valid when an error jumps back.
bool ReadPng(const QByteArray& Data, QImage& Out, PngResult& R)
{
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &R, nullptr, nullptr);
    if (!Png)
        return false;
    png_infop Info = png_create_info_struct(Png);
    PngSource From{reinterpret_cast<const uchar*>(Data.constData()), size_t(Data.size()), 0};
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
        return false;
    }
    png_set_error_fn(
        Png, &R,
        [](png_structp P, png_const_charp Message) {
            // The text is copied before the jump, as it may lie in a buffer of a function that is
            // being left; snprintf cuts it to 127 characters.
            auto* Result = static_cast<PngResult*>(png_get_error_ptr(P));
            std::snprintf(Result->Message, sizeof Result->Message, "%s", Message);
            png_longjmp(P, 1);
        },
        // A side over the limit is a warning, then an error about the header.
        [](png_structp P, png_const_charp Message) {
            if (std::strstr(Message, "exceeds user limit"))
                static_cast<PngResult*>(png_get_error_ptr(P))->OverSideLimit = true;
        });
    png_set_read_fn(Png, &From, ReadFromMemory);
    // libpng's own limits: sides, and no chunk longer than the whole file.
    // Only the chunks that make the picture are read at all; the rest are
    // skipped unread.
    png_set_user_limits(Png, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE);
    // Zero would mean no limit to libpng, hence at least 1.
    png_set_chunk_malloc_max(Png, std::max<png_alloc_size_t>(Data.size(), 1));
    png_set_keep_unknown_chunks(Png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // A palette index past the palette is an error, not a black pixel.
    png_set_benign_errors(Png, 0);
    // Each chunk's CRC already guards the compressed data; zlib's second
    // checksum over what it inflates costs a sixth of the decoding.
    png_set_option(Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(Png, Info);

    R.Width = png_get_image_width(Png, Info);
    R.Height = png_get_image_height(Png, Info);
    if (!SizeFits(R.Width, R.Height)) {
        R.TooLarge = true;
        png_error(Png, "too large");
    }
    const int Type = png_get_color_type(Png, Info);
    // Palette pictures (such as the background) without transparency are
    // expanded here through a table, one row at a time: a quarter of the
    // data for libpng to hand over.
    const bool Palette = Type == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(Png, Info) == 8
                         && png_get_interlace_type(Png, Info) == PNG_INTERLACE_NONE
                         && !png_get_valid(Png, Info, PNG_INFO_tRNS);
    // Other palette pictures take the general branch: indexes under 8 bits are packed several to a
    // byte, interlaced rows come in several passes, and tRNS gives colours an alpha.
    if (Palette) {
        png_colorp Entries = nullptr;
        int Count = 0;
        png_get_PLTE(Png, Info, &Entries, &Count);
        // A full 256 entries, so that no index byte can read past the table. With 16 colours,
        // index 200 gives 0 here, and png_read_end then refuses the file.
        QRgb Table[256];
        for (int K = 0; K < 256; ++K)
            Table[K] = K < Count ? qRgb(Entries[K].red, Entries[K].green, Entries[K].blue) : 0;
        Out = AllocateSurface(int32_t(R.Width), int32_t(R.Height));
        R.Indexes.resize(R.Width);
        const uchar* From = R.Indexes.data();
        const size_t Width = R.Width;
        for (uint32_t Row = 0; Row < R.Height; ++Row) {
            png_read_row(Png, R.Indexes.data(), nullptr);
            auto* To = reinterpret_cast<QRgb*>(Out.scanLine(int(Row)));
            for (size_t Col = 0; Col < Width; ++Col)
                To[Col] = Table[From[Col]];
        }
    } else {
        png_set_expand(Png);
        png_set_scale_16(Png);
        png_set_gray_to_rgb(Png);
        // Memory order of a 32-bit pixel 0xAARRGGBB.
        if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // RGB becomes B, G, R, A in memory: the bytes 30 20 10 ff (hex) read as 0xff102030.
            png_set_bgr(Png);
            png_set_add_alpha(Png, 0xff, PNG_FILLER_AFTER);
        } else {
            png_set_add_alpha(Png, 0xff, PNG_FILLER_BEFORE);
            png_set_swap_alpha(Png);
        }
        png_set_interlace_handling(Png);
        png_read_update_info(Png, Info);
        // libpng writes whole rows through bare pointers, so a row longer than the scan line would
        // run over it. A picture 100 wide must give 400 bytes.
        if (png_get_rowbytes(Png, Info) != size_t(R.Width) * 4)
            png_error(Png, "unexpected pixel layout");
        Out = AllocateSurface(int32_t(R.Width), int32_t(R.Height));
        // Straight alpha, as Settle expects; by this format DecodePng also knows that Settle is
        // still due.
        Out.reinterpretAsFormat(QImage::Format_ARGB32);
        R.Rows.resize(R.Height);
        for (uint32_t Row = 0; Row < R.Height; ++Row)
            R.Rows[Row] = Out.scanLine(int(Row));
        png_read_image(Png, R.Rows.data());
    }
    // Reads to the end, where libpng checks the palette indexes it saw.
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    return true;
}

// ---------------------------------------------------------------- BMP

uint32_t Le32(const uchar* P) { return P[0] | P[1] << 8 | P[2] << 16 | uint32_t(P[3]) << 24; }
uint16_t Le16(const uchar* P) { return uint16_t(P[0] | P[1] << 8); }

constexpr int64_t FILE_HEADER = 14;

} // namespace

QImage DecodePng(const QByteArray& Data, QString& Error)
{
    if (!Data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8))) {
        Error = QCoreApplication::translate("Pictures", "súbor nie je obrázok PNG");
        return {};
    }
    QImage Out;
    PngResult R;
    if (!ReadPng(Data, Out, R)) {
        // A file of 9000 x 10 fails in libpng's header check, before its size is stored, so the
        // limit is named instead; 8000 x 2000 passes that check and fails SizeFits, so its size
        // can be given.
        if (R.TooLarge)
            Error = TooLarge(R.Width, R.Height);
        else if (R.OverSideLimit)
            Error = QCoreApplication::translate("Pictures", "obrázok je príliš veľký (strana nad %1 pixelov)").arg(MAX_PICTURE_SIDE);
        else
            Error = QCoreApplication::translate("Pictures", "údaje PNG sa nedajú dekódovať (%1)").arg(QString::fromLatin1(R.Message));
        return {};
    }
    if (Out.format() == CANVAS_FORMAT)
        return Out;
    return Settle(std::move(Out));
}

QImage DecodeBmp(const QByteArray& Data, QString& Error)
{
    const auto* H = reinterpret_cast<const uchar*>(Data.constData());
    const int64_t Size = Data.size();
    auto Refuse = [&Error](const QString& Why) {
        Error = Why;
        return QImage();
    };
    if (Size < 2 || H[0] != 'B' || H[1] != 'M')
        return Refuse(QCoreApplication::translate("Pictures", "súbor nie je obrázok BMP"));
    if (Size < FILE_HEADER + 4)
        return Refuse(QCoreApplication::translate("Pictures", "súbor je kratší, než uvádza jeho hlavička"));
    const int64_t InfoSize = Le32(H + 14);
    if (InfoSize != 40 && InfoSize != 108 && InfoSize != 124)
        return Refuse(QCoreApplication::translate("Pictures", "hlavička BMP má nezvyčajnú veľkosť (%1 bajtov)").arg(InfoSize));
    // From here on the file has at least 54 bytes, which covers the fixed header fields read
    // below, up to byte 49.
    if (Size < FILE_HEADER + InfoSize)
        return Refuse(QCoreApplication::translate("Pictures", "súbor je kratší, než uvádza jeho hlavička"));

    // Both are signed: a negative height marks rows stored top-down. They are widened to 64 bits
    // before the sign is turned, so even -2147483648 can be negated.
    const int64_t Width = int32_t(Le32(H + 18)), Height = int32_t(Le32(H + 22));
    const int64_t Rows = Height < 0 ? -Height : Height;
    const int Bits = Le16(H + 28);
    const uint32_t Compression = Le32(H + 30);
    if (Le16(H + 26) != 1)
        return Refuse(QCoreApplication::translate("Pictures", "hlavička BMP je poškodená (počet rovín nie je 1)"));
    if (Width <= 0 || Rows == 0)
        return Refuse(QCoreApplication::translate("Pictures", "obrázok nemá žiadne pixely (%1 x %2)").arg(Width).arg(Height));
    if (!SizeFits(Width, Rows))
        return Refuse(TooLarge(Width, Rows));
    if (Compression == 1 || Compression == 2)
        return Refuse(QCoreApplication::translate("Pictures", "BMP s kódovaním RLE nie sú podporované; uložte obrázok nekomprimovaný"));
    if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 24 && Bits != 32)
        return Refuse(QCoreApplication::translate("Pictures", "%1-bitové BMP nie sú podporované").arg(Bits));

    // Colour masks, when given, must be the plain layout: the same bytes as
    // an uncompressed 32-bit file.
    int64_t Masks = 0;
    if (Compression == 3) {
        if (Bits != 32)
            return Refuse(QCoreApplication::translate("Pictures", "farebné masky BMP sú podporované len pri 32-bitových obrázkoch"));
        // After a 40-byte header the masks follow as 12 extra bytes that push the pixels on; the
        // longer headers hold them inside, at the same offset 54.
        Masks = InfoSize == 40 ? 12 : 0;
        if (Size < FILE_HEADER + 40 + 12)
            return Refuse(QCoreApplication::translate("Pictures", "súbor je kratší, než uvádza jeho hlavička"));
        const uchar* M = H + FILE_HEADER + 40;
        if (Le32(M) != 0xff0000u || Le32(M + 4) != 0xff00u || Le32(M + 8) != 0xffu)
            return Refuse(QCoreApplication::translate("Pictures", "BMP má nezvyčajné farebné masky"));
    } else if (Compression != 0) {
        return Refuse(QCoreApplication::translate("Pictures", "kompresia BMP %1 nie je podporovaná").arg(Compression));
    }

    int64_t Colours = 0;
    // 24 and 32 bits leave Colours at 0, so a palette in such a file is not read. For the others 0
    // in the file stands for the full palette: 4 bits give 16 colours. The upper limit keeps
    // Table's 256 entries enough.
    if (Bits <= 8) {
        Colours = Le32(H + 46);
        if (Colours == 0)
            Colours = int64_t(1) << Bits;
        if (Colours > (int64_t(1) << Bits))
            return Refuse(QCoreApplication::translate("Pictures", "paleta BMP je väčšia, než dovoľuje %1 bitov (%2 farieb)").arg(Bits).arg(Colours));
    }
    const int64_t PaletteAt = FILE_HEADER + InfoSize + Masks;
    const int64_t PixelsAt = Le32(H + 10);
    if (PaletteAt + 4 * Colours > Size)
        return Refuse(QCoreApplication::translate("Pictures", "súbor je kratší, než uvádza jeho hlavička"));
    if (PixelsAt < PaletteAt + 4 * Colours)
        return Refuse(QCoreApplication::translate("Pictures", "obrazové údaje BMP začínajú v hlavičke alebo v palete"));
    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes for 15 used.
    const int64_t Stride = (Width * Bits + 31) / 32 * 4;
    if (PixelsAt + Stride * Rows > Size)
        return Refuse(QCoreApplication::translate("Pictures", "súbor je kratší, než uvádza jeho hlavička"));

    QRgb Table[256] = {};
    for (int64_t K = 0; K < Colours; ++K) {
        const uchar* E = H + PaletteAt + 4 * K;
        Table[K] = qRgb(E[2], E[1], E[0]);
    }
    QImage Out = AllocateSurface(int32_t(Width), int32_t(Rows));
    for (int64_t Row = 0; Row < Rows; ++Row) {
        // Rows are stored bottom-up unless the height is negative.
        const uchar* From = H + PixelsAt + Stride * (Height > 0 ? Rows - 1 - Row : Row);
        auto* To = reinterpret_cast<QRgb*>(Out.scanLine(int(Row)));
        if (Bits >= 24) {
            // The fourth byte of a 32-bit pixel is stepped over and qRgb sets full alpha, so a BMP
            // comes out opaque.
            const int Step = Bits / 8;
            for (int64_t Col = 0; Col < Width; ++Col, From += Step)
                To[Col] = qRgb(From[2], From[1], From[0]);
            continue;
        }
        // The leftmost pixel sits in the highest bits. At 4 bits Col 0 has Shift 4 and Col 1 Shift
        // 0, so the byte 2f (hex) gives indexes 2 and 15.
        const int PerByte = 8 / Bits, Mask = (1 << Bits) - 1;
        for (int64_t Col = 0; Col < Width; ++Col) {
            const int Shift = 8 - Bits * int(Col % PerByte + 1);
            const int Index = From[Col / PerByte] >> Shift & Mask;
            // A palette may be shorter than the bits allow, so the index has to be tested; the
            // pixels decoded so far are dropped.
            if (Index >= Colours)
                return Refuse(QCoreApplication::translate("Pictures", "pixel používa farbu %1 z palety s %2 farbami").arg(Index).arg(Colours));
            To[Col] = Table[Index];
        }
    }
    return Out;
}

// Format alone picks the decoder: "bmp" means BMP and anything else PNG, whatever the file's name
// or content.
QImage ReadPicture(const QString& FileName, const char* Format)
{
    const QFileInfo Info(FileName);
    if (!Info.exists())
        Fail(FileName, QCoreApplication::translate("Pictures", "súbor neexistuje"));
    if (Info.isDir())
        Fail(FileName, QCoreApplication::translate("Pictures", "je to priečinok, nie súbor"));
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        Fail(FileName, QCoreApplication::translate("Pictures", "súbor sa nedá otvoriť (%1)").arg(File.errorString()));
    if (File.size() == 0)
        Fail(FileName, QCoreApplication::translate("Pictures", "súbor je prázdny"));
    if (File.size() > MAX_PICTURE_FILE_BYTES)
        Fail(FileName, QCoreApplication::translate("Pictures", "súbor je príliš veľký (%1 bajtov)").arg(File.size()));
    // The read is bounded as well, since the file may have grown after its size was asked.
    const QByteArray Data = File.read(MAX_PICTURE_FILE_BYTES + 1);
    if (Data.isEmpty())
        Fail(FileName, QCoreApplication::translate("Pictures", "súbor sa nedá prečítať (%1)").arg(File.errorString()));
    QString Error;
    const bool Bmp = qstrcmp(Format, "bmp") == 0;
    QImage Image = Bmp ? DecodeBmp(Data, Error) : DecodePng(Data, Error);
    if (Image.isNull())
        Fail(FileName, Error);
    return Image;
}
