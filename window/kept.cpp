#include "window/kept.h"

#include "platform/inifile.h"
#include "platform/keptfile.h"
#include "platform/rtl.h"

#include <QRegularExpression>

namespace {

TIniFile SettingsFile()
{
    return TIniFile(QStringLiteral("kamene/settings.conf"));
}

TIniFile ResultsFile()
{
    return TIniFile(QStringLiteral("kamene/results.conf"));
}

QString PlayerKey(int Side)
{
    return QStringLiteral("players/player%1").arg(Side + 1);
}

const char* const LEVEL_SECTIONS[LEVELS] = {"easy", "normal", "hard", "expert"};

int LevelIndex(TLevel L)
{
    switch (L) {
    case TLevel::Easy: return 0;
    case TLevel::Normal: return 1;
    case TLevel::Hard: return 2;
    case TLevel::Expert: return 3;
    }
    return 0;
}

// A count as kept: a whole number, not too large to add one to.
std::optional<int32_t> CountOf(const TIniFile::TValues& Values, const QString& Key)
{
    const auto It = Values.find(Key);
    if (It == Values.end())
        return 0;
    static const QRegularExpression Digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!Digits.match(It->second).hasMatch())
        return std::nullopt;
    return It->second.toInt();
}

// Every count of the results, or false when one of them is damaged.
bool ReadCounts(const TIniFile::TValues& Values, TResults& Results)
{
    for (int L = 0; L < LEVELS; ++L) {
        const QString Section = QLatin1String(LEVEL_SECTIONS[L]);
        const std::optional<int32_t> Won = CountOf(Values, Section + QStringLiteral("/won"));
        const std::optional<int32_t> Lost = CountOf(Values, Section + QStringLiteral("/lost"));
        if (!Won || !Lost)
            return false;
        Results.Won[L] = *Won;
        Results.Lost[L] = *Lost;
    }
    return true;
}

const char* const PACE_WORDS[PACE_CHOICES] = {"normal", "fast", "very-fast"};

// Keeps Value under Key in the settings, at once.
bool KeepSetting(const QString& Key, const QString& Value)
{
    TIniFile File = SettingsFile();
    const bool Kept = File.Update([&](TIniFile::TValues& Values) {
        Values[Key] = Value;
        return true;
    });
    if (!Kept)
        SayNotKept(File.FileName(), File.Why());
    return Kept;
}

} // namespace

void TakeKeptPlayers(TGameSettings& Settings)
{
    // What a program that died mid-write left beside them goes.
    RemoveStaleTemporaries(SettingsFile().FileName(), '[');
    RemoveStaleTemporaries(ResultsFile().FileName(), '[');
    TIniFile::TValues Values;
    // A damaged file is as good as none here.
    if (!SettingsFile().Read(Values))
        return;
    if (const auto It = Values.find(QStringLiteral("game/sound")); It != Values.end()) {
        // As a person would write it; anything else keeps the default.
        static const QRegularExpression Off(QStringLiteral("^(off|false|0|no)$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression On(QStringLiteral("^(on|true|1|yes)$"), QRegularExpression::CaseInsensitiveOption);
        const QString Word = It->second.trimmed();
        if (Off.match(Word).hasMatch())
            Settings.Sound = false;
        else if (On.match(Word).hasMatch())
            Settings.Sound = true;
        else
            SayOnTerminal(QStringLiteral("%1: sound=%2 is neither on nor off; sound stays on")
                              .arg(SettingsFile().FileName(), It->second));
    }
    if (const auto It = Values.find(QStringLiteral("window/geometry")); It != Values.end())
        Settings.Geometry = QByteArray::fromBase64(It->second.toLatin1());
    if (const auto It = Values.find(QStringLiteral("game/pace")); It != Values.end())
        for (int K = 0; K < PACE_CHOICES; ++K)
            if (It->second == QLatin1String(PACE_WORDS[K]))
                Settings.Pace = PACES[K];
    for (int Side = 0; Side < 2; ++Side) {
        const auto It = Values.find(PlayerKey(Side));
        if (Settings.Named[Side] || It == Values.end())
            continue;
        if (const std::optional<TPlayer> Kept = PlayerNamed(It->second))
            Settings.Players.Side[Side] = *Kept;
    }
}

bool KeepPlayer(int Side, TPlayer Player)
{
    return KeepSetting(PlayerKey(Side), PlayerWord(Player));
}

bool KeepSound(bool On)
{
    return KeepSetting(QStringLiteral("game/sound"), On ? QStringLiteral("on") : QStringLiteral("off"));
}

bool KeepGeometry(const QByteArray& Geometry)
{
    return KeepSetting(QStringLiteral("window/geometry"), QString::fromLatin1(Geometry.toBase64()));
}

bool KeepPace(int32_t Milliseconds)
{
    for (int K = 0; K < PACE_CHOICES; ++K)
        if (PACES[K] == Milliseconds)
            return KeepSetting(QStringLiteral("game/pace"), QLatin1String(PACE_WORDS[K]));
    return false;
}

TResults ReadResults()
{
    TResults Results;
    const TIniFile File = ResultsFile();
    Results.FileName = File.FileName();
    TIniFile::TValues Values;
    Results.Readable = File.Read(Values) && ReadCounts(Values, Results);
    if (!Results.Readable) {
        Results = TResults();
        Results.Readable = false;
        Results.FileName = File.FileName();
    }
    return Results;
}

bool CountResult(TLevel Level, bool PersonWon)
{
    TIniFile File = ResultsFile();
    const bool Counted = File.Update([&](TIniFile::TValues& Values) {
        TResults Counts;
        if (!ReadCounts(Values, Counts))
            return false;
        const int L = LevelIndex(Level);
        int32_t& Count = PersonWon ? Counts.Won[L] : Counts.Lost[L];
        if (Count >= 999999999)
            return false;
        ++Count;
        Values[QLatin1String(LEVEL_SECTIONS[L]) + (PersonWon ? QStringLiteral("/won") : QStringLiteral("/lost"))] =
            QString::number(Count);
        return true;
    });
    if (!Counted)
        SayNotKept(File.FileName(), File.Why());
    return Counted;
}

bool ClearResults()
{
    return ResultsFile().Erase();
}
