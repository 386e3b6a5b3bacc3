// Playing on in the real program under an X server, with real input from
// xdotool, watched from outside: Ctrl+N during the computer's push and in
// the middle of a game, the winner's box, the players and results kept from
// one start to the next, and the window shown whole on any screen.
#include "support.h"
#include "watcher.h"

#include "window/kept.h"
#include "window/recorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {

// Without a window manager the window stands exactly here on a large screen.
const QPoint WINDOW_AT(417, 271);

// A game as it starts: a full board, player 1 on the move, no points, the
// stone where it first stands.
bool AtStart(const TLook& L, const TLook& First)
{
    return L.LeftOnTurn && L.StoneAtStart && FullWithoutRun(L) && L.Score1 == First.Score1
           && L.Score2 == First.Score2;
}

// The program, in the folder of its pictures.
struct TRunning : TRunningGame {
    explicit TRunning(const QStringList& Arguments, const QString& Lang = QString())
        : TRunningGame(GAME_PROGRAM, ASSETS_DIR, Arguments, Lang)
    {
    }
};

} // namespace

class KeepPlayingX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RequireXWithXdotool();
    }
    // Each case starts afresh, not with the game the one before left.
    void init() { QFile::remove(TRecorder::CurrentFile()); }

    void ctrlNDuringTheComputersPushAndInTheMiddleOfAGame()
    {
        TRunning R({"--player1", "normal", "--seed", "5"});
        TWatcher W(WINDOW_AT, ASSETS_DIR);
        TLook First;
        QVERIFY2(Until(W, [&](const TLook& L) { return First = L, L.LeftOnTurn && FullWithoutRun(L); }),
                 "the game did not come up");
        // The computer pushes: Ctrl+N as soon as the board shows it.
        QVERIFY2(Until(W, [&](const TLook& L) { return L.Board != First.Board; }),
                 "the computer did not push");
        Press("ctrl+n");
        TLook Pushed;
        QVERIFY2(Until(W, [&](const TLook& L) { return Pushed = L, !L.LeftOnTurn || L.StoneAtStart; }),
                 "the push's turn did not end");
        // Not the next turn: a new game, the computer on the move again.
        QTest::qWait(60);
        const TLook New = W.Look();
        QVERIFY2(AtStart(New, First), qPrintable(New.Board.join('/')));
        QVERIFY(New.Board != First.Board);
        QVERIFY2(Until(W, [&](const TLook& L) { return L.Board != New.Board; }), "the computer did not begin");

        // Player 2, a person, on the move in the middle of the game.
        QVERIFY2(Until(W, [&](const TLook& L) { return L.RightOnTurn && !L.Board.join("").contains('?'); }),
                 "no turn passed");
        const QPoint Over = WINDOW_AT + QPoint(320, 200);
        Xdotool({"mousemove", QString::number(Over.x()), QString::number(Over.y())});
        Press("ctrl+n");
        QVERIFY2(Until(W, [&](const TLook& L) { return AtStart(L, First); }), "no new game");
    }

    void theWinnersBoxEndsTheProgramOrStartsTheNextGame_data()
    {
        QTest::addColumn<QString>("Key");
        QTest::addColumn<int>("ExitCode");
        QTest::addColumn<QString>("Said");
        QTest::newRow("OK") << "Return" << 0 << "ready";
        QTest::newRow("Nová hra") << "alt+n" << 7 << "ready\nnew game";
    }
    void theWinnersBoxEndsTheProgramOrStartsTheNextGame()
    {
        QFETCH(QString, Key);
        QFETCH(int, ExitCode);
        QFETCH(QString, Said);
        const int WonBefore = ReadResults().Won[0];
        QProcess Child;
        Child.setWorkingDirectory(ASSETS_DIR);
        Child.start(GAME_CHILD, {"win"});
        QVERIFY(Child.waitForReadyRead(10000));
        // The person clicks the board (the stone stands at slot 2): the push
        // wins against the easy level.
        const QPoint Board = WINDOW_AT + QPoint(300, 200);
        QTest::qWait(100);
        Xdotool({"mousemove", QString::number(Board.x()), QString::number(Board.y()), "click", "1"});
        const QString Box = WindowNamed("^game_child$");
        QElapsedTimer Shown;
        Shown.start();
        QVERIFY2(!Box.isEmpty(), "no winner's box");
        // A Space in the box's first moment belongs to the push: the box
        // stays.
        Xdotool({"windowfocus", "--sync", Box});
        Press("space");
        QTest::qWait(150);
        QCOMPARE(WindowNamed("^game_child$", 0), Box);
        // Counted before the box showed.
        QCOMPARE(ReadResults().Won[0], WonBefore + 1);
        QTest::qWait(std::max<qint64>(0, 600 - Shown.elapsed()));
        Press(Key);
        QVERIFY(Child.waitForFinished(10000));
        QCOMPARE(Child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(Child.readAllStandardOutput()).trimmed(), Said);
        QCOMPARE(Child.exitCode(), ExitCode);
    }

    void keptPlayersComeBackAndTheCommandLinesAreNotKept()
    {
        // As the menu keeps them; then the computer, player 1, starts.
        QVERIFY(KeepPlayer(0, TPlayer::Normal));
        {
            TRunning R({});
            TWatcher W(WINDOW_AT, ASSETS_DIR);
            TLook First;
            QVERIFY(Until(W, [&](const TLook& L) { return First = L, L.LeftOnTurn && FullWithoutRun(L); }));
            QVERIFY2(Until(W, [&](const TLook& L) { return L.Board != First.Board; }, 4000),
                     "the kept computer did not play");
        }
        {
            TRunning R({"--player1", "human"});
            TWatcher W(WINDOW_AT, ASSETS_DIR);
            TLook First;
            QVERIFY(Until(W, [&](const TLook& L) { return First = L, L.LeftOnTurn && FullWithoutRun(L); }));
            QVERIFY2(!Until(W, [&](const TLook& L) { return L.Board != First.Board; }, 2500),
                     "the command line's person did not play player 1");
        }
        TGameSettings Kept;
        TakeKeptPlayers(Kept);
        QVERIFY(Kept.Players.Side[0] == TPlayer::Normal);
    }

    void theMenuFromTheKeyboardAndQuit_data()
    {
        QTest::addColumn<QString>("Keys");
        QTest::addColumn<QString>("Opens");
        QTest::addColumn<bool>("Ends");
        // Up from the top comes round to the foot: "Koniec", then "Ako hrať".
        QTest::newRow("Menu, Koniec") << "Menu Up Return" << "" << true;
        QTest::newRow("Shift+F10, Ako hrať") << "shift+F10 Up Up Return" << "^Ako hrať$" << false;
        QTest::newRow("Ctrl+Q") << "ctrl+q" << "" << true;
    }
    void theMenuFromTheKeyboardAndQuit()
    {
        QFETCH(QString, Keys);
        QFETCH(QString, Opens);
        QFETCH(bool, Ends);
        TRunning R({});
        TWatcher W(WINDOW_AT, ASSETS_DIR);
        QVERIFY(Until(W, [&](const TLook& L) { return L.LeftOnTurn && FullWithoutRun(L); }));
        for (const QString& Key : Keys.split(' ')) {
            Press(Key);
            QTest::qWait(100);
        }
        if (!Opens.isEmpty())
            QVERIFY2(!WindowNamed(Opens).isEmpty(), qPrintable("no window named " + Opens));
        // (waitForFinished is false for a program that has already ended.)
        QCOMPARE(R.Game.state() == QProcess::NotRunning || R.Game.waitForFinished(Ends ? 5000 : 300), Ends);
        if (Ends) {
            QCOMPARE(R.Game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(R.Game.exitCode(), 0);
        }
    }

    void anUnfinishedGameGoesOnAfterAKill()
    {
        TLook Left;
        {
            // Two people, whatever the cases before kept.
            TRunning R({"--player1", "human", "--player2", "human"});
            TWatcher W(WINDOW_AT, ASSETS_DIR);
            TLook First;
            QVERIFY(Until(W, [&](const TLook& L) { return First = L, L.LeftOnTurn && FullWithoutRun(L); }));
            // Player 1 pushes into column 2; then the window is killed.
            const QPoint Over = WINDOW_AT + QPoint(300, 200);
            Xdotool({"mousemove", QString::number(Over.x()), QString::number(Over.y()), "click", "1"});
            // A long cascade takes many pauses.
            QVERIFY2(Until(W, [&](const TLook& L) { return Left = L, L.RightOnTurn && L.StoneKind >= 0 && !L.Board.join("").contains('?'); }, 30000),
                     qPrintable("the turn did not pass: " + W.Look().Board.join('/')));
            QTest::qWait(100);
            Left = W.Look();
            ::kill(pid_t(R.Game.processId()), SIGKILL);
            QVERIFY(R.Game.waitForFinished(5000));
        }
        TRunning R({});
        TWatcher W(WINDOW_AT, ASSETS_DIR);
        QVERIFY2(Until(W, [&](const TLook& L) {
                     return L.Board == Left.Board && L.RightOnTurn && L.StoneKind == Left.StoneKind
                            && L.StoneSlot == 14 && L.Score1 == Left.Score1 && L.Score2 == Left.Score2;
                 }),
                 qPrintable("the game did not go on: " + W.Look().Board.join('/') + " for " + Left.Board.join('/')));
        // Player 2 pushes from the left into row 2, as the rules say.
        TPosition P = PositionOf(Left.Board, 0, 0, false);
        TNoShow Nothing;
        PushAndResolve(P, 2, Left.StoneKind, Nothing);
        const QPoint Aim = WINDOW_AT + QPoint(100, 200);
        Xdotool({"mousemove", QString::number(Aim.x()), QString::number(Aim.y()), "click", "1"});
        QVERIFY2(Until(W, [&](const TLook& L) { return L.LeftOnTurn && L.Board == RowsOf(P); }, 30000),
                 qPrintable(W.Look().Board.join('/') + " instead of " + RowsOf(P).join('/')));
    }

    void aFifoInPlaceOfWhatIsKeptNeverHangsTheGame()
    {
        const QString Kept = QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME") + "/kamene";
        QVERIFY(QDir().mkpath(Kept));
        for (const char* Name : {"settings.conf", "results.conf"}) {
            QFile::remove(Kept + "/" + Name);
            QCOMPARE(::mkfifo(QFile::encodeName(Kept + "/" + Name).constData(), 0600), 0);
        }
        QElapsedTimer Clock;
        Clock.start();
        TRunning R({});
        TWatcher W(WINDOW_AT, ASSETS_DIR);
        TLook First;
        QVERIFY2(Until(W, [&](const TLook& L) { return First = L, L.LeftOnTurn && FullWithoutRun(L); }, 2000),
                 "the game did not show within 2 s");
        qInfo("shown after %lld ms", Clock.elapsed());
        // It plays: a click pushes.
        const QPoint Board = WINDOW_AT + QPoint(300, 200);
        Xdotool({"mousemove", QString::number(Board.x()), QString::number(Board.y()), "click", "1"});
        QVERIFY2(Until(W, [&](const TLook& L) { return L.Board != First.Board; }, 3000), "no push");
        for (const char* Name : {"settings.conf", "results.conf"}) {
            QVERIFY(!QFileInfo(Kept + "/" + Name).isFile() && QFileInfo::exists(Kept + "/" + Name));
            QFile::remove(Kept + "/" + Name);
        }
    }

    void inEnglishTheRulesWindowSaysHowToPlay()
    {
        TRunning R({}, "en_US.UTF-8");
        TWatcher W(WINDOW_AT, ASSETS_DIR);
        QVERIFY(Until(W, [&](const TLook& L) { return L.LeftOnTurn && FullWithoutRun(L); }));
        Press("F1");
        QVERIFY2(!WindowNamed("^How to play$").isEmpty(), "no window named \"How to play\"");
    }

    void theWindowShowsWholeOnAnyScreen()
    {
        // On a screen that has room for it, at (417, 271); on a smaller one
        // (tests run this under a 1024 x 600 screen too), moved only as far
        // as it must be.
        TRunning R({});
        const QString Window = WindowNamed("^Form1$");
        QVERIFY2(!Window.isEmpty(), "the window did not show");
        QTest::qWait(200);
        const QStringList Geometry = Xdotool({"getwindowgeometry", "--shell", Window}).split('\n');
        QMap<QString, int> G;
        for (const QString& Line : Geometry)
            G[Line.section('=', 0, 0)] = Line.section('=', 1).toInt();
        const QRect Shown(G["X"], G["Y"], G["WIDTH"], G["HEIGHT"]);
        const QRect Screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(Shown.size(), QSize(640, 480));
        QVERIFY2(Screen.contains(Shown), qPrintable(QString("at %1, %2").arg(Shown.x()).arg(Shown.y())));
        qInfo("at %d, %d on a %d x %d screen", Shown.x(), Shown.y(), Screen.width(), Screen.height());
        QCOMPARE(Shown.x(), std::min(417, Screen.width() - 640));
        QCOMPARE(Shown.y(), std::min(271, Screen.height() - 480));
    }
};

QTEST_MAIN(KeepPlayingX11Test)
#include "keep_playing_x11_test.moc"
