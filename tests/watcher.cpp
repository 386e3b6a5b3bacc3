/*
 * Reads the state of a running game from the pixels of its window and drives that game from
 * outside through xdotool. A TWatcher loads the game's own pictures once, and each Look compares
 * pieces of a fresh screenshot with them pixel for pixel. Until repeats such looks until a
 * condition holds or time runs out. TRunningGame owns the game's process, while the xdotool
 * helpers find its window and press keys. The positions are those of an unscaled 640 x 480 window,
 * so a scaled or covered one does not match.
 */
#include "watcher.h"

#include "support.h"

#include "game/hraunit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

TWatcher::TWatcher(QPoint WindowAt, const QString& Assets) : at_(WindowAt)
{
    // QImage's comparison also requires equal formats, so the pictures and every screenshot are
    // brought to RGB32.
    background_ = QImage(Assets + "/pozadie.png").convertToFormat(QImage::Format_RGB32);
    onTurn_ = QImage(Assets + "/hracnarade.png").convertToFormat(QImage::Format_RGB32).copy(0, 0, 12, 29);
    // The strip holds the tiles side by side, with kind K starting at x = TILE_W * K.
    const QImage Strip = QImage(Assets + "/kamene.bmp").convertToFormat(QImage::Format_RGB32);
    for (int32_t K = 0; K < KINDS; ++K)
        tiles_.push_back(Strip.copy(TILE_W * K, 0, TILE_W, TILE_H));
}

TLook TWatcher::Look() const
{
    // Everything is read from this one shot, so the parts of a TLook belong to the same moment.
    // Window 0 means the screen itself, so whatever lies over the game is in the picture too.
    const QImage Shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, at_.x(), at_.y(), 640, 480)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    TLook L;
    L.LeftOnTurn = Shot.copy(8, 8, 12, 29) == onTurn_;
    L.RightOnTurn = Shot.copy(464, 8, 12, 29) == onTurn_;
    L.Score1 = Shot.copy(120, 10, 40, 24);
    L.Score2 = Shot.copy(576, 10, 40, 24);
    // Slot 14's stone stands two pixels to the left until it is first
    // put at a slot.
    for (int32_t Slot = 0; Slot <= SLOTS && L.StoneSlot < 0; ++Slot) {
        const QPoint At = Slot < SLOTS ? SlotPosition(Slot) : QPoint(496, 304);
        const int32_t Kind = KindOf(Shot.copy(QRect(At, QSize(TILE_W, TILE_H))));
        if (Kind >= 0) {
            L.StoneSlot = std::min(Slot, SLOTS - 1);
            L.StoneKind = Kind;
            L.StoneAtStart = Slot == SLOTS;
        }
    }
    for (int32_t I = 0; I < SIZE; ++I) {
        QString Row;
        for (int32_t J = 0; J < SIZE; ++J) {
            const QRect Cell(193 + TILE_W * J, 66 + TILE_H * I, TILE_W, TILE_H);
            const int32_t Kind = KindOf(Shot.copy(Cell));
            // The background is compared at the cell's own place, since it is one large picture
            // and not a repeated tile.
            Row += Kind >= 0 ? QChar('0' + Kind) : Shot.copy(Cell) == background_.copy(Cell) ? QChar('.') : QChar('?');
        }
        L.Board << Row;
    }
    return L;
}

int32_t TWatcher::KindOf(const QImage& Picture) const
{
    for (int32_t K = 0; K < KINDS; ++K)
        if (Picture == tiles_[size_t(K)])
            return K;
    return -1;
}

bool Until(const TWatcher& W, const std::function<bool(const TLook&)>& Done, int Timeout)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Timeout) {
        // The time is checked only between looks, so a slow look can overrun Timeout, and a
        // Timeout of 0 takes no look at all.
        if (Done(W.Look()))
            return true;
        QTest::qWait(10);
    }
    return false;
}

bool FullWithoutRun(const TLook& L)
{
    const QString Cells = L.Board.join("");
    // The check for '.' and '?' comes first, so PositionOf gets only rows of digits.
    return !Cells.contains('.') && !Cells.contains('?') && !HasRun(PositionOf(L.Board));
}

TRunningGame::TRunningGame(const QString& Program, const QString& Folder, const QStringList& Arguments,
                           const QString& Lang)
{
    Game.setWorkingDirectory(Folder);
    if (!Lang.isEmpty()) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG, so they must go for Lang to have an effect.
        for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            Env.remove(Name);
        Env.insert("LANG", Lang);
        Game.setProcessEnvironment(Env);
    }
    Game.start(Program, Arguments);
}

TRunningGame::~TRunningGame()
{
    Game.kill();
    // Waits until the killed process is really gone, so that it no longer uses its folder or shows
    // its window.
    Game.waitForFinished();
}

void Press(const QString& Keys)
{
    Xdotool({"key", Keys});
}

QString WindowNamed(const QString& Name, int Timeout)
{
    QElapsedTimer Clock;
    Clock.start();
    for (;;) {
        const QString Found = Xdotool({"search", "--onlyvisible", "--name", Name});
        // xdotool prints one window id per line; the first is taken. The search runs at least
        // once, even with a Timeout of 0.
        if (!Found.isEmpty())
            return Found.split('\n').constFirst();
        if (Clock.elapsed() >= Timeout)
            return {};
        QTest::qWait(20);
    }
}

QString Xdotool(const QStringList& Arguments)
{
    QProcess P;
    P.start("xdotool", Arguments);
    // When xdotool cannot start or prints nothing within five seconds, the result is empty, just
    // as for a search that finds nothing.
    P.waitForFinished(5000);
    return QString::fromUtf8(P.readAllStandardOutput()).trimmed();
}

void RequireXWithXdotool()
{
    // A failed check returns from this function only: the test counts as failed, but its next
    // statements still run unless it asks QTest::currentTestFailed().
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run this test under an X server (tests/xvfb-run.sh)");
    QVERIFY2(QProcess::execute("xdotool", {"version"}) == 0,
             "xdotool is missing: install the Debian package xdotool (scripts/setup.sh does)");
}
