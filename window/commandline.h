// The program's command line: who plays each side, and a seed to play a game
// again.
#pragma once

#include "window/players.h"

#include <optional>

// Reads Argv into Settings. Returns the exit code when the program is to end
// at once: 0 after printing the help or the version on standard output, 2
// after one line on standard error naming a bad argument and what it takes.
std::optional<int> ReadCommandLine(int Argc, char** Argv, TGameSettings& Settings);

// The host's address as a person writes it: [IPv6]:PORT, NAME:PORT,
// IPv4:PORT, or an address alone (the default port). Nothing, with Why
// ("an address, not ..."), for what is none.
std::optional<TGameSettings::TJoin> JoinAddress(const QString& Value, QString& Why);
