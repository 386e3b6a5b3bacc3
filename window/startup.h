// How the program's one game is to be played and spoken, settled before its
// window is made: from the command line and what was kept, and the
// desktop's language.
#pragma once

#include "window/players.h"

#include <QStringList>

// How the window's game is to be played; before the window is made. A seed
// makes the stones' generator give the same stones for the same moves.
void PlayWith(const TGameSettings& Settings);
// As PlayWith last set it.
const TGameSettings& PlayedWith();

// The languages the game speaks, the first of which the desktop asks for:
// Slovak, English, Czech, German.
inline const QStringList GAME_LANGUAGES{QStringLiteral("sk"), QStringLiteral("en"), QStringLiteral("cs"),
                                        QStringLiteral("de")};
// From now on the game speaks the desktop's language; once the application
// object is made, before the window is.
void SpeakDesktopLanguage();
