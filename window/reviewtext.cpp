#include "window/reviewtext.h"

#include "platform/rtl.h"
#include "window/players.h"
#include "window/startup.h"
#include "window/words.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// A chance (0 ... 1) in whole per cent, as players read it.
QString Percent(double Chance)
{
    return QString::number(std::lround(Chance * 100));
}

// A sum of chances in points (hundredths), with its sign: "+12", "−3", "0".
QString SignedPoints(double Chance)
{
    const int Points = qRound(Chance * 100);
    return Points > 0 ? QStringLiteral("+%1").arg(Points) : Points < 0 ? QStringLiteral("−%1").arg(-Points) : QStringLiteral("0");
}

// In per cent with one decimal, as scripts read it.
double Tenths(double Chance)
{
    return std::round(Chance * 1000) / 10;
}

void Print(const QString& Line)
{
    const QByteArray Text = Line.toUtf8() + '\n';
    std::fwrite(Text.constData(), 1, size_t(Text.size()), stdout);
}

// What stopped the printed lines going out, kept from the first failure.
int PrintError = 0;

// Whether all printed so far has gone out.
bool Flushed()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    if (!PrintError)
        PrintError = errno ? errno : EIO;
    return false;
}

// 0 when all that was printed has gone out; else said, and 1: a review
// that went nowhere (a full disk, a closed pipe) is no success.
int Printed()
{
    if (Flushed())
        return 0;
    SayOnTerminal(QStringLiteral("the review cannot be written: %1").arg(QString::fromLocal8Bit(std::strerror(PrintError))));
    return 1;
}

} // namespace

QString MoveText(const TTurnReview& T, bool Better)
{
    // The chance after the push played, then after the best where that was
    // better: no arrow, which a screen reader reads as an arrow, and which
    // reads as before and after.
    QString Text = T.Lost() > 0 ? QCoreApplication::translate("Review", "Ťah %1: %2 %3 — šanca %4 %, po najlepšom %5 %")
                                      .arg(T.Turn + 1)
                                      .arg(StoneName(T.Kind), PushName(T.Slot), Percent(T.Chance), Percent(T.BestChance))
                                : QCoreApplication::translate("Review", "Ťah %1: %2 %3 — šanca %4 %")
                                      .arg(T.Turn + 1)
                                      .arg(StoneName(T.Kind), PushName(T.Slot), Percent(T.Chance));
    if (Better && T.Best != T.Slot)
        Text += QCoreApplication::translate("Review", " (lepšie: %1)").arg(PushName(T.Best));
    return Text;
}

QString RankedText(int32_t Place, int32_t Slot, double Chance, bool Played, bool Best)
{
    QString Text = QCoreApplication::translate("Review", "%1. %2 — šanca %3 %").arg(Place).arg(PushName(Slot), Percent(Chance));
    if (Best)
        Text += QCoreApplication::translate("Review", ", najlepší");
    if (Played)
        Text += QCoreApplication::translate("Review", ", hraný");
    return Text;
}

QString SideText(const TRecord& R, int Side)
{
    return SideText(R.Players, Side);
}

QString SideText(const std::string (&Players)[2], int Side)
{
    TPlayers P;
    for (int K = 0; K < 2; ++K)
        P.Side[K] = PlayerOfWord(Players[K]).value_or(TPlayer::Human);
    // Named as the game named them, with the computer's level: "Hráč1",
    // "Počítač – ťažký", and with two computers "Počítač1 (Počítač – ťažký)".
    const QString Name = PlayerName(P, Side);
    if (!IsComputer(P.Side[Side]))
        return Name;
    if (!IsComputer(P.Side[1 - Side]))
        return PlayerChoice(P.Side[Side]);
    return QCoreApplication::translate("Review", "%1 (%2)").arg(Name, PlayerChoice(P.Side[Side]));
}

QString FiguresText(const TPlayerReview& S)
{
    return QCoreApplication::translate("Review", "presnosť %1 %; ťahy ako najlepší: %2 z %3; dobré: %4; nepresnosti: %5; "
                                                 "chyby: %6; hrubé chyby: %7; šťastie s kameňmi: %8 bodov šance")
        .arg(qRound(S.Accuracy()))
        .arg(S.Best)
        .arg(S.Moves)
        .arg(S.Good)
        .arg(S.Inaccuracies)
        .arg(S.Mistakes)
        .arg(S.Blunders)
        .arg(SignedPoints(S.Luck));
}

QString DecidedText(const TPlayerReview& One, const TPlayerReview& Two, const QString& Name1, const QString& Name2)
{
    // What the first player gained on the second by the play, and by the stones.
    const double Play = Two.Lost - One.Lost;
    const double Stones = One.Luck - Two.Luck;
    const auto Ahead = [&](double Gain) { return Gain >= 0 ? Name1 : Name2; };
    const int PlayPoints = qRound(std::abs(Play) * 100), StonePoints = qRound(std::abs(Stones) * 100);
    const QString Figures = QCoreApplication::translate("Review", "Ťahmi získal %1 na súperovi %2 bodov šance, kameňmi %3 %4.")
                                .arg(Ahead(Play))
                                .arg(PlayPoints)
                                .arg(Ahead(Stones))
                                .arg(StonePoints);
    return Figures + QLatin1Char(' ')
           + (StonePoints > PlayPoints ? QCoreApplication::translate("Review", "Viac rozhodli kamene.")
                                       : QCoreApplication::translate("Review", "Viac rozhodli ťahy."));
}

QString ClassText(const TTurnReview& T)
{
    switch (T.Class()) {
    case TTurnReview::TClass::Best: return QCoreApplication::translate("Review", "najlepší ťah");
    case TTurnReview::TClass::Good: return QCoreApplication::translate("Review", "dobrý ťah");
    case TTurnReview::TClass::Inaccuracy: return QCoreApplication::translate("Review", "nepresnosť");
    case TTurnReview::TClass::Mistake: return QCoreApplication::translate("Review", "chyba");
    case TTurnReview::TClass::Blunder: return QCoreApplication::translate("Review", "hrubá chyba");
    }
    return QString();
}

QString ClassWord(const TTurnReview& T)
{
    switch (T.Class()) {
    case TTurnReview::TClass::Best: return QStringLiteral("best");
    case TTurnReview::TClass::Good: return QStringLiteral("good");
    case TTurnReview::TClass::Inaccuracy: return QStringLiteral("inaccuracy");
    case TTurnReview::TClass::Mistake: return QStringLiteral("mistake");
    case TTurnReview::TClass::Blunder: return QStringLiteral("blunder");
    }
    return QString();
}

QString LuckText(const TTurnReview& T)
{
    return QCoreApplication::translate("Review", "šťastie s kameňom: %1 bodov šance").arg(SignedPoints(T.Luck));
}

QString NoMistakeText()
{
    return QCoreApplication::translate("Review", "Ani jeden ťah nestratil 5 bodov šance.");
}

namespace {

QString Outcome(int32_t Won, size_t Turns, const QString& Score)
{
    const QString Played = Score + QCoreApplication::translate("Review", "ťahov: %1").arg(Turns);
    if (!Won)
        return QCoreApplication::translate("Review", "nedohraná, %1").arg(Played);
    return QCoreApplication::translate("Review", "vyhral %1, %2")
        .arg(QCoreApplication::translate("Players", "Hráč%1").arg(Won), Played);
}

} // namespace

QString OutcomeText(const TRecord& R)
{
    return Outcome(R.Won, R.Turns.size(), QString());
}

namespace {

// A record's date as the desktop writes dates; as it stands where it is no
// date and time.
QString RecordDateText(const std::string& Date)
{
    const QDateTime At = QDateTime::fromString(QString::fromStdString(Date), Qt::ISODate);
    return At.isValid() ? DateText(At) : QString::fromStdString(Date);
}

} // namespace

QString PlayedOnText(const std::string& From)
{
    return From.empty() ? QString()
                        : QStringLiteral("; ")
                              + QCoreApplication::translate("Review", "pokračuje v hre z %1").arg(RecordDateText(From));
}

QString SummaryText(const TRecordSummary& S)
{
    const QString Score = QStringLiteral("%1 : %2").arg(S.Score[0]).arg(S.Score[1]) + QStringLiteral(", ");
    return QStringLiteral("%1 — %2").arg(RecordDateText(S.Date),
                                         QCoreApplication::translate("Review", "%1 proti %2; %3.")
                                             .arg(SideText(S.Players, 0), SideText(S.Players, 1),
                                                  Outcome(S.Won, S.Turns, Score) + PlayedOnText(S.From)));
}

int PrintReview(const QString& File, bool Tsv)
{
    QString Why;
    const std::optional<TRecord> R = TRecorder::ReadFile(File, Why);
    if (!R) {
        SayOnTerminal(QStringLiteral("%1: %2").arg(File, Why));
        return 2;
    }
    const unsigned Threads = TReview::Workers(std::thread::hardware_concurrency());
    if (Tsv) {
        // A line a turn as soon as it and those before it are judged: a long
        // game is read as it goes, in bounded memory.
        // New columns go after the first eight, which scripts rely on.
        Print(QStringLiteral("turn\tplayer\tkind\tslot\tbest\tchance\tbest_chance\tlost\tclass\taccuracy\tluck"));
        ReviewInOrder(*R, Threads, [](const TTurnReview& T) {
            Print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11")
                      .arg(T.Turn + 1)
                      .arg(T.Player)
                      .arg(T.Kind)
                      .arg(T.Slot)
                      .arg(T.Best)
                      .arg(Tenths(T.Chance), 0, 'f', 1)
                      .arg(Tenths(T.BestChance), 0, 'f', 1)
                      .arg(Tenths(T.BestChance) - Tenths(T.Chance), 0, 'f', 1)
                      .arg(ClassWord(T))
                      .arg(T.Accuracy(), 0, 'f', 1)
                      .arg(Tenths(T.Luck), 0, 'f', 1));
            // Nowhere to go: no use judging the rest.
            return Flushed();
        });
        return Printed();
    }
    Print(QCoreApplication::translate("Review", "%1 proti %2; %3.").arg(SideText(*R, 0), SideText(*R, 1), OutcomeText(*R)));
    Flushed();
    TSummaries Figures;
    ReviewInOrder(*R, Threads, [&Figures](const TTurnReview& T) {
        Figures.Add(T);
        return true;
    });
    for (int32_t Player = 1; Player <= 2; ++Player) {
        const TPlayerReview& S = Figures.Of(Player);
        Print(QString());
        Print(QStringLiteral("%1: %2").arg(SideText(*R, Player - 1), FiguresText(S)));
        if (S.Costliest.empty())
            Print(QStringLiteral("  ") + NoMistakeText());
        for (const size_t K : S.Costliest)
            Print(QStringLiteral("  ") + MoveText(Figures.Costly(K), true));
    }
    Print(QString());
    Print(DecidedText(Figures.Of(1), Figures.Of(2), SideText(*R, 0), SideText(*R, 1)));
    return Printed();
}

int ReviewOnTerminal(int& Argc, char** Argv, const TGameSettings& Settings)
{
    QCoreApplication Application(Argc, Argv);
    SetProgramName("kamene");
    SpeakDesktopLanguage();
    return PrintReview(*Settings.Review, Settings.Tsv);
}

QString UnreadText(const TRecorder::TUnread& Why)
{
    using TKind = TRecorder::TUnread::TKind;
    QString Text;
    switch (Why.Kind) {
    case TKind::Gone: Text = QCoreApplication::translate("Games", "súbor sa nedá otvoriť"); break;
    case TKind::TooLarge: Text = QCoreApplication::translate("Games", "záznam je väčší, než ho hra prečíta"); break;
    case TKind::Damaged: Text = QCoreApplication::translate("Games", "záznam je poškodený"); break;
    case TKind::Stones: Text = QCoreApplication::translate("Games", "kamene v zázname nie sú tie, čo hra ťahala"); break;
    }
    if (Why.Line)
        Text += QLatin1Char(' ') + QCoreApplication::translate("Games", "(riadok %1)").arg(Why.Line);
    return Text;
}

QString DateText(const QDateTime& At)
{
    return QLocale().toString(At.toLocalTime(), QLocale::ShortFormat);
}

QString KeptWhen(const QString& File)
{
    // Finished games are named by when they ended (UTC), "-2" and on for a
    // second in the same second.
    const QString Name = QFileInfo(File).completeBaseName();
    QDateTime At = QDateTime::fromString(Name.left(19), QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    if (At.isValid())
        At.setTimeZone(QTimeZone::utc());
    else
        At = QFileInfo(File).lastModified();
    return At.isValid() ? DateText(At) : QString();
}
