// Setting up a game: the random board, the stone in hand, and how the board
// is drawn.
#include "support.h"

#include "window/boardview.h"

#include <QPainter>

#include "platform/rtl.h"

#include <QImageReader>
#include <QtTest>

namespace {

// The board that one seed gives, filled as a fill does.
QStringList BoardFromSeed(uint32_t Seed)
{
    // Cells are drawn row by row, one Random call each. The order matters: the reseeding test
    // compares this board cell by cell with the one the game fills from the same seed.
    RandSeed(Seed);
    QStringList Rows;
    for (int I = 0; I < SIZE; ++I) {
        QString Row;
        for (int J = 0; J < SIZE; ++J)
            Row += QChar('0' + Random(KINDS));
        Rows << Row;
    }
    return Rows;
}

} // namespace

// Each test opens a GameWindow of its own, so no board or score carries over from one to the next.
class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void aRunOfThreeSideBySideRejectsTheBoard_data()
    {
        QTest::addColumn<QStringList>("Board");
        QTest::addColumn<bool>("HasRun");
        // Each row is the one above moved left by one, so no two neighbours are equal along a row
        // or a column. Each case below then changes only the cells it is about.
        const QString Free0 = "01234", Free1 = "12340", Free2 = "23401", Free3 = "34012", Free4 = "40123";
        QTest::newRow("free board") << QStringList{Free0, Free1, Free2, Free3, Free4} << false;
        QTest::newRow("bottom row 3,3,3,0,1") << QStringList{Free0, Free1, Free2, Free3, "33301"} << true;
        QTest::newRow("run at the row's right end") << QStringList{"01444", Free1, Free2, Free3, Free4} << true;
        QTest::newRow("column run at the top") << QStringList{"51234", "52340", "53401", Free3, Free4} << true;
        // Column 0 reads 5, 5, 2, 3, 4: one short of the run in the case above, which marks the
        // limit between two and three.
        QTest::newRow("two equal in a column") << QStringList{"51234", "52340", Free2, Free3, Free4} << false;
        QTest::newRow("column 4 rows 2..4") << QStringList{"01234", "12340", "23406", "34016", "40126"} << true;
        QTest::newRow("3,0,3 is not side by side") << QStringList{"30312", Free1, Free2, Free3, Free4} << false;
        QTest::newRow("diagonal") << QStringList{"50124", "15023", "21503", Free3, Free4} << false;
        // Three empty cells in a row count as a run like three equal stones, so the check does not
        // skip them.
        QTest::newRow("empty cells compare too") << QStringList{"...12", Free1, Free2, Free3, Free4} << true;
    }
    void aRunOfThreeSideBySideRejectsTheBoard()
    {
        QFETCH(QStringList, Board);
        QFETCH(bool, HasRun);
        GameWindow W;
        SetBoard(W.Game(), Board);
        QCOMPARE(W.Game().KONTROLAPOLA(), HasRun);
    }

    void acceptedBoardsAreFullAndFreeOfRuns()
    {
        GameWindow W;
        for (uint32_t Seed = 1; Seed < 300; ++Seed) {
            // The 299 seeds lie 7919 apart. Each board must show a stone in every cell and then
            // pass the game's own run check.
            SeededBoard(W.Game(), Seed * 7919);
            const QStringList Board = BoardOf(W.Game());
            for (const QString& Row : Board)
                for (QChar C : Row)
                    QVERIFY2(C >= '0' && C <= '6', qPrintable(Board.join('/')));
            QVERIFY2(!W.Game().KONTROLAPOLA(), qPrintable(Board.join('/')));
        }
    }

    void everyFillReseedsFromTheTickCounter()
    {
        GameWindow W;
        // Find one reading whose board is rejected and one whose board is kept.
        uint32_t Rejected = 0, Accepted = 0;
        // Seeds start at 1 so that 0 can mean not found yet. While one sort is still missing,
        // later finds of the other replace earlier ones.
        for (uint32_t Seed = 1; !Rejected || !Accepted; ++Seed) {
            SetBoard(W.Game(), BoardFromSeed(Seed));
            (W.Game().KONTROLAPOLA() ? Rejected : Accepted) = Seed;
        }
        // The counter stands still for one refill, then moves on.
        std::vector<uint64_t> Readings{Rejected, Rejected, Accepted};
        size_t Calls = 0;
        // The first two fills read the same seed and give the same rejected board; the third is
        // kept. A fourth reading would throw from at(), and the count of 3 shows one reading per
        // fill.
        SetTickSourceForTest([&] { return Readings.at(Calls++); });
        W.Game().VYTVORPOLE();
        // The source refers to local variables, so it is taken out before the checks, which leave
        // the function when they fail.
        SetTickSourceForTest({});
        QCOMPARE(Calls, size_t(3));
        QCOMPARE(BoardOf(W.Game()), BoardFromSeed(Accepted));
    }

    void aNewGameStartsWithPlayerOneAndTheStoneAtSlot14()
    {
        GameWindow W;
        THra& H = W.Game();
        QCOMPARE(HraProbe::BODY1(H), 0);
        QCOMPARE(HraProbe::BODY2(H), 0);
        QVERIFY(HraProbe::PRVY(H));
        QCOMPARE(H.KROK, 0);
        QVERIFY(!H.KLIK);
        QCOMPARE(HraProbe::POZ(H), 14);
        const int32_t Kind = HraProbe::TYP(H);
        QVERIFY(Kind >= 0 && Kind < KINDS);
        // The addresses are compared: the stone in hand is the tile itself, not a copy of it.
        QCOMPARE(HraProbe::KamenBMP(H), &HraProbe::Tile(H, Kind));
        QCOMPARE(DrawnKind(H, W.Form().Image2->Surface()), Kind);
        // Not moved yet: the window's own place for it.
        QVERIFY(W.Form().Image2->Visible());
        // Aiming at slot 14 would put the picture at (498, 304), two pixels further right, so this
        // also shows that nothing has aimed yet.
        QCOMPARE(W.Form().Image2->pos(), QPoint(496, 304));
        QCOMPARE(DrawnBoard(H, W.Form().Image1->Surface()), BoardOf(H));
        QCOMPARE(W.Form().Label1->Caption(), QString("0"));
        QCOMPARE(W.Form().Label2->Caption(), QString("0"));
    }

    void tilesAreCutSideBySideFromTheStrip()
    {
        GameWindow W;
        QImageReader Reader("kamene.bmp", "bmp");
        // Comparing images takes the format into account, so the strip is brought to RGB32 before
        // the tiles are set against its parts.
        const QImage Strip = Reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!Strip.isNull());
        for (int32_t K = 0; K < KINDS; ++K) {
            const TBitmap& Tile = HraProbe::Tile(W.Game(), K);
            QCOMPARE(Tile.PixelFormat(), pf24bit);
            QCOMPARE(Tile.Image().size(), QSize(50, 59));
            QVERIFY2(Tile.Image() == Strip.copy(50 * K, 0, 50, 59), qPrintable(QString("tile %1").arg(K)));
        }
    }

    void everyCellIsDrawnAtItsPlaceOverTheBackground()
    {
        GameWindow W;
        THra& H = W.Game();
        const QStringList Board{"0123.", "45601", ".2345", "60123", "45.60"};
        SetBoard(H, Board);
        H.VYKRESLIPOLE();
        const QImage First = W.Form().Image1->Surface();
        QCOMPARE(DrawnBoard(H, First), Board);
        QCOMPARE(HraProbe::PX(H), 193);
        QCOMPARE(HraProbe::PY(H), 66);
        // Outside the board only the background shows.
        const QImage Background = HraProbe::PNG(H).Image();
        // The board starts at y 66 and its five rows of 59 end at 361, which leaves 66 rows above
        // and 119 below.
        QCOMPARE(First.copy(0, 0, 640, 66), Background.copy(0, 0, 640, 66));
        QCOMPARE(First.copy(0, 361, 640, 119), Background.copy(0, 361, 640, 119));
        // Drawing the same board again must change nothing.
        H.VYKRESLIPOLE();
        QCOMPARE(W.Form().Image1->Surface(), First);
    }

    void aBoardDrawnByWhatChangedIsTheWholeDrawingAndAnyViewShowsIt()
    {
        GameWindow W;
        THra& H = W.Game();
        // One view lives through all three boards, so it must also clear cells that have emptied:
        // the 1 in the fourth row of the first board is gone in the second.
        TBoardView View;
        for (const QStringList& Board : {QStringList{"0123.", "45601", ".2345", "60123", "45.60"},
                                         QStringList{"0123.", "45611", ".2345", "60.23", "45660"},
                                         QStringList{".....", ".....", "..3..", "6.4.3", "45660"}}) {
            SetBoard(H, Board);
            H.VYKRESLIPOLE();
            // Kind -1 means no stone in hand, so the view has to match the board picture alone.
            View.Show(H, H.Position(), -1, 0);
            QCOMPARE(View.Surface(), W.Form().Image1->Surface());
        }
        // The stone in hand stands over the board at its slot.
        View.Show(H, H.Position(), 6, 12);
        QImage Composed = W.Form().Image1->Surface().copy();
        // The temporary painter is gone at the end of this statement, so the drawing is finished
        // before the pictures are compared.
        QPainter(&Composed).drawImage(SlotPosition(12), H.Tile(6).Image());
        QCOMPARE(View.Surface(), Composed);
    }

    void anEmptyBoardDrawsTheBackgroundAlone()
    {
        GameWindow W;
        SetBoard(W.Game(), {".....", ".....", ".....", ".....", "....."});
        W.Game().VYKRESLIPOLE();
        // The whole surface is compared, so a trace left in any cell by the board drawn at the
        // start would fail.
        QCOMPARE(W.Form().Image1->Surface(), HraProbe::PNG(W.Game()).Image());
    }
};

// The windows are widgets and need a full application object, which this macro sets up.
QTEST_MAIN(BoardTest)
#include "board_test.moc"
