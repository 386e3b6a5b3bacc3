// Who plays each side: a person, or the computer at one of its levels.
#pragma once

#include "game/computer.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class TPlayer { Human, Easy, Normal, Hard, Expert };

struct TPlayers {
    // [0] player 1 (the left side, first to move), [1] player 2.
    TPlayer Side[2] = {TPlayer::Human, TPlayer::Human};

    bool operator==(const TPlayers& O) const { return Side[0] == O.Side[0] && Side[1] == O.Side[1]; }
    bool operator!=(const TPlayers& O) const { return !(*this == O); }
};

inline bool IsComputer(TPlayer P)
{
    return P != TPlayer::Human;
}

// The computer's level for P, a computer.
TLevel LevelOf(TPlayer P);

// The word for each kind of player on the command line and in the settings
// ("human", "easy", "normal", "hard", "expert"), and back.
QString PlayerWord(TPlayer P);
std::optional<TPlayer> PlayerNamed(const QString& Word);

// The name on side Side's banner and in the winner's message: "Hráč1" and
// "Hráč2" for people, "Počítač" for the computer, "Počítač1" and "Počítač2"
// when it plays both sides.
QString PlayerName(const TPlayers& Players, int Side);

// How the game is to be played, as the command line asks.
struct TGameSettings {
    TPlayers Players;
    // The sides the command line names: played so for this run only.
    bool Named[2] = {false, false};
    // The same seed and the same moves give the same game.
    std::optional<uint32_t> Seed;
    // Sound on, and the pace of every step, as last kept.
    bool Sound = true;
    int32_t Pace = 400;
    // The window's size and state as it was closed; empty for none.
    QByteArray Geometry;
};
