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
