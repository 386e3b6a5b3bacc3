// The files a program keeps between runs: where they live, as the desktop's
// base-directory rules say, and what is found in their place, looked at
// without opening anything that could block or following a link into
// anything but a plain file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Where kept files live: settings in the configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), what the program makes (its games,
// say) in the data folder ($XDG_DATA_HOME, else ~/.local/share).
enum class TKeptPlace { Config, Data };

// The folder, or empty when there is none to use: a relative XDG value is
// ignored, as the rules say, and without an absolute HOME nothing is kept.
QString KeptFolder(TKeptPlace Place);
// What is missing when KeptFolder(Place) is empty, in words.
QString NoKeptFolder(TKeptPlace Place);

// A kept file is at most this large; anything larger is not one of ours.
constexpr int64_t KEPT_FILE_MOST = 64 * 1024;

// What is found at a kept file's path.
struct TKeptLook {
    enum TKind { Absent, File, Damaged };
    TKind Kind = Absent;
    // Why it is damaged, in words ("it is a FIFO").
    QString Why;
};
// Looks at Path without opening it: a plain file (also at the end of a
// link) of at most KEPT_FILE_MOST bytes, nothing at all, or anything else,
// which is damaged.
TKeptLook LookAt(const QString& Path);

// Reads the kept file at Path whole, opened so that nothing can block and
// checked again once open. Absent: Bytes empty. Damaged: Bytes empty too.
TKeptLook ReadKept(const QString& Path, QByteArray& Bytes);

// Writes Bytes as the whole kept file at Path (what a link leads to, where
// it is one), through a temporary file, so that a crash leaves the old or
// the new one; makes its folder. False, with Why, when what is there is
// damaged or it cannot be written.
bool WriteKept(const QString& Path, const QByteArray& Bytes, QString& Why);
// Adds Bytes at the end of the kept file at Path (made if it is not
// there), written out before this returns. False, with Why, when what is
// there is damaged, it would grow beyond KEPT_FILE_MOST, or it cannot be
// written.
bool AppendKept(const QString& Path, const QByteArray& Bytes, QString& Why);

// Tells the player once a run, on standard error, that File could not be
// kept and why.
void SayNotKept(const QString& File, const QString& Why);
