// What the game keeps between runs, in the user's configuration folder: who
// plays each side as the menu last set it, and how people fared against
// each of the computer's levels. A file that cannot be read or written
// never stops the game; what cannot be read is never written over.
#pragma once

#include "window/players.h"

#include <QString>

// Each side the command line does not name is played as last kept; sound
// and pace are as last kept.
void TakeKeptPlayers(TGameSettings& Settings);
// Keeps who plays Side, at once. False when it could not be kept.
bool KeepPlayer(int Side, TPlayer Player);
// Keeps whether sound is on, and the pace (one of PACES), at once.
bool KeepSound(bool On);
bool KeepPace(int32_t Milliseconds);
// Keeps the window's size and state (as TForm::SaveGeometry gives them).
bool KeepGeometry(const QByteArray& Geometry);
// The paces offered: normal, fast, very fast.
constexpr int32_t PACE_CHOICES = 3;
constexpr int32_t PACES[PACE_CHOICES] = {400, 200, 100};

// The computer's levels, whose results are kept.
constexpr int32_t LEVELS = 4;
// The results' rows: one for each level, then the games over the network.
constexpr int32_t NETWORK_ROW = LEVELS;
constexpr int32_t RESULT_ROWS = LEVELS + 1;

struct TResults {
    // By level (easy, normal, hard, expert), then over the network: the
    // games a person won and lost.
    int32_t Won[RESULT_ROWS] = {};
    int32_t Lost[RESULT_ROWS] = {};
    // False when the results file is there but cannot be read.
    bool Readable = true;
    QString FileName;
};
TResults ReadResults();
// Counts a game a person won (or lost) against Level, at once. False when
// it could not be counted.
bool CountResult(TLevel Level, bool PersonWon);
// Counts a game over the network a person here won (or lost), alike.
bool CountNetworkResult(bool PersonWon);
// Forgets every result; false when it could not.
bool ClearResults();
