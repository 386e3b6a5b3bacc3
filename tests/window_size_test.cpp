// A window that grows: at any size it shows the whole picture scaled by the
// largest factor that fits, centred, sharp (the pictures of the density the
// scale needs), the pointer mapped back into the game's units; never
// smaller than 640 x 480; full screen and back; its size kept.
#include "support.h"

#include "platform/graphics.h"
#include "platform/rtl.h"
#include "platform/stage.h"
#include "window/kept.h"

#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

// Resizes the window and waits until it has drawn itself anew for that size.
void ResizeTo(TForm1& F, QSize Size)
{
    F.resize(Size);
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

QImage Grab(TForm1& F)
{
    return F.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The mean colour of Area in Image.
QRgb MeanOf(const QImage& Image, const QRect& Area)
{
    int64_t R = 0, G = 0, B = 0, N = 0;
    const QRect Inside = Area & Image.rect();
    for (int32_t Y = Inside.top(); Y <= Inside.bottom(); ++Y)
        for (int32_t X = Inside.left(); X <= Inside.right(); ++X, ++N) {
            const QRgb P = Image.pixel(X, Y);
            R += qRed(P);
            G += qGreen(P);
            B += qBlue(P);
        }
    return N ? qRgb(int(R / N), int(G / N), int(B / N)) : 0;
}

// A window's size and place as Qt keeps them (QWidget::saveGeometry's
// format, version 3): a plain window of Size at the screen's corner, kept
// on a screen as wide as this one (Qt refuses one kept on a screen of
// another width).
QByteArray GeometryOf(QSize Size)
{
    QByteArray Bytes;
    QDataStream S(&Bytes, QIODevice::WriteOnly);
    S.setVersion(QDataStream::Qt_4_0);
    const QRect R(QPoint(0, 0), Size);
    S << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << R << R << qint32(0) << quint8(0) << quint8(0)
      << qint32(QGuiApplication::primaryScreen()->geometry().width()) << R;
    return Bytes;
}

// The scale and the design's corner for a window of Size.
double ScaleFor(QSize Size)
{
    return std::min(Size.width() / 640.0, Size.height() / 480.0);
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetSleepForTest([](int32_t) {}); }
    void cleanup() { SetSleepForTest({}); }

    void thePictureFillsTheWindowScaledAndCentred_data()
    {
        QTest::addColumn<QSize>("Size");
        QTest::addColumn<int>("Density");
        QTest::newRow("640 x 480") << QSize(640, 480) << 1;
        QTest::newRow("1280 x 960") << QSize(1280, 960) << 2;
        QTest::newRow("1000 x 800") << QSize(1000, 800) << 2;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 3;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 3;
    }
    void thePictureFillsTheWindowScaledAndCentred()
    {
        QFETCH(QSize, Size);
        QFETCH(int, Density);
        // On a screen of another density (QT_SCALE_FACTOR), what it needs.
        const qreal Ratio = F_ScreenRatio();
        if (Ratio != 1)
            Density = ScaleForRatio(ScaleFor(Size) * Ratio);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QImage Before = Grab(F);
        ResizeTo(F, Size);
        QCOMPARE(F.size(), Size);
        // The pictures of the density the scale needs, drawn anew.
        QVERIFY(WaitUntil([&] { return PictureScale() == Density; }, 2000) >= 0);
        // What the compositor may still say of the size comes first.
        QTest::qWait(100);
        QCOMPARE(F.size(), Size);
        QCOMPARE(PictureScale(), Density);
        const TStage Stage = TStage::Of(&F);
        QCOMPARE(Stage.Scale, ScaleFor(Size));
        const QRect Picture = Stage.ToWindow(QRect(0, 0, 640, 480));
        // Centred, and as large as fits.
        QVERIFY(std::abs(Picture.center().x() - Size.width() / 2) <= 1 && std::abs(Picture.center().y() - Size.height() / 2) <= 1);
        QVERIFY(Picture.width() == Size.width() || Picture.height() == Size.height());
        // The game still works in its units.
        QCOMPARE(F.ClientWidth(), 640);
        QCOMPARE(F.ClientHeight(), 480);
        QCOMPARE(F.Image2->Left(), 496);
        const QImage Shown = Grab(F);
        const QImage& Surface = F.Image1->Surface();
        // The board as the board picture holds it, at the scale.
        const QRect Board = Stage.ToWindow(QRect(193, 66, 250, 295));
        if (Stage.Scale * Ratio == Density) {
            // A whole multiple: pixel for pixel what the game draws at that
            // density (what it shows at QT_SCALE_FACTOR=Density).
            const QRect InSurface(193 * Density, 66 * Density, 250 * Density, 295 * Density);
            QImage Drawn = Surface.copy(InSurface).convertToFormat(QImage::Format_RGB32);
            Drawn.setDevicePixelRatio(1);
            QImage Got = Shown.copy(QRect((QPointF(Board.topLeft()) * Ratio).toPoint(), (QSizeF(Board.size()) * Ratio).toSize()));
            Got.setDevicePixelRatio(1);
            QCOMPARE(Got, Drawn);
        } else {
            // Scaled smoothly: each cell's middle is its tile's middle. Over
            // a patch, not one pixel: a tile may have detail in its middle,
            // which smoothing blends with its neighbours.
            for (int32_t I = 0; I < SIZE; ++I)
                for (int32_t J = 0; J < SIZE; ++J) {
                    const QRect Patch(193 + 50 * J + 21, 66 + 59 * I + 25, 8, 8);
                    const QRectF Real(Stage.ToWindow(QPointF(Patch.topLeft())) * Ratio,
                                      Stage.ToWindow(QPointF(Patch.topLeft() + QPoint(8, 8))) * Ratio);
                    const QRgb A = MeanOf(Shown, Real.toRect());
                    const QRgb B = MeanOf(Surface, QRect(Patch.topLeft() * PictureScale(), Patch.size() * PictureScale()));
                    QVERIFY2(std::abs(qRed(A) - qRed(B)) + std::abs(qGreen(A) - qGreen(B)) + std::abs(qBlue(A) - qBlue(B)) < 40,
                             qPrintable(QString("cell %1,%2: shown %3 at %4,%5 of %6 x %7, drawn %8 at density %9; window %10 x %11")
                                            .arg(I).arg(J).arg(A, 8, 16).arg(Real.x()).arg(Real.y())
                                            .arg(Shown.width()).arg(Shown.height()).arg(B, 8, 16).arg(PictureScale())
                                            .arg(F.width()).arg(F.height())));
                }
        }
        if (Size == QSize(640, 480))
            QCOMPARE(Shown, Before);
        if (Ratio != 1)
            return;
        // The margins in the picture's own colours: each as the picture's
        // nearest edge.
        if (Picture.left() > 0) {
            const int Y = Picture.center().y();
            const QRgb Margin = Shown.pixel(Picture.left() / 2, Y), Edge = Shown.pixel(Picture.left(), Y);
            QVERIFY(std::abs(qGray(Margin) - qGray(Edge)) < 24);
        }
        if (Picture.top() > 0) {
            const int X = Picture.center().x();
            const QRgb Margin = Shown.pixel(X, Picture.top() / 2), Edge = Shown.pixel(X, Picture.top());
            QVERIFY(std::abs(qGray(Margin) - qGray(Edge)) < 24);
        }
        Q_UNUSED(H);
    }

    void thePointerAimsInTheGamesUnits_data()
    {
        QTest::addColumn<QSize>("Size");
        QTest::addColumn<QPoint>("At");
        QTest::addColumn<int>("Slot");
        // 1920 x 1080: a scale of 2.25, the picture from x = 240 to 1680.
        QTest::newRow("left of the board, row 2") << QSize(1920, 1080) << QPoint(240 + 100 * 9 / 4, 200 * 9 / 4) << 2;
        QTest::newRow("in the left margin, row 2") << QSize(1920, 1080) << QPoint(20, 200 * 9 / 4) << 2;
        QTest::newRow("in the right margin, the bottom row") << QSize(1920, 1080) << QPoint(1900, 1070) << 14;
        QTest::newRow("above the board, column 2") << QSize(1920, 1080) << QPoint(240 + 320 * 9 / 4, 30) << 7;
        QTest::newRow("1280 x 960, column 4") << QSize(1280, 960) << QPoint(2 * 420, 2 * 40) << 9;
        QTest::newRow("1000 x 800, right of the board, row 0") << QSize(1000, 800) << QPoint(980, 110 + 100) << 10;
    }
    void thePointerAimsInTheGamesUnits()
    {
        QFETCH(QSize, Size);
        QFETCH(QPoint, At);
        QFETCH(int, Slot);
        if (OnWayland())
            QSKIP("a Wayland client gets no pointer movement it did not get from the compositor");
        if (F_ScreenRatio() != 1)
            QSKIP("the offscreen screen at this density is smaller than the window");
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        ResizeTo(F, Size);
        QTest::mouseMove(F.Image1, At);
        QCOMPARE(W.Game().StoneSlot(), Slot);
        QCOMPARE(F.Image2->Left(), SlotPosition(Slot).x());
        // And the stone's picture stands there on the screen too.
        const QRect Stone = TStage::Of(&F).ToWindow(QRect(SlotPosition(Slot), QSize(50, 59)));
        QCOMPARE(F.Image2->geometry(), Stone);
    }

    void neverSmallerThanTheGame()
    {
        GameWindow W;
        TForm1& F = W.Form();
        QCOMPARE(F.minimumSize(), QSize(640, 480));
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        F.resize(300, 200);
        QCOMPARE(F.size(), QSize(640, 480));
    }

    void fullScreenAndBack()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        ResizeTo(F, QSize(800, 600));
        QTest::keyClick(&F, Qt::Key_F11);
        QVERIFY(WaitUntil([&] { return F.isFullScreen(); }, 2000) >= 0);
        F.PopupMenu1Popup(nullptr);
        QVERIFY(MenuItem(F, "", "Celá obrazovka\tF11")->isChecked());
        QTest::keyClick(&F, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(WaitUntil([&] { return !F.isFullScreen(); }, 2000) >= 0);
        QVERIFY(WaitUntil([&] { return F.size() == QSize(800, 600); }, 2000) >= 0);
    }

    void theSizeIsKeptAndGivenBack()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene").removeRecursively();
        {
            GameWindow W;
            TForm1& F = W.Form();
            F.show();
            QVERIFY(QTest::qWaitForWindowExposed(&F));
            ResizeTo(F, QSize(1000, 800));
            F.close();
        }
        TGameSettings Kept;
        TakeKeptPlayers(Kept);
        QVERIFY(!Kept.Geometry.isEmpty());
        PlayWith(Kept);
        // Given back as far as the screen has room for it (the tests'
        // screens are smaller than some players').
        const QSize Free = QGuiApplication::primaryScreen()->availableGeometry().size();
        {
            GameWindow W;
            QCOMPARE(W.Form().size(), QSize(1000, 800).boundedTo(Free).expandedTo(QSize(640, 480)));
        }
        // A size kept on a larger screen, or a hostile one, is fitted to
        // the screen, never larger than it.
        for (const QSize Huge : {QSize(3000, 2000), QSize(100000, 100000)}) {
            TGameSettings Large;
            Large.Geometry = GeometryOf(Huge);
            PlayWith(Large);
            GameWindow W;
            QCOMPARE(W.Form().size(), Free.expandedTo(QSize(640, 480)));
            QVERIFY(W.Form().geometry().left() >= QGuiApplication::primaryScreen()->availableGeometry().left());
        }
        // A damaged value is ignored: the game's own size.
        TGameSettings Damaged;
        Damaged.Geometry = QByteArray("not a geometry");
        PlayWith(Damaged);
        {
            GameWindow W;
            QCOMPARE(W.Form().size(), QSize(640, 480));
        }
        PlayWith(TGameSettings());
    }

private:
    static qreal F_ScreenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
