// What a screen reader is told of the game window: the board as a table of
// its cells, the stone in hand and the slot it faces (the focus follows every
// aim, the pointer's, the keys', a hint's and the computer's), each player's
// name and score as one text, whose turn it is, and the news of every turn
// as it passes. All of it costs nothing while no assistive tool listens.
#pragma once

#include "game/hraunit.h"
#include "platform/accessible.h"

#include <QString>

#include <functional>

// A board as a screen reader is told it, wherever it is drawn: its 25
// cells, each named by its stone, with the rows and columns as headers;
// Shown gives the position on view.
TCells BoardCells(std::function<TPosition()> Shown);
// Every cell of Board may have changed.
void BoardChanged(QWidget* Board);

// The window's controls that show the game.
struct TGameControls {
    QWidget* Window = nullptr;
    TImage* Board = nullptr;
    TImage* Stone = nullptr;
    // The banner that stands beside the player on the move, and the other.
    TImage* OnTurn = nullptr;
    TImage* Waiting = nullptr;
    TLabel* Score1 = nullptr;
    TLabel* Score2 = nullptr;
    TLabel* Name1 = nullptr;
    TLabel* Name2 = nullptr;
};

class TSpoken {
public:
    // Before the window is first shown; the controls stay the window's.
    explicit TSpoken(const TGameControls& Controls);
    TSpoken(const TSpoken&) = delete;
    TSpoken& operator=(const TSpoken&) = delete;

    // The game on the window, told of everything it shows from now on.
    void SetGame(THra* Game);

    // What a screen reader is told (in the player's language).
    QString StoneName() const;
    QString PlaceName(int32_t Slot) const;
    QString PlayerText(int32_t Player) const;
    QString BannerText(bool OnTurn) const;
    // A word of the window's own (a game goes on, say), said as news is.
    void Tell(const QString& Text);
    // The position about to be restored is a take-back's, or there is
    // nothing to take back: each is said.
    void TakingBack() { takingBack_ = true; }
    void NothingToTakeBack();
    // The focus goes to the stone in hand with whose turn it is, as after a
    // turn: for a menu closed over the window, say.
    void Bearings();
    // The bearings once the menu has closed, unless what was chosen in it
    // gave them already.
    void MenuCloses();
    // The news said last, empty before any.
    QString News() const { return news_->Said(); }

private:
    void Shown(TShown What);
    // A turn's news, as it passes: the push, the stone it pushed out, the
    // runs that vanished, the scores.
    QString TurnNews() const;
    QString ScoresNews() const;
    // The focus on the stone in hand's slot, named with whose turn it is
    // until the next aim.
    void FocusWithMover();
    // Tells the changed cells and texts; all, after Forget.
    void TellChanges();
    void Forget() { known_ = false; }

    TGameControls controls_;
    THra* game_ = nullptr;
    TNews* news_ = nullptr;
    // The position as the push began, and the stone pushed and its slot,
    // which the turn's news plays again.
    TPosition before_;
    int32_t pushSlot_ = 0, pushKind_ = 0;
    bool pushing_ = false;
    bool takingBack_ = false;
    // The slot's name says whose turn it is, until the stone is aimed.
    bool moverFirst_ = false;
    // Each focus that said whose turn it is, counted.
    uint32_t bearingsGiven_ = 0;
    // What the reader was last told: the cells, the texts and the place that
    // has the focus.
    bool known_ = false;
    int32_t cells_[SIZE][SIZE] = {};
    QString texts_[4];
    int32_t focused_ = -1;
};
