#include "window/commandline.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace {

constexpr const char* PROGRAM = "kamene";
constexpr const char* KINDS_TEXT = "human, easy, normal or hard";
constexpr const char* SEED_TEXT = "a whole number from 0 to 4294967295";
constexpr const char* OPTIONS_TEXT = "--player1 KIND, --player2 KIND, --seed N, --help and --version";

const char* HELP = R"(Usage: kamene [options]
Kamene, a stone-pushing board game for two players at one mouse. Either
side may be played by the computer.

  --player1 KIND   who plays player 1 (left, first to move)
  --player2 KIND   who plays player 2 (right)
                   KIND: human (the default), easy, normal or hard
  --seed N         the same seed and the same moves give the same game:
                   the opening board, every stone and every choice of the
                   computer (N: 0 to 4294967295)
  -h, --help       this text
  --version        the program's version

Right-click the board to change who plays during the game; H (or the
menu) aims your stone where the hard level would push it.
)";

int Bad(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, Line.toLocal8Bit().constData());
    return 2;
}

} // namespace

std::optional<int> ReadCommandLine(int Argc, char** Argv, TGameSettings& Settings)
{
    QStringList Arguments;
    for (int K = 0; K < Argc; ++K)
        Arguments << QString::fromLocal8Bit(Argv[K]);
    const QCommandLineOption Player1("player1", "", "KIND"), Player2("player2", "", "KIND"), Seed("seed", "", "N");
    const QCommandLineOption Help(QStringList{"h", "help"}), Version("version");
    QCommandLineParser Parser;
    Parser.addOptions({Player1, Player2, Seed, Help, Version});
    if (!Parser.parse(Arguments)) {
        if (!Parser.unknownOptionNames().isEmpty()) {
            const QString Name = Parser.unknownOptionNames().constFirst();
            return Bad(QStringLiteral("unknown option '%1%2'; the options are %3")
                           .arg(Name.size() == 1 ? "-" : "--", Name, OPTIONS_TEXT));
        }
        // The only other refusal is an option without its value.
        using TTakes = std::pair<const QCommandLineOption*, const char*>;
        for (const auto& [Option, Takes] : {TTakes{&Player1, KINDS_TEXT}, TTakes{&Player2, KINDS_TEXT}, TTakes{&Seed, SEED_TEXT}})
            if (Parser.errorText().contains("'--" + Option->names().constFirst() + "'"))
                return Bad(QStringLiteral("--%1 needs a value: %2").arg(Option->names().constFirst(), Takes));
        return Bad(Parser.errorText());
    }
    if (!Parser.positionalArguments().isEmpty())
        return Bad(QStringLiteral("unexpected argument '%1'; the options are %2")
                       .arg(Parser.positionalArguments().constFirst(), OPTIONS_TEXT));
    if (Parser.isSet(Help)) {
        std::fputs(HELP, stdout);
        return 0;
    }
    if (Parser.isSet(Version)) {
        std::printf("%s %s\n", PROGRAM, KAMENE_VERSION);
        return 0;
    }
    const QCommandLineOption* Sides[2] = {&Player1, &Player2};
    for (int Side = 0; Side < 2; ++Side)
        if (Parser.isSet(*Sides[Side])) {
            const QString Kind = Parser.value(*Sides[Side]);
            const std::optional<TPlayer> Player = PlayerNamed(Kind);
            if (!Player)
                return Bad(QStringLiteral("--player%1 takes %2, not '%3'").arg(Side + 1).arg(KINDS_TEXT, Kind));
            Settings.Players.Side[Side] = *Player;
            Settings.Named[Side] = true;
        }
    if (Parser.isSet(Seed)) {
        const QString Text = Parser.value(Seed);
        const bool Ok = QRegularExpression("^[0-9]{1,10}$").match(Text).hasMatch();
        const qulonglong N = Text.toULongLong();
        if (!Ok || N > 4294967295ull)
            return Bad(QStringLiteral("--seed takes %1, not '%2'").arg(SEED_TEXT, Text));
        Settings.Seed = uint32_t(N);
    }
    return std::nullopt;
}
