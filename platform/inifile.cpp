#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// QSettings locks "NAME.lock" while it writes; a whole update holds this one.
constexpr const char* UPDATE_LOCK = ".update-lock";

// What a file of settings holds: sections and keys with names, and no
// control characters anywhere.
bool Plausible(const QString& Text)
{
    for (const QChar C : Text)
        if (C.unicode() < 0x20 || C.unicode() == 0x7f)
            return false;
    return true;
}

// The values of Settings, or false when it is damaged: QSettings reads
// anything, and would write over such a file with what it made of it.
bool ValuesOf(const QSettings& Settings, TIniFile::TValues& Values)
{
    Values.clear();
    if (Settings.status() != QSettings::NoError)
        return false;
    for (const QString& Key : Settings.allKeys()) {
        const QVariant Value = Settings.value(Key);
        if (Key.split(QLatin1Char('/')).contains(QString()) || !Plausible(Key) || !Plausible(Value.toString()))
            return false;
        Values[Key] = Value.toString();
    }
    return true;
}

} // namespace

TIniFile::TIniFile(const QString& Name)
    : fileName_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + Name)
{
}

bool TIniFile::Read(TValues& Values) const
{
    Values.clear();
    if (!QFileInfo::exists(fileName_))
        return true;
    const QSettings Settings(fileName_, QSettings::IniFormat);
    if (ValuesOf(Settings, Values))
        return true;
    Values.clear();
    return false;
}

bool TIniFile::Update(const std::function<bool(TValues&)>& Change)
{
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    // A lock left by a program that died is taken over after a while.
    QLockFile Lock(fileName_ + QLatin1String(UPDATE_LOCK));
    Lock.setStaleLockTime(10000);
    if (!Lock.tryLock(5000))
        return false;
    QSettings Settings(fileName_, QSettings::IniFormat);
    TValues Values;
    if (!ValuesOf(Settings, Values) || !Change(Values))
        return false;
    Settings.clear();
    for (const auto& [Key, Value] : Values)
        Settings.setValue(Key, Value);
    Settings.sync();
    return Settings.status() == QSettings::NoError;
}

bool TIniFile::Erase()
{
    QFile::remove(fileName_);
    return !QFileInfo::exists(fileName_);
}
