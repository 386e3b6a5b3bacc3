// Reading picture files: PNG through libpng with its own limits, and the
// plain BMP layouts by hand. Whatever a file holds, a picture that is
// accepted is made only of pixels read from the file, and no file costs more
// than a bounded amount of memory and time before it is accepted or refused.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <stdexcept>

// A picture file that cannot be used. what() names the file and the reason.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits on what is read: large enough for any sensible picture of a 640 x
// 480 game at three times its size, small enough that no header can make
// the program allocate without bound.
constexpr int32_t MAX_PICTURE_SIDE = 8192;
constexpr int64_t MAX_PICTURE_PIXELS = 8192 * 1024;
constexpr int64_t MAX_PICTURE_FILE_BYTES = 40 * 1024 * 1024;

// The decoded picture: in CANVAS_FORMAT when every pixel is opaque, else in
// premultiplied ARGB32. Null when the data cannot be used, and then Error
// says why.
QImage DecodePng(const QByteArray& Data, QString& Error);
// Uncompressed BMPs with a 40-, 108- or 124-byte header, in 24 or 32 bits
// (plain, or with the standard colour masks) or with a palette of 1, 4 or 8
// bits.
QImage DecodeBmp(const QByteArray& Data, QString& Error);

// Reads FileName as a picture of Format ("png" or "bmp") and nothing else.
// Throws EPictureError naming the file and what is wrong with it.
QImage ReadPicture(const QString& FileName, const char* Format);
