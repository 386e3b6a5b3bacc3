#include "platform/inifile.h"

#include "platform/keptfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A whole update (read, change, write) holds this lock, so that two
// programs changing the file at once both count.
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

// The values an INI file's Text holds ("[section]", "key=value", a value
// perhaps in quotes with \\" and \\\\ inside, ";" and "#" lines of comment), as
// QSettings writes them and we do, read afresh each time (QSettings keeps
// what it read, and may miss another program's change of the same moment);
// false when it is damaged: anything else, which is never written over.
bool ValuesOf(const QByteArray& Text, TIniFile::TValues& Values)
{
    Values.clear();
    const QString Whole = QString::fromUtf8(Text);
    if (Whole.toUtf8() != Text)
        return false;
    QString Section;
    for (QString Line : Whole.split(QLatin1Char('\n'))) {
        if (Line.endsWith(QLatin1Char('\r')))
            Line.chop(1);
        Line = Line.trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#')))
            continue;
        if (!Plausible(Line))
            return false;
        if (Line.startsWith(QLatin1Char('['))) {
            if (!Line.endsWith(QLatin1Char(']')))
                return false;
            Section = Line.mid(1, Line.size() - 2).trimmed();
            if (Section.isEmpty() || Section.contains(QLatin1Char('/')))
                return false;
            continue;
        }
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        if (Equals <= 0 || Section.isEmpty())
            return false;
        const QString Key = Line.left(Equals).trimmed();
        QString Value = Line.mid(Equals + 1).trimmed();
        if (Key.isEmpty() || Key.contains(QLatin1Char('/')))
            return false;
        if (Value.startsWith(QLatin1Char('"'))) {
            QString Plain;
            qsizetype K = 1;
            for (; K < Value.size() && Value[K] != QLatin1Char('"'); ++K) {
                if (Value[K] == QLatin1Char('\\') && K + 1 < Value.size())
                    ++K;
                Plain += Value[K];
            }
            if (K != Value.size() - 1)
                return false;
            Value = Plain;
        }
        Values[Section + QLatin1Char('/') + Key] = Value;
    }
    return true;
}

// A key's part as written without escaping.
bool PlainKey(const QString& Part)
{
    static const QRegularExpression Plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return Plain.match(Part).hasMatch();
}

// Values as the text of an INI file that reads back the same (here, and
// in QSettings):
// "[section]" and "key=value" lines, sections in order; a value of other
// than plain characters quoted. False for a key QSettings would write
// otherwise (none of the program's is).
bool IniText(const TIniFile::TValues& Values, QByteArray& Text)
{
    static const QRegularExpression Bare(QStringLiteral("^[A-Za-z0-9_+/.:-]*$"));
    Text.clear();
    QString Section;
    for (const auto& [Key, Value] : Values) {
        const QStringList Parts = Key.split(QLatin1Char('/'));
        if (Parts.size() != 2 || !PlainKey(Parts[0]) || !PlainKey(Parts[1]))
            return false;
        if (Parts[0] != Section || Text.isEmpty()) {
            Section = Parts[0];
            Text += (Text.isEmpty() ? "[" : "\n[") + Section.toUtf8() + "]\n";
        }
        QString Written = Value;
        if (!Bare.match(Value).hasMatch()) {
            Written.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            Written = QLatin1Char('"') + Written + QLatin1Char('"');
        }
        Text += Parts[1].toUtf8() + '=' + Written.toUtf8() + '\n';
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
    QByteArray Text;
    if (const TKeptLook Look = ReadKept(fileName_, Text); Look.Kind == TKeptLook::Damaged) {
        why_ = Look.Why;
        return false;
    }
    if (ValuesOf(Text, Values))
        return true;
    Values.clear();
    why_ = QStringLiteral("it is damaged");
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
    // The system lets go of a lock whatever ends its program.
    TKeptLock Lock;
    QString Why;
    if (!Lock.Take(LockName, Why, 5000)) {
        why_ = Lock.HeldElsewhere() ? QStringLiteral("another program holds it locked")
                                    : QStringLiteral("it cannot be locked in its folder (%1)").arg(Why);
        return false;
    }
    QByteArray Text;
    if (const TKeptLook Look = ReadKept(fileName_, Text); Look.Kind == TKeptLook::Damaged) {
        why_ = Look.Why;
        return false;
    }
    TValues Values;
    if (!ValuesOf(Text, Values)) {
        why_ = QStringLiteral("it is damaged");
        return false;
    }
    if (!Change(Values)) {
        why_ = QStringLiteral("what it holds cannot take the change");
        return false;
    }
    // Written whole by our own writer, which fails when any of it fails
    // (QSettings' would report a full disk's empty file as written).
    QByteArray Changed;
    if (!IniText(Values, Changed)) {
        why_ = QStringLiteral("what it holds cannot take the change");
        return false;
    }
    return WriteKept(fileName_, Changed, why_);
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
