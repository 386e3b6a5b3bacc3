// The committed pictures are exactly what the artwork program draws, and
// they are fit for play.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QString Assets = QStringLiteral(ASSETS_DIR);
const int IconSizes[] = {256, 128, 64, 48, 32, 16};

// The pictures inside an .ico, in the order of its directory.
QList<QImage> IcoImages(const QString& Path)
{
    // A file that cannot be opened or has the wrong header gives an empty list. A picture that
    // fails to decode stays in the list as a null image, so the count still follows the directory.
    QFile F(Path);
    if (!F.open(QIODevice::ReadOnly))
        return {};
    const QByteArray D = F.readAll();
    // The bytes are little-endian: 0x00 then 0x01 gives 256. Without the cast to uchar, a signed
    // char of 0xFF would become -1 and set every higher bit.
    auto U16 = [&](int At) { return int(uchar(D[At]) | uchar(D[At + 1]) << 8); };
    auto U32 = [&](int At) { return int(U16(At) | U16(At + 2) << 16); };
    QList<QImage> Images;
    // The size check must stay first, since U16 indexes into the data without a check of its own.
    if (D.size() < 6 || U16(0) != 0 || U16(2) != 1)
        return Images;
    // The directory starts at byte 6 with 16 bytes an entry, so the second entry starts at 22 and
    // needs 38 bytes to be there. A directory cut short ends the loop early.
    for (int K = 0; K < U16(4) && 6 + 16 * K + 16 <= D.size(); ++K) {
        const int Entry = 6 + 16 * K;
        Images << QImage::fromData(D.mid(U32(Entry + 12), U32(Entry + 8)), "png");
    }
    return Images;
}

// Share of pixels where two pictures differ plainly.
double Differing(const QImage& A, const QImage& B)
{
    int Count = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
            // The three channel differences are added up: (100, 100, 100) against (120, 120, 120)
            // makes 60 and still counts as alike. B is read at A's coordinates, so both must have
            // the same size.
            if (std::abs(qRed(P) - qRed(Q)) + std::abs(qGreen(P) - qGreen(Q)) + std::abs(qBlue(P) - qBlue(Q)) > 60)
                ++Count;
        }
    return double(Count) / (A.width() * A.height());
}

// Relative luminance as WCAG defines it.
double Luminance(QRgb C)
{
    auto Linear = [](int V) {
        const double X = V / 255.0;
        return X <= 0.04045 ? X / 12.92 : std::pow((X + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(C)) + 0.7152 * Linear(qGreen(C)) + 0.0722 * Linear(qBlue(C));
}

// The order of the two luminances does not matter. The result runs from 1 for equal ones to 21 for
// white on black, and the added 0.05 keeps black from dividing by zero.
double Contrast(double A, double B)
{
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

} // namespace

// Only the first test runs the drawing program; the others measure the committed files alone, so
// they hold whatever the program would draw now.
class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void theCommittedPicturesAreWhatTheProgramDraws()
    {
        QTemporaryDir Out;
        // Exit code 0 also rules out a program that did not start or crashed, for which execute
        // returns a negative number.
        QCOMPARE(QProcess::execute(ARTWORK_PROGRAM, {Out.path()}), 0);
        QStringList Files;
        for (const QString At : {"", "@2x", "@3x"})
            Files << "pozadie" + At + ".png" << "hracnarade" + At + ".png" << "hraccakajuci" + At + ".png"
                  << "kamene" + At + ".bmp";
        for (int Size : IconSizes)
            Files << QString("icon-%1.png").arg(Size);
        for (const QString& Name : Files) {
            const QImage Committed(Assets + "/" + Name), Drawn(Out.filePath(Name));
            // Two null images compare equal, so without this check a picture missing on both sides
            // would pass.
            QVERIFY2(!Committed.isNull() && !Drawn.isNull(), qPrintable(Name));
            QVERIFY2(Committed == Drawn, qPrintable(Name + " differs from what tools/artwork draws: rerun it"));
        }
        const QList<QImage> Committed = IcoImages(Assets + "/icon.ico"), Drawn = IcoImages(Out.filePath("icon.ico"));
        // The counts come first because the loop indexes both lists by Committed's size.
        QCOMPARE(Committed.size(), Drawn.size());
        for (int K = 0; K < Committed.size(); ++K)
            QVERIFY(Committed[K] == Drawn[K]);
    }

    void thePicturesHaveTheSizesAndFormatsTheGameReads()
    {
        struct Expected { const char* Name; const char* Extension; QSize Size; };
        for (int Scale = 1; Scale <= 3; ++Scale) {
            const QString At = Scale == 1 ? QString() : QString("@%1x").arg(Scale);
            for (const Expected& E : {Expected{"pozadie", "png", {640, 480}}, Expected{"hracnarade", "png", {170, 29}},
                                      Expected{"hraccakajuci", "png", {171, 29}}, Expected{"kamene", "bmp", {350, 59}}}) {
                const QString Name = E.Name + At + "." + E.Extension;
                const QImage Img(Assets + "/" + Name);
                // The table holds the sizes at scale 1, so the strip at @3x must be 1050 by 177:
                // seven tiles of 150 by 177.
                QCOMPARE(Img.size(), E.Size * Scale);
                // This asks about the format, not the pixels: a fully opaque picture stored with
                // an alpha channel fails too.
                QVERIFY2(!Img.hasAlphaChannel(), qPrintable(Name));
            }
            QFile Bmp(Assets + "/kamene" + At + ".bmp");
            QVERIFY(Bmp.open(QIODevice::ReadOnly));
            // The depth is read from the file's own header, because the loaded QImage has its own
            // pixel format and no longer tells how the file stored it.
            const QByteArray Head = Bmp.read(30);
            QCOMPARE(Head.left(2), QByteArray("BM"));
            QCOMPARE(int(uchar(Head[28])), 24); // bits per pixel
        }

        QList<QSize> Sizes;
        for (const QImage& Img : IcoImages(Assets + "/icon.ico"))
            Sizes << Img.size();
        QCOMPARE(Sizes, (QList<QSize>{{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {16, 16}}));
    }

    void theNamesAndScoresStandOutOnEitherBanner_data()
    {
        QTest::addColumn<QString>("Banner");
        for (const QString Name : {"hracnarade", "hraccakajuci"})
            for (const QString At : {"", "@2x", "@3x"})
                QTest::newRow(qPrintable(Name + At)) << Name + At + ".png";
    }
    void theNamesAndScoresStandOutOnEitherBanner()
    {
        QFETCH(QString, Banner);
        const QImage Img = QImage(Assets + "/" + Banner).convertToFormat(QImage::Format_RGB32);
        // The banner is 29 design pixels high, so heights of 29, 58 and 87 give scales 1, 2 and 3,
        // and the text areas below grow with them.
        const int S = Img.height() / 29;
        // Behind the text: the name from x 16 and the score (three digits at
        // most while the game goes on) from x 112, in both banner places; the
        // characters' height from y 5 to 25.
        double Lightest = 0;
        // QRect's bottom is its last row, 24 here, hence the added 1: at scale 2 the rows run from
        // 10 to 49.
        for (const QRect& Text : {QRect(16, 5, 52, 20), QRect(112, 5, 38, 20)})
            for (int Y = Text.top() * S; Y < (Text.bottom() + 1) * S; ++Y)
                for (int X = Text.left() * S; X < (Text.right() + 1) * S; ++X)
                    Lightest = std::max(Lightest, Luminance(Img.pixel(X, Y)));
        for (const QColor Text : {QColor(255, 0, 0), QColor(0, 255, 255), QColor(192, 192, 192)}) {
            // The lightest pixel is the worst case for light text. Red has a luminance of 0.2126,
            // so no pixel behind it may exceed about 0.008. A background lighter than the text
            // gives less than 1 and fails as well.
            const double Ratio = (Luminance(Text.rgb()) + 0.05) / (Lightest + 0.05);
            QVERIFY2(Ratio >= 4.5, qPrintable(QString("%1 on %2: %3 : 1").arg(Text.name(), Banner).arg(Ratio, 0, 'f', 2)));
        }
    }

    // A stone is seen against its plate (WCAG's 3 : 1 for what must be told
    // apart): the pixels that plainly differ from the plate, their mean
    // luminance and their median, each 3 : 1 or more against the plate's,
    // which is the tile's outer band of 3 design pixels.
    void everyStoneStandsOutFromItsPlate_data()
    {
        QTest::addColumn<QString>("At");
        for (const QString At : {"", "@2x", "@3x"})
            QTest::newRow(qPrintable("kamene" + At)) << At;
    }
    void everyStoneStandsOutFromItsPlate()
    {
        QFETCH(QString, At);
        const QImage Strip = QImage(Assets + "/kamene" + At + ".bmp").convertToFormat(QImage::Format_RGB32);
        const int S = Strip.height() / 59, W = 50 * S, H = 59 * S, Band = 3 * S;
        for (int Kind = 0; Kind < 7; ++Kind) {
            const QImage Tile = Strip.copy(W * Kind, 0, W, H);
            double Plate = 0, Red = 0, Green = 0, Blue = 0;
            int InBand = 0;
            for (int Y = 0; Y < H; ++Y)
                for (int X = 0; X < W; ++X)
                    if (X < Band || Y < Band || X >= W - Band || Y >= H - Band) {
                        const QRgb P = Tile.pixel(X, Y);
                        // Luminance is averaged pixel by pixel, not worked out from the mean
                        // colour, which would give another value because the formula is not
                        // linear. The mean colour serves only to tell stone from plate.
                        Plate += Luminance(P), Red += qRed(P), Green += qGreen(P), Blue += qBlue(P);
                        ++InBand;
                    }
            Plate /= InBand, Red /= InBand, Green /= InBand, Blue /= InBand;
            std::vector<double> Stone;
            for (int Y = 0; Y < H; ++Y)
                for (int X = 0; X < W; ++X) {
                    const QRgb P = Tile.pixel(X, Y);
                    if (std::abs(qRed(P) - Red) + std::abs(qGreen(P) - Green) + std::abs(qBlue(P) - Blue) > 60)
                        Stone.push_back(Luminance(P));
                }
            // At scale 1 this asks for at least 296 of 2950 pixels. It also keeps the mean from
            // dividing by zero and the median from indexing an empty list.
            QVERIFY(Stone.size() > size_t(W * H / 10));
            std::sort(Stone.begin(), Stone.end());
            const double Mean = std::accumulate(Stone.begin(), Stone.end(), 0.0) / double(Stone.size());
            // This needs the sorted list; with an even count it takes the upper of the two middle
            // values. A few very bright pixels can lift the mean but hardly the median, so both
            // must pass.
            const double Median = Stone[Stone.size() / 2];
            QVERIFY2(Contrast(Mean, Plate) >= 3 && Contrast(Median, Plate) >= 3,
                     qPrintable(QString("stone %1: mean %2 : 1, median %3 : 1")
                                    .arg(Kind)
                                    .arg(Contrast(Mean, Plate), 0, 'f', 2)
                                    .arg(Contrast(Median, Plate), 0, 'f', 2)));
            qInfo("stone %d%s: mean %.2f : 1, median %.2f : 1", Kind, qPrintable(At), Contrast(Mean, Plate),
                  Contrast(Median, Plate));
        }
    }

    void everyStoneStandsOutFromTheOthersAndFromAnEmptyCell()
    {
        const QImage Strip = QImage(Assets + "/kamene.bmp").convertToFormat(QImage::Format_RGB32);
        // The cell is cut from the background at the board's top left corner, in the size of a
        // tile, so Differing can compare them pixel by pixel.
        const QImage Empty = QImage(Assets + "/pozadie.png").convertToFormat(QImage::Format_RGB32).copy(193, 66, 50, 59);
        for (int A = 0; A < 7; ++A) {
            const QImage TileA = Strip.copy(50 * A, 0, 50, 59);
            // More than 354 of the 2950 pixels must differ here, and more than 295 between two
            // tiles.
            QVERIFY2(Differing(TileA, Empty) > 0.12, qPrintable(QString("tile %1 vs empty cell").arg(A)));
            // Starting at A + 1 takes each pair once and never sets a tile against itself.
            for (int B = A + 1; B < 7; ++B)
                QVERIFY2(Differing(TileA, Strip.copy(50 * B, 0, 50, 59)) > 0.1,
                         qPrintable(QString("tile %1 vs tile %2").arg(A).arg(B)));
        }
    }
};

// Images and processes need no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(ArtworkTest)
#include "artwork_test.moc"
