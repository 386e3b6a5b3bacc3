#include "window/players.h"

TLevel LevelOf(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return TLevel::Easy;
    case TPlayer::Hard: return TLevel::Hard;
    default: return TLevel::Normal;
    }
}

QString PlayerName(const TPlayers& Players, int Side)
{
    const QString Number = QString::number(Side + 1);
    if (!IsComputer(Players.Side[Side]))
        return QStringLiteral("Hráč") + Number;
    if (IsComputer(Players.Side[1 - Side]))
        return QStringLiteral("Počítač") + Number;
    return QStringLiteral("Počítač");
}

namespace {

const TPlayer ALL[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard};

} // namespace

QString PlayerWord(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return QStringLiteral("easy");
    case TPlayer::Normal: return QStringLiteral("normal");
    case TPlayer::Hard: return QStringLiteral("hard");
    default: return QStringLiteral("human");
    }
}

std::optional<TPlayer> PlayerNamed(const QString& Word)
{
    for (TPlayer P : ALL)
        if (Word == PlayerWord(P))
            return P;
    return std::nullopt;
}
