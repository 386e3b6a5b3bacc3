// Impatient players: a seeded stream of whatever a person may do — clicks
// anywhere and at any moment of a push, keys, menu choices, taking back, new
// games, another pace, playing on from an earlier turn, resizing, full
// screen, the winner's box — against every kind of side, at every pace.
// Whatever comes, at every turn's end the game kept is the game on screen:
// the record, read back from its file, plays through the rules to the
// board, scores and stone in hand shown; the game reads as --review reads
// it, and a new start goes on with it.
//
// Headless, the ticks of the push are the test's own, so that input falls
// between any two of them and every run is the same for its seed. On an X
// server, one run of real input into the real window, at the real pace,
// its pauses blocking as they do for players.
#include "support.h"

#include "game/match.h"
#include "platform/rtl.h"
#include "window/recorder.h"
#include "window/startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <random>
#include <thread>

namespace {

// How many things the players do in one run.
constexpr int ACTIONS = 500;

TMatch::TStones GameStones()
{
    return {[] { return RandomState(); }, [](const std::string& S) { return SetRandomState(S); },
            [] { return Random(KINDS); }};
}

// Where R leaves the game and the stone then in hand, drawn by the game's
// own generator, which is left as it was.
std::optional<TMatch::TGoingOn> Replayed(const TRecord& R, std::string& Why)
{
    const std::string Saved = RandomState();
    TMatch M(GameStones(), {});
    size_t Line = 0;
    std::optional<TMatch::TGoingOn> On = M.Check(R, Why, Line);
    SetRandomState(Saved);
    return On;
}

// Answers every winner's box as it comes up, with a choice of the seed's.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::mt19937& Random) : random_(Random)
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start();
    }
    // Checked inside the box, while the game just won is on show.
    std::function<void()> OnBox;
    int Boxes = 0;

private:
    void Answer()
    {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return;
        if (Box != last_) {
            last_ = Box;
            ++Boxes;
            if (OnBox)
                OnBox();
            // Now and then the review; else a new game.
            choice_ = random_() % 6 == 0 ? "&Prehľad hry" : "&Nová hra";
        }
        // The box is deaf at first: pressed until it goes.
        for (QAbstractButton* B : Box->buttons())
            if (B->text() == choice_)
                B->click();
    }

    std::mt19937& random_;
    QTimer poll_;
    QMessageBox* last_ = nullptr;
    QString choice_;
};

const TPlayer SIDES_OFFERED[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert};

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

    // The game on screen, between pushes, against its record and its file.
    void ExpectRecordIsScreen(TForm1& F, THra& H, const char* When)
    {
        const TRecord& R = F.Record();
        std::string Why;
        const std::optional<TMatch::TGoingOn> On = Replayed(R, Why);
        QVERIFY2(On, qPrintable(QString("%1: the record cannot go on: %2").arg(When, Why.c_str())));
        const QString Context = QString("%1, after %2 turns:\n%3").arg(When).arg(R.Turns.size()).arg(RecordText(R).c_str());
        QVERIFY2(On->Position == H.Position(), qPrintable("the record plays elsewhere than the screen: " + Context));
        QVERIFY2(On->Stone == H.StoneKind(), qPrintable("another stone in hand than the record's: " + Context));
        QCOMPARE(DrawnBoard(H, F.Image1->Surface()), RowsOf(H.Position()));
        QCOMPARE(F.Label1->Caption(), QString::number(H.Position().BODY1));
        QCOMPARE(F.Label2->Caption(), QString::number(H.Position().BODY2));
        // Its file holds the same, read as the game reads it; a game with no
        // turn yet is not written.
        if (R.Turns.empty() || R.Won)
            return;
        QString FileWhy;
        const std::optional<TRecord> Kept = TRecorder::ReadFile(TRecorder::CurrentFile(), FileWhy);
        QVERIFY2(Kept, qPrintable("the kept record is refused: " + FileWhy + "\n" + Context));
        QCOMPARE(QString::fromStdString(RecordText(*Kept)), QString::fromStdString(RecordText(R)));
    }

private slots:
    void init()
    {
        // Headless, no pause blocks: the stream is the test's own.
        SetSleepForTest(RealWindow() ? std::function<void(int32_t)>() : [](int32_t) {});
    }

    void whateverThePlayersDoTheRecordIsTheGameOnScreen_data()
    {
        QTest::addColumn<int>("One");
        QTest::addColumn<int>("Two");
        QTest::addColumn<int>("Pace");
        const struct {
            const char* Name;
            TPlayer One, Two;
        } Sides[] = {{"two people", TPlayer::Human, TPlayer::Human},
                     {"against easy", TPlayer::Human, TPlayer::Easy},
                     {"against normal", TPlayer::Human, TPlayer::Normal},
                     {"against hard", TPlayer::Human, TPlayer::Hard},
                     {"against expert", TPlayer::Human, TPlayer::Expert},
                     {"the computer first", TPlayer::Normal, TPlayer::Human}};
        for (const auto& S : Sides)
            for (const int32_t Pace : PACES)
                QTest::newRow(qPrintable(QString("%1 at %2 ms").arg(S.Name).arg(Pace)))
                    << int(S.One) << int(S.Two) << int(Pace);
    }
    void whateverThePlayersDoTheRecordIsTheGameOnScreen()
    {
        if (RealWindow())
            QSKIP("headless only: the real window's run is the next");
        QFETCH(int, One);
        QFETCH(int, Two);
        QFETCH(int, Pace);
        const int Seeds = qEnvironmentVariableIntValue("KAMENE_RANDOM_SEEDS") > 0
                              ? qEnvironmentVariableIntValue("KAMENE_RANDOM_SEEDS") : 3;
        for (int Seed = 1; Seed <= Seeds; ++Seed) {
            const uint32_t Base = uint32_t(Seed * 1000 + One * 100 + Two * 10 + Pace / 100);
            Play(Base, Playing(TPlayer(One), TPlayer(Two)), Pace);
            if (QTest::currentTestFailed()) {
                qWarning("seed %u", Base);
                return;
            }
        }
    }

    void aClickWhileAPushedOutStoneShowsChangesNothingOfThePush()
    {
        if (RealWindow())
            QSKIP("headless only");
        // As --seed 4242 starts: row 5 full, the stone in hand facing it
        // from the right. Pushed in, the row's far stone shows beside the
        // left edge until the push's next tick; whatever the players do
        // meanwhile, the push kept is the one made.
        TGameSettings Seeded;
        Seeded.Seed = 4242;
        PlayWith(Seeded);
        GameWindow W;
        PlayWith(TGameSettings());
        TForm1& F = W.Form();
        THra& H = W.Game();
        QCOMPARE(H.StoneSlot(), 14);
        QVERIFY(!BoardOf(H)[4].contains('.'));
        const int32_t Kind = H.StoneKind();
        QCOMPARE(Kind, 6);
        F.Image1Click(F.Image1);
        F.Timer1Timer(F.Timer1);
        F.Timer1Timer(F.Timer1);
        QCOMPARE(H.StoneSlot(), 0);
        QVERIFY(F.Image2->Visible());
        F.Image2Click(F.Image2);
        F.Image1Click(F.Image1);
        for (const Qt::Key Key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_H, Qt::Key_F11, Qt::Key_Escape})
            QTest::keyClick(&F, Key);
        F.resize(900, 700);
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
        QVERIFY(!F.Record().Turns.empty());
        const TRecordTurn& T = F.Record().Turns.front();
        QCOMPARE(QString::fromStdString(TurnLine(T)), QString("turn 1 6 14 0\n"));
    }

    void realInputIntoARealWindowKeepsTheGamePlayed()
    {
        if (!RealWindow())
            QSKIP("on an X server only (tests/xvfb-run.sh)");
        QVERIFY2(QProcess::execute("xdotool", {"version"}) == 0,
                 "xdotool is missing: install the Debian package xdotool (scripts/setup.sh does)");
        const uint32_t Seed = 44;
        RandomizeFrom(Seed);
        std::mt19937 Random(Seed);
        const auto Pick = [&](int N) { return int(Random() % uint32_t(N)); };
        std::optional<TRecord> Left;
        TPosition Shown;
        int32_t Stone = 0;
        {
            GameWindow W;
            TForm1& F = W.Form();
            THra& H = W.Game();
            F.SetPlayers(Playing(TPlayer::Human, TPlayer::Normal));
            F.SetPace(PACES[PACE_CHOICES - 1]);
            F.show();
            QVERIFY(QTest::qWaitForWindowActive(&F));
            const QPoint At = FindOnScreen(F);
            QVERIFY2(At.x() >= 0, "the window is not on the screen");
            BoxAnswerer Boxes(Random);
            // Real input: the pointer somewhere over the window, a click, a key.
            const auto Act = [&] {
                const QPoint P = At + QPoint(Pick(F.width()), Pick(F.height()));
                static const char* const Keys[] = {"space", "Return", "Left", "Right", "Up", "Down", "h", "ctrl+z"};
                switch (Pick(4)) {
                case 0: Xdotool({"mousemove", QString::number(P.x()), QString::number(P.y())}); break;
                case 1: Xdotool({"mousemove", QString::number(P.x()), QString::number(P.y()), "click", "1"}); break;
                case 2: Xdotool({"click", "1"}); break;
                default: Xdotool({"key", Keys[Pick(int(std::size(Keys)))]}); break;
                }
            };
            // Some of it while a pause blocks, to arrive once it is over.
            SetSleepForTest([&](int32_t Ms) {
                if (Pick(3) == 0)
                    Act();
                std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
            });
            size_t Checked = 0;
            QElapsedTimer Clock;
            Clock.start();
            while (Clock.elapsed() < 20000 && !QTest::currentTestFailed()) {
                Act();
                QTest::qWait(Pick(120));
                if (!F.Timer1->Enabled() && H.KROK == 0 && !QApplication::activeModalWidget()) {
                    ExpectRecordIsScreen(F, H, "between pushes");
                    ++Checked;
                }
            }
            SetSleepForTest({});
            QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
            ExpectRecordIsScreen(F, H, "at the end");
            QVERIFY(Checked > 0);
            if (qEnvironmentVariableIsSet("KAMENE_RANDOM_STATS"))
                qInfo("%zu checks, %zu turns at the end, %d won", Checked, F.Record().Turns.size(), Boxes.Boxes);
            Left = F.Record();
            Shown = H.Position();
            Stone = H.StoneKind();
            F.close();
        }
        if (QTest::currentTestFailed() || Left->Turns.empty())
            return;
        // The program's own review takes it.
        QProcess Review;
        Review.start(GAME_PROGRAM, {"--review", TRecorder::CurrentFile()});
        QVERIFY(Review.waitForFinished(60000));
        QVERIFY2(Review.exitCode() == 0, Review.readAllStandardError().constData());
        // A new start goes on with it.
        GameWindow Again(true);
        QVERIFY(Again.Game().Position() == Shown);
        QCOMPARE(Again.Game().StoneKind(), Stone);
        QCOMPARE(QString::fromStdString(RecordText(Again.Form().Record())), QString::fromStdString(RecordText(*Left)));
    }

private:
    static bool RealWindow() { return QGuiApplication::platformName() == "xcb"; }

    static void Xdotool(const QStringList& Arguments) { QProcess::execute("xdotool", Arguments); }

    void Play(uint32_t Seed, const TPlayers& Sides, int32_t Pace)
    {
        RandomizeFrom(Seed);
        std::mt19937 Random(Seed);
        const auto Chance = [&](int Percent) { return int(Random() % 100) < Percent; };
        const auto Pick = [&](int N) { return int(Random() % uint32_t(N)); };
        {
            std::optional<GameWindow> W(std::in_place);
            TForm1& F = W->Form();
            F.show();
            F.SetPlayers(Sides);
            F.SetPace(Pace);
            BoxAnswerer Boxes(Random);
            Boxes.OnBox = [&] {
                // The game just won, as kept among the games.
                const TRecord& R = F.Record();
                QVERIFY(R.Won != 0);
                const QStringList Files = TRecorder::KeptFiles();
                QVERIFY(!Files.isEmpty());
                QString Why;
                bool Found = false;
                for (const QString& File : Files)
                    if (const std::optional<TRecord> Kept = TRecorder::ReadFile(File, Why))
                        Found = Found || RecordText(*Kept) == RecordText(R);
                QVERIFY2(Found, "the game just won is not kept as it was played");
            };
            size_t Checked = 0, Played = 0, Before = 0;
            for (int K = 0; K < ACTIONS && !QTest::currentTestFailed(); ++K) {
                THra& H = W->Game();
                const int What = Pick(100);
                if (What < 40) {
                    // The push's next tick, when one is due; else a moment
                    // passes, for the computer to think and aim.
                    if (F.Timer1->Enabled())
                        F.Timer1Timer(F.Timer1);
                    else if (F.Timer2->Enabled())
                        F.Timer2->Tick();
                    else
                        QTest::qWait(2);
                } else if (What < 55) {
                    // A click anywhere in the window: the board, the stone,
                    // a banner, a name.
                    const QPoint At(Pick(F.width()), Pick(F.height()));
                    QWidget* Target = F.childAt(At);
                    if (!Target)
                        Target = &F;
                    QTest::mouseClick(Target, Qt::LeftButton, {}, Target->mapFrom(&F, At));
                } else if (What < 65) {
                    const QPoint At(Pick(F.width()), Pick(F.height()));
                    QTest::mouseMove(F.Image1, F.Image1->mapFrom(&F, At));
                } else if (What < 85) {
                    const struct {
                        Qt::Key Key;
                        Qt::KeyboardModifiers Shift;
                    } Keys[] = {{Qt::Key_Space, {}}, {Qt::Key_Return, {}},          {Qt::Key_Left, {}},
                                {Qt::Key_Right, {}}, {Qt::Key_Up, {}},              {Qt::Key_Down, {}},
                                {Qt::Key_H, {}},     {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_N, Qt::ControlModifier},
                                {Qt::Key_F1, {}},    {Qt::Key_F11, {}},             {Qt::Key_Escape, {}}};
                    const auto& Key = Keys[Pick(int(std::size(Keys)))];
                    // A new game or a take-back now and then, not every few turns.
                    if ((Key.Key == Qt::Key_N && Chance(85)) || (Key.Key == Qt::Key_Z && Chance(60)))
                        continue;
                    QTest::keyClick(&F, Key.Key, Key.Shift);
                } else if (What < 95) {
                    // A menu choice.
                    QAction* A = nullptr;
                    switch (Pick(5)) {
                    case 0:
                        if (Chance(40))
                            A = MenuItem(F, "", "Späť ťah\tCtrl+Z");
                        break;
                    case 1: A = MenuItem(F, "Rýchlosť", QStringList{"Normálna", "Rýchla", "Veľmi rýchla"}[Pick(3)]); break;
                    case 2: A = MenuItem(F, "", "Poradiť ťah\tH"); break;
                    case 3:
                        // Another player for a side, rarely: the sides are the row's.
                        if (Chance(15)) {
                            const int Side = Pick(2);
                            A = MenuItem(F, QString("Hráč%1").arg(Side + 1), PlayerChoice(SIDES_OFFERED[Pick(5)]));
                        }
                        break;
                    default:
                        if (Chance(20))
                            A = MenuItem(F, "", "Nová hra\tCtrl+N");
                        break;
                    }
                    if (A && A->isEnabled())
                        A->trigger();
                } else if (What < 97) {
                    // "Hrať odtiaľto" at some turn of the game on the board,
                    // as its replay offers it.
                    const TRecord Now = F.Record();
                    F.PlayFrom(Now, size_t(Pick(int(Now.Turns.size()) + 1)));
                } else {
                    // Another size of window.
                    F.resize(320 + Pick(900), 240 + Pick(700));
                    QCoreApplication::processEvents();
                }
                Played += F.Record().Turns.size() > Before ? F.Record().Turns.size() - Before : 0;
                Before = F.Record().Turns.size();
                // Between pushes, the game on screen is the game kept.
                if (!F.Timer1->Enabled() && H.KROK == 0) {
                    ExpectRecordIsScreen(F, H, "between pushes");
                    ++Checked;
                }
            }
            if (QTest::currentTestFailed())
                return;
            // The push on show ends, and the game is left as it stands.
            while (F.Timer1->Enabled())
                F.Timer1Timer(F.Timer1);
            ExpectRecordIsScreen(F, W->Game(), "at the end");
            if (QTest::currentTestFailed())
                return;
            QVERIFY(Checked > 0);
            if (qEnvironmentVariableIsSet("KAMENE_RANDOM_STATS"))
                qInfo("seed %u: %zu checks, %zu turns played, %zu at the end, %d won", Seed, Checked, Played, F.Record().Turns.size(), Boxes.Boxes);
            const TRecord Left = F.Record();
            const TPosition Shown = W->Game().Position();
            const int32_t Stone = W->Game().StoneKind();
            F.close();
            if (Left.Turns.empty())
                return;
            // As --review reads it.
            QString Why;
            const std::optional<TRecord> Kept = TRecorder::ReadFile(TRecorder::CurrentFile(), Why);
            QVERIFY2(Kept, qPrintable(Why));
            QCOMPARE(QString::fromStdString(RecordText(*Kept)), QString::fromStdString(RecordText(Left)));
            // A new start goes on with it.
            W.reset();
            W.emplace(true);
            QVERIFY(W->Game().Position() == Shown);
            QCOMPARE(W->Game().StoneKind(), Stone);
            QCOMPARE(QString::fromStdString(RecordText(W->Form().Record())), QString::fromStdString(RecordText(Left)));
        }
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
