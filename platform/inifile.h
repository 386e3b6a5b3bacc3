// A file of settings in the user's configuration folder, where desktop
// programs keep theirs ($XDG_CONFIG_HOME, else ~/.config).
#pragma once

#include <QString>

#include <functional>
#include <map>

class TIniFile {
public:
    // Values by "section/key".
    using TValues = std::map<QString, QString>;

    // Name is the file's path inside the configuration folder
    // ("game/settings.conf"); nothing is read yet.
    explicit TIniFile(const QString& Name);

    // Where the file is.
    QString FileName() const { return fileName_; }

    // Reads the whole file. False, and Values empty, when it is there but
    // cannot be read or is damaged; a file that is not there holds nothing.
    bool Read(TValues& Values) const;

    // Reads the file afresh, lets Change alter the values, then writes them
    // back, all while holding a lock on the file, so that two programs
    // changing it at once both count. The file is replaced whole through a
    // temporary one, on disk when this returns, so that a crash loses
    // nothing. Nothing is written, and false is returned, when the file
    // cannot be read or is damaged, when Change returns false, or when the
    // file cannot be written.
    bool Update(const std::function<bool(TValues&)>& Change);

    // Removes the file; false when it is still there.
    bool Erase();

private:
    QString fileName_;
};
