// Carrying a game on: a move taken back (two people, against the computer,
// on the opening, asked for during a push, several in a row) with the
// stones to come drawn as before; an unfinished game going on in the next
// window; a seed starting afresh; a taken-back game not counted.
#include "support.h"

#include "platform/rtl.h"
#include "window/kept.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Where the game stands, as a player sees it.
struct TState {
    QStringList Board;
    int32_t Body1 = 0, Body2 = 0;
    bool PlayerOne = true;
    int32_t Stone = -1;
    bool operator==(const TState& O) const
    {
        return Board == O.Board && Body1 == O.Body1 && Body2 == O.Body2 && PlayerOne == O.PlayerOne && Stone == O.Stone;
    }
};

TState StateOf(TForm1& F, THra& H)
{
    TState S{BoardOf(H), HraProbe::BODY1(H), HraProbe::BODY2(H), HraProbe::PRVY(H), HraProbe::TYP(H)};
    // What shows agrees with it.
    if (DrawnBoard(H, F.Image1->Surface()) != S.Board || DrawnKind(H, F.Image2->Surface()) != S.Stone
        || F.Label1->Caption() != QString::number(S.Body1) || F.Label2->Caption() != QString::number(S.Body2)
        || HraProbe::HRAC1(H)->Left() != (S.PlayerOne ? 8 : 464))
        S.Stone = -2;
    return S;
}

const char* Describe(const TState& S)
{
    static QByteArray Text;
    Text = QString("%1 %2:%3 player %4 stone %5")
               .arg(S.Board.join('/'))
               .arg(S.Body1)
               .arg(S.Body2)
               .arg(S.PlayerOne ? 1 : 2)
               .arg(S.Stone)
               .toUtf8();
    return Text.constData();
}

void FinishPush(TForm1& F)
{
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

// The person on the move pushes from Slot.
void PushFrom(TForm1& F, THra& H, int32_t Slot)
{
    H.NASTAVKAMEN(Slot);
    F.Image1Click(F.Image1);
    FinishPush(F);
}

// The computer on the move plays its turn.
bool ComputerPlays(TForm1& F)
{
    if (WaitUntil([&] { return F.Timer1->Enabled(); }, 5000) < 0)
        return false;
    FinishPush(F);
    return true;
}

void PressCtrlZ(TForm1& F)
{
    QTest::keyClick(&F, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class CarryOnTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The same games every run: none of them won by chance.
        TGameSettings Seeded;
        Seeded.Seed = 3;
        PlayWith(Seeded);
        SetSleepForTest([](int32_t) {});
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene").removeRecursively();
    }
    void cleanup() { SetSleepForTest({}); }

    void betweenTwoPeopleEachPressTakesOneTurnBack()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        std::vector<TState> Seen{StateOf(F, H)};
        const int32_t Slots[] = {2, 7, 12, 0};
        for (const int32_t Slot : Slots) {
            PushFrom(F, H, Slot);
            Seen.push_back(StateOf(F, H));
        }
        // Back to the opening, one turn a press.
        for (int K = 3; K >= 0; --K) {
            PressCtrlZ(F);
            QVERIFY2(StateOf(F, H) == Seen[size_t(K)], Describe(StateOf(F, H)));
            QCOMPARE(F.Record().Turns.size(), size_t(K));
        }
        QCOMPARE(F.Image2->pos(), QPoint(496, 304));
        // Nothing on the opening board.
        PressCtrlZ(F);
        QVERIFY(StateOf(F, H) == Seen[0]);
        // Played again, the same pushes give the same game: the stones come
        // as they came.
        for (size_t K = 0; K < 4; ++K) {
            PushFrom(F, H, Slots[K]);
            QVERIFY2(StateOf(F, H) == Seen[K + 1], Describe(StateOf(F, H)));
        }
        QVERIFY(F.Record().TakenBack);
    }

    void anotherPushAfterATakeBackGetsTheSameNextStone()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        PushFrom(F, H, 2);
        PushFrom(F, H, 9);
        const int32_t Next = HraProbe::TYP(H);
        PressCtrlZ(F);
        // Player 2 pushes elsewhere: the stone then in hand for player 1 is
        // the one drawn before.
        PushFrom(F, H, 13);
        QCOMPARE(HraProbe::TYP(H), Next);
    }

    void againstTheComputerThePersonHoldsTheSameStoneAgain()
    {
        {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Normal));
        const TState Before = StateOf(F, H);
        PushFrom(F, H, 3);
        // Asked for while the computer thinks: the person's push goes back.
        PressCtrlZ(F);
        QVERIFY2(StateOf(F, H) == Before, Describe(StateOf(F, H)));
        QVERIFY(!F.Timer2->Enabled());
        PushFrom(F, H, 3);
        QVERIFY(ComputerPlays(F));
        QVERIFY(HraProbe::PRVY(H));
        // Both pushes back: the person on the move with the same stone.
        PressCtrlZ(F);
        QVERIFY2(StateOf(F, H) == Before, Describe(StateOf(F, H)));
        QTest::qWait(200);
        QVERIFY(!F.Timer1->Enabled());
        }

        // With the computer as player 1, back to the opening it begins again.
        GameWindow Second;
        TForm1& G = Second.Form();
        THra& J = Second.Game();
        G.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
        QVERIFY(ComputerPlays(G));
        const TState PersonsTurn = StateOf(G, J);
        PushFrom(G, J, 8);
        QVERIFY(ComputerPlays(G));
        PressCtrlZ(G);
        QVERIFY2(StateOf(G, J) == PersonsTurn, Describe(StateOf(G, J)));
        PressCtrlZ(G);
        QCOMPARE(G.Record().Turns.size(), size_t(0));
        QVERIFY(G.Timer2->Enabled());
    }

    void askedForDuringAPushItComesOnceTheTurnHasPassed()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        PushFrom(F, H, 4);
        const TState Before = StateOf(F, H);
        H.NASTAVKAMEN(11);
        F.Image1Click(F.Image1);
        F.Timer1Timer(F.Timer1);
        PressCtrlZ(F);
        QVERIFY(F.TakeBackPending());
        FinishPush(F);
        QVERIFY(!F.TakeBackPending());
        QVERIFY2(StateOf(F, H) == Before, Describe(StateOf(F, H)));
        QCOMPARE(F.Record().Turns.size(), size_t(1));
    }

    void notOfferedWhenTwoComputersPlay()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.SetPlayers(Playing(TPlayer::Easy, TPlayer::Easy));
        QVERIFY(ComputerPlays(F));
        QVERIFY(ComputerPlays(F));
        PressCtrlZ(F);
        QCOMPARE(F.Record().Turns.size(), size_t(2));
        F.PopupMenu1Popup(nullptr);
        QVERIFY(!MenuItem(F, "", "Späť ťah\tCtrl+Z")->isEnabled());
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Human));
        F.PopupMenu1Popup(nullptr);
        QVERIFY(MenuItem(F, "", "Späť ťah\tCtrl+Z")->isEnabled());
    }

    void aGameWithAMoveTakenBackDoesNotCount()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
        PushFrom(F, H, 2);
        PressCtrlZ(F);
        // The person wins from here on.
        WinAndPlayOn(F, H);
        QCOMPARE(ReadResults().Won[0], 0);
    }

    void anUnfinishedGameGoesOnInTheNextWindow()
    {
        TState Left;
        int32_t Next = -1;
        {
            GameWindow W;
            TForm1& F = W.Form();
            THra& H = W.Game();
            F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
            for (const int32_t Slot : {6, 1}) {
                PushFrom(F, H, Slot);
                QVERIFY(ComputerPlays(F));
            }
            PushFrom(F, H, 14);
            // The computer is at work on its turn as the window goes.
            Left = StateOf(F, H);
            // What the person will hold next, once the computer has pushed.
            const std::string Generator = RandomState();
            Next = Random(KINDS);
            SetRandomState(Generator);
        }
        // Started without a seed.
        PlayWith(TGameSettings());
        GameWindow W(true);
        TForm1& F = W.Form();
        THra& H = W.Game();
        QVERIFY2(StateOf(F, H) == Left, Describe(StateOf(F, H)));
        QCOMPARE(F.Label4->Caption(), QString("Počítač"));
        QCOMPARE(F.Record().Turns.size(), size_t(5));
        // The computer on the move goes on: it thinks, aims and pushes, and
        // the stone that follows is the one its push was to bring.
        QVERIFY(ComputerPlays(F));
        QVERIFY(HraProbe::PRVY(H));
        QCOMPARE(HraProbe::TYP(H), Next);
    }

    void aSeedStartsAfresh()
    {
        {
            PlayWith(TGameSettings());
            GameWindow W;
            PushFrom(W.Form(), W.Game(), 5);
        }
        TGameSettings Seeded;
        Seeded.Seed = 12;
        PlayWith(Seeded);
        GameWindow W(true);
        QCOMPARE(W.Form().Record().Turns.size(), size_t(0));
        QCOMPARE(HraProbe::BODY1(W.Game()) + HraProbe::BODY2(W.Game()), 0);
        QVERIFY(HraProbe::PRVY(W.Game()));
    }
};

QTEST_MAIN(CarryOnTest)
#include "carry_on_test.moc"
