// At twice the density (QT_SCALE_FACTOR=2, as on a 200 % desktop) on a real
// X server, the game draws with its 2x pictures: every logical pixel is four
// device pixels of the screen, and the board is the board the rules give.
// Also: a folder with only 1x pictures, enlarged smoothly; and a move to a
// screen of another density, which draws everything anew.
#include "support.h"

#include "platform/graphics.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const PICTURES[] = {"pozadie.png", "hracnarade.png", "hraccakajuci.png", "kamene.bmp"};

// What the screen shows of the window's client area, in device pixels.
QImage OnScreen(TForm1& F)
{
    const QPoint At = F.mapToGlobal(QPoint(0, 0)) * 2;
    return ScreenShot().copy(QRect(At, F.size() * 2));
}

// The board as the screen shows it, each cell matched against Tiles (a strip
// of seven tiles at Scale).
QStringList BoardOnScreen(const QImage& Shot, const QImage& Strip, int Scale)
{
    QStringList Rows;
    for (int I = 0; I < SIZE; ++I) {
        QString Row;
        for (int J = 0; J < SIZE; ++J) {
            const QImage Cell = Shot.copy((193 + 50 * J) * Scale, (66 + 59 * I) * Scale, 50 * Scale, 59 * Scale);
            QChar Kind = '?';
            for (int K = 0; K < KINDS; ++K)
                if (Cell == Strip.copy(50 * K * Scale, 0, 50 * Scale, 59 * Scale))
                    Kind = QChar('0' + K);
            Row += Kind;
        }
        Rows << Row;
    }
    return Rows;
}

} // namespace

class DensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run this test under an X server (tests/xvfb-run.sh)");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void theScreenShowsThe2xPicturesPixelForPixel()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.move(0, 0); // all of it on the screen
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        QCOMPARE(F.Image1->Surface().size(), QSize(1280, 960));
        QTest::qWait(200);
        const QImage Shot = OnScreen(F);
        QCOMPARE(Shot.size(), QSize(1280, 960));
        const QImage Strip = QImage("kamene@2x.bmp").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(BoardOnScreen(Shot, Strip, 2), BoardOf(W.Game()));
        // The stone in hand, and a banner with no label over it.
        const QImage Stone = Shot.copy(496 * 2, 304 * 2, 100, 118);
        QCOMPARE(DrawnKind(W.Game(), Stone), HraProbe::TYP(W.Game()));
        QImage Banner = QImage("hracnarade@2x.png").convertToFormat(QImage::Format_RGB32).copy(0, 0, 12, 58);
        Banner.setDevicePixelRatio(1);
        QCOMPARE(Shot.copy(8 * 2, 8 * 2, 12, 58), Banner);
    }

    void withOnly1xPicturesTheGameIsEnlargedSmoothly()
    {
        QTemporaryDir Dir;
        for (const char* Name : PICTURES)
            QVERIFY(QFile::copy(Name, Dir.filePath(Name)));
        const QString Home = QDir::currentPath();
        QDir::setCurrent(Dir.path());
        GameWindow W;
        QDir::setCurrent(Home);
        QVERIFY(HRA1);
        TForm1& F = W.Form();
        F.move(0, 0);
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        QTest::qWait(200);
        const QImage Shot = OnScreen(F);
        const QImage Strip1x = QImage("kamene.bmp").convertToFormat(QImage::Format_RGB32);
        const QImage Smooth = Strip1x.scaled(700, 118, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage Blocky = Strip1x.scaled(700, 118).convertToFormat(QImage::Format_RGB32);
        QVERIFY(Smooth != Blocky);
        QCOMPARE(BoardOnScreen(Shot, Smooth, 2), BoardOf(W.Game()));
    }

    void aMoveToAScreenOfAnotherDensityDrawsEverythingAnew()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetBoard(H, {".....", ".....", "....4", "0.2.4", "01234"});
        H.VYKRESLIPOLE();
        // As the form does when its window shows at 1x, then back at 2x.
        for (const int Scale : {1, 2}) {
            SetPictureScale(Scale);
            QVERIFY(H.RedrawAtDensity());
            QCOMPARE(F.Image1->Surface().size(), QSize(640, 480) * Scale);
            QCOMPARE(DrawnBoard(H, F.Image1->Surface()), BoardOf(H));
            const QString Banner = Scale == 1 ? "hracnarade.png" : "hracnarade@2x.png";
            QCOMPARE(F.Image3->Surface(), QImage(Banner).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(DrawnKind(H, F.Image2->Surface()), HraProbe::TYP(H));
        }
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication App(argc, argv);
    DensityTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "density_test.moc"
