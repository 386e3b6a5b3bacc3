// Playing from the keyboard: arrows walk the stone round the rim, Space and
// Enter push, exactly as the mouse would.
#include "support.h"

#include <QtTest>

// Keys are sent to the form, and the slot, the picture and the board are read back. Slots run
// round the rim: 0 to 4 up the left side, 5 to 9 along the top, 10 to 14 down the right.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void theArrowsWalkTheRim_data()
    {
        QTest::addColumn<int>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("To");
        struct Case { int From; Qt::Key Key; int To; };
        // Left and Right across the board join slots that add up to 14, so 3 goes to 11 and 11
        // back to 3. At the corners the walk goes on, 4 to 5 and 9 to 10. A row whose two slots
        // are equal is a dead end: the key must change nothing.
        const Case Cases[] = {
            // left rim
            {0, Qt::Key_Up, 1}, {3, Qt::Key_Up, 4}, {4, Qt::Key_Up, 5}, {2, Qt::Key_Down, 1},
            {0, Qt::Key_Down, 0}, {0, Qt::Key_Right, 14}, {3, Qt::Key_Right, 11}, {2, Qt::Key_Left, 2},
            // top rim
            {5, Qt::Key_Left, 4}, {7, Qt::Key_Left, 6}, {7, Qt::Key_Right, 8}, {9, Qt::Key_Right, 10},
            {6, Qt::Key_Up, 6}, {6, Qt::Key_Down, 6},
            // right rim
            {10, Qt::Key_Up, 9}, {12, Qt::Key_Up, 11}, {12, Qt::Key_Down, 13}, {14, Qt::Key_Down, 14},
            {14, Qt::Key_Left, 0}, {11, Qt::Key_Left, 3}, {13, Qt::Key_Right, 13},
        };
        for (const Case& C : Cases)
            QTest::newRow(qPrintable(QString("%1 %2").arg(C.From).arg(QKeySequence(C.Key).toString())))
                << C.From << int(C.Key) << C.To;
    }
    void theArrowsWalkTheRim()
    {
        QFETCH(int, From);
        QFETCH(int, Key);
        QFETCH(int, To);
        GameWindow W;
        W.Game().NASTAVKAMEN(From);
        QTest::keyClick(&W.Form(), Qt::Key(Key));
        QCOMPARE(HraProbe::POZ(W.Game()), To);
        QCOMPARE(W.Form().Image2->pos(), SlotPosition(To));
    }

    void aDeadEndLeavesTheStonePictureWhereTheWindowPutIt()
    {
        // No slot is set first: the stone is at 14, where a new window has it, and Down leads
        // nowhere from there.
        GameWindow W;
        QTest::keyClick(&W.Form(), Qt::Key_Down);
        QCOMPARE(HraProbe::POZ(W.Game()), 14);
        QCOMPARE(W.Form().Image2->pos(), QPoint(496, 304));
    }

    void keysDoNothingWhileAPushRuns()
    {
        GameWindow W;
        TForm1& F = W.Form();
        // From slot 7 Left would lead to 6, so a stone still at 7 shows that the key was ignored
        // and not that it had nowhere to go.
        W.Game().NASTAVKAMEN(7);
        // The running timer alone stands for a push under way; no stone is really pushed.
        F.Timer1->SetEnabled(true);
        QTest::keyClick(&F, Qt::Key_Left);
        QTest::keyClick(&F, Qt::Key_Space);
        QCOMPARE(HraProbe::POZ(W.Game()), 7);
        QVERIFY(!W.Game().KLIK);
        F.Timer1->SetEnabled(false);
    }

    void spaceAndBothEntersPushLikeAClick_data()
    {
        QTest::addColumn<int>("Key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndBothEntersPushLikeAClick()
    {
        QFETCH(int, Key);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetBoard(H, {".....", ".....", ".....", ".....", "01234"});
        QTest::keyClick(&F, Qt::Key_Up);    // 14 -> 13
        QTest::keyClick(&F, Qt::Key_Left);  // across to 1
        QCOMPARE(HraProbe::POZ(H), 1);
        SetStone(H, 6);
        // Qt reports the keypad's Enter with KeypadModifier, so it is sent that way to be like the
        // real key.
        QTest::keyClick(&F, Qt::Key(Key), Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(F.Timer1->Enabled());
        QVERIFY(H.KLIK);
        PauseRecorder Recorder(H);
        // The timer's handler is called by hand, so the push goes on without waiting for real
        // time.
        for (int K = 0; K < 4; ++K)
            F.Timer1Timer(F.Timer1);
        // Pushed from slot 1: the 6 enters row 3, on top of the 0.
        QCOMPARE(BoardOf(H)[4], QString("01234"));
        QCOMPARE(BoardOf(H)[3], QString("6...."));
    }

    void aWholeTurnPlaysFromTheKeyboard()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowActive(&F));
        // Keys below go to whichever widget has the focus, as a person's would, so the form must
        // have it without a click first.
        QVERIFY(F.hasFocus());
        SetBoard(H, TurnBoard);
        PauseRecorder Recorder(H);
        // 14 -> 12, across to 2
        for (Qt::Key Key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left})
            QTest::keyClick(QApplication::focusWidget(), Key);
        QCOMPARE(HraProbe::POZ(H), 2);
        SetStone(H, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Here the event loop runs and the timer fires by itself; the turn is over once it is
        // disabled.
        QTRY_VERIFY_WITH_TIMEOUT(!F.Timer1->Enabled(), 10000);
        QCOMPARE(F.Label1->Caption(), QString("20"));
        QVERIFY(!HraProbe::PRVY(H));
        // The push was made from slot 2, so 14 shows that the stone was set back for the next
        // turn.
        QCOMPARE(HraProbe::POZ(H), 14);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
