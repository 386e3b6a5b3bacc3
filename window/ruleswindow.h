// The rules in short, with the points of each stone drawn with its own tile.
#pragma once

#include "game/hraunit.h"
#include "platform/dialog.h"

class TRulesWindow : public TDialog {
public:
    explicit TRulesWindow(QWidget* Owner);
    // The tiles as the game now draws them (at the screen's density).
    void ShowTiles(const THra& Game);

private:
    int32_t points_ = 0;
};
