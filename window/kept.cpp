/*
 * Reads and writes two small ini files, one for settings (sound, pace, window geometry, who plays
 * each side) and one for the counts of games won and lost. Each Keep function turns its value into
 * a key and a word for KeepSetting, which writes through TIniFile::Update; counting a result takes
 * a like path, but checks the counts first. TakeKeptPlayers reads the settings leniently, refusing
 * a bad value on its own, while ReadResults takes the counts whole or not at all. No values are
 * held between calls.
 */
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

// Sides count from 0 in the program and from 1 in the file: side 0 is kept as players/player1.
QString PlayerKey(int Side)
{
    return QStringLiteral("players/player%1").arg(Side + 1);
}

// In the order of LevelIndex, then the network at NETWORK_ROW (4): row 2 is kept as hard/won and
// hard/lost. Another word or order would part the rows from counts already kept.
const char* const LEVEL_SECTIONS[RESULT_ROWS] = {"easy", "normal", "hard", "expert", "network"};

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
    // A missing key is a game never counted, so an empty file reads as zeros, not as damaged.
    if (It == Values.end())
        return 0;
    static const QRegularExpression Digits(QStringLiteral("^[0-9]{1,9}$"));
    // At most nine digits, so toInt cannot overflow; a sign, a space or a tenth digit gives
    // nullopt.
    if (!Digits.match(It->second).hasMatch())
        return std::nullopt;
    return It->second.toInt();
}

// Every count of the results, or false when one of them is damaged.
bool ReadCounts(const TIniFile::TValues& Values, TResults& Results)
{
    for (int L = 0; L < RESULT_ROWS; ++L) {
        const QString Section = QLatin1String(LEVEL_SECTIONS[L]);
        const std::optional<int32_t> Won = CountOf(Values, Section + QStringLiteral("/won"));
        const std::optional<int32_t> Lost = CountOf(Values, Section + QStringLiteral("/lost"));
        // Stops at the first damaged row with the earlier ones already filled in, so after false
        // the caller must not use Results.
        if (!Won || !Lost)
            return false;
        Results.Won[L] = *Won;
        Results.Lost[L] = *Lost;
    }
    return true;
}

// Matched by index with PACES: fast, at 1, stands for 200 ms.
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

// Settings.Named must be filled in before this runs: it is what stops a kept player from replacing
// one the command line chose.
void TakeKeptPlayers(TGameSettings& Settings)
{
    // What a program that died mid-write left beside them goes.
    RemoveStaleTemporaries(SettingsFile().FileName(), '[');
    RemoveStaleTemporaries(ResultsFile().FileName(), '[');
    const TIniFile File = SettingsFile();
    TIniFile::TValues Values;
    // With an unreadable file Settings stays just as the caller passed it.
    if (!File.Read(Values)) {
        SayNotKept(File.FileName(), File.Why());
        return;
    }
    for (const auto& [Line, Text] : File.NotUnderstood())
        SayOnTerminal(QStringLiteral("%1 line %2: '%3' is not understood; it is left as it is").arg(File.FileName()).arg(Line).arg(Text));
    // As a person writes them: a key in any case, its value trimmed and in
    // any case. A value that names nothing is said, with its line, and the
    // default stays.
    const auto Find = [&](const QString& Key) -> std::optional<std::pair<QString, QString>> {
        // Should two keys differ only in case, the first that Values yields is taken. The name is
        // returned as written, since Refuse looks up its line by it.
        for (const auto& [Name, Value] : Values)
            if (Name.compare(Key, Qt::CaseInsensitive) == 0)
                return std::pair(Name, Value.trimmed());
        return std::nullopt;
    };
    const auto Refuse = [&](const std::pair<QString, QString>& Found, const QString& Expected) {
        // Only the part after the slash is shown: a game/pace of slow is said as pace=slow.
        SayOnTerminal(QStringLiteral("%1 line %2: %3=%4 is not %5")
                          .arg(File.FileName())
                          .arg(File.LineOf(Found.first))
                          .arg(Found.first.mid(Found.first.indexOf(QLatin1Char('/')) + 1), Found.second, Expected));
    };
    if (const auto Found = Find(QStringLiteral("game/sound"))) {
        // Anchored at both ends, so the whole trimmed value must be one of the words: offline is
        // refused, not read as off.
        static const QRegularExpression Off(QStringLiteral("^(off|false|0|no)$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression On(QStringLiteral("^(on|true|1|yes)$"), QRegularExpression::CaseInsensitiveOption);
        if (Off.match(Found->second).hasMatch())
            Settings.Sound = false;
        else if (On.match(Found->second).hasMatch())
            Settings.Sound = true;
        else
            Refuse(*Found, QStringLiteral("on or off; sound stays on"));
    }
    if (const auto Found = Find(QStringLiteral("window/geometry")))
        Settings.Geometry = QByteArray::fromBase64(Found->second.toLatin1());
    if (const auto Found = Find(QStringLiteral("game/pace"))) {
        bool Known = false;
        for (int K = 0; K < PACE_CHOICES; ++K)
            if (Found->second.compare(QLatin1String(PACE_WORDS[K]), Qt::CaseInsensitive) == 0) {
                Settings.Pace = PACES[K];
                Known = true;
            }
        if (!Known)
            Refuse(*Found, QStringLiteral("normal, fast or very-fast; the pace stays normal"));
    }
    for (int Side = 0; Side < 2; ++Side) {
        const auto Found = Find(PlayerKey(Side));
        if (!Found)
            continue;
        const std::optional<TPlayer> Kept = PlayerNamed(Found->second.toLower());
        // A bad word is reported even for a side the command line names; Named only decides
        // whether a good one is used.
        if (!Kept)
            Refuse(*Found, QStringLiteral("human, easy, normal, hard or expert; that side is played as by default"));
        else if (!Settings.Named[Side])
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
    // The geometry is raw bytes; base64 makes them plain ASCII for a text file, and
    // TakeKeptPlayers decodes them.
    return KeepSetting(QStringLiteral("window/geometry"), QString::fromLatin1(Geometry.toBase64()));
}

bool KeepPace(int32_t Milliseconds)
{
    // Only an exact member of PACES has a word: 200 is kept as fast, while 250 gives false with
    // nothing written.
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
        // Damage in a late row leaves earlier counts in Results; starting over gives zeros
        // throughout, never half a table.
        Results = TResults();
        Results.Readable = false;
        Results.FileName = File.FileName();
    }
    return Results;
}

namespace {

// Counts a game in results row L.
bool CountInRow(int L, bool PersonWon)
{
    TIniFile File = ResultsFile();
    const bool Counted = File.Update([&](TIniFile::TValues& Values) {
        TResults Counts;
        // Every row is checked, not just row L, so damage anywhere in the counts stops the change.
        if (!ReadCounts(Values, Counts))
            return false;
        int32_t& Count = PersonWon ? Counts.Won[L] : Counts.Lost[L];
        // The top count stays put: 1000000000 has ten digits, which CountOf would take for damage,
        // making all the results unreadable.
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

} // namespace

bool CountResult(TLevel Level, bool PersonWon)
{
    return CountInRow(LevelIndex(Level), PersonWon);
}

bool CountNetworkResult(bool PersonWon)
{
    return CountInRow(NETWORK_ROW, PersonWon);
}

bool ClearResults()
{
    return ResultsFile().Erase();
}
