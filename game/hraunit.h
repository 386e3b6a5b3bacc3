// One game: the board, the stone in hand, the scores and the turn, with the
// drawing and pauses that show every step of a push.
#pragma once

#include "game/rules.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/label.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// Every pause of the animation, in milliseconds, at the normal pace; the
// step timer ticks at the same pace.
constexpr int32_t PAUSE = 400;

// Picture files, read from the working directory.
constexpr const char* BACKGROUND_FILE = "pozadie.png";
constexpr const char* ON_TURN_FILE = "hracnarade.png";
constexpr const char* WAITING_FILE = "hraccakajuci.png";
constexpr const char* STONES_FILE = "kamene.bmp";
// The background's pattern (its diagonal hatching) repeats every this many
// pixels, so a window wider or taller than it can go on with it.
constexpr int32_t BACKGROUND_PATTERN = 12;

// Tile size in the stone strip and on the board.
constexpr int32_t TILE_W = 50;
constexpr int32_t TILE_H = 59;
// Where the board's top-left cell is drawn.
constexpr int32_t BOARD_LEFT = 193;
constexpr int32_t BOARD_TOP = 66;

// Where the stone picture stands for a slot (left, top).
QPoint SlotPosition(int32_t POZ);

enum class TRimStep { Up, Down, Left, Right };

// What the game has just shown, for whoever tells it to a screen reader:
// the stone in hand aimed or moved, the stone a full row pushed out shown
// in its place, the board drawn, the scores changed, a push begun, a turn
// passed (before a win's message), a game begun anew or set to a position.
enum class TShown { Aimed, PushedOut, Drawn, Scored, PushBegins, TurnPassed, NewGame, Restored };
// The slot next to POZ along the rim in direction Step (turning the corners,
// and jumping across the board for Left from the right rim and Right from the
// left rim); POZ itself where the rim ends.
int32_t NeighbourSlot(int32_t POZ, TRimStep Step);

// The stone in hand.
class TKamen {
    friend class THra;
    friend struct HraProbe;

public:
    // Shows tile B of kind INDEX in picture OBR and makes it visible; the
    // picture is not moved, though POZ says 14.
    TKamen(TImage* OBR, int32_t INDEX, TBitmap* B);
    // Shows tile B of kind INDEX; position and visibility stay.
    void PREKRESLI(int32_t INDEX, TBitmap* B);

private:
    int32_t POZ = 0;
    int32_t TYP = 0;
    TBitmap* BMP = nullptr; // one of THra's tiles, not owned
    TImage* C2 = nullptr;
};

class THra {
    friend struct HraProbe;

public:
    // Loads the four pictures from the working directory, fills and draws the
    // board and makes the stone in hand. Throws EPictureError when a picture
    // cannot be read. The controls stay the caller's.
    THra(TImage* CC, TImage* IMAGE2, TImage* HRAC11, TImage* HRAC22, TLabel* LABEL1, TLabel* LABEL2);
    // The same for a game that goes on from P with a stone of Kind in hand,
    // as Restore sets it: no board is made, nothing random drawn.
    THra(TImage* CC, TImage* IMAGE2, TImage* HRAC11, TImage* HRAC22, TLabel* LABEL1, TLabel* LABEL2,
         const TPosition& P, int32_t Kind, bool Opening);
    ~THra();

    // Draws everything anew at the current PictureScale() (the window has
    // moved to a screen of another density): the pictures read again at that
    // density, the banners, the stone in hand and the board. False, and
    // nothing changed, when a picture cannot be read.
    bool RedrawAtDensity();

    // Fills the board at random until it holds no run of three, then draws it.
    void VYTVORPOLE();
    // Does any row or column hold three equal cells side by side?
    bool KONTROLAPOLA() const;
    // Background, then every non-empty cell, into the board picture's canvas.
    // Only the cells that have changed since the last drawing are drawn
    // again (each its part of the background, then its tile), which leaves
    // the canvas exactly as the whole drawing would, and tells the window
    // only what changed.
    void VYKRESLIPOLE();
    // Puts everything drawn so far on the screen, then blocks for MILLISEC.
    void WAIT(int32_t MILLISEC);
    // The length of every pause (PAUSE unless set); not while a push is on show.
    int32_t Pace() const { return pace_; }
    void SetPace(int32_t Milliseconds) { pace_ = Milliseconds; }

    // Aims the stone in hand at slot POZ (0 ... 14) and moves its picture there.
    void NASTAVKAMEN(int32_t POZ);
    // Aims at the slot that pointer position (X, Y) picks, if any.
    void POHNIKAMEN(int32_t X, int32_t Y);
    // Aims at the next slot along the rim in direction Step, if there is one.
    void StepAim(TRimStep Step);

    // One timer tick of the push in progress.
    void PUSHKAMEN();
    void POSUNVPRAVO();
    void POSUNVLAVO();
    void POSUNDOLE();
    // Closes the lowest gap of column J (0 ... 4), after a pause.
    void GRAVITACIA_STLPEC(int32_t J);

    // Removes every run of three or more, one at a time, cascades included.
    void NAJDI_NTICE();
    void ODSTRAN_GRAVITACIA(int32_t IZ, int32_t IK, int32_t JZ, int32_t JK, int32_t N);
    // Credits a run of N stones of kind TYP to the player on the move.
    void OBODUJ(int32_t N, int32_t TYP);

    void CLICK();
    // Ends the turn: a new stone at slot 14, banners swapped, the other
    // player on the move. A lead of 300 wins: the winner's message, then
    // the end of the program, unless the player asks there for a new game
    // (or for the review of this one, and then a new game); then false.
    bool NOVYTAH();
    // The winner asked for the review of the game just won.
    bool ReviewAsked() const { return reviewAsked_; }
    // Told who has won (0 player 1, 1 player 2), before the message shows;
    // what it answers stands beneath the winner's line.
    void SetOnWin(std::function<QString(int32_t Winner)> Handler) { onWin_ = std::move(Handler); }
    // Told of everything shown, as it is shown.
    void SetOnShown(std::function<void(TShown What)> Handler) { onShown_ = std::move(Handler); }
    // Told, besides, of every aim: the stone has moved to another slot.
    void SetOnAimed(std::function<void(int32_t Slot)> Handler) { onAimed_ = std::move(Handler); }
    // The names SetNames gave.
    const QString& Name(int32_t Player) const { return Player == 0 ? Name1 : Name2; }

    // Starts a new game as the first one started: a new board, no points,
    // player 1 on the move with the banners as at first, a new stone in
    // hand where it first stood. Not while a push is on show.
    void NewGame();

    // Sets the game to position P with a stone of Kind in hand, as a turn's
    // end leaves it (the stone at slot 14), or as a game opens (Opening: the
    // stone where it first stands): the board, the scores, the banners of
    // the player on the move. Not while a push is on show.
    void Restore(const TPosition& P, int32_t Kind, bool Opening);

    // The names the winner's message gives the two players (at first
    // "Hráč1" and "Hráč2").
    void SetNames(const QString& One, const QString& Two);

    // The board, the scores and whose move, as the rules see them.
    const TPosition& Position() const { return Pos; }
    // The kind of the stone in hand and the slot it faces.
    int32_t StoneKind() const { return KAMEN->TYP; }
    int32_t StoneSlot() const { return KAMEN->POZ; }
    // Kind's tile as the board draws it, and the background.
    const TBitmap& Tile(int32_t Kind) const { return *BMP[Kind]; }
    const TPortableNetworkGraphic& Background() const { return *PNG; }
    // Any position P drawn onto On as the board picture shows it:
    // background, then every non-empty cell.
    void DrawPosition(TCanvas& On, const TPosition& P) const;

private:
    // The rules' hooks: drawing, pauses and the stone picture.
    struct TOnScreen;

    // The pictures, read and drawn on their controls, as the game is made.
    void LoadPictures(TImage* CC, TImage* HRAC11, TImage* HRAC22);
    void HideStone() { KAMEN->C2->SetVisible(false); }
    // A tick of a push into a row, from either side rim.
    void RowPushTick();
    // The mover's score label shows the mover's score.
    void ShowScore();
    void Shown(TShown What)
    {
        if (onShown_)
            onShown_(What);
        if (What == TShown::Aimed && onAimed_)
            onAimed_(StoneSlot());
    }

    TCanvas* C = nullptr;
    TImage* IMAGE = nullptr;
    TImage* HRAC1 = nullptr;
    TImage* HRAC2 = nullptr;
    std::unique_ptr<TKamen> KAMEN;
    TLabel* BODYLAB1 = nullptr;
    TLabel* BODYLAB2 = nullptr;
    std::array<std::unique_ptr<TBitmap>, KINDS> BMP;
    int32_t PX = 0;
    int32_t PY = 0;
    // POLE, BODY1, BODY2 and PRVY.
    TPosition Pos;
    std::unique_ptr<TPortableNetworkGraphic> PNG;
    std::unique_ptr<TPortableNetworkGraphic> PNG1;
    std::unique_ptr<TPortableNetworkGraphic> PNG2;
    QString Name1 = QStringLiteral("Hráč1");
    QString Name2 = QStringLiteral("Hráč2");
    // Where the stone picture stood when the game was made.
    QPoint StoneHome;
    // What each cell shows on the canvas, when known (not after the canvas
    // was made anew).
    int32_t Drawn[SIZE][SIZE] = {};
    bool DrawnKnown = false;
    std::function<QString(int32_t)> onWin_;
    std::function<void(TShown)> onShown_;
    std::function<void(int32_t)> onAimed_;
    int32_t pace_ = PAUSE;
    // The push's sound is due with its first drawing; the runs of the turn
    // so far.
    bool pushHeard_ = true;
    int32_t runsHeard_ = 0;
    bool reviewAsked_ = false;

public:
    bool KLIK = false;
    int32_t KROK = 0;
};
