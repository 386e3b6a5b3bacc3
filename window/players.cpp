/*
 * Turns a kind of player into the computer's level, the name shown for a side and the word used in
 * settings and records, and turns that word back into a kind.
 */
#include "window/players.h"

#include <QCoreApplication>

TLevel LevelOf(TPlayer P)
{
    // A person falls to the default and gets Normal, so callers check IsComputer first where it
    // matters.
    switch (P) {
    case TPlayer::Easy: return TLevel::Easy;
    case TPlayer::Hard: return TLevel::Hard;
    case TPlayer::Expert: return TLevel::Expert;
    default: return TLevel::Normal;
    }
}

QString PlayerName(const TPlayers& Players, int Side)
{
    const int Number = Side + 1;
    if (!IsComputer(Players.Side[Side]))
        return QCoreApplication::translate("Players", "Hráč%1").arg(Number);
    // The computer is numbered only when the other side, 1 - Side, is a computer too.
    if (IsComputer(Players.Side[1 - Side]))
        return QCoreApplication::translate("Players", "Počítač%1").arg(Number);
    return QCoreApplication::translate("Players", "Počítač");
}

namespace {

const TPlayer ALL[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert};

} // namespace

QString PlayerWord(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return QStringLiteral("easy");
    case TPlayer::Normal: return QStringLiteral("normal");
    case TPlayer::Hard: return QStringLiteral("hard");
    case TPlayer::Expert: return QStringLiteral("expert");
    default: return QStringLiteral("human");
    }
}

std::optional<TPlayer> PlayerNamed(const QString& Word)
{
    // Searching through PlayerWord keeps both directions in step; the match is exact, so "Easy"
    // finds nothing.
    for (TPlayer P : ALL)
        if (Word == PlayerWord(P))
            return P;
    return std::nullopt;
}
