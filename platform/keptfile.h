// The files a program keeps between runs: where they live, as the desktop's
// base-directory rules say, and what is found in their place, looked at
// without opening anything that could block or following a link into
// anything but a plain file. A kept file is replaced only by a whole new one
// that is on the disk; a write that fails leaves the one before.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Where kept files live: settings in the configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), what the program makes (its games,
// say) in the data folder ($XDG_DATA_HOME, else ~/.local/share).
enum class TKeptPlace { Config, Data };

// The folder, or empty when there is none to use: a relative XDG value is
// ignored, as the rules say, and without an absolute HOME nothing is kept.
QString KeptFolder(TKeptPlace Place);
// What is missing when KeptFolder(Place) is empty, in words.
QString NoKeptFolder(TKeptPlace Place);

// A kept file is at most this large unless its caller says otherwise
// (Most); anything larger is not one of ours.
constexpr int64_t KEPT_FILE_MOST = 64 * 1024;

// What is found at a kept file's path.
struct TKeptLook {
    enum TKind { Absent, File, Damaged };
    TKind Kind = Absent;
    // Why it is damaged, in words ("it is a FIFO").
    QString Why;
    // Damaged only because it is larger than it may be.
    bool Large = false;
};
// Looks at Path without opening it: a plain file (also at the end of a
// link) of at most Most bytes, nothing at all, or anything else, which is
// damaged.
TKeptLook LookAt(const QString& Path, int64_t Most = KEPT_FILE_MOST);

// Reads the kept file at Path whole, opened so that nothing can block and
// checked again once open. Absent: Bytes empty. Damaged: Bytes empty too.
TKeptLook ReadKept(const QString& Path, QByteArray& Bytes, int64_t Most = KEPT_FILE_MOST);
// The same, handing the file to Piece a piece of at most PieceBytes at a
// time, so that a large file costs no more memory than a piece. A file
// found damaged once read (it grew past Most meanwhile) may have been
// handed on in part: the caller throws away what it made of it.
TKeptLook ReadKeptPieces(const QString& Path, int64_t Most, const std::function<void(const char*, size_t)>& Piece,
                         int64_t PieceBytes = 1024 * 1024);

// Writes Bytes as the whole kept file at Path (what a link leads to, where
// it is one): into a new file beside it, on the disk, then put in its place,
// so that a crash, a full disk or any failed write leaves the old one as it
// was; makes its folder. False, with Why, when what is there is damaged,
// Bytes are more than Most, or anything of it fails.
bool WriteKept(const QString& Path, const QByteArray& Bytes, QString& Why, int64_t Most = KEPT_FILE_MOST);
// Adds Bytes, whole lines, at the end of the kept file of lines at Path
// (made if it is not there), written out before this returns. A last line
// without its line break (torn by a crash) is cut off first; a write that
// fails is cut off again, so that no torn line is left. False, with Why,
// when what is there is damaged, it would grow beyond Most, or it cannot be
// written.
bool AppendKept(const QString& Path, const QByteArray& Bytes, QString& Why, int64_t Most = KEPT_FILE_MOST);

// Removes what WriteKept left beside Path when its program died mid-write,
// and what Qt's writer of earlier versions left there (a copy left a minute
// whose first byte is First, the first byte of every such file), never a
// new file of a program still writing it nor one of the player's own.
void RemoveStaleTemporaries(const QString& Path, char First);

// A lock that one program at a time holds, on the file at Path (made if need
// be), for as long as the object lives; another program's Take fails at once.
class TKeptLock {
public:
    TKeptLock() = default;
    ~TKeptLock();
    TKeptLock(const TKeptLock&) = delete;
    TKeptLock& operator=(const TKeptLock&) = delete;

    // False, with Why, when another program holds it (for WaitMs, 0: at
    // once) or it cannot be made; HeldElsewhere() then says which. Taking it
    // writes nothing, so that it works on a full disk too.
    bool Take(const QString& Path, QString& Why, int32_t WaitMs = 0);
    bool HeldElsewhere() const { return elsewhere_; }

private:
    int fd_ = -1;
    bool elsewhere_ = false;
};

// Tells the player once a run, on standard error, that File could not be
// kept and why.
void SayNotKept(const QString& File, const QString& Why);
