#include "window/recorder.h"

#include "platform/rtl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr const char* SUFFIX = ".kamene";
// Every record starts so ("kamene-record").
constexpr char RECORD_FIRST_BYTE = 'k';

// The line a reader's error names ("line 8: ..."), 0 for none.
size_t LineNamed(const std::string& Error)
{
    size_t Line = 0;
    if (Error.rfind("line ", 0) != 0)
        return 0;
    for (size_t K = 5; K < Error.size() && Error[K] >= '0' && Error[K] <= '9' && Line < 100000000; ++K)
        Line = Line * 10 + size_t(Error[K] - '0');
    return Line;
}

// Why a kept record cannot be read, as the player is told it: what the
// look at its file found, what the reader found, what drawing its stones
// again found.
TRecorder::TUnread UnreadOf(const TKeptLook& Look)
{
    using TKind = TRecorder::TUnread::TKind;
    if (Look.Kind == TKeptLook::Absent)
        return {TKind::Gone, 0, QStringLiteral("it is not there")};
    return {Look.Large ? TKind::TooLarge : TKind::Gone, 0, Look.Why};
}

TRecorder::TUnread UnreadOf(const std::string& ReaderError)
{
    return {TRecorder::TUnread::TKind::Damaged, LineNamed(ReaderError), QString::fromStdString(ReaderError)};
}

TRecorder::TUnread StonesUnread(size_t Line, const std::string& Why)
{
    return {TRecorder::TUnread::TKind::Stones, Line, QStringLiteral("line %1: %2").arg(Line).arg(QString::fromStdString(Why))};
}

// The finished games in Games, the earliest first: by the time in their
// names, and within one second by their number ("-2" after none).
QStringList Ended(const QString& Games)
{
    QStringList Names = QDir(Games).entryList({QStringLiteral("*") + QLatin1String(SUFFIX)}, QDir::Files);
    static const QRegularExpression Stamp(QStringLiteral("^(.{19})(?:-([0-9]{1,9}))?\\.kamene$"));
    const auto Key = [](const QString& Name) {
        const QRegularExpressionMatch M = Stamp.match(Name);
        return M.hasMatch() ? std::pair(M.captured(1), M.captured(2).isEmpty() ? 1 : M.captured(2).toInt())
                            : std::pair(Name, 0);
    };
    std::stable_sort(Names.begin(), Names.end(), [&](const QString& A, const QString& B) { return Key(A) < Key(B); });
    return Names;
}

QString Folder()
{
    const QString Data = KeptFolder(TKeptPlace::Data);
    // An empty folder stays empty, so that no path is ever built from the root; callers test for
    // it.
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
    const QString Lock = Path + QStringLiteral(".lock");
    if (!lock_.Take(Lock, Why)) {
        // Two programs appending to one record would make it unreadable,
        // and count a game won in both twice; a lock that cannot be had at
        // all (a folder in its place, a network home without locks) cannot
        // tell whether another one does.
        keeper_ = false;
        keeping_ = false;
        if (lock_.HeldElsewhere())
            SayOnTerminal(QStringLiteral("another copy of the game is running with the same data folder (%1): this one "
                                         "keeps no record of its games and counts none in the results")
                              .arg(Folder()));
        else
            SayNotKept(Lock, Why + QStringLiteral("; this copy keeps no record of its games and counts none in the results"));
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
            SetAside(UnreadOf(Look));
        else
            Failed(Path, Look.Why);
        return std::nullopt;
    }
    TRecord R;
    std::string Error;
    if (!ReadRecord(std::string_view(Bytes.constData(), size_t(Bytes.size())), R, Error)) {
        SetAside(UnreadOf(Error));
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
        SetAside(StonesUnread(Line, Why));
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
    const QStringList Finished = Ended(Games);
    for (auto It = Finished.crbegin(); It != Finished.crend(); ++It)
        Files << Games + QLatin1Char('/') + *It;
    return Files;
}

std::optional<TRecord> TRecorder::ReadFile(const QString& Path, QString& Why)
{
    TUnread Unread;
    std::optional<TRecord> R = ReadFile(Path, Unread);
    if (!R)
        Why = Unread.Why;
    return R;
}

std::optional<TRecord> TRecorder::ReadFile(const QString& Path, TUnread& Why)
{
    QByteArray Bytes;
    if (const TKeptLook Look = ReadKept(Path, Bytes, MOST_BYTES); Look.Kind != TKeptLook::File) {
        Why = UnreadOf(Look);
        return std::nullopt;
    }
    TRecord R;
    std::string Error;
    if (!ReadRecord(std::string_view(Bytes.constData(), size_t(Bytes.size())), R, Error)) {
        Why = UnreadOf(Error);
        return std::nullopt;
    }
    auto Own = std::make_shared<TGenerator>();
    const TMatch Checking({{}, [Own](const std::string& S) { return Own->SetState(S); }, [Own] { return Own->Random(KINDS); }},
                          {});
    size_t Line = 0;
    if (!Checking.Check(R, Error, Line)) {
        Why = StonesUnread(Line, Error);
        return std::nullopt;
    }
    return R;
}

std::optional<TRecordSummary> TRecorder::SummaryOfFile(const QString& Path, TUnread& Why)
{
    TRecordSummarizer Summarizer;
    const TKeptLook Look = ReadKeptPieces(Path, MOST_BYTES, [&Summarizer](const char* Data, size_t Size) {
        Summarizer.Feed(std::string_view(Data, Size));
    });
    if (Look.Kind != TKeptLook::File) {
        Why = UnreadOf(Look);
        return std::nullopt;
    }
    TRecordSummary Summary;
    std::string Error;
    if (!Summarizer.Finish(Summary, Error)) {
        Why = UnreadOf(Error);
        return std::nullopt;
    }
    return Summary;
}

void TRecorder::SetAside(const TUnread& Why)
{
    const QString Path = CurrentFile();
    // Never in the place of one set aside before, nor of anything else
    // there: the first name free.
    QString Aside = Path + QStringLiteral(".damaged");
    for (int K = 2; LookAt(Aside).Kind != TKeptLook::Absent && K <= MOST_GAMES; ++K)
        Aside = Path + QStringLiteral(".damaged-%1").arg(K);
    const bool Moved = LookAt(Aside).Kind == TKeptLook::Absent && QFile::rename(Path, Aside);
    SayOnTerminal(QStringLiteral("the unfinished game in %1 cannot be played on: %2; %3")
                      .arg(Path, Why.Why,
                           Moved ? QStringLiteral("it is kept as %1").arg(Aside)
                                 : QStringLiteral("it is left where it is, and this game is not kept")));
    keeping_ = keeping_ && Moved;
    record_ = TRecord();
    setAside_ = TSetAside{Path, Moved ? Aside : QString(), Why};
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
    // The turn joins record_ first, since Write puts out the whole record, this turn included.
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
    // The count of turns so far says which turn the change comes before: after three turns it is
    // 3, before the first it is 0. A change made before the file exists needs no line, as the
    // first Write includes it.
    record_.Changes.push_back({record_.Turns.size(), {Players[0], Players[1]}});
    if (written_)
        Append(PlayersLine(Players));
}

void TRecorder::Won(int32_t Who)
{
    if (!begun_)
        return;
    // Later turns and player changes are ignored until Begin or GoOn.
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
    // Appending cannot take lines away, so a shortened record has to replace the file.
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
        SetAside({TUnread::TKind::TooLarge, 0,
                  QStringLiteral("the game has grown larger than a record may be (%1 MiB)").arg(MOST_BYTES >> 20)});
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
    // The earliest go; never the game just filed, wherever a clock that ran
    // ahead, or games brought from elsewhere, put the others.
    QStringList Kept = Ended(Games);
    Kept.removeOne(QFileInfo(Name).fileName());
    while (Kept.size() >= MOST_GAMES)
        QFile::remove(Games + QLatin1Char('/') + Kept.takeFirst());
}

void TRecorder::Failed(const QString& Path, const QString& Why)
{
    // Every later write, append or filing checks this, which is why the failure is reported once.
    keeping_ = false;
    SayNotKept(Path, Why);
}
