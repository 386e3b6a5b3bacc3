/*
 * Turns player kinds into translated names for display, and into untranslated words and back.
 */
#include "window/players.h"

#include <QCoreApplication>

// Side must be 0 or 1, as 1 - Side picks the opponent. A computer on side 1 is "Počítač" against a
// person but "Počítač2" against another computer.
QString PlayerName(const TPlayers& Players, int Side)
{
    const int Number = Side + 1;
    if (Players.Side[Side] == TPlayer::Remote)
        return QCoreApplication::translate("Players", "Súper cez sieť");
    if (!IsComputer(Players.Side[Side]))
        return QCoreApplication::translate("Players", "Hráč%1").arg(Number);
    if (IsComputer(Players.Side[1 - Side]))
        return QCoreApplication::translate("Players", "Počítač%1").arg(Number);
    return QCoreApplication::translate("Players", "Počítač");
}

QString PlayerChoice(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return QCoreApplication::translate("Menu", "Počítač – ľahký");
    case TPlayer::Normal: return QCoreApplication::translate("Menu", "Počítač – stredný");
    case TPlayer::Hard: return QCoreApplication::translate("Menu", "Počítač – ťažký");
    case TPlayer::Expert: return QCoreApplication::translate("Menu", "Počítač – expert");
    case TPlayer::Remote: return QCoreApplication::translate("Menu", "Súper cez sieť");
    // Any kind not listed above, people included, is shown as a person.
    default: return QCoreApplication::translate("Menu", "Človek");
    }
}

QString PlayerWord(TPlayer P)
{
    const std::string_view Word = WordOf(P);
    return QString::fromLatin1(Word.data(), qsizetype(Word.size()));
}

std::optional<TPlayer> PlayerNamed(const QString& Word)
{
    // The other side of a network game is no choice of this one's.
    const std::optional<TPlayer> P = PlayerOfWord(Word.toStdString());
    // An empty optional is unequal to Remote, so it passes through still empty.
    return P == TPlayer::Remote ? std::nullopt : P;
}
