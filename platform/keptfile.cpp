/*
 * Finds the folder for kept files, then looks at, reads, replaces or extends one, turning trouble
 * into words that fit after "cannot be kept:". Reading and both ways of writing begin with LookAt,
 * which judges a path by its status alone, and they stop there when it finds damage. What is at a
 * path can change after that look, so ReadKept and AppendKept ask the opened descriptor again
 * before they trust its type and size. WriteKept instead swaps in a whole new file, and AppendKept
 * hands over to it when there is nothing yet to add to.
 */
#include "platform/keptfile.h"

#include "platform/rtl.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An absolute path from the environment, or empty.
QString AbsoluteFrom(const char* Variable)
{
    // An unset variable gives a null pointer, which becomes an empty string; that is not absolute,
    // so unset, empty and relative values all end as empty. Cleaning turns "/home/me/" into
    // "/home/me", so callers can add "/" and a name.
    const QString Value = QString::fromLocal8Bit(std::getenv(Variable));
    return QDir::isAbsolutePath(Value) ? QDir::cleanPath(Value) : QString();
}

QString KindOf(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(Mode))
        return QStringLiteral("it is a FIFO");
    if (S_ISSOCK(Mode))
        return QStringLiteral("it is a socket");
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return QStringLiteral("it is a device");
    return QStringLiteral("it is not a plain file");
}

// What a status says of a kept file; Linked: it was found at a link's end.
TKeptLook Judged(const struct stat& Status, bool Linked)
{
    // Damaged until proven otherwise: the kind becomes File only past both tests. The limit itself
    // is allowed, so 65536 bytes pass and 65537 do not.
    TKeptLook Look;
    Look.Kind = TKeptLook::Damaged;
    if (!S_ISREG(Status.st_mode))
        Look.Why = KindOf(Status.st_mode) + (Linked ? QStringLiteral(" (at the end of a link)") : QString());
    else if (Status.st_size > KEPT_FILE_MOST)
        Look.Why = QStringLiteral("it is larger than %1 KiB (%2 bytes)").arg(KEPT_FILE_MOST / 1024).arg(Status.st_size);
    else
        Look.Kind = TKeptLook::File;
    return Look;
}

TKeptLook DamagedBecause(const QString& Why)
{
    return {TKeptLook::Damaged, Why};
}

} // namespace

QString KeptFolder(TKeptPlace Place)
{
    const bool Config = Place == TKeptPlace::Config;
    const QString Own = AbsoluteFrom(Config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
    if (!Own.isEmpty())
        return Own;
    const QString Home = AbsoluteFrom("HOME");
    // A home of "/" is no home: nothing is kept at the top of the system.
    if (Home.isEmpty() || Home == QLatin1String("/"))
        return {};
    return Home + (Config ? QStringLiteral("/.config") : QStringLiteral("/.local/share"));
}

QString NoKeptFolder(TKeptPlace Place)
{
    return QStringLiteral("there is no home folder (HOME is not an absolute path) and %1 is not set to one")
        .arg(QLatin1String(Place == TKeptPlace::Config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME"));
}

TKeptLook LookAt(const QString& Path)
{
    const QByteArray Name = QFile::encodeName(Path);
    struct stat Status;
    // lstat comes first to tell a missing file from a link to nothing: stat reports ENOENT for
    // both, and a dangling link would then count as Absent. Errors other than ENOENT, such as a
    // parent that is no folder, are damage and not absence.
    if (::lstat(Name.constData(), &Status) != 0)
        return errno == ENOENT ? TKeptLook{} : DamagedBecause(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISLNK(Status.st_mode))
        return Judged(Status, false);
    // A link (dotfile managers make them) counts for what it leads to.
    if (::stat(Name.constData(), &Status) != 0)
        return DamagedBecause(errno == ENOENT ? QStringLiteral("it is a link to nothing")
                                              : QStringLiteral("it is a link that cannot be followed (%1)")
                                                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return Judged(Status, true);
}

TKeptLook ReadKept(const QString& Path, QByteArray& Bytes)
{
    Bytes.clear();
    TKeptLook Look = LookAt(Path);
    if (Look.Kind != TKeptLook::File)
        return Look;
    // Not blocking even if a FIFO took the file's place meanwhile.
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0)
        return DamagedBecause(QStringLiteral("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat Status;
    if (::fstat(Fd, &Status) != 0 || (Look = Judged(Status, false)).Kind != TKeptLook::File) {
        ::close(Fd);
        // When fstat itself fails, Judged was not called and Look still says File from the look at
        // the path, so that case needs a reason of its own.
        return Look.Kind == TKeptLook::File ? DamagedBecause(QStringLiteral("it cannot be looked at")) : Look;
    }
    // One byte more than a kept file may hold tells one that grew.
    Bytes.resize(KEPT_FILE_MOST + 1);
    qint64 Got = 0;
    while (Got < Bytes.size()) {
        // A read may bring less than was asked for, so the loop goes on until the end of the file
        // (0), an error or a full buffer; a signal merely repeats the call.
        const ssize_t N = ::read(Fd, Bytes.data() + Got, size_t(Bytes.size() - Got));
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0) {
            if (N < 0)
                Look = DamagedBecause(QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
            break;
        }
        Got += N;
    }
    ::close(Fd);
    // The buffer holds 65537 bytes: filling it means the file grew past 65536 since fstat, while
    // one of exactly 65536 stops at a read of 0 and is kept.
    if (Look.Kind == TKeptLook::File && Got > KEPT_FILE_MOST)
        Look = DamagedBecause(QStringLiteral("it is larger than %1 KiB").arg(KEPT_FILE_MOST / 1024));
    // Cuts the buffer to what was read, or to nothing after a failure, so a caller never gets part
    // of a file.
    Bytes.resize(Look.Kind == TKeptLook::File ? Got : 0);
    return Look;
}

bool WriteKept(const QString& Path, const QByteArray& Bytes, QString& Why)
{
    // Absent passes as well as File: only something damaged is left untouched.
    if (const TKeptLook Look = LookAt(Path); Look.Kind == TKeptLook::Damaged) {
        Why = Look.Why;
        return false;
    }
    if (Bytes.size() > KEPT_FILE_MOST) {
        Why = QStringLiteral("it would be larger than %1 KiB").arg(KEPT_FILE_MOST / 1024);
        return false;
    }
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(Folder)) {
        Why = QStringLiteral("its folder %1 cannot be made").arg(Folder);
        return false;
    }
    // QSaveFile writes what a link leads to, and leaves the link.
    QSaveFile File(Path);
    // The order matters: the old file stays in place until commit puts the new one there, and a
    // failed open or short write stops before it.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit()) {
        Why = QStringLiteral("it cannot be written (%1)").arg(File.errorString());
        return false;
    }
    return true;
}

bool AppendKept(const QString& Path, const QByteArray& Bytes, QString& Why)
{
    const TKeptLook Look = LookAt(Path);
    if (Look.Kind == TKeptLook::Damaged) {
        Why = Look.Why;
        return false;
    }
    if (Look.Kind == TKeptLook::Absent)
        return WriteKept(Path, Bytes, Why);
    // Without O_CREAT, a file that vanished since the look is an error here, not a new file.
    // O_APPEND puts the bytes at the end as it is at the time of writing.
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        Why = QStringLiteral("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat Status;
    bool Done = false;
    // Checked before the first byte goes out: with 65000 bytes there, adding 600 would make 65600,
    // so nothing is written.
    if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        Why = QStringLiteral("it is not a plain file");
    } else if (Status.st_size + Bytes.size() > KEPT_FILE_MOST) {
        Why = QStringLiteral("it would grow larger than %1 KiB").arg(KEPT_FILE_MOST / 1024);
    } else {
        qint64 Written = 0;
        while (Written < Bytes.size()) {
            const ssize_t N = ::write(Fd, Bytes.constData() + Written, size_t(Bytes.size() - Written));
            if (N < 0 && errno == EINTR)
                continue;
            if (N <= 0)
                break;
            Written += N;
        }
        Done = Written == Bytes.size();
        if (!Done)
            Why = QStringLiteral("it cannot be written (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::close(Fd);
    return Done;
}

void SayNotKept(const QString& File, const QString& Why)
{
    // Remembered by file name alone, so a later failure of the same file stays silent even for
    // another reason.
    static QSet<QString> Said;
    if (Said.contains(File))
        return;
    Said.insert(File);
    std::fprintf(stderr, "%s: %s cannot be kept: %s\n", ProgramName().constData(), QFile::encodeName(File).constData(),
                 Why.toLocal8Bit().constData());
}
