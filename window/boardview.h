// A board drawn for any position, from the pictures the game draws with:
// the background, the stones of a position each in its cell and a stone in
// hand beside the board at its slot, exactly as the game's window shows
// them (its banners and names aside). A replay shows its turns on one.
#pragma once

#include "game/hraunit.h"
#include "platform/image.h"

class TBoardView : public TImage {
public:
    explicit TBoardView(QWidget* Parent = nullptr);
    // Draws P with Game's pictures and, unless Kind is negative, a stone of
    // Kind at Slot.
    void Show(const THra& Game, const TPosition& P, int32_t Kind, int32_t Slot);
    // A stone of Kind at Slot too, framed MARK_WIDTH wide inside its tile:
    // the push the expert would make.
    static constexpr int32_t MARK_WIDTH = 3;
    void Mark(const THra& Game, int32_t Kind, int32_t Slot);
    // The position drawn last.
    const TPosition& Shown() const { return shown_; }

private:
    TPosition shown_;
};
