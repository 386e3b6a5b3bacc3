// Heard, at the pace the player likes: which sounds a turn asks for and
// when (as each step is first shown), sound off and kept, and every pause
// and tick at each pace, a pace chosen during a push applying from the next
// turn.
#include "support.h"

#include "platform/rtl.h"
#include "platform/sound.h"
#include "window/kept.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QtTest>

namespace {

// What the turn asked for, in order: sounds, and the pauses between them.
QStringList Heard;

void Listen()
{
    Heard.clear();
    SetSoundHookForTest([](TSoundEvent Event, int32_t Step) {
        Heard << (Event == TSoundEvent::Push ? QString("push")
                  : Event == TSoundEvent::Win ? QString("win")
                                              : QString("run %1").arg(Step));
    });
    SetSleepForTest([](int32_t Ms) { Heard << QString("pause %1").arg(Ms); });
}

void PlayTurn(TForm1& F)
{
    F.Image1Click(F.Image1);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene").removeRecursively();
        SetSoundOn(true);
    }
    void cleanup()
    {
        SetSoundHookForTest({});
        SetSleepForTest({});
    }

    void eachTurnIsHeardAsItIsShown_data()
    {
        QTest::addColumn<QStringList>("Board");
        QTest::addColumn<int>("Kind");
        QTest::addColumn<int>("Slot");
        QTest::addColumn<int>("Lead");
        QTest::addColumn<QStringList>("Sequence");
        // A 0 into column 0 from the top: the push, then nothing more.
        QTest::newRow("a plain push") << TurnBoard << 0 << 5 << 0 << QStringList{"push"};
        // 1,1,1 in row 2: the run is heard as it vanishes, between the
        // pause that shows it and the one that shows the hole.
        QTest::newRow("a run") << TurnBoard << 1 << 2 << 0
                               << QStringList{"push", "pause 400", "run 1", "pause 400"};
        QTest::newRow("a cascade") << QStringList{"25101", "26324", "30636", "65313", "06161"} << 0 << 8 << 0
                                   << QStringList{"push", "pause 400", "run 1", "pause 400", "pause 400", "run 2",
                                                  "pause 400"};
        QTest::newRow("a win") << TurnBoard << 1 << 2 << 290
                               << QStringList{"push", "pause 400", "run 1", "pause 400", "win"};
    }
    void eachTurnIsHeardAsItIsShown()
    {
        QFETCH(QStringList, Board);
        QFETCH(int, Kind);
        QFETCH(int, Slot);
        QFETCH(int, Lead);
        QFETCH(QStringList, Sequence);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetBoard(H, Board);
        H.VYKRESLIPOLE();
        SetStone(H, Kind);
        H.NASTAVKAMEN(Slot);
        HraProbe::BODY1(H) = Lead;
        Listen();
        // The win's message, answered once the win has been heard.
        WhenMessageBox([](QMessageBox& Box) {
            for (QAbstractButton* B : Box.buttons())
                if (B->text() == "&Nová hra")
                    B->click();
        });
        PlayTurn(F);
        QCOMPARE(Heard.join(","), Sequence.join(","));
    }

    void soundOffIsSilentAndKept()
    {
        {
            GameWindow W;
            TForm1& F = W.Form();
            F.PopupMenu1Popup(nullptr);
            QAction* Sound = MenuItem(F, "", "Zvuk");
            QVERIFY(Sound && Sound->isCheckable() && Sound->isChecked());
            Sound->trigger();
            QVERIFY(!SoundOn());
            SetBoard(W.Game(), TurnBoard);
            SetStone(W.Game(), 1);
            W.Game().NASTAVKAMEN(2);
            Listen();
            PlayTurn(F);
            QVERIFY2(!Heard.contains("push") && !Heard.contains("run 1"), qPrintable(Heard.join(',')));
        }
        // The next start hears nothing either.
        TGameSettings Kept;
        TakeKeptPlayers(Kept);
        QVERIFY(!Kept.Sound);
        PlayWith(Kept);
        GameWindow W;
        QVERIFY(!SoundOn());
        MenuItem(W.Form(), "", "Zvuk")->trigger();
        QVERIFY(SoundOn());
        TGameSettings Again;
        TakeKeptPlayers(Again);
        QVERIFY(Again.Sound);
        PlayWith(TGameSettings());
    }

    void everyPauseAndTickAtThePaceChosen_data()
    {
        QTest::addColumn<QString>("Choice");
        QTest::addColumn<int>("Ms");
        QTest::newRow("Normálna") << "Normálna" << 400;
        QTest::newRow("Rýchla") << "Rýchla" << 200;
        QTest::newRow("Veľmi rýchla") << "Veľmi rýchla" << 100;
    }
    void everyPauseAndTickAtThePaceChosen()
    {
        QFETCH(QString, Choice);
        QFETCH(int, Ms);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        // At first, the normal pace.
        QCOMPARE(F.Timer1->Interval(), 400);
        MenuItem(F, "Rýchlosť", Choice)->trigger();
        QCOMPARE(F.Timer1->Interval(), Ms);
        SetBoard(H, {"25101", "26324", "30636", "65313", "06161"});
        SetStone(H, 0);
        H.NASTAVKAMEN(8);
        Listen();
        PlayTurn(F);
        QCOMPARE(Heard.filter("pause").size(), 4);
        for (const QString& Pause : Heard.filter("pause"))
            QCOMPARE(Pause, QString("pause %1").arg(Ms));
        // Kept for the next start.
        TGameSettings Kept;
        TakeKeptPlayers(Kept);
        QCOMPARE(Kept.Pace, Ms);
    }

    void aPaceChosenDuringAPushAppliesFromTheNextTurn()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        H.NASTAVKAMEN(2);
        Listen();
        F.Image1Click(F.Image1);
        F.Timer1Timer(F.Timer1);
        MenuItem(F, "Rýchlosť", "Veľmi rýchla")->trigger();
        QCOMPARE(F.Timer1->Interval(), 400);
        F.PopupMenu1Popup(nullptr);
        QVERIFY(MenuItem(F, "Rýchlosť", "Veľmi rýchla")->isChecked());
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
        QCOMPARE(Heard.filter("pause"), (QStringList{"pause 400", "pause 400"}));
        QCOMPARE(F.Timer1->Interval(), 100);
        QCOMPARE(H.Pace(), 100);
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
