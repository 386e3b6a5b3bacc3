#include "platform/inifile.h"

#include "platform/keptfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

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

// A line the reader did not understand is kept among the values under a
// key no real one can have (it holds a line break), so that writing the
// values back writes it again as it was, in its section.
QString KeptLineKey(const QString& Section, int Line)
{
    return Section + QStringLiteral("/\n") + QStringLiteral("%1").arg(Line, 9, 10, QLatin1Char('0'));
}

bool IsKeptLine(const QString& Key)
{
    return Key.contains(QStringLiteral("/\n"));
}

// The line a kept line stood on.
int KeptLineNumber(const QString& Key)
{
    return Key.mid(Key.indexOf(QStringLiteral("/\n")) + 2).toInt();
}

// A section's or a key's name as the reader takes it, and as it is written
// back unchanged.
bool Writable(const QString& Name)
{
    return !Name.isEmpty() && Name == Name.trimmed() && Plausible(Name) && !Name.contains(QLatin1Char('='))
           && !Name.contains(QLatin1Char('/')) && !Name.startsWith(QLatin1Char('[')) && !Name.startsWith(QLatin1Char(';'))
           && !Name.startsWith(QLatin1Char('#')) && !Name.contains(QLatin1Char(']'));
}

// The value as written: plain, or in quotes with \\" and \\\\ inside; false
// when quotes are not closed where the value ends.
bool Unquoted(QString& Value)
{
    if (!Value.startsWith(QLatin1Char('"')))
        return true;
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
    return true;
}

// The values an INI file's Text holds ("[section]", "key=value", a value
// perhaps in quotes, ";" and "#" lines of comment), read afresh each time
// (QSettings keeps what it read, and may miss another program's change of
// the same moment), a UTF-8 byte order mark forgiven; Lines, where given,
// the line of each. A line that is none of these is kept as it is (see
// KeptLineKey) and never stops the rest being read. False only for what is
// no text (not UTF-8, or with control bytes other than tabs and line
// breaks), which is never written over.
bool ValuesOf(const QByteArray& Bytes, TIniFile::TValues& Values, std::map<QString, int>* Lines = nullptr)
{
    Values.clear();
    const QByteArray Text = Bytes.startsWith("\xEF\xBB\xBF") ? Bytes.mid(3) : Bytes;
    const QString Whole = QString::fromUtf8(Text);
    if (Whole.toUtf8() != Text)
        return false;
    for (const QChar C : Whole)
        if ((C.unicode() < 0x20 && C != QLatin1Char('\t') && C != QLatin1Char('\n') && C != QLatin1Char('\r'))
            || C.unicode() == 0x7f)
            return false;
    QString Section;
    int Number = 0;
    for (QString Line : Whole.split(QLatin1Char('\n'))) {
        ++Number;
        // As it was, its CR too: written back, it reads the same.
        const QString Written = Line;
        if (Line.endsWith(QLatin1Char('\r')))
            Line.chop(1);
        Line = Line.trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#')))
            continue;
        if (Line.startsWith(QLatin1Char('[')) && Line.endsWith(QLatin1Char(']'))
            && Writable(Line.mid(1, Line.size() - 2).trimmed())) {
            Section = Line.mid(1, Line.size() - 2).trimmed();
            continue;
        }
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        const QString Key = Line.left(std::max<qsizetype>(Equals, 0)).trimmed();
        QString Value = Line.mid(Equals + 1).trimmed();
        if (Equals <= 0 || Section.isEmpty() || !Writable(Key) || !Plausible(Value) || !Unquoted(Value)) {
            Values[KeptLineKey(Section, Number)] = Written;
            continue;
        }
        Values[Section + QLatin1Char('/') + Key] = Value;
        if (Lines)
            (*Lines)[Section + QLatin1Char('/') + Key] = Number;
    }
    return true;
}

// Values as the text of an INI file that reads back the same: "[section]"
// and "key=value" lines, sections in order, a value of other than plain
// characters quoted, and each line that was not understood as it was.
// False for a name the reader would not read back (none of the program's).
bool IniText(const TIniFile::TValues& Values, QByteArray& Text)
{
    static const QRegularExpression Bare(QStringLiteral("^[A-Za-z0-9_+/.:-]*$"));
    Text.clear();
    QString Section;
    bool Begun = false;
    // Each section's keys stand together in Values; the lines before any
    // section ("" sorts before a name, but "/" after some of a name's
    // characters) go first, under no header.
    std::vector<std::pair<QString, QString>> Ordered;
    for (const auto& Entry : Values)
        if (Entry.first.startsWith(QLatin1Char('/')))
            Ordered.push_back(Entry);
    for (const auto& Entry : Values)
        if (!Entry.first.startsWith(QLatin1Char('/')))
            Ordered.push_back(Entry);
    for (const auto& [Key, Value] : Ordered) {
        const qsizetype Slash = Key.indexOf(QLatin1Char('/'));
        const QStringList Parts = {Key.left(Slash), Key.mid(Slash + 1)};
        const bool Kept = IsKeptLine(Key);
        if (Slash < 0 || (!Kept && (!Writable(Parts[0]) || !Writable(Parts[1]))))
            return false;
        if (Parts[0] != Section || !Begun) {
            Section = Parts[0];
            // Lines before any section stand first, under none.
            if (!Section.isEmpty())
                Text += (Text.isEmpty() ? "[" : "\n[") + Section.toUtf8() + "]\n";
            Begun = true;
        }
        if (Kept) {
            Text += Value.toUtf8() + '\n';
            continue;
        }
        QString Written = Value;
        if (!Bare.match(Value).hasMatch()) {
            Written.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            Written = QLatin1Char('"') + Written + QLatin1Char('"');
        }
        Text += Parts[1].toUtf8() + '=' + Written.toUtf8() + '\n';
    }
    // A line kept as it was that begins with a byte order mark would read
    // back as the file's own, and lose it: a blank line before it.
    if (Text.startsWith("\xEF\xBB\xBF"))
        Text.prepend('\n');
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
    lines_.clear();
    if (ValuesOf(Text, read_, &lines_)) {
        Values = read_;
        for (auto It = Values.begin(); It != Values.end();)
            It = IsKeptLine(It->first) ? Values.erase(It) : std::next(It);
        return true;
    }
    read_.clear();
    Values.clear();
    why_ = QStringLiteral("it is not text");
    return false;
}

int TIniFile::LineOf(const QString& Key) const
{
    const auto It = lines_.find(Key);
    return It == lines_.end() ? 0 : It->second;
}

std::vector<std::pair<int, QString>> TIniFile::NotUnderstood() const
{
    std::vector<std::pair<int, QString>> Lines;
    for (const auto& [Key, Value] : read_)
        if (IsKeptLine(Key))
            Lines.emplace_back(KeptLineNumber(Key), Value);
    std::sort(Lines.begin(), Lines.end());
    return Lines;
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
        why_ = QStringLiteral("it is not text");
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
