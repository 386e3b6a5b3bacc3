#include "window/boardview.h"

TBoardView::TBoardView(QWidget* Parent) : TImage(Parent)
{
    setGeometry(QRect(0, 0, 640, 480));
    // Among other controls: at least as large as the game's board picture,
    // and larger as its window grows.
    SetFitted(true);
    setMinimumSize(640, 480);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    shown_ = EmptyPosition();
}

void TBoardView::Mark(const THra& Game, int32_t Kind, int32_t Slot)
{
    if (Kind < 0 || Kind >= KINDS)
        return;
    const QPoint At = SlotPosition(Slot);
    Canvas().Draw(At.x(), At.y(), Game.Tile(Kind));
    // A frame along the tile's own edge: the board beside the slots stays
    // as the game draws it.
    const QRect Tile(At, QSize(TILE_W, TILE_H));
    Canvas().Brush().Color = QColor(255, 200, 0);
    Canvas().FillRect(QRect(Tile.left(), Tile.top(), TILE_W, MARK_WIDTH));
    Canvas().FillRect(QRect(Tile.left(), Tile.top() + TILE_H - MARK_WIDTH, TILE_W, MARK_WIDTH));
    Canvas().FillRect(QRect(Tile.left(), Tile.top(), MARK_WIDTH, TILE_H));
    Canvas().FillRect(QRect(Tile.left() + TILE_W - MARK_WIDTH, Tile.top(), MARK_WIDTH, TILE_H));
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
