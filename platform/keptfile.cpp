#include "platform/keptfile.h"

#include "platform/rtl.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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

QString ErrorText(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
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

// "64 KiB", "16 MiB".
QString SizeText(int64_t Bytes)
{
    return Bytes % (1024 * 1024) == 0 ? QStringLiteral("%1 MiB").arg(Bytes / (1024 * 1024))
                                      : QStringLiteral("%1 KiB").arg(Bytes / 1024);
}

// What a status says of a kept file; Linked: it was found at a link's end.
TKeptLook Judged(const struct stat& Status, bool Linked, int64_t Most)
{
    TKeptLook Look;
    Look.Kind = TKeptLook::Damaged;
    if (!S_ISREG(Status.st_mode)) {
        Look.Why = KindOf(Status.st_mode) + (Linked ? QStringLiteral(" (at the end of a link)") : QString());
    } else if (Status.st_size > Most) {
        Look.Why = QStringLiteral("it is larger than %1 (%2 bytes)").arg(SizeText(Most)).arg(Status.st_size);
        Look.Large = true;
    } else {
        Look.Kind = TKeptLook::File;
    }
    return Look;
}

TKeptLook DamagedBecause(const QString& Why)
{
    return {TKeptLook::Damaged, Why, false};
}

// Writes all of Bytes at Fd's offset; errno says why not.
bool WriteAll(int Fd, const char* Bytes, qint64 Size)
{
    qint64 Written = 0;
    while (Written < Size) {
        const ssize_t N = ::write(Fd, Bytes + Written, size_t(Size - Written));
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0) {
            if (N == 0)
                errno = ENOSPC;
            return false;
        }
        Written += N;
    }
    return true;
}

// The file a kept file's path stands for: what a link leads to.
QString Resolved(const QString& Path)
{
    const QFileInfo Info(Path);
    return Info.isSymLink() ? Info.canonicalFilePath() : Path;
}

// New files beside a kept one are named NAME.new-PID-RANDOM, so that a
// program that died mid-write is known by its number.
const QString NEW_MARK = QStringLiteral(".new-");

// The folder holding Path written out too, so that a file put in place stays.
void SyncFolderOf(const QByteArray& Path)
{
    const QByteArray Folder = QFile::encodeName(QFileInfo(QFile::decodeName(Path)).absolutePath());
    const int Fd = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        ::fsync(Fd);
        ::close(Fd);
    }
}

// How many bytes of the file at Fd, Size long, are whole lines (up to and
// with its last line break); -1 when it cannot be read.
off_t WholeLines(int Fd, off_t Size)
{
    char Block[4096];
    for (off_t End = Size; End > 0;) {
        const off_t Start = std::max<off_t>(0, End - off_t(sizeof Block));
        const ssize_t N = ::pread(Fd, Block, size_t(End - Start), Start);
        if (N != End - Start)
            return -1;
        for (ssize_t K = N; K > 0; --K)
            if (Block[K - 1] == '\n')
                return Start + K;
        End = Start;
    }
    return 0;
}

// The first byte of the plain file at Path; empty for anything else.
QByteArray FirstByte(const QString& Path)
{
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0)
        return {};
    struct stat Status;
    char Byte = 0;
    const bool Read = ::fstat(Fd, &Status) == 0 && S_ISREG(Status.st_mode) && ::read(Fd, &Byte, 1) == 1;
    ::close(Fd);
    return Read ? QByteArray(1, Byte) : QByteArray();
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

TKeptLook LookAt(const QString& Path, int64_t Most)
{
    const QByteArray Name = QFile::encodeName(Path);
    struct stat Status;
    if (::lstat(Name.constData(), &Status) != 0)
        return errno == ENOENT ? TKeptLook{} : DamagedBecause(ErrorText(errno));
    if (!S_ISLNK(Status.st_mode))
        return Judged(Status, false, Most);
    // A link (dotfile managers make them) counts for what it leads to.
    if (::stat(Name.constData(), &Status) != 0)
        return DamagedBecause(errno == ENOENT ? QStringLiteral("it is a link to nothing")
                                              : QStringLiteral("it is a link that cannot be followed (%1)")
                                                    .arg(ErrorText(errno)));
    return Judged(Status, true, Most);
}

TKeptLook ReadKept(const QString& Path, QByteArray& Bytes, int64_t Most)
{
    Bytes.clear();
    const TKeptLook Look =
        ReadKeptPieces(Path, Most, [&Bytes](const char* Data, size_t Size) { Bytes.append(Data, qsizetype(Size)); });
    if (Look.Kind != TKeptLook::File)
        Bytes.clear();
    return Look;
}

TKeptLook ReadKeptPieces(const QString& Path, int64_t Most, const std::function<void(const char*, size_t)>& Piece,
                         int64_t PieceBytes)
{
    TKeptLook Look = LookAt(Path, Most);
    if (Look.Kind != TKeptLook::File)
        return Look;
    // Not blocking even if a FIFO took the file's place meanwhile.
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0)
        return DamagedBecause(QStringLiteral("it cannot be opened (%1)").arg(ErrorText(errno)));
    struct stat Status;
    if (::fstat(Fd, &Status) != 0 || (Look = Judged(Status, false, Most)).Kind != TKeptLook::File) {
        ::close(Fd);
        return Look.Kind == TKeptLook::File ? DamagedBecause(QStringLiteral("it cannot be looked at")) : Look;
    }
    // One byte more than it may hold tells one that grew meanwhile; no more
    // is ever asked for than the file holds, a piece at a time; what came
    // of a file that grew is never handed on.
    const int64_t Wanted = std::min<int64_t>(Status.st_size, Most) + 1;
    std::vector<char> Buffer(size_t(std::min<int64_t>(Wanted, PieceBytes)));
    int64_t Got = 0;
    while (Got < Wanted) {
        size_t Filled = 0;
        const size_t Asked = size_t(std::min<int64_t>(int64_t(Buffer.size()), Wanted - Got));
        while (Filled < Asked) {
            const ssize_t N = ::read(Fd, Buffer.data() + Filled, Asked - Filled);
            if (N < 0 && errno == EINTR)
                continue;
            if (N <= 0) {
                if (N < 0)
                    Look = DamagedBecause(QStringLiteral("it cannot be read (%1)").arg(ErrorText(errno)));
                break;
            }
            Filled += size_t(N);
        }
        Got += int64_t(Filled);
        if (Look.Kind != TKeptLook::File || Got > Most || Filled == 0)
            break;
        Piece(Buffer.data(), Filled);
        if (Filled < Asked)
            break;
    }
    ::close(Fd);
    if (Look.Kind == TKeptLook::File && Got > Most) {
        Look = DamagedBecause(QStringLiteral("it is larger than %1").arg(SizeText(Most)));
        Look.Large = true;
    }
    return Look;
}

bool WriteKept(const QString& Path, const QByteArray& Bytes, QString& Why, int64_t Most)
{
    if (const TKeptLook Look = LookAt(Path, Most); Look.Kind == TKeptLook::Damaged) {
        Why = Look.Why;
        return false;
    }
    if (Bytes.size() > Most) {
        Why = QStringLiteral("it would be larger than %1").arg(SizeText(Most));
        return false;
    }
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(Folder)) {
        Why = QStringLiteral("its folder %1 cannot be made").arg(Folder);
        return false;
    }
    const QByteArray Target = QFile::encodeName(Resolved(Path));
    if (!Bytes.isEmpty())
        RemoveStaleTemporaries(QFile::decodeName(Target), Bytes[0]);
    // A new file of the ordinary mode (as the user's umask has it) beside
    // the old one, on the same disk, so that putting it in place is one step.
    static std::mt19937 Names{std::random_device()()};
    QByteArray New;
    int Fd = -1;
    for (int Try = 0; Try < 16 && Fd < 0; ++Try) {
        New = Target + QFile::encodeName(NEW_MARK) + QByteArray::number(qint64(::getpid())) + '-'
              + QByteArray::number(uint(Names()), 36);
        Fd = ::open(New.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
        if (Fd < 0 && errno != EEXIST)
            break;
    }
    if (Fd < 0) {
        Why = QStringLiteral("it cannot be written (%1)").arg(ErrorText(errno));
        return false;
    }
    // Every byte written, then on the disk, then closed: each can fail (a
    // full disk, a network folder gone), and each failure leaves the old file.
    bool Done = WriteAll(Fd, Bytes.constData(), Bytes.size()) && ::fdatasync(Fd) == 0;
    int Error = errno;
    if (::close(Fd) != 0 && Done) {
        Done = false;
        Error = errno;
    }
    if (Done && ::rename(New.constData(), Target.constData()) != 0) {
        Done = false;
        Error = errno;
    }
    if (!Done) {
        ::unlink(New.constData());
        Why = QStringLiteral("it cannot be written (%1)").arg(ErrorText(Error));
        return false;
    }
    SyncFolderOf(Target);
    return true;
}

bool AppendKept(const QString& Path, const QByteArray& Bytes, QString& Why, int64_t Most)
{
    const TKeptLook Look = LookAt(Path, Most);
    if (Look.Kind == TKeptLook::Damaged) {
        Why = Look.Why;
        return false;
    }
    if (Look.Kind == TKeptLook::Absent) {
        Why = QStringLiteral("it is not there");
        return false;
    }
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        Why = QStringLiteral("it cannot be opened (%1)").arg(ErrorText(errno));
        return false;
    }
    struct stat Status;
    bool Done = false;
    if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        Why = QStringLiteral("it is not a plain file");
    } else {
        // A torn last line (a crash mid-write) is cut off: its end would
        // glue onto the new line's start.
        const off_t Whole = WholeLines(Fd, Status.st_size);
        if (Whole <= 0) {
            Why = Whole == 0 ? QStringLiteral("it holds no whole line") : QStringLiteral("it cannot be read");
        } else if (Whole + Bytes.size() > Most) {
            Why = QStringLiteral("it would grow larger than %1").arg(SizeText(Most));
        } else if (Whole != Status.st_size && ::ftruncate(Fd, Whole) != 0) {
            Why = QStringLiteral("its torn last line cannot be cut off (%1)").arg(ErrorText(errno));
        } else if (::lseek(Fd, Whole, SEEK_SET) != Whole || !WriteAll(Fd, Bytes.constData(), Bytes.size())
                   || ::fdatasync(Fd) != 0) {
            const int Error = errno;
            // What was written of it goes again: the file ends with a whole line.
            if (::ftruncate(Fd, Whole) == 0)
                ::fdatasync(Fd);
            Why = QStringLiteral("it cannot be written (%1)").arg(ErrorText(Error));
        } else {
            Done = true;
        }
    }
    if (::close(Fd) != 0 && Done) {
        Done = false;
        Why = QStringLiteral("it cannot be written (%1)").arg(ErrorText(errno));
    }
    return Done;
}

void RemoveStaleTemporaries(const QString& Path, char First)
{
    const QFileInfo Info(Path);
    const QDir Folder = Info.absoluteDir();
    const QString Name = Info.fileName();
    // Only our writer's: NAME.new-PID-RANDOM, stale once that program has
    // ended, and holding what the kept file holds (or nothing yet). Nothing
    // else is taken: a copy a person made beside it (NAME.backup) stays,
    // however like the kept file it looks.
    static const QRegularExpression Ours(QStringLiteral("^\\.new-([0-9]+)-[0-9a-z]+$"));
    for (const QFileInfo& F : Folder.entryInfoList({Name + QStringLiteral(".new-*")}, QDir::Files | QDir::Hidden)) {
        if (F.isSymLink())
            continue;
        const QRegularExpressionMatch Mine = Ours.match(F.fileName().mid(Name.size()));
        if (!Mine.hasMatch())
            continue;
        const pid_t Writer = pid_t(Mine.captured(1).toLongLong());
        const bool Gone = Writer > 1 && ::kill(Writer, 0) != 0 && errno == ESRCH;
        if (Gone && (F.size() == 0 || FirstByte(F.filePath()) == QByteArray(1, First)))
            QFile::remove(F.filePath());
    }
}

TKeptLock::~TKeptLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TKeptLock::Take(const QString& Path, QString& Why, int32_t WaitMs)
{
    elsewhere_ = false;
    if (fd_ >= 0)
        return true;
    if (const TKeptLook Look = LookAt(Path); Look.Kind == TKeptLook::Damaged) {
        Why = Look.Why;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(Path).absolutePath())) {
        Why = QStringLiteral("its folder cannot be made");
        return false;
    }
    const int Fd = ::open(QFile::encodeName(Path).constData(),
                          O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
    if (Fd < 0) {
        Why = QStringLiteral("it cannot be made (%1)").arg(ErrorText(errno));
        return false;
    }
    struct stat Status;
    if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        ::close(Fd);
        Why = QStringLiteral("it is not a plain file");
        return false;
    }
    // Held while this object lives; the system lets go of it whatever ends
    // the program.
    int Locked = ::flock(Fd, LOCK_EX | LOCK_NB);
    for (int32_t Waited = 0; Locked != 0 && errno == EWOULDBLOCK && Waited < WaitMs; Waited += 10) {
        // The real clock's wait, never a test's stand-in for the game's pauses.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Locked = ::flock(Fd, LOCK_EX | LOCK_NB);
    }
    if (Locked != 0) {
        elsewhere_ = errno == EWOULDBLOCK;
        Why = elsewhere_ ? QStringLiteral("another program holds it") : ErrorText(errno);
        ::close(Fd);
        return false;
    }
    fd_ = Fd;
    return true;
}

void SayNotKept(const QString& File, const QString& Why)
{
    static QSet<QString> Said;
    if (Said.contains(File))
        return;
    Said.insert(File);
    SayOnTerminal(QStringLiteral("%1 cannot be kept: %2").arg(File, Why));
}
