/*
 * Puts a real game window into a known state and reads back what it holds or shows, so that tests
 * can compare boards as five short strings. GameWindow makes the global Form1 and its game;
 * SetStone and PauseRecorder reach Form1 directly, so a GameWindow must be alive when they run,
 * and two must not overlap. The sleep and tick hooks are global as well, and the helpers that set
 * them also clear them. WinAndPlayOn calls the timer's handler itself instead of waiting for real
 * ticks.
 */
#include "support.h"

#include "platform/readahead.h"
#include "platform/rtl.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

// Row 2 goes from 11023 to 11102, the 3 leaving at the far end, then to ...02 once the run is
// gone. The two stones above each hole drop one row, which leaves 234 and 401 at the left of rows
// 1 and 2.
const QStringList TurnBoard{"23401", "40123", "11023", "34012", "02340"};
const QStringList TurnBoardAfter{"...01", "23423", "40102", "34012", "02340"};

QByteArray Contents(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QStringList RowsOf(const TPosition& P)
{
    QStringList Rows;
    for (int32_t I = 0; I < SIZE; ++I) {
        QString Row;
        for (int32_t J = 0; J < SIZE; ++J) {
            const int32_t V = P.POLE[I][J];
            Row += V == EMPTY ? QChar('.') : QChar('0' + V);
        }
        Rows << Row;
    }
    return Rows;
}

TPosition PositionOf(const QStringList& Rows, int32_t Body1, int32_t Body2, bool PlayerOne)
{
    TPosition P;
    P.BODY1 = Body1;
    P.BODY2 = Body2;
    P.PRVY = PlayerOne;
    // QVERIFY2 returns without a value when it fails, which a function returning a TPosition
    // cannot do, so the checks sit in a void lambda called on the spot. A badly shaped board is
    // reported as a failure, but P still comes back, filled only up to the bad row.
    [&] {
        QVERIFY2(Rows.size() == SIZE, "a board has five rows");
        for (int32_t I = 0; I < SIZE; ++I) {
            QVERIFY2(Rows[I].size() == SIZE, "a row has five cells");
            for (int32_t J = 0; J < SIZE; ++J) {
                const QChar C = Rows[I][J];
                P.POLE[I][J] = C == '.' ? EMPTY : C.digitValue();
            }
        }
    }();
    return P;
}

QStringList BoardOf(THra& H)
{
    return RowsOf(H.Position());
}

void SetBoard(THra& H, const QStringList& Rows)
{
    // Only the cells are overwritten; the scores, the player on the move and the stone in hand
    // stay as they were.
    std::memcpy(HraProbe::POLE(H), PositionOf(Rows).POLE, sizeof(int32_t) * SIZE * SIZE);
}

bool ColumnsAreCompact(const TPosition& P)
{
    for (int32_t J = 0; J < SIZE; ++J) {
        bool Stone = false;
        for (int32_t I = 0; I < SIZE; ++I) {
            const int32_t V = P.POLE[I][J];
            // Rows run from top to bottom, so once a stone has been met an empty cell below it is
            // a gap: a column read as . 2 . 4 1 fails at its third cell.
            if (V < 0 || V > EMPTY || (Stone && V == EMPTY))
                return false;
            Stone = Stone || V != EMPTY;
        }
    }
    return true;
}

bool HasRun(const TPosition& P)
{
    // A is the row or column being searched and B the middle of the three cells, kept off both
    // ends so that B - 1 and B + 1 stay on the board. Empty cells are ruled out first, or three
    // holes would count as a run.
    for (int32_t A = 0; A < SIZE; ++A)
        for (int32_t B = 1; B < SIZE - 1; ++B)
            if ((P.POLE[A][B] != EMPTY && P.POLE[A][B - 1] == P.POLE[A][B] && P.POLE[A][B + 1] == P.POLE[A][B])
                || (P.POLE[B][A] != EMPTY && P.POLE[B - 1][A] == P.POLE[B][A] && P.POLE[B + 1][A] == P.POLE[B][A]))
                return true;
    return false;
}

void SetStone(THra& H, int32_t Kind)
{
    HraProbe::TYP(H) = Kind;
    // Redraw the picture too, so that the recorder sees the right kind.
    H.NASTAVKAMEN(HraProbe::POZ(H));
    TImage* Picture = Form1->Image2;
    Picture->Canvas().Draw(0, 0, HraProbe::Tile(H, Kind));
}

int32_t DrawnKind(THra& H, const QImage& Picture)
{
    for (int32_t K = 0; K < KINDS; ++K)
        if (Picture == HraProbe::Tile(H, K).Image())
            return K;
    return -1;
}

QStringList DrawnBoard(THra& H, const QImage& Canvas)
{
    const QImage& Background = HraProbe::PNG(H).Image();
    // Device pixels per logical one, as the tiles hold them.
    const int S = HraProbe::Tile(H, 0).Image().width() / TILE_W;
    QStringList Rows;
    for (int32_t I = 0; I < SIZE; ++I) {
        QString Row;
        for (int32_t J = 0; J < SIZE; ++J) {
            const QRect Cell((193 + TILE_W * J) * S, (66 + TILE_H * I) * S, TILE_W * S, TILE_H * S);
            const QImage Drawn = Canvas.copy(Cell);
            const int32_t Kind = DrawnKind(H, Drawn);
            if (Kind >= 0)
                Row += QChar('0' + Kind);
            else if (Drawn == Background.copy(Cell))
                Row += '.';
            else
                Row += '?';
        }
        Rows << Row;
    }
    return Rows;
}

void DrawTheSameStonesEachRun()
{
    RandomizeFrom(2027);
}

GameWindow::GameWindow(bool GoOn)
{
    // What an earlier window of the test left unfinished is gone.
    if (!GoOn)
        QFile::remove(TRecorder::CurrentFile());
    // As the program makes its window: the pictures read ahead meanwhile.
    TApplication::ReadPicturesAhead();
    Form1 = new TForm1();
    // Form1 is already assigned here, so code that runs during creation can reach the window
    // through the global.
    Form1->DoCreate();
    StopReadingAhead();
}

GameWindow::~GameWindow()
{
    // The game goes before the form, because it holds pointers to pictures that belong to the
    // window.
    delete HRA1;
    HRA1 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

PauseRecorder::PauseRecorder(THra& H) : game_(H)
{
    // The hook keeps a pointer to this recorder, so the recorder has to outlive every pause; the
    // destructor removes the hook. Declare it after the GameWindow, so that it is destroyed first.
    SetSleepForTest([this](int32_t Ms) {
        Frame F;
        F.Milliseconds = Ms;
        F.Board = DrawnBoard(game_, Form1->Image1->Surface());
        F.StoneVisible = Form1->Image2->Visible();
        F.StonePos = Form1->Image2->pos();
        F.StoneKind = DrawnKind(game_, Form1->Image2->Surface());
        F.Score1 = Form1->Label1->Caption();
        F.Score2 = Form1->Label2->Caption();
        Frames.push_back(F);
    });
}

PauseRecorder::~PauseRecorder()
{
    SetSleepForTest({});
}

void SeededBoard(THra& H, uint32_t Seed)
{
    uint64_t Tick = Seed;
    // Each reading of the clock is one more than the last, starting at Seed. The source refers to
    // a local variable and must be cleared before this function returns.
    SetTickSourceForTest([&Tick] { return Tick++; });
    H.VYTVORPOLE();
    SetTickSourceForTest({});
}

void WhenMessageBox(std::function<void(QMessageBox&)> Handler)
{
    // A modal box blocks its caller but runs an event loop of its own, and this timer fires inside
    // that loop. It stops before Handler runs, so each call answers one box, and deletes itself
    // later because it is still delivering its own signal.
    auto* Poll = new QTimer(qApp);
    Poll->setInterval(10);
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Handler] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Poll->stop();
            Poll->deleteLater();
            Handler(*Box);
        }
    });
    Poll->start();
}

void AimAWinningPush(THra& H)
{
    SetBoard(H, TurnBoard);
    SetStone(H, 1);
    H.NASTAVKAMEN(2);
    // The push adds 20, which takes the lead to 310, past the 300 that wins. The player on the
    // move is not set here, so it must already be player 1.
    HraProbe::BODY1(H) = 290;
    HraProbe::BODY2(H) = 0;
}

void WinAndPlayOn(TForm1& F, THra& H)
{
    AimAWinningPush(H);
    // Armed before the push, since the calls below do not return until the box has been answered.
    WhenMessageBox([](QMessageBox& Box) {
        for (QAbstractButton* B : Box.buttons())
            if (B->text() == "&Nová hra")
                B->click();
    });
    F.Image1Click(F.Image1);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

QImage ScreenShot()
{
    QTemporaryDir Dir;
    if (OnWayland()) {
        // It names its file after the time of day, in a folder of our own.
        QProcess Shooter;
        Shooter.setWorkingDirectory(Dir.path());
        Shooter.start("weston-screenshooter", {});
        if (!Shooter.waitForFinished(5000) || Shooter.exitCode() != 0)
            return {};
        const QStringList Files = QDir(Dir.path()).entryList({"*.png"}, QDir::Files);
        return Files.isEmpty() ? QImage() : QImage(Dir.filePath(Files.first())).convertToFormat(QImage::Format_RGB32);
    }
    // The image is loaded while the temporary folder still exists. Both branches convert to RGB32,
    // the format FindOnScreen compares byte by byte.
    const QString Out = Dir.filePath("screen.png");
    if (QProcess::execute(SCREENGRAB_PROGRAM, {Out, "0", "0", "-1", "-1"}) != 0)
        return {};
    return QImage(Out).convertToFormat(QImage::Format_RGB32);
}

QPoint FindOnScreen(QWidget& Window)
{
    const QImage Picture = Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const size_t Row = size_t(Picture.width()) * 4;
    for (int Try = 0; Try < 50; ++Try) {
        QTest::qWait(50);
        // A failed shot is a null image with no rows, so the search skips it and tries again.
        const QImage Shot = ScreenShot();
        for (int Y = 0; Y + Picture.height() <= Shot.height(); ++Y)
            for (int X = 0; X + Picture.width() <= Shot.width(); ++X)
                if (std::memcmp(Shot.constScanLine(Y) + 4 * X, Picture.constScanLine(0), Row) == 0
                    && Shot.copy(X, Y, Picture.width(), Picture.height()) == Picture)
                    return {X, Y};
    }
    return {-1, -1};
}

TRecord RealRecord(uint32_t Seed, int32_t Turns)
{
    TRecord R;
    R.Date = "2026-12-21T16:40:05Z";
    R.Players[0] = "human";
    R.Players[1] = "normal";
    // The opening and the choices use separate streams, apart from the game's own generator, so
    // neither disturbs the order in which stones are drawn.
    TChoiceRandom Board(Seed), Choices(Seed + 1);
    FillFresh(R.Opening, Board);
    RandSeed(Seed);
    R.FirstStone = Random(KINDS);
    R.Generator = RandomState();
    TPosition P = R.Opening;
    int32_t Kind = R.FirstStone;
    for (int32_t T = 0; T < Turns && !WinningLead(P); ++T) {
        const int32_t Slot = ChooseSlot(P, Kind, TLevel::Normal, Choices);
        // PlayTurn hands the move over, so the player who has just pushed is the other one
        // afterwards. With 40 points before and 60 after, the turn is recorded as a gain of 20.
        const int32_t Before = P.MoverScore(), Who = P.PRVY ? 1 : 2;
        PlayTurn(P, Slot, Kind);
        R.Turns.push_back({Who, Kind, Slot, P.OtherScore() - Before});
        Kind = Random(KINDS);
    }
    return R;
}

TPlayers Playing(TPlayer One, TPlayer Two)
{
    TPlayers P;
    P.Side[0] = One;
    P.Side[1] = Two;
    return P;
}

qint64 WaitUntil(const std::function<bool()>& Done, int Timeout)
{
    QElapsedTimer Clock;
    Clock.start();
    // Done is asked before the clock, so a condition that already holds succeeds even with a
    // Timeout of 0.
    while (!Done()) {
        if (Clock.elapsed() > Timeout)
            return -1;
        QTest::qWait(2);
    }
    return Clock.elapsed();
}

QAction* MenuItem(TForm1& F, const QString& Sub, const QString& Item)
{
    // The menu is made on the first right click, so one is sent to the board and whatever it
    // opened is closed again. Later calls reuse that menu.
    if (!F.PopupMenu1) {
        QContextMenuEvent Click(QContextMenuEvent::Mouse, QPoint(300, 200), F.Image1->mapToGlobal(QPoint(300, 200)));
        QCoreApplication::sendEvent(F.Image1, &Click);
        for (QMenu* Open : F.findChildren<QMenu*>())
            Open->close();
    }
    // Only menus directly under the form are walked; submenus are reached through their action, so
    // an item of a submenu is not found when Sub is empty.
    for (QMenu* Menu : F.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        for (QAction* A : Menu->actions()) {
            if (Sub.isEmpty() && A->text() == Item)
                return A;
            if (A->menu() && A->text() == Sub)
                for (QAction* B : A->menu()->actions())
                    if (B->text() == Item)
                        return B;
        }
    return nullptr;
}
