// Aiming: the pointer picks a rim slot and the stone picture stands there.
#include "support.h"

#include <QtTest>

constexpr int NO_CHANGE = -1;

class AimingTest : public QObject {
    Q_OBJECT

private slots:
    void thePointerPicksASlotByItsBands_data()
    {
        QTest::addColumn<QPoint>("Pointer");
        QTest::addColumn<int>("Slot");
        struct Case { int X, Y, Slot; };
        const Case Cases[] = {
            // side bands step at 67, 127, 186, 245 and 304
            {100, 305, 0}, {100, 304, 1}, {0, 246, 1}, {0, 245, 2}, {0, 187, 2}, {0, 186, 3},
            {0, 128, 3}, {0, 127, 4}, {159, 68, 4}, {159, 67, NO_CHANGE}, {639, 479, 14},
            {500, 68, 10}, {500, 67, NO_CHANGE}, {481, 0, NO_CHANGE},
            // the gaps beside the board
            {160, 200, NO_CHANGE}, {480, 200, NO_CHANGE}, {159, 200, 2}, {481, 200, 12},
            {192, 10, NO_CHANGE}, {444, 10, NO_CHANGE},
            // the top bands, chosen by X alone: each later one starts a pixel
            // into its drawn column
            {193, 470, 5}, {243, 100, 5}, {244, 100, 6}, {293, 0, 6}, {294, 0, 7}, {343, 300, 7},
            {344, 300, 8}, {393, 66, 8}, {394, 66, 9}, {443, 10, 9},
        };
        for (const Case& C : Cases)
            QTest::newRow(qPrintable(QString("(%1, %2)").arg(C.X).arg(C.Y))) << QPoint(C.X, C.Y) << C.Slot;
    }
    void thePointerPicksASlotByItsBands()
    {
        QFETCH(QPoint, Pointer);
        QFETCH(int, Slot);
        GameWindow W;
        const int Start = Slot == 3 ? 11 : 3;
        W.Game().NASTAVKAMEN(Start);
        W.Game().POHNIKAMEN(Pointer.x(), Pointer.y());
        const int Expected = Slot == NO_CHANGE ? Start : Slot;
        QCOMPARE(HraProbe::POZ(W.Game()), Expected);
        QCOMPARE(W.Form().Image2->pos(), SlotPosition(Expected));
    }

    void eachSlotHasItsPlaceBesideTheBoard()
    {
        const QPoint Places[SLOTS] = {{90, 304},  {94, 245},  {98, 186},  {102, 127}, {106, 68},
                                      {193, 7},   {243, 7},   {293, 7},   {343, 7},   {393, 7},
                                      {478, 68},  {483, 127}, {488, 186}, {493, 245}, {498, 304}};
        GameWindow W;
        W.Form().Image2->SetVisible(false);
        for (int32_t Slot = 0; Slot < SLOTS; ++Slot) {
            W.Game().NASTAVKAMEN(Slot);
            QCOMPARE(HraProbe::POZ(W.Game()), Slot);
            QCOMPARE(W.Form().Image2->pos(), Places[Slot]);
            QVERIFY2(!W.Form().Image2->Visible(), "aiming leaves the visibility alone");
        }
    }

    void onlyTheBoardPictureAimsAndOnlyBetweenPushes()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        QTest::mouseMove(F.Image1, QPoint(100, 305));
        QTRY_COMPARE(HraProbe::POZ(W.Game()), 0);
        QCOMPARE(F.Image2->pos(), QPoint(90, 304));

        // Over the stone picture itself: no movement handler, no change,
        // though the board picture would pick slot 1 here.
        QTest::mouseMove(F.Image2, QPoint(10, 0));
        QTest::qWait(20);
        QCOMPARE(HraProbe::POZ(W.Game()), 0);

        // Over a label lying on the board picture: nothing either.
        QTest::mouseMove(F.Label3, QPoint(2, 2));
        QTest::qWait(20);
        QCOMPARE(HraProbe::POZ(W.Game()), 0);

        F.Timer1->SetEnabled(true);
        QTest::mouseMove(F.Image1, QPoint(300, 200));
        QTest::qWait(20);
        QCOMPARE(HraProbe::POZ(W.Game()), 0);
        F.Timer1->SetEnabled(false);

        QTest::mouseMove(F.Image1, QPoint(301, 200));
        QTRY_COMPARE(HraProbe::POZ(W.Game()), 7);
    }
};

QTEST_MAIN(AimingTest)
#include "aiming_test.moc"
