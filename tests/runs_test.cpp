// Runs of three or more: which one goes first, how the stones above fall,
// cascades, and the points each run earns.
#include "support.h"

#include <QtTest>

class RunsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows are listed from the top, a digit for a stone's kind and a dot for an empty cell. Each
    // run removed brings two pauses, so the cascade expects 4 and the board without a run 0.
    void everyRunComesOffAndScoresForThePlayerOnTheMove_data()
    {
        QTest::addColumn<QStringList>("Before");
        QTest::addColumn<bool>("PlayerOne");
        QTest::addColumn<QStringList>("After");
        QTest::addColumn<int>("Body1");
        QTest::addColumn<int>("Body2");
        QTest::addColumn<int>("Pauses");

        // Row 2 loses its three 3s for 40 points; the 0, 1, 2 above drop into the gap, and with
        // the 0 and 1 that stayed the row becomes 0,1,2,0,1.
        const QStringList RowOfThree{".....", "012..", "33301", "10212", "21020"};
        const QStringList RowOfThreeAfter{".....", ".....", "01201", "10212", "21020"};
        QTest::newRow("row 3,3,3,0,1: the columns above slide down one")
            << RowOfThree << true << RowOfThreeAfter << 40 << 0 << 2;
        QTest::newRow("the same for player 2") << RowOfThree << false << RowOfThreeAfter << 0 << 40 << 2;
        QTest::newRow("a run of five")
            << QStringList{".....", ".....", ".....", "01201", "66666"} << true
            << QStringList{".....", ".....", ".....", ".....", "01201"} << 450 << 0 << 2;
        // The 1 at the right end is not joined to the run, so this scores three 1s, 20 points, and
        // only columns 0 to 2 fall.
        QTest::newRow("1,1,1,2,1: the count stops at the first other stone")
            << QStringList{".....", ".....", ".....", "20302", "11121"} << true
            << QStringList{".....", ".....", ".....", "...02", "20321"} << 20 << 0 << 2;
        QTest::newRow("a run of four at the row's right end")
            << QStringList{".....", ".....", ".0120", "24444", "13131"} << true
            << QStringList{".....", ".....", ".....", "20120", "13131"} << 140 << 0 << 2;
        QTest::newRow("a column run of four above a 0")
            << QStringList{"5....", "5....", "5....", "5....", "01234"} << true
            << QStringList{".....", ".....", ".....", ".....", "01234"} << 200 << 0 << 2;
        // The middle column also holds three 3s, in rows 1 to 3. The row takes the middle one, the
        // upper one falls onto the lower, and two are left: no run, and 40 points in all.
        QTest::newRow("crossing runs: the row goes, the column's rest stays")
            << QStringList{".....", "..3..", "03330", "12314", "20102"} << true
            << QStringList{".....", ".....", "0.3.0", "12314", "20102"} << 40 << 0 << 2;
        // The three 2s go for 30. In column 0 the two 4s fall by one onto the 4 in the bottom row,
        // and that new run of three adds 70.
        QTest::newRow("a cascade scores for the same player")
            << QStringList{".....", "4....", "4....", "22201", "43010"} << true
            << QStringList{".....", ".....", ".....", "...01", ".3010"} << 100 << 0 << 4;
        // Empty cells hold equal values too, so a search by equality alone would take them for a
        // run.
        QTest::newRow("three empty cells are no run")
            << QStringList{".....", ".....", ".....", ".....", "01234"} << true
            << QStringList{".....", ".....", ".....", ".....", "01234"} << 0 << 0 << 0;
    }
    void everyRunComesOffAndScoresForThePlayerOnTheMove()
    {
        QFETCH(QStringList, Before);
        QFETCH(bool, PlayerOne);
        QFETCH(QStringList, After);
        QFETCH(int, Body1);
        QFETCH(int, Body2);
        QFETCH(int, Pauses);
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, Before);
        HraProbe::PRVY(H) = PlayerOne;
        // Has to stand before the search runs, since it keeps a frame at each pause from then on.
        PauseRecorder Recorder(H);
        H.NAJDI_NTICE();
        QCOMPARE(BoardOf(H), After);
        QCOMPARE(HraProbe::BODY1(H), Body1);
        QCOMPARE(HraProbe::BODY2(H), Body2);
        QCOMPARE(W.Form().Label1->Caption(), QString::number(Body1));
        QCOMPARE(W.Form().Label2->Caption(), QString::number(Body2));
        QCOMPARE(int(Recorder.Frames.size()), Pauses);
    }

    void aRemovalShowsTheRunThenTheHoleThenTheFall()
    {
        GameWindow W;
        THra& H = W.Game();
        SetBoard(H, {".....", "012..", "33301", "10212", "21020"});
        // SetBoard fills the cells but not the picture, and the frames are read from the picture.
        H.VYKRESLIPOLE();
        PauseRecorder Recorder(H);
        H.NAJDI_NTICE();
        QCOMPARE(int(Recorder.Frames.size()), 2);
        const Frame& Run = Recorder.Frames[0];
        const Frame& Hole = Recorder.Frames[1];
        QCOMPARE(Run.Board, (QStringList{".....", "012..", "33301", "10212", "21020"}));
        QCOMPARE(Run.Score1, QString("0"));
        QCOMPARE(Hole.Board, (QStringList{".....", "012..", "...01", "10212", "21020"}));
        // The label shows the points at the second pause but not at the first, so scoring happens
        // between the two.
        QCOMPARE(Hole.Score1, QString("40"));
        QCOMPARE(Run.Milliseconds, 400);
        QCOMPARE(Hole.Milliseconds, 400);
        // The fallen state is drawn, to reach the screen at the next paint.
        QCOMPARE(DrawnBoard(H, W.Form().Image1->Surface()), BoardOf(H));
    }

    void aVerticalRunShowsItsHoleBeforeTheStonesAboveFall()
    {
        GameWindow W;
        THra& H = W.Game();
        // The 1 and 2 stay at the top while the hole is shown, then drop three rows to the bottom.
        SetBoard(H, {"1....", "2....", "0....", "0....", "0...."});
        PauseRecorder Recorder(H);
        H.NAJDI_NTICE();
        QCOMPARE(int(Recorder.Frames.size()), 2);
        QCOMPARE(Recorder.Frames[1].Board, (QStringList{"1....", "2....", ".....", ".....", "....."}));
        QCOMPARE(BoardOf(H), (QStringList{".....", ".....", ".....", "1....", "2...."}));
        QCOMPARE(HraProbe::BODY1(H), 10);
    }

    void eachKindAndLengthIsWorthItsPoints()
    {
        const int Points[3][KINDS] = {{10, 20, 30, 40, 70, 100, 150},
                                      {20, 40, 60, 80, 140, 200, 300},
                                      {30, 60, 90, 120, 210, 300, 450}};
        GameWindow W;
        THra& H = W.Game();
        for (int N = 3; N <= 5; ++N)
            for (int Kind = 0; Kind < KINDS; ++Kind) {
                // Starting again from 1000 each time keeps one run's points apart from the last,
                // and shows that they are added to the score and do not replace it.
                HraProbe::BODY1(H) = 1000;
                H.OBODUJ(N, Kind);
                QCOMPARE(HraProbe::BODY1(H) - 1000, Points[N - 3][Kind]);
                QCOMPARE(W.Form().Label1->Caption(), QString::number(1000 + Points[N - 3][Kind]));
            }
        QCOMPARE(HraProbe::BODY2(H), 0);
    }
};

QTEST_MAIN(RunsTest)
#include "runs_test.moc"
