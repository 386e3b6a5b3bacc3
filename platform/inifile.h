// A file of settings in the user's configuration folder, where desktop
// programs keep theirs ($XDG_CONFIG_HOME, else ~/.config). Only a plain
// file of at most KEPT_FILE_MOST bytes (also at the end of a link) is read
// or written; anything else in its place is damaged and left as it is.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class TIniFile {
public:
    // Values by "section/key".
    using TValues = std::map<QString, QString>;

    // Name is the file's path inside the configuration folder
    // ("game/settings.conf"); nothing is read yet.
    explicit TIniFile(const QString& Name);

    // Where the file is (its Name alone when there is no folder to keep it in).
    QString FileName() const { return fileName_; }

    // Reads the whole file. False, and Values empty, when it is there but
    // cannot be read or is damaged (not text); a file that is not there
    // holds nothing. A line that is not understood is left out of Values,
    // kept in the file as it is, and named by NotUnderstood.
    bool Read(TValues& Values) const;
    // The line (from 1) the last Read found Key on; 0 for none.
    int LineOf(const QString& Key) const;
    // The lines the last Read did not understand: number and text.
    std::vector<std::pair<int, QString>> NotUnderstood() const;

    // Reads the file afresh, lets Change alter the values, then writes them
    // back, all while holding a lock on the file, so that two programs
    // changing it at once both count. The file is replaced whole through a
    // temporary one, on disk when this returns, so that a crash loses
    // nothing; a link to it stays a link. Nothing is written, and false is
    // returned, when there is no folder to keep it in, when the file cannot
    // be read or is damaged, when Change returns false, or when the file
    // cannot be written.
    bool Update(const std::function<bool(TValues&)>& Change);

    // Forgets every value: removes the file (what a link leads to is
    // emptied instead). False when it could not.
    bool Erase();

    // Why the last Read, Update or Erase failed, in words.
    QString Why() const { return why_; }

private:
    QString fileName_;
    bool placed_ = false;
    mutable QString why_;
    // What the last Read found, with the lines it did not understand.
    mutable TValues read_;
    mutable std::map<QString, int> lines_;
};
