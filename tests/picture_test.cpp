// The picture readers on their own: every layout a drawing program commonly
// writes is read pixel for pixel as Qt's own readers read it, and the files
// that fuzzing once found are refused or read without harm.
#include "support.h"

#include "platform/graphics.h"
#include "platform/pictures.h"
#include "platform/readahead.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A test picture with every kind of pixel: a gradient, and an alpha ramp in
// the variants that keep alpha.
QImage Sample(QImage::Format Format)
{
    QImage Image(37, 23, QImage::Format_ARGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, qRgba(X * 7, Y * 11, (X * Y) % 256, 255 - X * 3));
    if (Format == QImage::Format_Indexed8 || Format == QImage::Format_Mono)
        return Image.convertToFormat(Format, Qt::ThresholdDither);
    return Image.convertToFormat(Format);
}

QByteArray Encode(const QImage& Image, const char* Format)
{
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, Format);
    Writer.write(Image);
    return Data;
}

void WriteFile(const QString& Path, const QByteArray& Data)
{
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(File.write(Data), Data.size());
}

QString ErrorOf(const std::function<void()>& Read)
{
    try {
        Read();
    } catch (const EPictureError& Error) {
        return QString::fromStdString(Error.what());
    }
    return {};
}

QImage AsQtReadsIt(const QByteArray& Data, const char* Format)
{
    return QImage::fromData(Data, Format).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommonLayoutIsReadAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("Data");
        QTest::addColumn<QByteArray>("Format");
        QTest::addColumn<bool>("Opaque");
        struct Case { const char* Name; QImage::Format Format; const char* File; bool Opaque; };
        const Case Cases[] = {
            {"png true colour", QImage::Format_RGB32, "png", true},
            {"png with alpha", QImage::Format_ARGB32, "png", false},
            {"png 16 bits per channel", QImage::Format_RGBA64, "png", false},
            {"png grey", QImage::Format_Grayscale8, "png", true},
            {"png 16-bit grey", QImage::Format_Grayscale16, "png", true},
            {"png palette", QImage::Format_Indexed8, "png", true},
            {"png 1 bit", QImage::Format_Mono, "png", true},
            {"bmp 24 bits", QImage::Format_RGB32, "bmp", true},
            {"bmp palette", QImage::Format_Indexed8, "bmp", true},
            {"bmp 1 bit", QImage::Format_Mono, "bmp", true},
        };
        for (const Case& C : Cases)
            QTest::newRow(C.Name) << Encode(Sample(C.Format), C.File) << QByteArray(C.File) << C.Opaque;
        // A palette with see-through entries.
        QImage SeeThrough = Sample(QImage::Format_Indexed8);
        QList<QRgb> Table = SeeThrough.colorTable();
        for (int K = 0; K < Table.size(); K += 2)
            Table[K] = qRgba(qRed(Table[K]), qGreen(Table[K]), qBlue(Table[K]), K % 256);
        SeeThrough.setColorTable(Table);
        QTest::newRow("png palette with alpha") << Encode(SeeThrough, "png") << QByteArray("png") << false;

        // 32 bits, plain and with the standard colour masks (V5 header), and
        // stored top-down.
        QImage Rgb = Sample(QImage::Format_RGB32);
        QByteArray Rows;
        for (int Y = Rgb.height() - 1; Y >= 0; --Y)
            Rows += QByteArray(reinterpret_cast<const char*>(Rgb.constScanLine(Y)), Rgb.width() * 4);
        auto Le32 = [](uint32_t V) { return QByteArray(reinterpret_cast<const char*>(&V), 4); };
        auto Header = [&](uint32_t InfoSize, int32_t Height, uint32_t Compression) {
            QByteArray Info = Le32(InfoSize) + Le32(uint32_t(Rgb.width())) + Le32(uint32_t(Height))
                              + QByteArray("\x01\x00\x20\x00", 4) + Le32(Compression) + Le32(uint32_t(Rows.size()))
                              + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
            if (InfoSize > 40)
                Info += (Le32(0xff0000) + Le32(0xff00) + Le32(0xff) + Le32(0)).leftJustified(int(InfoSize) - 40, '\0');
            return "BM" + Le32(uint32_t(14 + Info.size() + Rows.size())) + Le32(0) + Le32(uint32_t(14 + Info.size()))
                   + Info;
        };
        QTest::newRow("bmp 32 bits") << (Header(40, Rgb.height(), 0) + Rows) << QByteArray("bmp") << true;
        QTest::newRow("bmp 32 bits with masks") << (Header(124, Rgb.height(), 3) + Rows) << QByteArray("bmp") << true;
        QByteArray TopDown;
        for (int Y = 0; Y < Rgb.height(); ++Y)
            TopDown += QByteArray(reinterpret_cast<const char*>(Rgb.constScanLine(Y)), Rgb.width() * 4);
        QTest::newRow("bmp top-down") << (Header(40, -Rgb.height(), 0) + TopDown) << QByteArray("bmp") << true;
    }
    void everyCommonLayoutIsReadAsQtReadsIt()
    {
        QFETCH(QByteArray, Data);
        QFETCH(QByteArray, Format);
        QFETCH(bool, Opaque);
        QString Error;
        const QImage Read = Format == "png" ? DecodePng(Data, Error) : DecodeBmp(Data, Error);
        QVERIFY2(!Read.isNull(), qPrintable(Error));
        QCOMPARE(Read.format(), Opaque ? CANVAS_FORMAT : QImage::Format_ARGB32_Premultiplied);
        const QImage Expected = AsQtReadsIt(Data, Format.constData());
        QVERIFY(!Expected.isNull());
        if (Opaque) {
            QCOMPARE(Read, Expected.convertToFormat(CANVAS_FORMAT));
        } else {
            // Compared premultiplied: the only form the canvas keeps.
            QCOMPARE(Read, Expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // What is read ahead is what reading the file when it is taken gives:
    // the same picture, the same error, or nothing (so that the caller reads
    // it) once the file has changed; a surface made ahead is as if made then.
    void aPictureReadAheadIsTheFileAsItIsWhenTaken()
    {
        QTemporaryDir Dir;
        const QString Background = Dir.filePath("pozadie.png"), Banner = Dir.filePath("hracnarade.png"),
                      Stones = Dir.filePath("kamene.bmp"), Bad = Dir.filePath("bad.png");
        WriteFile(Background, Contents("pozadie.png"));
        WriteFile(Banner, Contents("hracnarade.png"));
        WriteFile(Stones, Contents("kamene.bmp"));
        WriteFile(Bad, "no picture here\n");
        const QString BadError = ErrorOf([&] { ReadPicture(Bad, "png"); });
        QVERIFY(BadError.contains("súbor nie je obrázok PNG"));

        ReadAhead({QSize(8, 4)}, {{Background, "png"}, {Banner, "png"}, {Bad, "png"}, {Stones, "bmp"}});
        // A surface made ahead is a new one, white, taken once.
        const std::optional<QImage> Surface = TakeSurfaceAhead(QSize(8, 4));
        QVERIFY(Surface && *Surface == NewSurface(8, 4));
        QVERIFY(!TakeSurfaceAhead(QSize(8, 4)));
        // Out of order, and under another name or format: not what was read.
        const std::optional<QImage> Strip = TakeReadAhead(Stones, "bmp");
        QVERIFY(Strip && *Strip == ReadPicture(Stones, "bmp"));
        QVERIFY(!TakeReadAhead(Stones, "bmp"));
        QVERIFY(!TakeReadAhead(Banner, "bmp"));
        QVERIFY(!TakeReadAhead("hracnarade.png", "png"));
        QCOMPARE(ErrorOf([&] { TakeReadAhead(Bad, "png"); }), BadError);
        // Changed since it was read (the content of another picture now).
        WriteFile(Background, Contents("hraccakajuci.png"));
        QVERIFY(!TakeReadAhead(Background, "png"));
        // Forgotten once reading ahead stops.
        StopReadingAhead();
        QVERIFY(!TakeReadAhead(Banner, "png"));
    }

    void whatFuzzingFoundIsHandledWithoutHarm()
    {
        const QDir Found(QStringLiteral(FUZZ_FOUND_DIR));
        for (const QFileInfo& File : Found.entryInfoList(QDir::Files)) {
            QFile F(File.filePath());
            QVERIFY(F.open(QIODevice::ReadOnly));
            const QByteArray Data = F.readAll();
            QString Error;
            const QImage Read = File.suffix() == "png" ? DecodePng(Data, Error) : DecodeBmp(Data, Error);
            QVERIFY2(Read.isNull() != Error.isEmpty(), qPrintable(File.fileName()));
        }
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
