// The board's right-click menu: a new game, taking a move back, who plays
// each side, the hint, sound, the pace, full screen, the results, the kept
// games, the rules and the end, and the keys that do the same. Each item
// does what the window's own handler does; its marks are brought up to
// date as it opens.
#pragma once

#include "game/players.h"
#include "platform/popupmenu.h"
#include "window/kept.h"


class TForm1;

// The keys that do what items of the menu do (Ctrl+N, Ctrl+Z, F1, F11,
// Ctrl+Shift+F, Esc in full screen, Ctrl+Q), and the desktop's keys that
// open it (Menu, Shift+F10); true for one of them.
bool CommandKey(TForm1& Form, int Key, Qt::KeyboardModifiers Shift);

class TGameMenu {
public:
    // Fills Menu (empty) with the items of Form's game.
    TGameMenu(TPopupMenu& Menu, TForm1& Form);
    // The marks as Form's game has them now.
    void Update(const TForm1& Form);

private:
    static constexpr int CHOICES = 5;
    TMenuItem players_[2][CHOICES];
    TMenuItem hint_, takeBack_, sound_, fullScreen_;
    TMenuItem paces_[PACE_CHOICES];
};
