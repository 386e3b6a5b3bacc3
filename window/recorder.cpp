#include "window/recorder.h"

#include "platform/rtl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

constexpr const char* SUFFIX = ".kamene";
// Every record starts so ("kamene-record").
constexpr char RECORD_FIRST_BYTE = 'k';

QString Folder()
{
    const QString Data = KeptFolder(TKeptPlace::Data);
    return Data.isEmpty() ? QString() : Data + QStringLiteral("/kamene");
}

} // namespace

QString TRecorder::CurrentFile()
{
    const QString F = Folder();
    return F.isEmpty() ? QString() : F + QStringLiteral("/current") + QLatin1String(SUFFIX);
}

QString TRecorder::GamesFolder()
{
    const QString F = Folder();
    return F.isEmpty() ? QString() : F + QStringLiteral("/games");
}

bool TRecorder::Keeps()
{
    if (keeper_)
        return *keeper_;
    const QString Path = CurrentFile();
    keeper_ = true;
    if (Path.isEmpty())
        return true;
    QString Why;
    if (!lock_.Take(Path + QStringLiteral(".lock"), Why) && lock_.HeldElsewhere()) {
        // Two programs appending to one record would make it unreadable,
        // and count a game won in both twice.
        keeper_ = false;
        keeping_ = false;
        SayOnTerminal(QStringLiteral("another copy of the game is running with the same data folder (%1): this one "
                                     "keeps no record of its games and counts none in the results")
                          .arg(Folder()));
        return false;
    }
    // What a program that died mid-write left is no use to anyone.
    RemoveStaleTemporaries(Path, RECORD_FIRST_BYTE);
    return true;
}

std::optional<TRecorder::TUnfinished> TRecorder::Unfinished()
{
    const QString Path = CurrentFile();
    if (Path.isEmpty() || !Keeps())
        return std::nullopt;
    QByteArray Bytes;
    const TKeptLook Look = ReadKept(Path, Bytes, MOST_BYTES);
    if (Look.Kind == TKeptLook::Absent)
        return std::nullopt;
    if (Look.Kind == TKeptLook::Damaged) {
        // Too large to be read is as good as damaged; anything else in its
        // place is not ours to replace: this run keeps no record.
        if (Look.Large)
            SetAside(Look.Why);
        else
            Failed(Path, Look.Why);
        return std::nullopt;
    }
    TRecord R;
    std::string Error;
    if (!ReadRecord(std::string_view(Bytes.constData(), size_t(Bytes.size())), R, Error)) {
        SetAside(QString::fromStdString(Error));
        return std::nullopt;
    }
    record_ = R;
    TReplayed Then = Replay(R);
    if (R.Won || WinningLead(Then.Position)) {
        File();
        return std::nullopt;
    }
    return TUnfinished{std::move(R), std::move(Then)};
}

std::optional<TMatch::TGoingOn> TRecorder::GoingOn(const TMatch& Match)
{
    std::optional<TUnfinished> Found = Unfinished();
    if (!Found)
        return std::nullopt;
    std::string Why;
    size_t Line = 0;
    std::optional<TMatch::TGoingOn> On = Match.Check(Found->Record, Why, Line);
    if (!On)
        SetAside(QString::fromStdString(Why), Line);
    return On;
}

QStringList TRecorder::KeptFiles()
{
    QStringList Files;
    const QString Current = CurrentFile(), Games = GamesFolder();
    if (Current.isEmpty())
        return Files;
    if (LookAt(Current, MOST_BYTES).Kind == TKeptLook::File)
        Files << Current;
    // Named by when they ended: the latest last.
    QStringList Ended = QDir(Games).entryList({QStringLiteral("*") + QLatin1String(SUFFIX)}, QDir::Files, QDir::Name);
    for (auto It = Ended.crbegin(); It != Ended.crend(); ++It)
        Files << Games + QLatin1Char('/') + *It;
    return Files;
}

std::optional<TRecord> TRecorder::ReadFile(const QString& Path, QString& Why)
{
    QByteArray Bytes;
    if (const TKeptLook Look = ReadKept(Path, Bytes, MOST_BYTES); Look.Kind != TKeptLook::File) {
        Why = Look.Kind == TKeptLook::Absent ? QStringLiteral("it is not there") : Look.Why;
        return std::nullopt;
    }
    TRecord R;
    std::string Error;
    if (!ReadRecord(std::string_view(Bytes.constData(), size_t(Bytes.size())), R, Error)) {
        Why = QString::fromStdString(Error);
        return std::nullopt;
    }
    auto Own = std::make_shared<TGenerator>();
    const TMatch Checking({{}, [Own](const std::string& S) { return Own->SetState(S); }, [Own] { return Own->Random(KINDS); }},
                          {});
    size_t Line = 0;
    if (!Checking.Check(R, Error, Line)) {
        Why = QStringLiteral("line %1: %2").arg(Line).arg(QString::fromStdString(Error));
        return std::nullopt;
    }
    return R;
}

void TRecorder::SetAside(const QString& Why, size_t Line)
{
    const QString Path = CurrentFile(), Aside = Path + QStringLiteral(".damaged");
    // Only a plain file takes the place of the one set aside before.
    if (LookAt(Aside, MOST_BYTES).Kind == TKeptLook::File)
        QFile::remove(Aside);
    const bool Moved = LookAt(Aside).Kind == TKeptLook::Absent && QFile::rename(Path, Aside);
    SayOnTerminal(QStringLiteral("the unfinished game in %1 cannot be played on: %2%3; %4")
                      .arg(Path, Line ? QStringLiteral("line %1: ").arg(Line) : QString(), Why,
                           Moved ? QStringLiteral("it is kept as %1").arg(Aside)
                                 : QStringLiteral("it is left where it is, and this game is not kept")));
    keeping_ = keeping_ && Moved;
    record_ = TRecord();
}

void TRecorder::Begin(const TRecord& Opening)
{
    record_ = Opening;
    begun_ = true;
    written_ = false;
    // The game it replaces leaves nothing to go on with, but is kept.
    File();
}

void TRecorder::Turn(const TRecordTurn& T)
{
    if (!begun_)
        return;
    record_.Turns.push_back(T);
    if (written_)
        Append(TurnLine(T));
    else
        Write();
}

void TRecorder::Players(const std::string (&Players)[2])
{
    if (!begun_)
        return;
    record_.Changes.push_back({record_.Turns.size(), {Players[0], Players[1]}});
    if (written_)
        Append(PlayersLine(Players));
}

void TRecorder::Won(int32_t Who)
{
    if (!begun_)
        return;
    begun_ = false;
    record_.Won = Who;
    if (written_)
        Append(WonLine(Who));
    else
        Write();
    File();
}

void TRecorder::Rewrite(const TRecord& R)
{
    record_ = R;
    Write();
}

void TRecorder::Write()
{
    if (!keeping_ || !Keeps())
        return;
    const QString Path = CurrentFile();
    if (Path.isEmpty())
        return Failed(QStringLiteral("kamene/current") + QLatin1String(SUFFIX), NoKeptFolder(TKeptPlace::Data));
    QString Why;
    const std::string Text = RecordText(record_);
    written_ = WriteKept(Path, QByteArray(Text.data(), qsizetype(Text.size())), Why, MOST_BYTES);
    if (!written_)
        Failed(Path, Why);
}

void TRecorder::Append(const std::string& Line)
{
    const QString Path = CurrentFile();
    if (!keeping_ || Path.isEmpty() || !Keeps())
        return;
    const TKeptLook Look = LookAt(Path, MOST_BYTES);
    // Gone (removed by hand, say): begun again whole, never as a tail.
    if (Look.Kind == TKeptLook::Absent)
        return Write();
    QString Why;
    if (AppendKept(Path, QByteArray(Line.data(), qsizetype(Line.size())), Why, MOST_BYTES))
        return;
    if (LookAt(Path, MOST_BYTES - qint64(Line.size())).Large) {
        // A game that has outgrown what a record may hold is no longer kept;
        // set aside, it is not taken for the game in progress at the next start.
        SetAside(QStringLiteral("the game has grown larger than a record may be (%1 MiB)").arg(MOST_BYTES >> 20));
        keeping_ = false;
        return;
    }
    Failed(Path, Why);
}

void TRecorder::File()
{
    const QString Path = CurrentFile(), Games = GamesFolder();
    if (!keeping_ || Path.isEmpty() || !Keeps() || LookAt(Path, MOST_BYTES).Kind != TKeptLook::File)
        return;
    if (!QDir().mkpath(Games))
        return Failed(Games, QStringLiteral("the folder cannot be made"));
    // Named by when the game ended, so that names sort as the games came.
    const QString Stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString Name = Games + QLatin1Char('/') + Stamp + QLatin1String(SUFFIX);
    for (int K = 2; QFileInfo::exists(Name) || QFileInfo(Name).isSymLink(); ++K)
        Name = Games + QLatin1Char('/') + Stamp + QStringLiteral("-%1").arg(K) + QLatin1String(SUFFIX);
    if (!QFile::rename(Path, Name))
        return Failed(Name, QStringLiteral("the record cannot be moved there"));
    QStringList Kept = QDir(Games).entryList({QStringLiteral("*") + QLatin1String(SUFFIX)}, QDir::Files, QDir::Name);
    while (Kept.size() > MOST_GAMES)
        QFile::remove(Games + QLatin1Char('/') + Kept.takeFirst());
}

void TRecorder::Failed(const QString& Path, const QString& Why)
{
    keeping_ = false;
    SayNotKept(Path, Why);
}
