// libFuzzer entry for the settings reader: any text is read, never with a
// crash; what it reads writes back as a file that reads the same (every
// value, and every line it did not understand, as it was), and what is no
// text is refused and left alone.
#include "platform/inifile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QTemporaryDir* Home = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Home = new QTemporaryDir();
    qputenv("XDG_CONFIG_HOME", Home->path().toLocal8Bit());
    QDir().mkpath(Home->filePath("kamene"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // No settings file is larger.
    if (Size > 64 * 1024)
        return -1;
    const QByteArray Text(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const QString Path = Home->filePath("kamene/fuzz.conf");
    {
        QFile F(Path);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate) || F.write(Text) != Text.size())
            std::abort();
    }
    TIniFile File(QStringLiteral("kamene/fuzz.conf"));
    TIniFile::TValues Read;
    if (!File.Read(Read)) {
        // Refused, and left as it was.
        QFile F(Path);
        if (!F.open(QIODevice::ReadOnly) || F.readAll() != Text)
            std::abort();
        return 0;
    }
    const auto Lines = File.NotUnderstood();
    if (!File.Update([](TIniFile::TValues&) { return true; }))
        std::abort();
    TIniFile::TValues Again;
    if (!File.Read(Again) || Again != Read)
        std::abort();
    // The lines not understood are there still, each in its section (a
    // section written twice is written back as one).
    const auto Texts = [](const std::vector<std::pair<int, QString>>& Found) {
        QStringList T;
        for (const auto& [Line, Text] : Found)
            T << Text;
        T.sort();
        return T;
    };
    if (Texts(File.NotUnderstood()) != Texts(Lines))
        std::abort();
    return 0;
}
