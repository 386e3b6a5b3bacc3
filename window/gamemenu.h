// The board's right-click menu: a new game, taking a move back, who plays
// each side, the hint, sound, the pace, full screen, the results, the kept
// games, a game over the network, the rules and the end, and the keys that do the same. Each item
// asks the game for what the window's own handler does, through the
// commands the game offers; its marks are brought up to date as it opens.
#pragma once

#include "game/players.h"
#include "platform/popupmenu.h"
#include "window/kept.h"

#include <functional>

// What the menu and its keys ask of the game, and what they show of it.
struct TGameCommands {
    std::function<void()> NewGame, TakeBack, Hint, FullScreen, Results, Games, Network, Rules, Quit;
    // The menu opened by the desktop's keys, at the stone in hand.
    std::function<void()> OpenMenu;
    // Who plays each side once the push on show has ended; who will then.
    std::function<void(const TPlayers&)> SetPlayers;
    std::function<TPlayers()> PlayersNext;
    std::function<void(bool)> SetSound;
    std::function<void(int32_t)> SetPace;
    std::function<int32_t()> PaceNext;
    std::function<bool()> CanHint, CanTakeBack, IsFullScreen;
};

// The keys that do what items of the menu do (Ctrl+N, Ctrl+Z, F1, F11,
// Ctrl+Shift+F, Esc in full screen, Ctrl+Q), and the desktop's keys that
// open it (Menu, Shift+F10); true for one of them.
bool CommandKey(const TGameCommands& Game, int Key, Qt::KeyboardModifiers Shift);

class TGameMenu {
public:
    // Fills Menu (empty) with the items of Game.
    TGameMenu(TPopupMenu& Menu, TGameCommands Game);
    // The marks as the game has them now.
    void Update();

private:
    static constexpr int CHOICES = 5;
    TGameCommands game_;
    TMenuItem players_[2][CHOICES];
    TMenuItem hint_, takeBack_, sound_, fullScreen_;
    TMenuItem paces_[PACE_CHOICES];
};
