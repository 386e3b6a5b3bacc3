// Runs the game in a process of its own, for what ends the process:
//   game_child turn BODY1 BODY2 PLAYER   plays one turn that scores 20 for the
//       mover and reports the winner's message (then the game ends the
//       process) or that the game goes on (exit code 3);
//   game_child computer BODY1 BODY2      player 2, the computer at the normal
//       level, plays a turn that scores 30, as the previous one does;
//   game_child close                     starts as the program does and
//       closes the window once it is up;
//   game_child icon                      starts as the program does and
//       prints the window icon's sizes once the first paint is done;
//   game_child win                       shows the window with player 1, a
//       person, one push (slot 2, a click on the board) from beating the easy
//       level; prints "ready", then "new game" if one starts (exit code 7);
//   game_child search halt|close         starts as the program does, starts
//       work in the background that takes 300 ms and prints "search ended",
//       and ends the program at once, as the winner's OK does (halt), or
//       closes the window;
//   game_child texts                     speaks the desktop's language as the
//       program does and prints what the window says: the names, the menu,
//       the windows' titles, the winner's box;
//   game_child count N                   counts N won games against the hard
//       level, one at a time, as the end of a game does;
//   game_child push                      starts as the program does (an
//       unfinished game goes on), pushes the stone in hand from where it
//       stands, lets the turn pass, prints "pushed N" (the record's turns)
//       and closes the window;
//   game_child sound                     starts as the program does, pushes
//       the stone in hand (its sound asked for), prints "pushed", waits for
//       a line on its input, then closes the window; the sound module's end
//       is waited for as the program's is;
//   game_child quiet                     starts as the program does (sound
//       off, as kept), pushes, prints "loaded 0" (nothing of sound loaded)
//       or "loaded 1", waits for a line on its input, switches sound on in
//       the menu, pushes a moment later and prints "loaded ..." again;
//   game_child replay OUT.png            shows the replay of a game between a
//       person and the normal level, reviewed, at its costliest push with the
//       better one shown, and saves the window's picture (the README's);
//   game_child hold                      starts as the program does, prints
//       "ready", waits for a line on its input, then wins a game against the
//       hard level (counted where it is kept) and prints "played";
//   game_child kept                      starts as the program does, with the
//       players kept; prints "shown MS" once the window shows (MS from the
//       start), chooses player 2 in the menu twice (kept at once), wins a
//       game against the hard level (counted), prints "played", and what the
//       results window says of its file ("results: ...").
#include "support.h"

#include "platform/rtl.h"
#include "platform/sound.h"
#include "game/review.h"
#include "window/kept.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

int Turn(int argc, char** argv)
{
    QApplication App(argc, argv);
    const bool Computer = std::strcmp(argv[1], "computer") == 0;
    if (argc != (Computer ? 4 : 5))
        return 2;
    GameWindow W;
    TForm1& F = W.Form();
    THra& H = W.Game();
    SetSleepForTest([](int32_t) {});
    SetBoard(H, TurnBoard);
    HraProbe::BODY1(H) = atoi(argv[2]);
    HraProbe::BODY2(H) = atoi(argv[3]);
    HraProbe::PRVY(H) = Computer ? false : atoi(argv[4]) == 1;
    H.NASTAVKAMEN(2);
    SetStone(H, 1);
    WhenMessageBox([](QMessageBox& Box) {
        std::printf("message: %s%s\n", Box.text().toUtf8().constData(),
                    Box.parentWidget() == Form1 ? " (over the window)" : "");
        std::fflush(stdout);
        Box.button(QMessageBox::Ok)->click();
    });
    if (Computer) {
        TPlayers Players;
        Players.Side[1] = TPlayer::Normal;
        F.SetPlayers(Players);
        // Its turn plays from the event loop, and a win ends the process.
        QTimer::singleShot(10000, [] { std::_Exit(4); });
        return App.exec();
    }
    F.Image1Click(F.Image1);
    for (int K = 0; K < 4; ++K)
        F.Timer1Timer(F.Timer1);
    std::printf("going on: %d %d, player %d to move\n", HraProbe::BODY1(H), HraProbe::BODY2(H),
                HraProbe::PRVY(H) ? 1 : 2);
    return 3;
}

int Win(int argc, char** argv)
{
    QApplication App(argc, argv);
    GameWindow W;
    TForm1& F = W.Form();
    THra& H = W.Game();
    F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
    F.show();
    if (!QTest::qWaitForWindowExposed(&F))
        return 2;
    SetBoard(H, TurnBoard);
    H.VYKRESLIPOLE();
    SetStone(H, 1);
    H.NASTAVKAMEN(2);
    HraProbe::BODY1(H) = 290;
    std::printf("ready\n");
    std::fflush(stdout);
    auto* Poll = new QTimer(&F);
    QObject::connect(Poll, &QTimer::timeout, [&] {
        if (HraProbe::BODY1(H) == 0 && HraProbe::PRVY(H) && !F.Timer1->Enabled()) {
            std::printf("new game\n");
            std::fflush(stdout);
            std::_Exit(7);
        }
    });
    Poll->start(20);
    QTimer::singleShot(20000, [] { std::_Exit(4); });
    return App.exec();
}

int Kept(int argc, char** argv)
{
    QElapsedTimer Clock;
    Clock.start();
    TGameSettings Settings;
    TakeKeptPlayers(Settings);
    PlayWith(Settings);
    QApplication App(argc, argv);
    // As the program does: a game left unfinished goes on.
    GameWindow W(true);
    TForm1& F = W.Form();
    THra& H = W.Game();
    F.show();
    if (!QTest::qWaitForWindowExposed(&F))
        return 2;
    std::printf("shown %lld\n", Clock.elapsed());
    std::fflush(stdout);
    MenuItem(F, "Hráč2", "Počítač – ťažký")->trigger();
    MenuItem(F, "Hráč2", "Človek")->trigger();
    F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
    SetSleepForTest([](int32_t) {});
    WinAndPlayOn(F, H);
    std::printf("played\n");
    F.ShowResults();
    QStringList Said;
    for (QLabel* L : F.ResultsWindow->findChildren<QLabel*>())
        if (L->isVisible() && L->text().contains("kamene/"))
            Said << L->text();
    std::printf("results: %s\n", Said.join(" | ").toUtf8().constData());
    return 0;
}

int Push(int argc, char** argv)
{
    TGameSettings Settings;
    TakeKeptPlayers(Settings);
    PlayWith(Settings);
    QApplication App(argc, argv);
    GameWindow W(true);
    TForm1& F = W.Form();
    SetSleepForTest([](int32_t) {});
    F.Image2Click(F.Image2);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
    std::printf("pushed %zu\n", F.Record().Turns.size());
    F.close();
    return 0;
}

int Sound(int argc, char** argv)
{
    TApplication Application(argc, argv);
    RequireDerivedFormResource = true;
    Application.CreateForm(Form1);
    QTimer::singleShot(100, [] {
        SetSleepForTest([](int32_t) {});
        Form1->Image2Click(Form1->Image2);
        while (Form1->Timer1->Enabled())
            Form1->Timer1Timer(Form1->Timer1);
        std::printf("pushed\n");
        std::fflush(stdout);
        char Line[16];
        if (std::fgets(Line, sizeof Line, stdin))
            Form1->close();
    });
    return Application.Run();
}

// Whether anything of sound is loaded: the sound thread, the module, the
// sound server's library.
bool SoundLoaded()
{
    QFile Maps("/proc/self/maps");
    const QByteArray Mapped = Maps.open(QIODevice::ReadOnly) ? Maps.readAll() : QByteArray();
    return SoundsPrepared() || Mapped.contains("kamene-sound") || Mapped.contains("libpulse");
}

int Quiet(int argc, char** argv)
{
    TGameSettings Settings;
    TakeKeptPlayers(Settings);
    PlayWith(Settings);
    QApplication App(argc, argv);
    GameWindow W;
    TForm1& F = W.Form();
    F.show();
    if (!QTest::qWaitForWindowExposed(&F))
        return 2;
    SetSleepForTest([](int32_t) {});
    const auto Push = [&] {
        F.Image2Click(F.Image2);
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
    };
    Push();
    QTest::qWait(300);
    std::printf("loaded %d\n", SoundLoaded());
    std::fflush(stdout);
    char Line[16];
    if (!std::fgets(Line, sizeof Line, stdin))
        return 2;
    MenuItem(F, "", "Zvuk")->trigger();
    // As a player's next push comes, a moment later.
    QTest::qWait(1500);
    Push();
    std::printf("loaded %d\n", SoundLoaded());
    std::fflush(stdout);
    QTest::qWait(600);
    return 0;
}

int ReplayPicture(int argc, char** argv)
{
    QApplication App(argc, argv);
    GameWindow W;
    TForm1& F = W.Form();
    // A game of some length, with a costly push in it.
    TRecord Game;
    for (uint32_t Seed = 12; Game.Turns.size() < 40; ++Seed)
        Game = RealRecord(Seed, 40);
    F.ShowReplay(Game);
    TReplayWindow& R = *F.ReplayWindow;
    if (WaitUntil([&] { return R.Reviewed() == Game.Turns.size(); }, 60000) < 0)
        return 2;
    const std::vector<TTurnReview> Review = TReview::All(Game, 2);
    size_t Costliest = 0;
    for (const TTurnReview& T : Review)
        if (T.Lost() > Review[Costliest].Lost())
            Costliest = T.Turn;
    R.GoTo(Costliest);
    R.ShowBetter();
    QTest::qWait(200);
    return R.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

int Hold(int argc, char** argv)
{
    QApplication App(argc, argv);
    GameWindow W(true);
    TForm1& F = W.Form();
    THra& H = W.Game();
    std::printf("ready\n");
    std::fflush(stdout);
    char Line[16];
    if (!std::fgets(Line, sizeof Line, stdin))
        return 2;
    SetSleepForTest([](int32_t) {});
    F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
    WinAndPlayOn(F, H);
    std::printf("played\n");
    return 0;
}

int Search(int argc, char** argv, bool Halting)
{
    TApplication Application(argc, argv);
    Application.CreateForm(Form1);
    auto* Work = new TBackgroundWork(Form1);
    QTimer::singleShot(100, [Work, Halting] {
        Work->Start(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::printf("search ended\n");
                std::fflush(stdout);
            },
            [] {});
        if (Halting)
            Halt(0);
        Form1->close();
    });
    return Application.Run();
}

int Texts(int argc, char** argv)
{
    QApplication App(argc, argv);
    SpeakDesktopLanguage();
    GameWindow W;
    TForm1& F = W.Form();
    THra& H = W.Game();
    SetSleepForTest([](int32_t) {});
    auto Say = [](const QString& What, const QStringList& Texts) {
        std::printf("%s: %s\n", qPrintable(What), Texts.join(" | ").toUtf8().constData());
    };
    Say("names", {F.Label3->Caption(), F.Label4->Caption()});
    F.SetPlayers(Playing(TPlayer::Easy, TPlayer::Hard));
    Say("two computers", {F.Label3->Caption(), F.Label4->Caption()});
    F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
    Say("against the computer", {F.Label3->Caption(), F.Label4->Caption()});
    QStringList Menu, Levels;
    MenuItem(F, "", "");
    for (QMenu* M : F.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        for (QAction* A : M->actions())
            if (!A->isSeparator()) {
                Menu << A->text();
                if (A->menu() && Levels.isEmpty())
                    for (QAction* B : A->menu()->actions())
                        Levels << B->text();
            }
    Say("menu", Menu);
    Say("levels", Levels);
    F.ShowRules();
    F.ShowResults();
    Say("windows", {F.RulesWindow->windowTitle(), F.ResultsWindow->windowTitle()});
    {
        QMessageBox Box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Close | QMessageBox::Abort);
        QStringList Buttons;
        for (const auto B : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort})
            Buttons << Box.button(B)->text();
        Say("buttons", Buttons);
    }
    // Dates and numbers as the language spoken writes them.
    Say("dates", {QLocale::languageToCode(QLocale().language())});
    AimAWinningPush(H);
    F.SetPlayers(Playing(TPlayer::Human, TPlayer::Human));
    WhenMessageBox([&](QMessageBox& Box) {
        QStringList Buttons;
        for (QAbstractButton* B : Box.buttons())
            Buttons << B->text();
        Buttons.sort();
        Say("winner", QStringList{Box.text()} + Buttons);
        std::fflush(stdout);
        std::_Exit(0);
    });
    F.Image1Click(F.Image1);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
    return 3;
}

// As the program's main does, with a look from outside once it is up.
int Program(int argc, char** argv, bool Close)
{
    TApplication Application(argc, argv);
    RequireDerivedFormResource = true;
    Application.CreateForm(Form1);
    QTimer::singleShot(200, [Close] {
        if (Close) {
            Form1->close();
            return;
        }
        QList<int> Sizes;
        for (const QSize& S : Form1->windowIcon().availableSizes())
            Sizes << S.width();
        std::sort(Sizes.begin(), Sizes.end());
        for (int S : Sizes)
            std::printf("%d ", S);
        std::printf("\n");
        std::fflush(stdout);
        std::_Exit(0);
    });
    return Application.Run();
}

// Closing the window, with a teardown after the event loop that never ends,
// as Qt's Wayland client's can.
int Stuck(int argc, char** argv)
{
    struct TNeverEnds {
        ~TNeverEnds()
        {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
    } NeverEnds;
    return Program(argc, argv, true);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "count") == 0) {
        for (int K = atoi(argv[2]); K > 0; --K)
            if (!CountResult(TLevel::Hard, true))
                return 1;
        return 0;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "turn") == 0 || std::strcmp(argv[1], "computer") == 0))
        return Turn(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "search") == 0)
        return Search(argc, argv, std::strcmp(argv[2], "halt") == 0);
    if (argc == 2 && std::strcmp(argv[1], "kept") == 0)
        return Kept(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "push") == 0)
        return Push(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "sound") == 0)
        return Sound(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "quiet") == 0)
        return Quiet(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "replay") == 0)
        return ReplayPicture(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "hold") == 0)
        return Hold(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "texts") == 0)
        return Texts(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "win") == 0)
        return Win(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "close") == 0)
        return Program(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "stuck") == 0)
        return Stuck(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "icon") == 0)
        return Program(argc, argv, false);
    return 2;
}
