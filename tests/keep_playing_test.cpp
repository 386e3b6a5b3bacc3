// Playing on: a new game at any moment, the winner's box that offers one,
// the players and results kept between runs, and the results and rules
// windows.
#include "support.h"

#include "platform/rtl.h"
#include "window/kept.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The path is built on GenericConfigLocation, so on Linux XDG_CONFIG_HOME decides where it points.
// Nothing is created here: a test that writes a file itself makes the folder first.
QString ConfigFile(const QString& Name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene/" + Name;
}

// Deletes the whole folder that ConfigFile points into, settings and results alike, so that no
// test sees what another kept. A folder that does not exist is no error.
void Forget()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kamene").removeRecursively();
}

// Everything as when the first game started, on a fresh board.
void ExpectFreshGame(TForm1& F, THra& H, const QStringList& BoardBefore)
{
    // A check that fails here returns from this helper only: the test counts as failed, but its
    // caller runs on.
    QCOMPARE(HraProbe::BODY1(H), 0);
    QCOMPARE(HraProbe::BODY2(H), 0);
    QCOMPARE(F.Label1->Caption(), QString("0"));
    QCOMPARE(F.Label2->Caption(), QString("0"));
    QVERIFY(HraProbe::PRVY(H));
    QCOMPARE(HraProbe::HRAC1(H)->Left(), 8);
    QCOMPARE(HraProbe::HRAC2(H)->Left(), 464);
    QVERIFY(!F.Timer1->Enabled());
    QVERIFY(!H.KLIK);
    QCOMPARE(H.KROK, 0);
    const QStringList Board = BoardOf(H);
    QVERIFY(!Board.join("").contains('.'));
    QVERIFY(!HasRun(PositionOf(Board)));
    // A reset that only zeroed the scores and moved the stone back could pass the checks above;
    // comparing with a board the caller knows from before catches it.
    QVERIFY2(Board != BoardBefore, "the board was not made anew");
    QCOMPARE(DrawnBoard(H, F.Image1->Surface()), Board);
    QCOMPARE(HraProbe::POZ(H), 14);
    QCOMPARE(F.Image2->pos(), QPoint(496, 304));
    QVERIFY(F.Image2->Visible());
    // The new stone's kind is not known beforehand, so the picture is compared with the game's own
    // value and not with a constant.
    QCOMPARE(DrawnKind(H, F.Image2->Surface()), HraProbe::TYP(H));
}

// Goes through the window's key handling, so the shortcut itself is tested and not just what it
// calls.
void PressCtrlN(TForm1& F)
{
    QTest::keyClick(&F, Qt::Key_N, Qt::ControlModifier);
}

// Player 1 pushes a 1 from slot 2 on the turn board: 20 points.
void PushTurnBoard(TForm1& F, THra& H)
{
    SetBoard(H, TurnBoard);
    H.VYKRESLIPOLE();
    SetStone(H, 1);
    H.NASTAVKAMEN(2);
    // The click only begins the push. Timer1's ticks carry it on, so the caller must follow with
    // FinishPush, or with single ticks to stop midway.
    F.Image1Click(F.Image1);
}

// Calls the timer's handler directly instead of waiting for real time, until the game itself turns
// the timer off. With no push under way it does nothing. A winning push brings up its message box
// during these calls, so the answer must be arranged before.
void FinishPush(TForm1& F)
{
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

// Answers the next message box with the button Answer; Said gets its text
// and its default and Esc buttons.
void AnswerBox(const QString& Answer, QString* Said = nullptr)
{
    // Answer is captured by value because the box comes up after this function has returned. Said
    // is a bare pointer, so the caller's string must live until the box is answered.
    WhenMessageBox([Answer, Said](QMessageBox& Box) {
        if (Said)
            *Said = Box.text() + "|" + Box.defaultButton()->text() + "|" + Box.escapeButton()->text();
        // The text must match in full, with the "&" of the keyboard mnemonic. If no button
        // matches, nothing is clicked and the box stays open.
        for (QAbstractButton* B : Box.buttons())
            if (B->text() == Answer)
                B->click();
    });
}

// Player 1, a person, wins against Level with one push; the winner's box
// is answered by Answer ("OK" ends the program, so not here).
void PersonWins(TForm1& F, THra& H, const QString& Answer, QString* Said = nullptr)
{
    PushTurnBoard(F, H);
    // Set after the click and before the ticks that add the points: 290 and the push's 20 make
    // 310, enough to win.
    HraProbe::BODY1(H) = 290;
    AnswerBox(Answer, Said);
    FinishPush(F);
}

} // namespace

class KeepPlayingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        DrawTheSameStonesEachRun();
        Forget();
        SetSleepForTest([](int32_t) {});
    }
    void cleanup() { SetSleepForTest({}); }

    void aNewGameStartsAfreshAtAnyMoment_data()
    {
        QTest::addColumn<QString>("How");
        QTest::newRow("Ctrl+N after a turn") << "key";
        QTest::newRow("the menu after a turn") << "menu";
        QTest::newRow("Ctrl+N during a push") << "during";
    }
    void aNewGameStartsAfreshAtAnyMoment()
    {
        QFETCH(QString, How);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        PushTurnBoard(F, H);
        if (How == "during") {
            F.Timer1Timer(F.Timer1);
            PressCtrlN(F);
            // During a push the wish for a new game is only noted. The ticks that end the push
            // also carry it out, so the flag must be down again after FinishPush.
            QVERIFY(F.NewGamePending());
            // Nothing changes until the push's turn has passed.
            QCOMPARE(HraProbe::BODY1(H), 0);
            F.Timer1Timer(F.Timer1);
        }
        FinishPush(F);
        if (How == "key")
            PressCtrlN(F);
        else if (How == "menu")
            MenuItem(F, "", "Nová hra\tCtrl+N")->trigger();
        QVERIFY(!F.NewGamePending());
        // Not the board the push left.
        ExpectFreshGame(F, H, TurnBoardAfter);
    }

    void aNewGameDropsTheComputersTurnAndBeginsItsFirst()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
        PushTurnBoard(F, H);
        FinishPush(F);
        // Player 2, the computer, is at work on its turn.
        QVERIFY(F.Timer2->Enabled());
        // Read after the push, so the new game is compared with the very board on which the
        // computer was thinking.
        const QStringList Before = BoardOf(H);
        PressCtrlN(F);
        ExpectFreshGame(F, H, Before);
        QVERIFY2(!F.Timer2->Enabled(), "the computer's turn went on");
        // Gives a turn that was not dropped time to show itself: it would start Timer1 or pass the
        // move on.
        QTest::qWait(1300);
        QVERIFY2(HraProbe::PRVY(H) && !F.Timer1->Enabled(), "the computer pushed in the new game");

        // With the computer as player 1, it begins the new game.
        F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
        PressCtrlN(F);
        QVERIFY(F.Timer2->Enabled());
        // Timer2 running means the computer is at its turn; Timer1 starting means it has chosen
        // and pushed. A result below 0 means that this did not happen in time.
        QVERIFY(WaitUntil([&] { return F.Timer1->Enabled(); }, 3000) >= 0);
        FinishPush(F);
    }

    void theWinnersBoxOffersANewGame()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
        QString Said;
        // Read before PersonWins lays the turn board, so the new game must also differ from the
        // board this window began with.
        const QStringList Before = BoardOf(H);
        PersonWins(F, H, "&Nová hra", &Said);
        // The three parts are the text, the default button and the Esc button. Both keys choose
        // OK, so a new game takes a choice of its own.
        QCOMPARE(Said, QString("Vyhral Hráč1 !!!|OK|OK"));
        ExpectFreshGame(F, H, Before);
        // The program runs on, with the same players.
        QCOMPARE(F.Label4->Caption(), QString("Počítač"));
    }

    void onlyAPersonsWholeGameAgainstOneLevelCounts()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        // A person against easy wins, and against the expert.
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
        PersonWins(F, H, "&Nová hra");
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Expert));
        PersonWins(F, H, "&Nová hra");
        // The level chosen before the first push counts; a person loses
        // against normal, which plays player 1 and wins with one push.
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        HraProbe::BODY1(H) = 290;
        F.SetPlayers(Playing(TPlayer::Hard, TPlayer::Human));
        F.SetPlayers(Playing(TPlayer::Normal, TPlayer::Human));
        AnswerBox("&Nová hra");
        QVERIFY(WaitUntil([&] { return F.Timer1->Enabled(); }, 3000) >= 0);
        FinishPush(F);
        QCOMPARE(HraProbe::BODY1(H), 0);
        // Two people: not counted.
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Human));
        PersonWins(F, H, "&Nová hra");
        // A side changed after the first push: not counted.
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
        PushTurnBoard(F, H);
        F.Timer1Timer(F.Timer1);
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
        FinishPush(F);
        QVERIFY(WaitUntil([&] { return HraProbe::PRVY(H) && !F.Timer1->Enabled(); }, 5000) >= 0);
        PersonWins(F, H, "&Nová hra");

        const TResults R = ReadResults();
        QVERIFY(R.Readable);
        QCOMPARE((QList<int>{R.Won[0], R.Lost[0], R.Won[1], R.Lost[1], R.Won[2], R.Lost[2], R.Won[3], R.Lost[3]}),
                 (QList<int>{1, 0, 0, 1, 0, 0, 1, 0}));
        // Games over the network have a row of their own.
        QVERIFY(CountNetworkResult(false));
        QCOMPARE(ReadResults().Lost[NETWORK_ROW], 1);
        QCOMPARE(ReadResults().Won[3], 1);

        // The results window shows them, and clears them after asking.
        F.ShowResults();
        QVERIFY(F.ResultsWindow->isVisible());
        QCOMPARE(F.ResultsWindow->windowTitle(), QString("Výsledky"));
        QStringList Shown;
        for (QLabel* L : F.ResultsWindow->findChildren<QLabel*>())
            Shown << L->text();
        QVERIFY2(Shown.contains("100 %") && Shown.contains("0 %") && Shown.contains("–"), qPrintable(Shown.join(',')));
        QVERIFY2(Shown.contains("ťažký") && Shown.contains("expert") && Shown.contains("cez sieť"), qPrintable(Shown.join(',')));
        QPushButton* Clear = nullptr;
        for (QPushButton* B : F.ResultsWindow->findChildren<QPushButton*>())
            if (B->text().startsWith("Vymazať"))
                Clear = B;
        QVERIFY(Clear);
        WhenMessageBox([](QMessageBox& Box) { Box.button(QMessageBox::No)->click(); });
        Clear->click();
        QCOMPARE(ReadResults().Won[0], 1);
        WhenMessageBox([](QMessageBox& Box) { Box.button(QMessageBox::Yes)->click(); });
        Clear->click();
        QCOMPARE(ReadResults().Won[0], 0);
        QTest::keyClick(F.ResultsWindow, Qt::Key_Escape);
        QVERIFY(!F.ResultsWindow->isVisible());
    }

    // Empty Bytes does not mean an empty file: it tells the test to put a folder where the file
    // belongs.
    void aDamagedResultsFileIsNeitherUsedNorReplaced_data()
    {
        QTest::addColumn<QByteArray>("Bytes");
        QTest::newRow("not a number") << QByteArray("[easy]\nwon=many\nlost=2\n");
        // The length 9 takes in the literal's closing zero byte after its 8 characters.
        QTest::newRow("not a settings file") << QByteArray("\x01\x02[[[\n=\n", 9);
        QTest::newRow("a folder") << QByteArray();
    }
    void aDamagedResultsFileIsNeitherUsedNorReplaced()
    {
        QFETCH(QByteArray, Bytes);
        const QString Path = ConfigFile("results.conf");
        QDir().mkpath(QFileInfo(Path).absolutePath());
        if (Bytes.isEmpty()) {
            QVERIFY(QDir().mkpath(Path));
        } else {
            QFile File(Path);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write(Bytes);
        }
        QVERIFY(!ReadResults().Readable);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Easy));
        // This win would be counted if the file could be read; here it must be dropped without
        // touching what lies at Path.
        PersonWins(F, H, "&Nová hra");
        // The game plays on; the file is as it was.
        QCOMPARE(HraProbe::BODY1(H), 0);
        if (!Bytes.isEmpty())
            QCOMPARE(Contents(Path), Bytes);
        else
            QVERIFY(QFileInfo(Path).isDir());
        F.ShowResults();
        // One visible label must hold both the message and the path. Hidden labels are passed
        // over, since the player would not see them.
        bool Told = false;
        for (QLabel* L : F.ResultsWindow->findChildren<QLabel*>())
            Told = Told || (L->isVisible() && L->text().contains("nedajú prečítať") && L->text().contains(Path));
        QVERIFY2(Told, "the results window did not say the results could not be read");
    }

    // Both children are started before either is waited for, so their counting overlaps. Each adds
    // 40 wins against hard, one at a time; if one overwrote the other's count, the sum would fall
    // short of 80.
    void twoProgramsCountingAtOnceLoseNothing()
    {
        QProcess A, B;
        for (QProcess* P : {&A, &B})
            P->start(GAME_CHILD, {"count", "40"});
        for (QProcess* P : {&A, &B}) {
            QVERIFY(P->waitForFinished(60000));
            QCOMPARE(P->exitCode(), 0);
        }
        QCOMPARE(ReadResults().Won[2], 80);
    }

    void theMenusPlayersAreKeptAndTheCommandLinesAreNot()
    {
        {
            GameWindow W;
            TForm1& F = W.Form();
            MenuItem(F, "Hráč2", "Počítač – ťažký")->trigger();
            MenuItem(F, "Hráč1", "Počítač – expert")->trigger();
        }
        TGameSettings Kept;
        TakeKeptPlayers(Kept);
        QVERIFY(Kept.Players == Playing(TPlayer::Expert, TPlayer::Hard));
        {
            GameWindow W;
            MenuItem(W.Form(), "Hráč1", "Človek")->trigger();
        }
        // Starts from defaults again, so that player 2's hard level can only come from the file.
        // The menu changed player 1 alone and must leave the other side as kept.
        Kept = TGameSettings();
        TakeKeptPlayers(Kept);
        QVERIFY(Kept.Players == Playing(TPlayer::Human, TPlayer::Hard));
        // A side the command line names plays as it says, this run only.
        TGameSettings Named;
        // The file still says hard for player 2, but a named side is not taken from it and stays
        // as the caller set it, here the default, a person.
        Named.Named[1] = true;
        TakeKeptPlayers(Named);
        QVERIFY(Named.Players == Playing(TPlayer::Human, TPlayer::Human));
        // A damaged settings file is as good as none, and is not replaced.
        QFile File(ConfigFile("settings.conf"));
        QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write("\x01[[[\n=\n");
        File.close();
        TGameSettings Damaged;
        TakeKeptPlayers(Damaged);
        QVERIFY(Damaged.Players == TPlayers());
        // Keeping a choice must fail and say so, rather than write a new file over the damaged
        // one.
        QVERIFY(!KeepPlayer(0, TPlayer::Easy));
        QCOMPARE(Contents(File.fileName()), QByteArray("\x01[[[\n=\n"));
    }

    void theRulesOpenWithF1InTheGamesOwnPictures()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        // The window is made when first asked for, so the pointer is null until then.
        QVERIFY(!F.RulesWindow);
        QTest::keyClick(&F, Qt::Key_F1);
        QVERIFY(F.RulesWindow && F.RulesWindow->isVisible());
        QCOMPARE(F.RulesWindow->windowTitle(), QString("Ako hrať"));
        int Tiles = 0;
        QString Text;
        for (QLabel* L : F.RulesWindow->findChildren<QLabel*>()) {
            Text += L->text() + "\n";
            const QPixmap P = L->pixmap();
            // Each label's picture is compared with the tile of each kind, pixel by pixel; labels
            // without a picture are passed over. The sum must come to one match for each kind.
            for (int32_t K = 0; K < KINDS; ++K)
                if (!P.isNull() && P.toImage() == HraProbe::Tile(H, K).Image())
                    ++Tiles;
        }
        QCOMPARE(Tiles, KINDS);
        // Text holds the labels' raw text, so markup such as "<b>" is part of what is looked for.
        for (const char* Said : {"300 bodov", "450", "Ctrl+N", "<b>Rada.</b> H", "Kamene " KAMENE_VERSION})
            QVERIFY2(Text.contains(QString::fromUtf8(Said)), Said);
        QTest::keyClick(F.RulesWindow, Qt::Key_Escape);
        QVERIFY(!F.RulesWindow->isVisible());
        MenuItem(F, "", "Ako hrať\tF1")->trigger();
        QVERIFY(F.RulesWindow->isVisible());
    }

    void theWindowIsPlacedWhereItCanBeSeenWhole()
    {
        if (OnWayland())
            QSKIP("the compositor places the windows of a Wayland client");
        // The offscreen screen is 800 pixels wide: at (417, 271) the window
        // would stand past its right edge.
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        const QRect Free = F.screen()->availableGeometry();
        QVERIFY2(Free.contains(F.frameGeometry()), "the window is not shown whole");
        // Moved only as far as it takes.
        QCOMPARE(F.frameGeometry().right(), Free.right());
        // Only the right edge was in the way, so the window moves left and keeps its height on the
        // screen.
        QCOMPARE(F.frameGeometry().top(), 271);
    }
};

QTEST_MAIN(KeepPlayingTest)
#include "keep_playing_test.moc"
