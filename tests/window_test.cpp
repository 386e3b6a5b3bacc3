// The window as it opens, and what happens when a picture cannot be read.
#include "support.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the game's window inside the test process and checks its layout, icon, labels, banners
// and repainting, then what it does with pictures of another size or ones it cannot read. The
// helpers before the class build PNG and BMP files byte by byte, so that a header can claim what
// the data do not hold. The picture tests copy these four files into a temporary folder, replace
// one, and make that folder the current one while GameWindow is constructed, which is when the
// pictures are read.
const char* const PICTURES[] = {"pozadie.png", "hracnarade.png", "hraccakajuci.png", "kamene.bmp"};

// Lowest byte first, as BMP stores its numbers: 40 becomes 28 00 00 00 in hexadecimal.
QByteArray Le32(uint32_t V)
{
    QByteArray B(4, 0);
    for (int K = 0; K < 4; ++K)
        B[K] = char(V >> (8 * K));
    return B;
}

// Highest byte first, as PNG stores its numbers: 8192 becomes 00 00 20 00 in hexadecimal.
QByteArray Be32(uint32_t V)
{
    QByteArray B(4, 0);
    for (int K = 0; K < 4; ++K)
        B[K] = char(V >> (8 * (3 - K)));
    return B;
}

// A PNG chunk; DeclaredLength, if given, is what its length field claims.
QByteArray Chunk(const QByteArray& Type, const QByteArray& Data, int64_t DeclaredLength = -1)
{
    // The checksum covers type and data but not the length field, so a false DeclaredLength still
    // leaves a checksum that is right for the bytes really there.
    const QByteArray Body = Type + Data;
    // PNG's CRC-32 worked out bit by bit: it starts with all bits set, and the result is inverted
    // when it is written below.
    uint32_t C = 0xffffffffu;
    for (char Byte : Body) {
        C ^= uchar(Byte);
        for (int K = 0; K < 8; ++K)
            C = C & 1 ? 0xedb88320u ^ (C >> 1) : C >> 1;
    }
    return Be32(uint32_t(DeclaredLength < 0 ? Data.size() : DeclaredLength)) + Body + Be32(~C);
}

QByteArray Ihdr(uint32_t Width, uint32_t Height)
{
    // The five bytes say 8 bits per channel, RGB colour, and the standard compression, filtering
    // and no interlacing. The length 5 must be given, as the text would otherwise end at its first
    // zero byte.
    return Chunk("IHDR", Be32(Width) + Be32(Height) + QByteArray("\x08\x02\x00\x00\x00", 5));
}

QByteArray Png(const QList<QByteArray>& Chunks)
{
    // The chunks are written in the order given and none is added, so a caller can put one before
    // the header or leave one out.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunks.join();
}

// A PNG that declares Width x Height and holds no pixel data.
QByteArray PngHeaderOnly(uint32_t Width, uint32_t Height)
{
    return Png({Ihdr(Width, Height), Chunk("IDAT", ""), Chunk("IEND", "")});
}

// A BMP with a 40-byte header, Bits per pixel and Colours palette entries
// declared; the pixel data start at Offset, or just past header and
// palette; Rest follows the header.
QByteArray Bmp(int32_t Width, int32_t Height, uint16_t Bits, uint32_t Compression, uint32_t Colours,
               const QByteArray& Rest, int64_t Offset = -1)
{
    const QByteArray Bits16(reinterpret_cast<const char*>(&Bits), 2);
    // 54 is the file header's 14 bytes plus the 40 of the info header, and a palette entry takes 4
    // bytes. With 256 colours the pixels start at 54 + 1024 = 1078.
    const uint32_t At = uint32_t(Offset < 0 ? 54 + 4 * Colours : Offset);
    // The file size field tells the true length, whatever the other fields claim. Width and Height
    // are cast with their bits unchanged, so a negative number reaches the file as it is.
    return "BM" + Le32(uint32_t(54 + Rest.size())) + Le32(0) + Le32(At) + Le32(40) + Le32(uint32_t(Width))
           + Le32(uint32_t(Height)) + QByteArray("\x01\x00", 2) + Bits16 + Le32(Compression) + Le32(0)
           + Le32(2835) + Le32(2835) + Le32(Colours) + Le32(0) + Rest;
}

// A 24-bit BMP header for Width x Height with no pixel data.
QByteArray BmpHeaderOnly(int32_t Width, int32_t Height)
{
    return Bmp(Width, Height, 24, 0, 0, {});
}

} // namespace

// Each test makes the window it needs afresh. The current folder, the application's palette and
// its event filters belong to the whole process, so a test that changes them has to put them back
// for the next one.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowHasItsComponentsWhereTheLayoutPutsThem()
    {
        GameWindow W;
        TForm1& F = W.Form();
        QCOMPARE(F.windowTitle(), QString("Form1"));
        // At (417, 271), moved left only as far as the offscreen screen (800
        // pixels wide) needs; the real screens' cases are in keep_playing_x11_test.
        const QRect Free = F.screen()->availableGeometry();
        // right() is the last column inside the rectangle, hence the + 1. On a screen 800 wide
        // that starts at 0 the window stands at min(417, 800 - 640) = 160.
        QCOMPARE(F.pos(), QPoint(std::min(417, Free.right() + 1 - 640), 271));
        QCOMPARE(F.size(), QSize(640, 480));

        // Creation order is stacking order: later components lie above; the
        // game's own word in the banners' line (hidden until there is one)
        // above them, and the screen reader's news, which shows nothing, last.
        QStringList Order;
        // children() gives the order in which siblings are stacked, the lowest first. Children
        // that are not widgets take no part in it.
        for (QObject* Child : F.children())
            if (Child->isWidgetType())
                Order << Child->objectName();
        QCOMPARE(Order, (QStringList{"Image1", "Image2", "Image3", "Image4", "Label2", "Label1", "Label3", "Label4", "Label5", "News"}));
        QVERIFY(!F.Label5->isVisible());

        struct Picture { TImage* Image; QRect Geometry; bool Tracks; };
        // Only Image1 gets pointer movement without a button held down; it fills the window, and
        // the aiming depends on it.
        const Picture Pictures[] = {{F.Image1, {0, 0, 640, 480}, true},
                                    {F.Image2, {496, 304, 50, 59}, false},
                                    {F.Image3, {8, 8, 170, 29}, false},
                                    {F.Image4, {464, 8, 171, 29}, false}};
        for (const Picture& P : Pictures) {
            QCOMPARE(P.Image->geometry(), P.Geometry);
            QCOMPARE(P.Image->hasMouseTracking(), P.Tracks);
            QCOMPARE(P.Image->Surface().size(), P.Geometry.size());
        }
        QVERIFY(F.Image1->AlignClient());

        struct Text { TLabel* Label; QPoint Pos; QString Caption; QColor Color; QString Charset; };
        const Text Texts[] = {{F.Label2, {576, 10}, "0", QColor(192, 192, 192), "EASTEUROPE_CHARSET"},
                              {F.Label1, {120, 10}, "0", QColor(192, 192, 192), "ANSI_CHARSET"},
                              {F.Label3, {24, 11}, "Hráč1", QColor(255, 0, 0), "EASTEUROPE_CHARSET"},
                              {F.Label4, {480, 11}, "Hráč2", QColor(0, 255, 255), "EASTEUROPE_CHARSET"}};
        for (const Text& T : Texts) {
            QCOMPARE(T.Label->pos(), T.Pos);
            QCOMPARE(T.Label->Caption(), T.Caption);
            QCOMPARE(T.Label->FontColor(), T.Color);
            QCOMPARE(T.Label->FontCharset(), T.Charset);
            QCOMPARE(T.Label->font().family(), QString("Times New Roman"));
            QCOMPARE(T.Label->font().pixelSize(), 20);
            // A negative height follows the Windows convention: it is the height of the characters
            // themselves, so -20 goes with the 20 pixels above.
            QCOMPARE(T.Label->FontHeight(), -20);
            QVERIFY(!T.Label->font().fixedPitch());
            QVERIFY(T.Label->FontDraftQuality());
            QVERIFY(!T.Label->autoFillBackground());
            QCOMPARE(T.Label->size(), T.Label->sizeHint());
        }

        QVERIFY(!F.Timer1->Enabled());
        QCOMPARE(F.Timer1->Interval(), 400);
    }

    void theProgramCarriesItsIconInEverySize()
    {
        const QIcon Icon = MainIcon();
        QList<int> Sizes;
        for (const QSize& S : Icon.availableSizes())
            Sizes << S.width();
        // Sorted because the comparison needs a fixed order, whatever order the icon lists its
        // sizes in.
        std::sort(Sizes.begin(), Sizes.end());
        QCOMPARE(Sizes, (QList<int>{16, 32, 48, 64, 128, 256}));
        // Asked for at a size it holds, the icon must give that very picture, not another one
        // scaled. Both sides are converted because QImage treats pictures of different formats as
        // unequal.
        for (int S : Sizes)
            QCOMPARE(Icon.pixmap(S, S).toImage().convertToFormat(QImage::Format_ARGB32),
                     QImage(QString("icon-%1.png").arg(S)).convertToFormat(QImage::Format_ARGB32));
    }

    void aLabelGrowsToTheRightWithItsCaption()
    {
        GameWindow W;
        TLabel* L = W.Form().Label1;
        const QRect Before = L->geometry();
        L->SetCaption("1450");
        QCOMPARE(L->pos(), Before.topLeft());
        QVERIFY(L->width() > Before.width());
        QCOMPARE(L->size(), L->sizeHint());
    }

    void theBannersShowTheirPictures()
    {
        GameWindow W;
        // Converted to the surface's format first, as images in different formats never compare
        // equal.
        QCOMPARE(W.Form().Image3->Surface(), QImage("hracnarade.png").convertToFormat(QImage::Format_RGB32));
        QCOMPARE(W.Form().Image4->Surface(), QImage("hraccakajuci.png").convertToFormat(QImage::Format_RGB32));
    }

    void theBoardFollowsTheWindowButItsSurfaceStays()
    {
        GameWindow W;
        W.Form().show();
        W.Form().resize(800, 600);
        // Image1 takes the window's new size at once. Its surface, read straight after resize()
        // with no events handled in between, still has 640 x 480 pixels.
        QCOMPARE(W.Form().Image1->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(W.Form().Image1->Surface().size(), QSize(640, 480));
    }

    // Nothing in the window looks different in the background: going there
    // and coming back repaints none of it.
    void activationRepaintsNothing()
    {
        // As desktop themes do, other colours for windows in the background.
        const QPalette Theme = QGuiApplication::palette();
        // Qt repaints a visible widget on activation when its active and inactive colours differ.
        // With equal colours the count below would stay 0 whatever the window did, so the two
        // groups are made to differ before the window is created.
        QPalette Inactive = Theme;
        Inactive.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
        Inactive.setColor(QPalette::Inactive, QPalette::WindowText, Qt::gray);
        QApplication::setPalette(Inactive);
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        QTest::qWait(20);
        struct PaintCount : QObject {
            int Paints = 0;
            bool eventFilter(QObject*, QEvent* Event) override
            {
                // Adds 1 for a paint event of any widget in the application. Returning false lets
                // the event go on to its receiver.
                Paints += Event->type() == QEvent::Paint;
                return false;
            }
        } Count;
        // Installed only after the window has been exposed and has settled, so that its first
        // painting is not counted.
        qApp->installEventFilter(&Count);
        // Two rounds into the background and back. The focus checks prove that the window really
        // lost and regained its activation; without them a switch that never happened would pass
        // as one without repaints.
        for (int Round = 0; Round < 2; ++Round) {
            QApplication::setActiveWindow(nullptr);
            QTest::qWait(20);
            QVERIFY(!F.hasFocus());
            QApplication::setActiveWindow(&F);
            F.setFocus();
            QTest::qWait(20);
            QVERIFY(F.hasFocus());
        }
        // Filter and palette are put back before the comparison, because a failing QCOMPARE leaves
        // the method at once.
        qApp->removeEventFilter(&Count);
        QApplication::setPalette(Theme);
        QCOMPARE(Count.Paints, 0);
    }

    void aPictureOfAnotherSizeIsDrawnAtItsOwnSize()
    {
        QTemporaryDir Dir;
        for (const char* Name : PICTURES)
            QVERIFY(QFile::copy(Name, Dir.filePath(Name)));
        // A smaller background with a see-through corner, in true colour.
        QImage Small(320, 240, QImage::Format_ARGB32);
        Small.fill(QColor(10, 120, 30));
        // A corner of 10 x 10 pixels with alpha 0, to tell whether transparency is kept when the
        // picture is drawn.
        for (int Y = 0; Y < 10; ++Y)
            for (int X = 0; X < 10; ++X)
                Small.setPixel(X, Y, qRgba(0, 0, 0, 0));
        QVERIFY(QFile::remove(Dir.filePath("pozadie.png")));
        QVERIFY(Small.save(Dir.filePath("pozadie.png"), "png"));
        const QString Home = QDir::currentPath();
        // The pictures are looked up in the current folder, so it is changed just for the
        // construction of the window.
        QDir::setCurrent(Dir.path());
        GameWindow W;
        QDir::setCurrent(Home);
        QVERIFY(HRA1 != nullptr);
        // An empty board, so that no stones cover the places looked at below.
        SetBoard(W.Game(), {".....", ".....", ".....", ".....", "....."});
        W.Game().VYKRESLIPOLE();
        const QImage& Canvas = W.Form().Image1->Surface();
        // Inside the 320 x 240 picture and left of the board. Had the picture been stretched to
        // the window, the point at (600, 400) would have this colour too.
        QCOMPARE(Canvas.pixel(100, 100), qRgb(10, 120, 30));
        QCOMPARE(Canvas.pixel(5, 5), qRgb(255, 255, 255));     // the white beneath shows through
        QCOMPARE(Canvas.pixel(600, 400), qRgb(255, 255, 255)); // beyond the picture and the board
    }

    void aPictureThatCannotBeReadIsReportedAndTheWindowOpensWithoutAGame_data()
    {
        QTest::addColumn<QString>("File");
        QTest::addColumn<QByteArray>("Content"); // null: the file is missing
        QTest::addColumn<bool>("Folder");
        QTest::addColumn<QString>("Reason");
        for (const char* Name : PICTURES) {
            const QString N = Name;
            const bool Bmp = N.endsWith(".bmp");
            const QByteArray Good = Contents(N);
            QTest::newRow(qPrintable(N + " missing")) << N << QByteArray() << false << "súbor neexistuje";
            QTest::newRow(qPrintable(N + " folder")) << N << QByteArray() << true << "je to priečinok, nie súbor";
            // An empty but not null array: the file is written with no bytes in it, whereas the
            // null array two rows up leaves it missing.
            QTest::newRow(qPrintable(N + " empty")) << N << QByteArray("") << false << "súbor je prázdny";
            QTest::newRow(qPrintable(N + " text")) << N << QByteArray("no picture here\n") << false
                                                   << QString("súbor nie je obrázok %1").arg(Bmp ? "BMP" : "PNG");
            // Half of a good file. The BMP's header is whole and tells a length the file no longer
            // has; the PNG fails only when its data are decoded.
            QTest::newRow(qPrintable(N + " cut short")) << N << Good.left(Good.size() / 2) << false
                                                        << (Bmp ? "súbor je kratší, než uvádza jeho hlavička"
                                                                : "sa nedajú dekódovať");
            // The two formats give different reasons: the PNG is turned away for a side over 8192,
            // the BMP for its size as a whole.
            QTest::newRow(qPrintable(N + " huge")) << N
                                                   << (Bmp ? BmpHeaderOnly(100000, 100000)
                                                           : PngHeaderOnly(100000, 100000))
                                                   << false
                                                   << (Bmp ? "obrázok je príliš veľký (100000 x 100000 pixelov)"
                                                           : "obrázok je príliš veľký (strana nad 8192 pixelov)");
        }
        // Files that once got through: a size check skipped by a chunk before
        // the header, a chunk longer than the file, a header size read two
        // ways, run-length coding, pixels inside the header or palette, and a
        // width whose row length overflowed.
        QTest::newRow("pozadie.png unknown chunk before a huge header")
            << "pozadie.png" << Png({Chunk("prVt", "x"), Ihdr(16384, 16384), Chunk("IEND", "")}) << false
            << "obrázok je príliš veľký (strana nad 8192 pixelov)";
        // Each side just keeps to the limit of 8192, but together they make 67,108,864 pixels, so
        // the sides' check alone is not enough.
        QTest::newRow("pozadie.png too many pixels")
            << "pozadie.png" << PngHeaderOnly(8192, 8192) << false << "obrázok je príliš veľký (8192 x 8192 pixelov)";
        // The length field claims 0x7fffffff bytes where 9 follow. The 9 is given explicitly to
        // keep the zero byte between the keyword and its text.
        QTest::newRow("hracnarade.png text chunk of 2 GiB")
            << "hracnarade.png" << Png({Ihdr(1, 1), Chunk("tEXt", QByteArray("Comment\0x", 9), 0x7fffffff)}) << false
            << "údaje PNG sa nedajú dekódovať";
        // A file of 34 bytes: 14 of file header, 16 of info header and 4 zeros. The offset 30 is
        // 14 + 16, and 0x00180001 packs one plane and 24 bits per pixel into one number.
        QTest::newRow("kamene.bmp 16-byte header")
            << "kamene.bmp" << ("BM" + Le32(34) + Le32(0) + Le32(30) + Le32(16) + Le32(64) + Le32(64) + Le32(0x00180001))
                                   .leftJustified(34, '\0')
            << false << "hlavička BMP má nezvyčajnú veľkosť (16 bajtov)";
        // Compression 1 is 8-bit run-length coding. After the palette of two black entries comes a
        // run of two pixels of colour 1, then the end mark.
        QTest::newRow("kamene.bmp run-length coded")
            << "kamene.bmp" << Bmp(350, 59, 8, 1, 2, QByteArray(8, '\0') + QByteArray("\x02\x01\x00\x01", 4))
            << false << "BMP s kódovaním RLE nie sú podporované";
        // Offset 0 would make the header's own bytes the first pixels, although the 16 bytes that
        // follow the header would be enough for the 2 x 2 picture.
        QTest::newRow("kamene.bmp pixels at offset 0")
            << "kamene.bmp" << Bmp(2, 2, 24, 0, 0, QByteArray(16, '\x7f'), 0) << false
            << "obrazové údaje BMP začínajú v hlavičke alebo v palete";
        // 256 colours need 1024 bytes of palette, which puts the pixels at 1078, while the whole
        // file has 54 + 20 = 74 bytes.
        QTest::newRow("kamene.bmp palette past the end")
            << "kamene.bmp" << Bmp(4, 1, 8, 0, 256, QByteArray(16, '\0') + QByteArray(4, '\1')) << false
            << "súbor je kratší, než uvádza jeho hlavička";
        // Two colours allow the indices 0 and 1; the third pixel of the row asks for 2. The row's
        // four bytes need no padding, so nothing else is wrong with the file.
        QTest::newRow("kamene.bmp palette index past the palette")
            << "kamene.bmp" << Bmp(4, 1, 8, 0, 2, QByteArray(8, '\0') + QByteArray("\x00\x01\x02\x00", 4)) << false
            << "pixel používa farbu 2 z palety s 2 farbami";
        // This width has no positive counterpart in 32 bits, so it has to be turned away before
        // anything negates or multiplies it.
        QTest::newRow("kamene.bmp width INT_MIN")
            << "kamene.bmp" << Bmp(INT32_MIN, 1, 24, 0, 0, QByteArray(64, '\0')) << false
            << "obrázok nemá žiadne pixely";
        // A byte of the pixel data's own checksum changed: the chunk's CRC
        // still tells.
        QByteArray Damaged = Contents("pozadie.png");
        const int Idat = Damaged.indexOf("IDAT");
        // A chunk's length stands in the four bytes before its type, highest first. The casts to
        // uchar keep bytes above 0x7f from turning negative and spoiling the sum.
        const int Length = int(uchar(Damaged[Idat - 4])) << 24 | uchar(Damaged[Idat - 3]) << 16
                           | uchar(Damaged[Idat - 2]) << 8 | uchar(Damaged[Idat - 1]);
        // The data start four bytes after the type's first letter, so this is the chunk's last
        // data byte. One bit of it is flipped and the stored CRC is left as it was.
        Damaged[Idat + 4 + Length - 1] = char(Damaged[Idat + 4 + Length - 1] ^ 0x10);
        QTest::newRow("pozadie.png damaged") << "pozadie.png" << Damaged << false << "CRC error";
        // Rows of 350 * 3 = 1050 bytes are padded to 1052, so 59 rows need 62,068 bytes of pixels,
        // and the file has none.
        QTest::newRow("kamene.bmp header only") << "kamene.bmp" << BmpHeaderOnly(350, 59) << false
                                                << "súbor je kratší, než uvádza jeho hlavička";
        // A good picture, but in the wrong format for its name: what counts is the content, and
        // this file has to be a PNG.
        QTest::newRow("pozadie.png in BMP format") << "pozadie.png" << Contents("kamene.bmp") << false
                                                   << "súbor nie je obrázok PNG";
    }
    void aPictureThatCannotBeReadIsReportedAndTheWindowOpensWithoutAGame()
    {
        QFETCH(QString, File);
        QFETCH(QByteArray, Content);
        QFETCH(bool, Folder);
        QFETCH(QString, Reason);

        QTemporaryDir Dir;
        for (const char* Name : PICTURES)
            QVERIFY(QFile::copy(Name, Dir.filePath(Name)));
        // Removed first in every case. A folder or the bad content then takes the file's place,
        // and null content leaves the place empty.
        QVERIFY(QFile::remove(Dir.filePath(File)));
        if (Folder) {
            QVERIFY(QDir(Dir.path()).mkdir(File));
        } else if (!Content.isNull()) {
            QFile Bad(Dir.filePath(File));
            QVERIFY(Bad.open(QIODevice::WriteOnly));
            Bad.write(Content);
        }
        const QString Home = QDir::currentPath();
        QDir::setCurrent(Dir.path());

        QString Shown;
        QWidget* Over = nullptr;
        // Set before the window is made, because the message comes up during its construction.
        // Clicking OK closes the box; otherwise the constructor would wait for an answer.
        WhenMessageBox([&](QMessageBox& Box) {
            Shown = Box.text();
            Over = Box.parentWidget();
            Box.button(QMessageBox::Ok)->click();
        });
        {
            GameWindow W;
            // Back before the first check, since a failing one leaves the method at once and the
            // next tests read their pictures from the home folder.
            QDir::setCurrent(Home);
            QVERIFY2(Shown.startsWith(QString("Obrázok „%1“ sa nedá prečítať: ").arg(File)), qPrintable(Shown));
            QVERIFY2(Shown.contains(Reason), qPrintable(Shown));
            QVERIFY(HRA1 == nullptr);
            // The message belongs to the window, although that window is still being constructed
            // when it appears.
            QCOMPARE(Over, &W.Form());

            // Without a game, input does nothing at all.
            TForm1& F = W.Form();
            // Each way of input is tried in turn, and the timer's handler is called by hand as the
            // timer itself is off. Every one of them has to cope with HRA1 being null, and none
            // may start the timer or create a game.
            F.show();
            QTest::mouseMove(F.Image1, QPoint(100, 200));
            QTest::mouseClick(F.Image1, Qt::LeftButton, {}, QPoint(100, 200));
            QTest::mouseClick(F.Image2, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(&F, Qt::Key_Up);
            QTest::keyClick(&F, Qt::Key_Space);
            F.Timer1Timer(F.Timer1);
            QVERIFY(!F.Timer1->Enabled());
            QVERIFY(HRA1 == nullptr);
        }
        QDir::setCurrent(Home);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
