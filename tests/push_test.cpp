// Pushing the stone in hand into the board, tick by tick, with the falls and
// pauses that show it.
#include "support.h"

#include <QtTest>

namespace {

// Runs the push's ticks as the step timer does; returns how many it took.
int PushToTheEnd(THra& H)
{
    // Counted apart from KROK, because a push into a column with room ends after three ticks and
    // the other pushes tested here after four.
    int Ticks = 0;
    // KROK above 3 marks the end of the push. If it is already above 3 on entry, no tick runs and
    // the result is 0.
    while (H.KROK <= 3) {
        H.PUSHKAMEN();
        ++Ticks;
    }
    return Ticks;
}

// The stone picture as it stands right after one tick, copied so that later ticks cannot alter
// what was noted.
struct Tick {
    bool Visible;
    QPoint Pos;
};

} // namespace

// Boards are five strings, top row first, with a dot for an empty cell and a digit for a stone's
// kind. Slots run round the rim: 0 to 4 up the left side (row 4 - slot), 5 to 9 along the top
// (column slot - 5), 10 to 14 down the right side (row slot - 10). Slot 3, for example, enters row
// 1 from the left.
class PushTest : public QObject {
    Q_OBJECT

private slots:
    void aPushChangesTheBoardAsTheRulesSay_data()
    {
        QTest::addColumn<QStringList>("Before");
        QTest::addColumn<int>("Slot");
        QTest::addColumn<int>("Kind");
        QTest::addColumn<QStringList>("After");
        QTest::addColumn<int>("Ticks");
        QTest::addColumn<int>("Pauses");

        // Only the stones between the rim and the nearest gap move: in row 2, 0 and 1 shift right
        // into the gap, while 3 and 4 stay where they are.
        QTest::newRow("left rim, row with a gap")
            << QStringList{"01.34", "12.40", "01.34", "34012", "40123"} << 2 << 5
            << QStringList{"01.34", "12.40", "50134", "34012", "40123"} << 4 << 0;
        QTest::newRow("left rim, full row pushes its far stone out")
            << QStringList{"01234", "12340", "23401", "34012", "40123"} << 4 << 5
            << QStringList{"50123", "12340", "23401", "34012", "40123"} << 4 << 0;
        QTest::newRow("right rim, full row pushes its far stone out")
            << QStringList{"01234", "12340", "23401", "34012", "40123"} << 12 << 6
            << QStringList{"01234", "12340", "34016", "34012", "40123"} << 4 << 0;
        QTest::newRow("right rim, bottom row never falls")
            << QStringList{"..123", "..340", "..401", "..012", "..234"} << 14 << 6
            << QStringList{"..123", "..340", "..401", "..012", ".2346"} << 4 << 0;
        QTest::newRow("left rim, bottom row with a gap")
            << QStringList{"01.34", "12.40", "23.01", "34.12", "12.34"} << 0 << 5
            << QStringList{"01.34", "12.40", "23.01", "34.12", "51234"} << 4 << 0;
        // The 0 of row 1 shifts to column 1, where rows 2 and 3 are empty, so it drops to row 3
        // and turns 2.401 into 20401. That fall is the one pause.
        QTest::newRow("left rim, the shifted stone overhangs and falls")
            << QStringList{"..123", "0.234", "1.340", "2.401", "31012"} << 3 << 5
            << QStringList{"..123", "5.234", "1.340", "20401", "31012"} << 4 << 1;
        QTest::newRow("right rim, the shifted stone overhangs and falls")
            << QStringList{"321..", "432.0", "043.1", "104.2", "21013"} << 11 << 5
            << QStringList{"321..", "432.5", "043.1", "10402", "21013"} << 4 << 1;
        // The rim cell itself is empty, so no stone shifts. The 5 enters at row 1 of column 0 and
        // falls one row, onto the 2.
        QTest::newRow("left rim, the stone in hand falls in its entry column")
            << QStringList{".1234", ".2340", ".3401", "24012", "30123"} << 3 << 5
            << QStringList{".1234", ".2340", "53401", "24012", "30123"} << 4 << 1;
        QTest::newRow("right rim, the stone in hand falls in its entry column")
            << QStringList{"1234.", "2340.", "3401.", "40122", "01233"} << 10 << 6
            << QStringList{"1234.", "2340.", "34016", "40122", "01233"} << 4 << 1;
        // A stone from the top lands in the lowest free cell, here row 2 above the 0 and the 1.
        // Unlike a fall after a side push, this takes no pause.
        QTest::newRow("top rim, onto a stack of two")
            << QStringList{"01.34", "12.40", "23.01", "34012", "40123"} << 7 << 5
            << QStringList{"01.34", "12.40", "23501", "34012", "40123"} << 3 << 0;
        QTest::newRow("top rim, into an empty column")
            << QStringList{".1234", ".2340", ".3401", ".4012", ".0123"} << 5 << 5
            << QStringList{".1234", ".2340", ".3401", ".4012", "50123"} << 3 << 0;
        // With no free cell, the column 4, 0, 1, 2, 3 becomes 5, 4, 0, 1, 2: the bottom 3 leaves
        // and the rest move down one. This takes one tick more than a column with room.
        QTest::newRow("top rim, into a full column")
            << QStringList{"01234", "12340", "23401", "34012", "40123"} << 9 << 5
            << QStringList{"01235", "12344", "23400", "34011", "40122"} << 4 << 0;
    }
    void aPushChangesTheBoardAsTheRulesSay()
    {
        QFETCH(QStringList, Before);
        QFETCH(int, Slot);
        QFETCH(int, Kind);
        QFETCH(QStringList, After);
        QFETCH(int, Ticks);
        QFETCH(int, Pauses);
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, Before);
        H.NASTAVKAMEN(Slot);
        SetStone(H, Kind);
        // Created after the setup, so that only pauses made by the push are counted. The trailing
        // underscore keeps it apart from the fetched Pauses.
        PauseRecorder Pauses_(H);
        QCOMPARE(PushToTheEnd(H), Ticks);
        QCOMPARE(BoardOf(H), After);
        // The picture is checked as well as the board in memory, since a cell could change in one
        // without the other.
        QCOMPARE(DrawnBoard(H, W.Form().Image1->Surface()), After);
        QCOMPARE(int(Pauses_.Frames.size()), Pauses);
        for (const Frame& F : Pauses_.Frames)
            QCOMPARE(F.Milliseconds, 400);
        QVERIFY2(!W.Form().Image2->Visible(), "the stone picture is hidden when the push is over");
    }

    void aFallIsShownWithTheCopiedStoneTwiceThenDrops()
    {
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, {"..123", "0.234", "1.340", "2.401", "31012"});
        H.NASTAVKAMEN(3);
        SetStone(H, 5);
        PauseRecorder Pauses(H);
        std::vector<Tick> Ticks;
        while (H.KROK <= 3) {
            H.PUSHKAMEN();
            Ticks.push_back({W.Form().Image2->Visible(), W.Form().Image2->pos()});
        }
        QCOMPARE(int(Pauses.Frames.size()), 1);
        const Frame& F = Pauses.Frames[0];
        // In the pause the 0 has been copied to column 1 but still stands in column 0 too, and the
        // 5 is not yet on the board. Row 1 therefore reads 00234 before it ends as 5.234.
        QCOMPARE(F.Board, (QStringList{"..123", "00234", "1.340", "2.401", "31012"}));
        QVERIFY(!F.StoneVisible);
        QCOMPARE(int(Ticks.size()), 4);
        QVERIFY(Ticks[0].Visible);
        QCOMPARE(Ticks[0].Pos, QPoint(102, 127));
        QVERIFY(!Ticks[1].Visible && !Ticks[2].Visible && !Ticks[3].Visible);
    }

    void aFullRowShowsThePushedOutStoneOppositeUntilTheNextTick()
    {
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, {"01234", "12340", "23401", "34012", "40123"});
        H.NASTAVKAMEN(4);
        SetStone(H, 5);
        std::vector<Tick> Ticks;
        std::vector<int32_t> Shown;
        while (H.KROK <= 3) {
            H.PUSHKAMEN();
            Ticks.push_back({W.Form().Image2->Visible(), W.Form().Image2->pos()});
            // The kind is read from the picture's own pixels at each tick, because the same
            // picture shows first the stone in hand and then the one pushed out.
            Shown.push_back(DrawnKind(H, W.Form().Image2->Surface()));
        }
        QCOMPARE(int(Ticks.size()), 4);
        QVERIFY(Ticks[0].Visible);
        QCOMPARE(Ticks[0].Pos, QPoint(106, 68));
        QCOMPARE(Shown[0], 5);
        // Tick 2: the stone pushed out (kind 4) stands at slot 10.
        QVERIFY(Ticks[1].Visible);
        // Slot 10 faces slot 4 across row 0, so only x changes, from 106 to 478, and y stays 68.
        QCOMPARE(Ticks[1].Pos, QPoint(478, 68));
        QCOMPARE(Shown[1], 4);
        // Read after the last tick: the pushed-out stone is still the current one, at the slot
        // where it came out, although its picture is hidden by then.
        QCOMPARE(HraProbe::POZ(H), 10);
        QCOMPARE(HraProbe::TYP(H), 4);
        QVERIFY(!Ticks[2].Visible);
        QVERIFY(!Ticks[3].Visible);
    }

    void aFullColumnLosesItsBottomStoneOneTickBeforeItSlides()
    {
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, {"01234", "12340", "23401", "34012", "40123"});
        H.NASTAVKAMEN(9);
        SetStone(H, 5);
        H.PUSHKAMEN();
        H.PUSHKAMEN();
        // After two ticks only the 3 at the bottom of column 4 is gone. The stones above it have
        // not moved, and the 5 is not on the board yet.
        QCOMPARE(BoardOf(H), (QStringList{"01234", "12340", "23401", "34012", "4012."}));
        QCOMPARE(DrawnBoard(H, W.Form().Image1->Surface()), BoardOf(H));
        QVERIFY2(W.Form().Image2->Visible(), "the stone stays above the column");
        // The third tick moves the column down and puts the 5 on top, all at once, and hides the
        // picture.
        H.PUSHKAMEN();
        QCOMPARE(BoardOf(H), (QStringList{"01235", "12344", "23400", "34011", "40122"}));
        QVERIFY(!W.Form().Image2->Visible());
    }

    void gravityClosesOnlyTheLowestGapAndAlwaysWaits_data()
    {
        QTest::addColumn<QStringList>("Before");
        QTest::addColumn<QStringList>("After");
        // Column 0 goes from 0, gap, 2, gap, 3 to gap, 0, gap, 2, 3. Everything above the lower
        // gap drops one row, so the upper gap stays open and moves down with its stones.
        QTest::newRow("two gaps") << QStringList{"01234", ".1234", "21234", ".1234", "31234"}
                                  << QStringList{".1234", "01234", ".1234", "21234", "31234"};
        // Nothing can fall here, yet one pause is still expected.
        QTest::newRow("full column") << QStringList{"01234", "11234", "21234", "31234", "41234"}
                                     << QStringList{"01234", "11234", "21234", "31234", "41234"};
        // Adjacent empty cells count as one gap: 0 and 1 drop three rows in a single call.
        QTest::newRow("gap at the bottom") << QStringList{"01234", "11234", ".1234", ".1234", ".1234"}
                                           << QStringList{".1234", ".1234", ".1234", "01234", "11234"};
    }
    void gravityClosesOnlyTheLowestGapAndAlwaysWaits()
    {
        QFETCH(QStringList, Before);
        QFETCH(QStringList, After);
        GameWindow W;
        SetBoard(W.Game(), Before);
        PauseRecorder Pauses(W.Game());
        // Called directly, without a push, on column 0, the only column in which the rows differ
        // in their gaps.
        W.Game().GRAVITACIA_STLPEC(0);
        QCOMPARE(BoardOf(W.Game()), After);
        // One pause for each call, whether the stones drop three rows, one row or not at all.
        QCOMPARE(int(Pauses.Frames.size()), 1);
        QCOMPARE(Pauses.Frames[0].Milliseconds, 400);
    }
};

QTEST_MAIN(PushTest)
#include "push_test.moc"
