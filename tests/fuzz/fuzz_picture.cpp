// libFuzzer entry for one picture reader (FUZZ_PNG or FUZZ_BMP): any input
// is refused with a reason or read into a picture, within bounded memory and
// time, never touching memory it does not own, and every pixel of an
// accepted picture comes from the input.
#include "platform/graphics.h"
#include "platform/pictures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QImage Decode(const QByteArray& Bytes, QString& Error, int Poison)
{
    SetSurfacePoisonForTest(Poison);
#ifdef FUZZ_PNG
    return DecodePng(Bytes, Error);
#else
    return DecodeBmp(Bytes, Error);
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
    QString Error;
    const QImage Picture = Decode(Bytes, Error, 0x00);
    // Exactly one of a picture and a reason.
    if (Picture.isNull() == Error.isEmpty())
        std::abort();
    if (Picture.isNull())
        return 0;
    // Read again over memory filled otherwise: a pixel that the file did not
    // give shows as a difference.
    QString Again;
    if (Decode(Bytes, Again, 0xa5) != Picture)
        std::abort();
    return 0;
}
