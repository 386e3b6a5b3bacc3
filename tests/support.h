// Shared helpers for the game's tests: a game in a real window, boards as
// strings, and a recorder that notes what the screen shows at every pause.
#pragma once

#include "game/hraunit.h"
#include "game/record.h"
#include "window/unit1.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <vector>

// Reaches the game's private state.
struct HraProbe {
    static int32_t (&POLE(THra& H))[SIZE][SIZE] { return H.Pos.POLE; }
    static int32_t& BODY1(THra& H) { return H.Pos.BODY1; }
    static int32_t& BODY2(THra& H) { return H.Pos.BODY2; }
    static bool& PRVY(THra& H) { return H.Pos.PRVY; }
    static int32_t& POZ(THra& H) { return H.KAMEN->POZ; }
    static int32_t& TYP(THra& H) { return H.KAMEN->TYP; }
    static TBitmap* KamenBMP(THra& H) { return H.KAMEN->BMP; }
    static TBitmap& Tile(THra& H, int32_t Kind) { return *H.BMP[Kind]; }
    static TImage* HRAC1(THra& H) { return H.HRAC1; }
    static TImage* HRAC2(THra& H) { return H.HRAC2; }
    static int32_t PX(THra& H) { return H.PX; }
    static int32_t PY(THra& H) { return H.PY; }
    static const TPortableNetworkGraphic& PNG(THra& H) { return *H.PNG; }
};

// A board as five rows of digits, top row first, '.' for an empty cell.
QStringList BoardOf(THra& H);
void SetBoard(THra& H, const QStringList& Rows);
QStringList RowsOf(const TPosition& P);
// Player 1 on the move, no points, unless told.
TPosition PositionOf(const QStringList& Rows, int32_t Body1 = 0, int32_t Body2 = 0, bool PlayerOne = true);

// Pushing a 1 from slot 2 makes 1,1,1 in row 2 (20 points, two pauses) and
// nothing else; the board after it.
extern const QStringList TurnBoard, TurnBoardAfter;

// What holds after every push: cells 0 ... 7, and each column's stones one
// stack resting on the bottom row.
bool ColumnsAreCompact(const TPosition& P);
// Three equal stones side by side in a row or column.
bool HasRun(const TPosition& P);
// Sets the stone in hand's kind (and its picture).
void SetStone(THra& H, int32_t Kind);

// Reads the board back from a picture of the board canvas (at the tiles'
// density): each cell's kind by its tile, '.' for background, '?' for
// anything else.
QStringList DrawnBoard(THra& H, const QImage& Canvas);
// The kind whose tile a 50 x 59 picture shows, or -1.
int32_t DrawnKind(THra& H, const QImage& Picture);

// From now on boards and stones are drawn from a seed of the tests' own,
// the same every run: a fresh board lets the first push win about once in
// forty games, and a test that plays a few turns on one must play the same
// turns each time.
void DrawTheSameStonesEachRun();

// The window and its game, made as the program makes them, from the
// pictures in the working directory: a new game, or with GoOn the one an
// earlier window left unfinished. Destroys both at the end.
class GameWindow {
public:
    explicit GameWindow(bool GoOn = false);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    TForm1& Form() { return *Form1; }
    THra& Game() { return *HRA1; }
};

// One pause of the animation as the player sees it.
struct Frame {
    int32_t Milliseconds = 0;
    QStringList Board;   // what the board canvas shows
    bool StoneVisible = false;
    QPoint StonePos;
    int32_t StoneKind = -1; // what the stone picture shows
    QString Score1, Score2; // the score labels' captions

    bool operator==(const Frame& O) const
    {
        return Milliseconds == O.Milliseconds && Board == O.Board && StoneVisible == O.StoneVisible
               && StonePos == O.StonePos && StoneKind == O.StoneKind && Score1 == O.Score1 && Score2 == O.Score2;
    }
};

// While alive, replaces the game's pause by noting a Frame.
class PauseRecorder {
public:
    explicit PauseRecorder(THra& H);
    ~PauseRecorder();
    std::vector<Frame> Frames;

private:
    THra& game_;
};

// Fills the board from Seed while replacing the clock, so that it is the
// same every run.
void SeededBoard(THra& H, uint32_t Seed);

// On a real display server: the whole screen as another client sees it (a
// separate X client, or weston's screenshooter), or a null image.
bool OnWayland();
QImage ScreenShot();
// Where Window's picture lies on the screen, found by its pixels (a Wayland
// client cannot ask), or (-1, -1) when it is not shown within a few seconds.
QPoint FindOnScreen(QWidget& Window);

// The bytes of the file at Path; empty when it cannot be read.
QByteArray Contents(const QString& Path);

// Calls Handler with the active modal message box, once it is up; returns
// at once. Handler typically reads the text and presses a button.
void WhenMessageBox(std::function<void(class QMessageBox&)> Handler);

// Player 1 holds a 1 at slot 2 of the turn board at a lead of 290: a click
// pushes in the winning run.
void AimAWinningPush(THra& H);

// Player 1 wins with that push and plays on: the winner's box is answered
// "Nová hra".
void WinAndPlayOn(TForm1& F, THra& H);

TPlayers Playing(TPlayer One, TPlayer Two);

// The record of a game as the program would keep it: an opening made from
// Seed, stones drawn by the game's own generator (its state kept after the
// first), Turns turns of the normal level's pushes for both sides; the
// generator left where the next stone would be drawn.
TRecord RealRecord(uint32_t Seed, int32_t Turns);

// Waits (handling events) until Done holds; the milliseconds it took, or -1.
qint64 WaitUntil(const std::function<bool()>& Done, int Timeout = 5000);

// The item Item of the right-click menu's submenu Sub (or of the menu
// itself when Sub is empty), the menu made as a right click makes it.
class QAction* MenuItem(TForm1& F, const QString& Sub, const QString& Item);
