// The real program under an X server, with the computer playing both sides:
// watched from outside, as a player sees it, every turn ends with the board
// the rules give for the slot the computer aimed at; the game ends with the
// winner's message and exit code 0; a second run with the same seed shows
// the same game, although a player moves, clicks and presses Space at the
// start of every computer's turn.
#include "support.h"
#include "watcher.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {

// A game of normal against hard; this seed gave one of 16 turns (a longer
// one, after a change of the levels, only takes longer to watch).
const QStringList GAME_ARGUMENTS{"--player1", "normal", "--player2", "hard", "--seed", "29"};
// Without a window manager the window stands exactly here.
const QPoint WINDOW_AT(417, 271);

// One turn as it showed on the screen.
struct TTurn {
    bool PlayerOne = true;
    QStringList Before, After;
    int32_t Kind = -1;
    int32_t Slot = SLOTS - 1; // where the stone stood before the push
    qint64 AimedAt = -1, PushedAt = -1;
};

// The cells that both show (a message box may cover some) agree.
bool SameWhereShown(const QStringList& Shown, const QStringList& Expected)
{
    int Known = 0;
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            if (Shown[I][J] != '?') {
                ++Known;
                if (Shown[I][J] != Expected[I][J])
                    return false;
            }
    return Known >= 10;
}

// Plays the program with GAME_ARGUMENTS for at most Turns turns, watching
// each; Disturb makes a player move, click and press Space at the start of
// every turn. Returns the turns seen; Won says whether the game ended.
std::vector<TTurn> Watch(QProcess& Game, int Turns, bool Disturb, bool& Won)
{
    TWatcher Watcher(WINDOW_AT, ASSETS_DIR);
    std::vector<TTurn> Seen;
    QElapsedTimer Clock;
    Clock.start();
    Won = false;
    TTurn Now;
    bool Started = false, Pushing = false;
    while (Game.state() == QProcess::Running && Clock.elapsed() < 240000) {
        QTest::qWait(10);
        TLook L = Watcher.Look();
        if (!L.LeftOnTurn && !L.RightOnTurn)
            continue;
        const qint64 T = Clock.elapsed();
        if (Started && L.LeftOnTurn != Now.PlayerOne) {
            // One paint reaches the X server in several pieces: look again
            // once they all have.
            QTest::qWait(60);
            L = Watcher.Look();
            // The banners have swapped: the turn is over.
            Now.After = L.Board;
            Seen.push_back(Now);
            if (int(Seen.size()) == Turns || !Xdotool({"search", "--name", "^project1$"}).isEmpty())
                break;
            Started = false;
        }
        if (!Started) {
            if (L.StoneSlot != SLOTS - 1 || L.Board.join("").contains('?'))
                continue;
            Now = TTurn();
            Now.PlayerOne = L.LeftOnTurn;
            Now.Before = L.Board;
            Now.Kind = L.StoneKind;
            Started = true;
            Pushing = false;
            if (Disturb) {
                // Over slot 7, then a click and Space: none of it the
                // computer's.
                const QPoint Over = WINDOW_AT + QPoint(310, 200);
                Xdotool({"mousemove", QString::number(Over.x()), QString::number(Over.y()), "click", "1"});
                Xdotool({"key", "space"});
            }
            continue;
        }
        if (Pushing)
            continue;
        // A push always changes the board; the stone alone may blink (the
        // cue of an aim at the slot where it stands).
        if (L.Board != Now.Before) {
            Pushing = true;
            Now.PushedAt = T;
        } else if (L.StoneSlot >= 0 && L.StoneSlot != Now.Slot) {
            Now.Slot = L.StoneSlot;
            Now.AimedAt = T;
        }
    }
    // The winner's message: the game is over, and ends once it is read
    // (the message takes no key in its first half second).
    const QString Box = Xdotool({"search", "--name", "^project1$"});
    if (!Box.isEmpty()) {
        Won = true;
        QTest::qWait(600);
        Xdotool({"windowfocus", "--sync", Box.split('\n').constFirst()});
        Xdotool({"key", "Return"});
    }
    return Seen;
}

} // namespace

class ComputerPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RequireXWithXdotool();
    }

    void twoComputersPlayAWholeGameByTheRules()
    {
        QProcess Game;
        Game.setWorkingDirectory(ASSETS_DIR);
        Game.start(GAME_PROGRAM, GAME_ARGUMENTS);
        QVERIFY(Game.waitForStarted());
        bool Won = false;
        Played = Watch(Game, 1000, false, Won);
        QVERIFY2(Won, "no winner's message");
        QVERIFY(Game.waitForFinished(10000));
        QCOMPARE(Game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Game.exitCode(), 0);

        TPosition Rules = PositionOf(Played.front().Before);
        for (size_t K = 0; K < Played.size(); ++K) {
            const TTurn& T = Played[K];
            const QString Where = QString("turn %1").arg(K + 1);
            QCOMPARE(T.PlayerOne, K % 2 == 0);
            QVERIFY2(T.Before == RowsOf(Rules), qPrintable(Where + ": " + T.Before.join('/')));
            QVERIFY2(T.Kind >= 0 && T.PushedAt > 0, qPrintable(Where));
            // The computer's stone stood at its slot for half a second at
            // least (and through the push's first tick).
            if (T.AimedAt >= 0)
                QVERIFY2(T.PushedAt - T.AimedAt >= 480, qPrintable(Where));
            PlayTurn(Rules, T.Slot, T.Kind);
            const bool Last = K + 1 == Played.size();
            QCOMPARE(WinningLead(Rules), Last);
            if (Last)
                QVERIFY2(SameWhereShown(T.After, RowsOf(Rules)),
                         qPrintable(Where + ": " + T.After.join('/') + " vs " + RowsOf(Rules).join('/')));
            else
                QVERIFY2(T.After == RowsOf(Rules), qPrintable(Where + ": " + T.After.join('/') + " vs "
                                                              + RowsOf(Rules).join('/')));
        }
    }

    void theSameSeedPlaysTheSameGameWhateverThePlayersDo()
    {
        QVERIFY(!Played.empty());
        QProcess Game;
        Game.setWorkingDirectory(ASSETS_DIR);
        Game.start(GAME_PROGRAM, GAME_ARGUMENTS);
        QVERIFY(Game.waitForStarted());
        bool Won = false;
        const int Turns = std::min(6, int(Played.size()) - 1);
        const std::vector<TTurn> Again = Watch(Game, Turns, true, Won);
        Game.kill();
        Game.waitForFinished();
        QCOMPARE(int(Again.size()), Turns);
        for (int K = 0; K < Turns; ++K) {
            const QString Where = QString("turn %1").arg(K + 1);
            QVERIFY2(Again[K].Before == Played[K].Before, qPrintable(Where));
            QCOMPARE(Again[K].Kind, Played[K].Kind);
            QCOMPARE(Again[K].Slot, Played[K].Slot);
            QVERIFY2(Again[K].After == Played[K].After, qPrintable(Where));
            // The push took as long to show after the aim as when nobody
            // touched anything: the click did not start it early.
            if (Again[K].AimedAt >= 0 && Played[K].AimedAt >= 0)
                QVERIFY2(Again[K].PushedAt - Again[K].AimedAt >= Played[K].PushedAt - Played[K].AimedAt - 300,
                         qPrintable(Where + ": pushed early"));
        }
    }

private:
    std::vector<TTurn> Played;
};

QTEST_MAIN(ComputerPlayTest)
#include "computer_play_test.moc"
