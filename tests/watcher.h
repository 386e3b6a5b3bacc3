// Looks at the game's window on a real X server from outside, as a player
// sees it: whose turn the banners show, where the stone in hand stands, the
// board, the score labels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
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

// Fails the test that calls it unless it runs under an X server and xdotool
// is there.
void RequireXWithXdotool();

// Runs xdotool with Arguments; what it printed.
QString Xdotool(const QStringList& Arguments);
