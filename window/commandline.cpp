/*
 * Turns the argument list into TGameSettings, or into an exit code when the program has to stop.
 * ReadCommandLine walks the arguments once: Qt's own options are stepped over, the program's are
 * checked and stored, and the first bad one ends the walk through Bad. Rules that tie options
 * together are checked after the walk, so options may come in any order, and help or version is
 * printed last of all. JoinAddress splits a host's address from its port for --join and gives its
 * reason for a refusal back as text. Settings may be partly filled when an error is returned.
 */
#include "window/commandline.h"

#include "game/netsession.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <iterator>

namespace {

constexpr const char* PROGRAM = "kamene";
constexpr const char* KINDS_TEXT = "human, easy, normal, hard or expert";
constexpr const char* SEED_TEXT = "a whole number from 0 to 4294967295";
// Error messages list the options from here, while HELP describes them separately. A new option
// needs both texts and a branch in ReadCommandLine.
constexpr const char* OPTIONS_TEXT
    = "--player1 KIND, --player2 KIND, --seed N, --host [PORT], --join ADDRESS[:PORT], --code CODE, --review FILE, "
      "--tsv, --help and --version";
constexpr const char* PORT_TEXT = "a port from 1 to 65535";
// What of an argument an error repeats.
constexpr int QUOTED_AT_MOST = 40;

// Written with fputs and not as a format, so a percent sign in it would need no doubling.
const char* HELP = R"(Usage: kamene [options]
Kamene, a stone-pushing board game for two players at one mouse. Either
side may be played by the computer.

  --player1 KIND   who plays player 1 (left, first to move)
  --player2 KIND   who plays player 2 (right)
                   KIND: human, easy, normal, hard or expert; a side not
                   named plays as the menu last set it (at first: human),
                   or as in the unfinished game that goes on
  --seed N         a new game, and the same seed and the same moves give
                   the same games: the opening board, every stone and every
                   choice of the computer (N: 0 to 4294967295)
  --host [PORT]    hosts a game over the network on PORT (default 47470;
                   0: any free one) and prints the addresses, the port and
                   the join code; the host plays player 1 (player 2 if
                   only --player2 is given)
  --join ADDRESS[:PORT]
                   joins the game hosted at ADDRESS (a name, an IPv4
                   address or an IPv6 one, in brackets with a port), as
                   player 2; with --code CODE, the code the host printed.
                   Over the network --player1 or --player2 says who plays
                   this side (a person, or the computer at a level)
  --review FILE    prints the review of the game kept in FILE (a record
                   in ~/.local/share/kamene): each player's figures and
                   costliest moves as the expert judges them; then ends
  --tsv            with --review, one tab-separated line a turn instead:
                   turn player kind slot best chance best_chance lost
                   class accuracy luck
  -h, --help       this text
  --version        the program's version

Without --seed, a game left unfinished goes on where it was left. Qt's own
options (-platform, -display, -geometry, -style, ...) are passed on to Qt.
Right-click the board (or press the Menu key) to change who plays during
the game; H aims your stone where the hard level would push it; Ctrl+Z
takes a move back, Ctrl+N starts a new game, F1 shows the rules, Ctrl+Q
quits. See kamene(6).
)";

// Qt's options for every program, and those of its X11 platform, which Qt
// reads itself: with a value (after '=' or as the next argument), with a
// value after '=' only, and without one. Qt takes them with one dash or two.
const char* const QT_WITH_VALUE[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "qwindowicon", "qwindowtitle", "session", "display", "geometry", "icon",
                                     "title", "name", "visual", "style", "stylesheet"};
// Only the form with '=' is passed over: -dialogs=x is skipped, while a bare -dialogs runs on to
// the unknown-option error.
const char* const QT_WITH_EQUALS[] = {"qmljsdebugger", "dialogs", "fontengine"};
const char* const QT_FLAGS[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// Returns 2 so that a caller can report and leave in one statement. The line goes out in the local
// 8-bit encoding, the one the arguments were read in.
int Bad(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, Line.toLocal8Bit().constData());
    return 2;
}

// A text of 40 characters is repeated whole; one of 41 is cut to its first 40 with an ellipsis
// after them.
QString Quoted(const QString& Text)
{
    return QLatin1Char('\'') + (Text.size() > QUOTED_AT_MOST ? Text.left(QUOTED_AT_MOST) + QStringLiteral("…") : Text)
           + QLatin1Char('\'');
}

// The option's name without its dashes, or empty when Argument is none.
QString OptionName(const QString& Argument)
{
    if (Argument.startsWith(QLatin1String("--")))
        return Argument.mid(2);
    // A lone "-" is no option and gives an empty name, as "--" does above, so both end as
    // unexpected arguments.
    if (Argument.startsWith(QLatin1Char('-')) && Argument.size() > 1)
        return Argument.mid(1);
    return {};
}

// Compares whole names and minds case, so callers cut off any "=value" first where one is allowed.
bool IsOneOf(const QString& Name, const char* const* Names, size_t Count)
{
    for (size_t K = 0; K < Count; ++K)
        if (Name == QLatin1String(Names[K]))
            return true;
    return false;
}

} // namespace

std::optional<TGameSettings::TJoin> JoinAddress(const QString& Value, QString& Why)
{
    // [IPv6]:PORT, NAME:PORT, IPv4:PORT, or an address alone.
    static const QRegularExpression WithPort(QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:\\[\\]]+)):([0-9]{1,5})$"));
    // Tried only after WithPort has failed, for an address in brackets with no port. A bare IPv6
    // address such as ::1 matches neither pattern, since an unbracketed name before a port may
    // hold no colon, and is taken whole.
    static const QRegularExpression Bracketed(QStringLiteral("^\\[([^\\]]+)\\]$"));
    TGameSettings::TJoin J;
    const QString Trimmed = Value.trimmed();
    if (const QRegularExpressionMatch M = WithPort.match(Trimmed); M.hasMatch()) {
        // Just one of the two groups takes part in a match: [::1]:5000 fills the first with ::1,
        // and example:5000 fills the second.
        J.Address = M.captured(1).isEmpty() ? M.captured(2) : M.captured(1);
        const uint Port = M.captured(3).toUInt();
        // Five digits reach 99999, so the range needs its own check. Port 0 is refused here,
        // though --host takes it, because nobody can connect to "any free port".
        if (Port == 0 || Port > 65535) {
            Why = QStringLiteral("%1 after the address, not %2").arg(PORT_TEXT, Quoted(M.captured(3)));
            return std::nullopt;
        }
        J.Port = uint16_t(Port);
    } else if (const QRegularExpressionMatch B = Bracketed.match(Trimmed); B.hasMatch()) {
        J.Address = B.captured(1);
    } else {
        // J.Port is left at its default here and in the bracketed case.
        J.Address = Trimmed;
    }
    // The outer spaces are already trimmed, so this refuses an empty value and a space inside the
    // address.
    if (J.Address.isEmpty() || J.Address.contains(QLatin1Char(' '))) {
        Why = QStringLiteral("an address, not %1").arg(Quoted(Value));
        return std::nullopt;
    }
    return J;
}

std::optional<int> ReadCommandLine(int Argc, char** Argv, TGameSettings& Settings)
{
    // Argv is only read, and Argv[0], the program's own name, is left out.
    QStringList Arguments;
    for (int K = 1; K < Argc; ++K)
        Arguments << QString::fromLocal8Bit(Argv[K]);
    // Help and version are only noted during the walk. A bad argument after --help therefore still
    // gives the error and exit code 2.
    bool Help = false, Version = false, SeedGiven = false;
    // Options with a separate value move K on inside the body, so that the value isn't read as an
    // option itself.
    for (int K = 0; K < Arguments.size(); ++K) {
        const QString& Argument = Arguments[K];
        const QString Name = OptionName(Argument);
        // The texts go to arg() in one call, which replaces the markers in a single pass. A "%2"
        // typed by the user is thus shown as typed and not filled in.
        if (Name.isEmpty())
            return Bad(QStringLiteral("unexpected argument %1; the options are %2").arg(Quoted(Argument), OPTIONS_TEXT));
        // Qt's own, handed on as they stand (-style=NAME too).
        const QString QtName = Name.section(QLatin1Char('='), 0, 0);
        // Qt's names are looked up before the program's own, so a new option must not share a name
        // with one of them.
        if (IsOneOf(QtName, QT_WITH_VALUE, std::size(QT_WITH_VALUE))) {
            // K moves only when there is no '=': "-style fusion" uses up two arguments,
            // "-style=fusion" one.
            if (!Name.contains(QLatin1Char('=')) && ++K >= Arguments.size())
                return Bad(QStringLiteral("%1 needs a value").arg(Quoted(Argument)));
            continue;
        }
        // Flags are compared with the full name, so -sync=1 doesn't count as -sync.
        if (IsOneOf(Name, QT_FLAGS, std::size(QT_FLAGS))
            || (Name.contains(QLatin1Char('=')) && IsOneOf(QtName, QT_WITH_EQUALS, std::size(QT_WITH_EQUALS))))
            continue;
        // From here on the whole argument is compared, dashes included: -version with one dash is
        // an unknown option.
        if (Argument == QLatin1String("-h") || Argument == QLatin1String("--help")) {
            Help = true;
            continue;
        }
        if (Argument == QLatin1String("--version")) {
            Version = true;
            continue;
        }
        if (Argument == QLatin1String("--tsv")) {
            Settings.Tsv = true;
            continue;
        }
        // Its port is optional: a number next, or none.
        if (Argument == QLatin1String("--host") || Argument.startsWith(QLatin1String("--host="))) {
            if (Settings.Host)
                return Bad(QStringLiteral("--host given twice"));
            // Empty when there is no '='; for --host=5000 it is "5000".
            QString Value = Argument.section(QLatin1Char('='), 1);
            static const QRegularExpression Number(QStringLiteral("^[0-9]{1,5}$"));
            // The next argument is taken only if it is one to five digits. In "--host --player2
            // easy" it stays in the list and is read as an option on the next round.
            if (!Argument.contains(QLatin1Char('=')) && K + 1 < Arguments.size() && Number.match(Arguments[K + 1]).hasMatch())
                Value = Arguments[++K];
            Settings.Host = DEFAULT_PORT;
            // "--host=" with nothing after it comes in here too and is refused, whereas a bare
            // --host keeps the default port.
            if (Argument.contains(QLatin1Char('=')) || !Value.isEmpty()) {
                const uint Port = Value.toUInt();
                // toUInt gives 0 for text that is no number, and 0 is a valid port here, so the
                // pattern has to tell the two apart.
                if (!Number.match(Value).hasMatch() || Port > 65535)
                    return Bad(QStringLiteral("--host takes %1 (0: any the system gives), not %2").arg(PORT_TEXT, Quoted(Value)));
                Settings.Host = uint16_t(Port);
            }
            continue;
        }
        // Ours take their value after '=' or as the next argument.
        const QString Long = Argument.section(QLatin1Char('='), 0, 0);
        const bool Player = Long == QLatin1String("--player1") || Long == QLatin1String("--player2");
        const bool Review = Long == QLatin1String("--review");
        const bool Join = Long == QLatin1String("--join"), Code = Long == QLatin1String("--code");
        // Must name each option handled below, because the last branch takes whatever is left to
        // be --seed.
        if (!Player && !Review && !Join && !Code && Long != QLatin1String("--seed"))
            return Bad(QStringLiteral("unknown option %1; the options are %2")
                           .arg(Quoted(Long), OPTIONS_TEXT));
        QString Value;
        // Cut at the first '=' only, so a file name or code may itself contain one. Without '=',
        // the next argument is the value whatever it looks like: "--seed --tsv" complains of the
        // seed "--tsv".
        if (Argument.contains(QLatin1Char('=')))
            Value = Argument.section(QLatin1Char('='), 1);
        else if (++K < Arguments.size())
            Value = Arguments[K];
        else
            return Bad(QStringLiteral("%1 needs a value: %2")
                           .arg(Long, Player ? KINDS_TEXT
                                      : Review ? "a file"
                                      : Join ? "an address, and a port after it"
                                      : Code ? "the code the host printed"
                                             : SEED_TEXT));
        if (Join) {
            if (Settings.Join)
                return Bad(QStringLiteral("--join given twice"));
            QString Why;
            const std::optional<TGameSettings::TJoin> J = JoinAddress(Value, Why);
            if (!J)
                return Bad(QStringLiteral("--join takes %1").arg(Why));
            Settings.Join = *J;
        } else if (Code) {
            if (!Settings.Code.isEmpty())
                return Bad(QStringLiteral("--code given twice"));
            // PlainCode serves only as the test here; the code is stored as it was typed.
            if (PlainCode(Value.toStdString()).empty())
                return Bad(QStringLiteral("--code takes the six letters and digits the host printed, not %1").arg(Quoted(Value)));
            Settings.Code = Value;
        } else if (Review) {
            if (Settings.Review)
                return Bad(QStringLiteral("--review given twice"));
            Settings.Review = Value;
        } else if (Player) {
            // Sides count from 0: --player1 sets Side[0] and --player2 sets Side[1].
            const int Side = Long.endsWith(QLatin1Char('1')) ? 0 : 1;
            if (Settings.Named[Side])
                return Bad(QStringLiteral("%1 given twice").arg(Long));
            const std::optional<TPlayer> Kind = PlayerNamed(Value);
            if (!Kind)
                return Bad(QStringLiteral("%1 takes %2, not %3").arg(Long, KINDS_TEXT, Quoted(Value)));
            Settings.Players.Side[Side] = *Kind;
            // Marks the side as chosen on the command line, which the kind alone can't show. The
            // check for a repeated option and the network rule below rely on it.
            Settings.Named[Side] = true;
        } else {
            if (SeedGiven)
                return Bad(QStringLiteral("--seed given twice"));
            SeedGiven = true;
            static const QRegularExpression Digits(QStringLiteral("^[0-9]{1,10}$"));
            const qulonglong N = Value.toULongLong();
            // Ten digits go up to 9999999999, which fits the 64-bit N, so the comparison is made
            // before the value is narrowed to 32 bits. The pattern also keeps out signs and
            // spaces.
            if (!Digits.match(Value).hasMatch() || N > 4294967295ull)
                return Bad(QStringLiteral("--seed takes %1, not %2").arg(SEED_TEXT, Quoted(Value)));
            Settings.Seed = uint32_t(N);
        }
    }
    // The checks from here on need the whole line: --tsv may well stand before its --review.
    if (Settings.Tsv && !Settings.Review)
        return Bad(QStringLiteral("--tsv goes with --review FILE"));
    if (Settings.Host && Settings.Join)
        return Bad(QStringLiteral("--host and --join are one each: a game is hosted or joined"));
    if (Settings.Join && Settings.Code.isEmpty())
        return Bad(QStringLiteral("--join needs --code CODE, the code the host printed"));
    if (!Settings.Code.isEmpty() && !Settings.Join)
        return Bad(QStringLiteral("--code goes with --join ADDRESS"));
    if ((Settings.Host || Settings.Join) && Settings.Named[0] && Settings.Named[1])
        return Bad(QStringLiteral("over the network --player1 or --player2 says who plays this side, not both"));
    if ((Settings.Host || Settings.Join) && (Settings.Seed || Settings.Review))
        return Bad(QStringLiteral("a game over the network takes neither --seed nor --review"));
    // With both --help and --version, only the help is printed.
    if (Help) {
        std::fputs(HELP, stdout);
        return 0;
    }
    if (Version) {
        std::printf("%s %s\n", PROGRAM, KAMENE_VERSION);
        return 0;
    }
    // No exit code: the program goes on with Settings.
    return std::nullopt;
}
