#include "platform/inifile.h"

#include "platform/keptfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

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
{
    const QString Folder = KeptFolder(TKeptPlace::Config);
    placed_ = !Folder.isEmpty();
    fileName_ = placed_ ? Folder + QLatin1Char('/') + Name : Name;
    if (!placed_)
        why_ = NoKeptFolder(TKeptPlace::Config);
}

bool TIniFile::Read(TValues& Values) const
{
    Values.clear();
    if (!placed_)
        return true;
    const TKeptLook Look = LookAt(fileName_);
    if (Look.Kind == TKeptLook::Absent)
        return true;
    if (Look.Kind == TKeptLook::Damaged) {
        why_ = Look.Why;
        return false;
    }
    // A plain file of a bounded size: QSettings reads it without blocking.
    const QSettings Settings(fileName_, QSettings::IniFormat);
    if (ValuesOf(Settings, Values))
        return true;
    Values.clear();
    why_ = Settings.status() == QSettings::AccessError ? QStringLiteral("it cannot be read")
                                                        : QStringLiteral("it is damaged");
    return false;
}

bool TIniFile::Update(const std::function<bool(TValues&)>& Change)
{
    if (!placed_) {
        why_ = NoKeptFolder(TKeptPlace::Config);
        return false;
    }
    const QString Folder = QFileInfo(fileName_).absolutePath();
    if (!QDir().mkpath(Folder)) {
        why_ = QStringLiteral("its folder %1 cannot be made").arg(Folder);
        return false;
    }
    // The lock is a kept file too: nothing else in its place is opened.
    const QString LockName = fileName_ + QLatin1String(UPDATE_LOCK);
    if (const TKeptLook Lock = LookAt(LockName); Lock.Kind == TKeptLook::Damaged) {
        why_ = QStringLiteral("its lock %1: %2").arg(LockName, Lock.Why);
        return false;
    }
    // A lock left by a program that died is taken over after a while.
    QLockFile Lock(LockName);
    Lock.setStaleLockTime(10000);
    if (!Lock.tryLock(5000)) {
        why_ = Lock.error() == QLockFile::LockFailedError ? QStringLiteral("another program holds it locked")
                                                          : QStringLiteral("it cannot be locked in its folder");
        return false;
    }
    if (const TKeptLook Look = LookAt(fileName_); Look.Kind == TKeptLook::Damaged) {
        why_ = Look.Why;
        return false;
    }
    QSettings Settings(fileName_, QSettings::IniFormat);
    TValues Values;
    if (!ValuesOf(Settings, Values)) {
        why_ = QStringLiteral("it is damaged");
        return false;
    }
    if (!Change(Values)) {
        why_ = QStringLiteral("what it holds cannot take the change");
        return false;
    }
    Settings.clear();
    for (const auto& [Key, Value] : Values)
        Settings.setValue(Key, Value);
    Settings.sync();
    if (Settings.status() != QSettings::NoError) {
        why_ = QStringLiteral("it cannot be written");
        return false;
    }
    return true;
}

bool TIniFile::Erase()
{
    if (!placed_)
        return true;
    // A link (a dotfile manager's) stays; what it leads to is emptied.
    if (QFileInfo(fileName_).isSymLink() && LookAt(fileName_).Kind == TKeptLook::File)
        return Update([](TValues& Values) {
            Values.clear();
            return true;
        });
    QFile::remove(fileName_);
    if (!QFileInfo::exists(fileName_) && !QFileInfo(fileName_).isSymLink())
        return true;
    why_ = QStringLiteral("it cannot be removed");
    return false;
}
