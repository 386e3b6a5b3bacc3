// Looks at the game's window on a real X server from outside, as a player
// sees it: whose turn the banners show, where the stone in hand stands, the
// board, the score labels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// What one look at the screen tells.
struct TLook {
    bool LeftOnTurn = false, RightOnTurn = false;
    int32_t StoneSlot = -1, StoneKind = -1;
    // The stone stands where it stood when the game was made (slot 14's
    // place, two pixels to the left).
    bool StoneAtStart = false;
    // Rows of kinds; '.' for background, '?' for anything else.
    QStringList Board;
    // What the two score labels show.
    QImage Score1, Score2;
};

class TWatcher {
public:
    // Watches a window whose top-left corner is at WindowAt on the screen,
    // by the pictures in folder Assets.
    explicit TWatcher(QPoint WindowAt, const QString& Assets = ".");
    TLook Look() const;

private:
    int32_t KindOf(const QImage& Picture) const;

    QPoint at_;
    QImage background_, onTurn_;
    std::vector<QImage> tiles_;
};

// Waits for Done, looking at the screen every 10 ms; false after Timeout.
bool Until(const TWatcher& W, const std::function<bool(const TLook&)>& Done, int Timeout = 8000);
// A full board without a run of three, as a game starts.
bool FullWithoutRun(const TLook& L);

// The program at Program running in Folder with Arguments, in the desktop's
// language Lang (or the test's own); killed at the end.
struct TRunningGame {
    QProcess Game;
    TRunningGame(const QString& Program, const QString& Folder, const QStringList& Arguments,
                 const QString& Lang = QString());
    ~TRunningGame();
};

// Fails the test that calls it unless it runs under an X server and xdotool
// is there.
void RequireXWithXdotool();

// Runs xdotool with Arguments; what it printed.
QString Xdotool(const QStringList& Arguments);
// Presses Keys (xdotool's names for them) where the keyboard's focus is.
void Press(const QString& Keys);
// The first shown window whose name matches Name (a regular expression),
// once there is one; empty after Timeout.
QString WindowNamed(const QString& Name, int Timeout = 5000);
