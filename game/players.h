// Who plays each side: a person, or the computer at one of its levels, and
// the words that name them on the command line, in the settings and in a
// game's record.
#pragma once

#include "game/computer.h"

#include <optional>
#include <string_view>

// Remote: a person or a computer on another computer, whose moves come over
// the network.
enum class TPlayer { Human, Easy, Normal, Hard, Expert, Remote };

struct TPlayers {
    // [0] player 1 (the left side, first to move), [1] player 2.
    TPlayer Side[2] = {TPlayer::Human, TPlayer::Human};

    bool operator==(const TPlayers& O) const { return Side[0] == O.Side[0] && Side[1] == O.Side[1]; }
    bool operator!=(const TPlayers& O) const { return !(*this == O); }
};

inline bool IsComputer(TPlayer P)
{
    return P != TPlayer::Human && P != TPlayer::Remote;
}

// The computer's level for P, a computer.
TLevel LevelOf(TPlayer P);

// "human", "easy", "normal", "hard", "expert", "remote", and back.
std::string_view WordOf(TPlayer P);
std::optional<TPlayer> PlayerOfWord(std::string_view Word);
