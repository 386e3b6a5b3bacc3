// The board's right-click menu: a new game, taking a move back, who plays
// each side, the hint, sound, the pace, full screen, the results, the rules
// and the end. Each item does what the window's own handler does; its marks
// are brought up to date as it opens.
#pragma once

#include "game/players.h"
#include "platform/popupmenu.h"
#include "window/kept.h"


class TForm1;

class TGameMenu {
public:
    // What the marks show.
    struct TState {
        TPlayers Players;
        bool CanHint = false, CanTakeBack = false, Sound = false, FullScreen = false;
        int32_t Pace = 0;
    };

    // Fills Menu (empty) with the items of Form's game.
    TGameMenu(TPopupMenu& Menu, TForm1& Form);
    void Update(const TState& State);

private:
    static constexpr int CHOICES = 5;
    TMenuItem players_[2][CHOICES];
    TMenuItem hint_, takeBack_, sound_, fullScreen_;
    TMenuItem paces_[PACE_CHOICES];
};
