// Who plays each side, in the window's words: names and the settings' words.
#pragma once

#include "game/players.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The word for each kind of player on the command line and in the settings
// ("human", "easy", "normal", "hard", "expert"), and back.
QString PlayerWord(TPlayer P);
std::optional<TPlayer> PlayerNamed(const QString& Word);

// What the menu calls each kind of player: "Človek", "Počítač – ľahký", ...
QString PlayerChoice(TPlayer P);

// The name on side Side's banner and in the winner's message: "Hráč1" and
// "Hráč2" for people, "Počítač" for the computer, "Počítač1" and "Počítač2"
// when it plays both sides.
QString PlayerName(const TPlayers& Players, int Side);

// How the game is to be played, as the command line asks.
// The port a hosted game listens on unless told another.
constexpr uint16_t DEFAULT_PORT = 47470;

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
    // Not to play but to print the review of the kept game's record in this
    // file (as tab-separated lines with Tsv).
    std::optional<QString> Review;
    bool Tsv = false;
    // A game over the network: hosted on this port, or joined at an
    // address with the host's code.
    std::optional<uint16_t> Host;
    struct TJoin {
        QString Address;
        uint16_t Port = DEFAULT_PORT;
    };
    std::optional<TJoin> Join;
    QString Code;
};
