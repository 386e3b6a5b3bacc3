#include "window/boardview.h"

TBoardView::TBoardView(QWidget* Parent) : TImage(Parent)
{
    setGeometry(QRect(0, 0, 640, 480));
    // Among other controls, as large as the game's board picture.
    setFixedSize(640, 480);
    for (auto& Row : shown_.POLE)
        for (int32_t& Cell : Row)
            Cell = EMPTY;
}

void TBoardView::Show(const THra& Game, const TPosition& P, int32_t Kind, int32_t Slot)
{
    shown_ = P;
    Game.DrawPosition(Canvas(), P);
    if (Kind >= 0 && Kind < KINDS) {
        const QPoint At = SlotPosition(Slot);
        Canvas().Draw(At.x(), At.y(), Game.Tile(Kind));
    }
}
