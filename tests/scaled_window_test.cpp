// What a larger window shows, seen from outside as a player sees it: at a
// scale that is not a whole number, after every aim, every step of a push
// and every pause, the screen holds exactly what the game has drawn (no
// stone left behind at a slot it was aimed at, the pushed-out stone gone
// when its step comes), and that picture shrunk back to 640 x 480 is the
// game's own 640 x 480 drawing. On an X server under a window manager with
// real pointer input; as a Wayland client (weston), aimed and clicked from
// within.
#include "support.h"
#include "watcher.h"

#include "platform/rtl.h"
#include "platform/stage.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <thread>

namespace {

// A full row 2 whose far stone a push from slot 2 drives out, and nothing
// that makes a run.
const QStringList FullRowBoard{"01234", "12340", "34012", "40123", "23401"};

// The window's client area on the screen, as another client sees it.
QImage OnScreen(TForm1& F, QPoint At)
{
    const QImage Shot = ScreenShot();
    return Shot.copy(QRect(At, F.size()));
}

// Where the window shows on the screen: asked of the X server, or found
// by its pixels on Wayland (right after a full repaint, when they match).
QPoint WhereShown(TForm1& F)
{
    if (!OnWayland())
        return F.mapToGlobal(QPoint(0, 0));
    return FindOnScreen(F);
}

// The largest difference between two pictures of one size over a block
// outside Skip (the three channels' differences summed), and where it is:
// of each pixel over 8 x 8 (Exact), or of the mean colours of 16 x 16, which
// a fine line shifted by a fraction of a pixel hardly changes.
int WorstBlock(const QImage& A, const QImage& B, const QRegion& Skip, QPoint& Where, bool Exact)
{
    int Worst = 0;
    const int N = Exact ? 8 : 16;
    for (int Y0 = 0; Y0 + N <= A.height(); Y0 += N)
        for (int X0 = 0; X0 + N <= A.width(); X0 += N) {
            if (Skip.intersects(QRect(X0, Y0, N, N)))
                continue;
            int Sum = 0, Mean[3] = {};
            for (int Y = Y0; Y < Y0 + N; ++Y)
                for (int X = X0; X < X0 + N; ++X) {
                    const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
                    const int D[3] = {qRed(P) - qRed(Q), qGreen(P) - qGreen(Q), qBlue(P) - qBlue(Q)};
                    for (int C = 0; C < 3; ++C) {
                        Sum += std::abs(D[C]);
                        Mean[C] += D[C];
                    }
                }
            const int Block = (Exact ? Sum : std::abs(Mean[0]) + std::abs(Mean[1]) + std::abs(Mean[2])) / (N * N);
            if (Block > Worst) {
                Worst = Block;
                Where = QPoint(X0, Y0);
            }
        }
    return Worst;
}

// A picture reduced to Size by averaging, as the screen's picture is, so
// that both lose their fine lines alike.
QImage Reduced(const QImage& Picture, QSize Size)
{
    QImage Plain = Picture.convertToFormat(QImage::Format_RGB32);
    Plain.setDevicePixelRatio(1);
    return Plain.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What the game has drawn, at its own 640 x 480: the board picture, the
// banners and the stone in hand where they stand, from their surfaces.
QImage DrawnAt640(TForm1& F)
{
    QImage R = Reduced(F.Image1->Surface(), QSize(640, 480));
    QPainter P(&R);
    for (TImage* Control : {F.Image2, F.Image3, F.Image4})
        if (Control->Visible())
            P.drawImage(Control->DesignGeometry().topLeft(), Reduced(Control->Surface(), Control->DesignGeometry().size()));
    return R;
}

// The labels' text is drawn by the font engine at each size, which no
// picture of the game holds: left out of the comparisons, with a margin.
QRegion Labels(TForm1& F, double Scale, QPointF Origin)
{
    QRegion R;
    for (TLabel* L : {F.Label1, F.Label2, F.Label3, F.Label4}) {
        const QRectF D = QRectF(L->DesignGeometry()).adjusted(-4, -4, 8, 4);
        R += QRectF(Origin + D.topLeft() * Scale, D.size() * Scale).toAlignedRect();
    }
    return R;
}

// Compares what the screen shows with what the game has drawn, twice: with
// the window drawn anew whole at its size (exactly, but for rounding), and
// shrunk back to 640 x 480 with the game's own drawing. What failed, or empty.
QString Compare(TForm1& F, QPoint At, const QString& When)
{
    const QImage Shown = OnScreen(F, At);
    if (Shown.size() != F.size())
        return When + ": the window is not on the screen";
    const QImage Whole = F.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TStage Stage = TStage::Of(&F);
    QPoint Where;
    const int Same = WorstBlock(Shown, Whole, Labels(F, Stage.Scale, Stage.Origin), Where, true);
    if (Same > 6)
        return QString("%1: the screen differs from the window drawn anew by %2 at %3,%4 (window %5 x %6)")
            .arg(When).arg(Same).arg(Where.x()).arg(Where.y()).arg(F.width()).arg(F.height());
    const QRect Picture = Stage.ToWindow(QRect(0, 0, 640, 480));
    const QImage Shrunk = Reduced(Shown.copy(Picture), QSize(640, 480));
    const int Small = WorstBlock(Shrunk, DrawnAt640(F), Labels(F, 1, QPointF()), Where, false);
    if (Small > 32)
        return QString("%1: shrunk to 640 x 480, the screen differs from the game's drawing by %2 at %3,%4")
            .arg(When).arg(Small).arg(Where.x()).arg(Where.y());
    return {};
}

// Resizes the window (full screen for an empty Size) and waits until it has
// drawn itself anew for that size; its place on the screen then.
QPoint SizeTo(TForm1& F, QSize Size)
{
    if (Size.isEmpty()) {
        F.showFullScreen();
    } else if (OnWayland()) {
        // Placed anew at its new size, so that the compositor shows it whole.
        F.hide();
        F.resize(Size);
        F.show();
        if (!QTest::qWaitForWindowExposed(&F))
            return {-1, -1};
    } else {
        F.resize(Size);
    }
    const QSize Want = Size.isEmpty() ? F.screen()->size() : Size;
    if (WaitUntil([&] { return F.size() == Want; }, 10000) < 0)
        return {-1, -1};
    // What the compositor or window manager may still say of the size comes first.
    QTest::qWait(300);
    return WhereShown(F);
}

// Aims at Slot as a player does: the pointer moved there for real on an X
// server, the game's pointer handler on Wayland.
void AimAt(TForm1& F, THra& H, QPoint At, int32_t Slot)
{
    const QPoint Design = SlotPosition(Slot) + QPoint(25, 30);
    // Beside the board the side rims answer; above it the top one.
    const QPoint Point = Slot < 5 ? QPoint(100, Design.y()) : Slot < 10 ? QPoint(Design.x(), 20) : QPoint(540, Design.y());
    if (OnWayland()) {
        F.Image1MouseMove(F.Image1, Qt::NoModifier, Point.x(), Point.y());
    } else {
        const QPointF Real = TStage::Of(&F).ToWindow(QPointF(Point) + QPointF(0.5, 0.5));
        QProcess::execute("xdotool", {"mousemove", QString::number(At.x() + int(Real.x())), QString::number(At.y() + int(Real.y()))});
    }
    QTRY_COMPARE(H.StoneSlot(), Slot);
    QTest::qWait(100);
}

// Clicks the stone in hand, which aims nowhere else on the way.
void Click(TForm1& F, QPoint At)
{
    if (OnWayland()) {
        F.Image2Click(F.Image2);
        return;
    }
    const QPointF Real = TStage::Of(&F).ToWindow(QPointF(F.Image2->DesignGeometry().center()));
    QProcess::execute("xdotool", {"mousemove", QString::number(At.x() + int(Real.x())), QString::number(At.y() + int(Real.y())),
                                  "click", "1"});
}

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb" || OnWayland(),
                 "run this test under an X server with a window manager (XVFB_WM=openbox tests/xvfb-run.sh) or weston");
        if (!OnWayland())
            RequireXWithXdotool();
    }
    void cleanup() { SetSleepForTest({}); }

    void theScreenShowsWhatTheGameDrewAtEveryStep_data()
    {
        QTest::addColumn<QSize>("Size");
        // Scales of 1.458 (1.25 on weston's smaller screen); empty: full
        // screen (1920 x 1080 on the X server, a scale of 2.25; 1024 x 768 on
        // weston, 1.6).
        QTest::newRow("larger") << (OnWayland() ? QSize(900, 600) : QSize(1000, 700));
        QTest::newRow("full screen") << QSize();
    }
    void theScreenShowsWhatTheGameDrewAtEveryStep()
    {
        QFETCH(QSize, Size);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QPoint At = SizeTo(F, Size);
        QVERIFY2(At.x() >= 0, qPrintable(QString("the window is not on the screen at its size (%1 x %2)").arg(F.width()).arg(F.height())));
        const double Scale = TStage::Of(&F).Scale;
        QVERIFY2(Scale != std::floor(Scale), qPrintable(QString("a whole scale, %1").arg(Scale)));
        QString Failed;

        // The stone aimed round the rim: it stands at one slot only.
        for (const int32_t Slot : {2, 9, 12, 0, 5, 14, 4, 10}) {
            AimAt(F, H, At, Slot);
            if (QTest::currentTestFailed())
                return;
            if (Failed.isEmpty())
                Failed = Compare(F, At, QString("aimed at slot %1").arg(Slot));
        }
        QVERIFY2(Failed.isEmpty(), qPrintable(Failed));

        // A full row: the stone pushed out shows beside the other rim, and
        // is gone a step later; then the next stone waits at slot 14.
        SetBoard(H, FullRowBoard);
        H.VYKRESLIPOLE();
        SetStone(H, 6);
        AimAt(F, H, At, 2);
        Click(F, At);
        for (const int32_t Step : {2, 3}) {
            QVERIFY(WaitUntil([&] { return H.KROK >= Step; }, 3000) >= 0);
            QTest::qWait(150);
            if (Failed.isEmpty())
                Failed = Compare(F, At, QString("a full row's push, step %1").arg(Step));
        }
        QVERIFY(WaitUntil([&] { return !F.Timer1->Enabled(); }, 3000) >= 0);
        QTest::qWait(150);
        if (Failed.isEmpty())
            Failed = Compare(F, At, "the turn passed");
        QVERIFY2(Failed.isEmpty(), qPrintable(Failed));
        QVERIFY(!F.Image2->Visible() || H.StoneSlot() == 14);

        // A push with a fall and a run: at each of its pauses the screen
        // holds what was drawn for it.
        SetBoard(H, TurnBoard);
        H.VYKRESLIPOLE();
        SetStone(H, 1);
        AimAt(F, H, At, 2);
        int Pauses = 0;
        SetSleepForTest([&](int32_t Ms) {
            ++Pauses;
            if (Failed.isEmpty())
                Failed = Compare(F, At, QString("pause %1").arg(Pauses));
            std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
        });
        Click(F, At);
        QVERIFY(WaitUntil([&] { return F.Timer1->Enabled(); }, 3000) >= 0);
        QVERIFY(WaitUntil([&] { return !F.Timer1->Enabled(); }, 8000) >= 0);
        SetSleepForTest({});
        QCOMPARE(Pauses, 2);
        QTest::qWait(150);
        if (Failed.isEmpty())
            Failed = Compare(F, At, "after the run");
        QVERIFY2(Failed.isEmpty(), qPrintable(Failed));
        QCOMPARE(BoardOf(H), TurnBoardAfter);
    }

    void theMarginsGoOnWithTheBackgroundsHatching_data()
    {
        QTest::addColumn<QSize>("Size");
        // Scales of 1.25 and 1 (1 and 1 on weston's smaller screen), at
        // which the hatching's 12 pixels are 15 and 12 of the window's.
        QTest::newRow("wider") << (OnWayland() ? QSize(800, 480) : QSize(1000, 600));
        QTest::newRow("taller") << (OnWayland() ? QSize(640, 600) : QSize(640, 700));
    }
    void theMarginsGoOnWithTheBackgroundsHatching()
    {
        QFETCH(QSize, Size);
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QPoint At = SizeTo(F, Size);
        QVERIFY2(At.x() >= 0, "the window is not on the screen");
        const TStage Stage = TStage::Of(&F);
        const QRect Picture = Stage.ToWindow(QRect(0, 0, 640, 480));
        const int Period = int(std::lround(BACKGROUND_PATTERN * Stage.Scale));
        const QImage Shown = OnScreen(F, At);
        // Every margin pixel is the picture's pixel a whole number of periods
        // further in, where the picture shows only its background there (the
        // banners stand over its top rows at either side; the slots' outlines
        // begin 9 pixels down).
        int Far = 0, Lines = 0;
        const auto Check = [&](QPoint Margin, QPoint In) {
            const QRgb P = Shown.pixel(Margin), Q = Shown.pixel(In);
            Far += std::abs(qGray(P) - qGray(Q)) > 6;
        };
        const auto Design = [&](int Window, int Origin) { return (Window - Origin) / Stage.Scale; };
        if (Picture.left() > 0) {
            for (int Y = Picture.top() + 2; Y < Picture.bottom() - 2; Y += 3) {
                if (Design(Y, Picture.top()) < 44)
                    continue;
                for (int X = 0; X < Picture.left(); X += 2)
                    Check({X, Y}, {X + (Picture.left() - X + Period - 1) / Period * Period, Y});
                for (int X = Picture.right() + 1; X < Shown.width(); X += 2)
                    Check({X, Y}, {X - (X - Picture.right() + Period - 1) / Period * Period, Y});
            }
            // Along a row of the left margin the shade rises and falls.
            const int Y = Picture.center().y();
            for (int X = 1; X < Picture.left(); ++X)
                Lines += std::abs(qGray(Shown.pixel(X, Y)) - qGray(Shown.pixel(X - 1, Y))) >= 2;
        } else {
            QVERIFY(Picture.top() > 0);
            for (int X = Picture.left() + 2; X < Picture.right() - 2; X += 3) {
                const bool Clear = Design(X, Picture.left()) > 184 && Design(X, Picture.left()) < 456;
                for (int Y = 0; Y < Picture.top(); Y += 2) {
                    const int In = Y + (Picture.top() - Y + Period - 1) / Period * Period;
                    if (Clear && Design(In, Picture.top()) < 7)
                        Check({X, Y}, {X, In});
                }
                for (int Y = Picture.bottom() + 1; Y < Shown.height(); Y += 2)
                    Check({X, Y}, {X, Y - (Y - Picture.bottom() + Period - 1) / Period * Period});
            }
            const int X = Picture.center().x();
            for (int Y = 1; Y < Picture.top(); ++Y)
                Lines += std::abs(qGray(Shown.pixel(X, Y)) - qGray(Shown.pixel(X, Y - 1))) >= 2;
        }
        QVERIFY2(Far == 0, qPrintable(QString("%1 margin pixels do not go on with the picture").arg(Far)));
        QVERIFY2(Lines >= 4, qPrintable(QString("the margin is flat (%1 changes of shade)").arg(Lines)));
    }

    void escapeLeavesFullScreen()
    {
        if (OnWayland())
            QSKIP("keys from outside need an X server");
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowActive(&F));
        Press("F11");
        QTRY_VERIFY(F.isFullScreen());
        Press("Escape");
        QTRY_VERIFY(!F.isFullScreen());
        QTRY_COMPARE(F.size(), QSize(640, 480));
        // Outside full screen, Esc does nothing.
        Press("Escape");
        QTest::qWait(200);
        QVERIFY(F.isVisible());
        QCOMPARE(F.size(), QSize(640, 480));
    }
};

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
