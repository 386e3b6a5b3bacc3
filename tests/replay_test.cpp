// A kept game replayed and reviewed in the game's window: opened from the
// menu's list of kept games, stepped through with the keys, each turn's
// board the record's position drawn as the game draws it, the next marked
// push found, the pushes played at the game's pace, and the game played on
// from a turn with the same stones; the winner's box opens the review of
// the game just won.
#include "support.h"

#include "game/review.h"
#include "platform/rtl.h"
#include "window/recorder.h"
#include "window/reviewtext.h"
#include "window/words.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QToolTip>
#include <QtTest>

namespace {

// A game of the normal level against a person, kept among the games.
TRecord KeptGame(int32_t Turns)
{
    TRecord Game = RealRecord(21, Turns);
    QDir().mkpath(TRecorder::GamesFolder());
    QFile Out(TRecorder::GamesFolder() + "/2026-12-21T17-00-00.kamene");
    [&] {
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(QByteArray::fromStdString(RecordText(Game)));
    }();
    return Game;
}

QPushButton* Button(QWidget* Window, const QString& Text)
{
    for (QPushButton* B : Window->findChildren<QPushButton*>())
        if (B->text() == Text)
            return B;
    return nullptr;
}

// The first game in the list of kept games, opened as a player opens it.
void OpenFirstKeptGame(TForm1& F)
{
    MenuItem(F, "", "Záznamy hier…")->trigger();
    QVERIFY(F.GamesWindow && F.GamesWindow->isVisible());
    QTRY_VERIFY(F.GamesWindow->Listed());
    // With the keys, as the list takes them: the first game, Enter.
    QListWidget* List = F.GamesWindow->findChild<QListWidget*>();
    QVERIFY(List && List->count() > 0);
    QCOMPARE(List->currentRow(), 0);
    QTest::keyClick(List, Qt::Key_Return);
    QVERIFY(F.ReplayWindow && F.ReplayWindow->isVisible());
    // The list stays, to go back to.
    QVERIFY(F.GamesWindow->isVisible());
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        DrawTheSameStonesEachRun();
        QDir(TRecorder::GamesFolder()).removeRecursively();
        SetSleepForTest([](int32_t) {});
    }
    void cleanup() { SetSleepForTest({}); }

    void aKeptGameOpensFromTheMenuAndEveryTurnShowsItsPosition()
    {
        const TRecord Game = KeptGame(30);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        OpenFirstKeptGame(F);
        TReplayWindow& R = *F.ReplayWindow;
        QCOMPARE(RecordText(R.Record()), RecordText(Game));
        QCOMPARE(R.Turn(), size_t(0));
        for (int K = 0; K < 7; ++K)
            QTest::keyClick(&R, Qt::Key_Right);
        QCOMPARE(R.Turn(), size_t(7));
        // The position before turn 8, drawn as the game draws it, and the
        // stone of that turn at the slot it was pushed from.
        const TPosition Before = Replay(Game, 7).Position;
        QCOMPARE(DrawnBoard(H, R.Board().Surface()), RowsOf(Before));
        const QPoint Slot = SlotPosition(Game.Turns[7].Slot) * PictureScale();
        QImage Stone = R.Board().Surface().copy(QRect(Slot, QSize(TILE_W, TILE_H) * PictureScale()));
        Stone.setDevicePixelRatio(PictureScale());
        QCOMPARE(DrawnKind(H, Stone), Game.Turns[7].Kind);
        QTest::keyClick(&R, Qt::Key_End);
        QCOMPARE(R.Turn(), Game.Turns.size());
        QCOMPARE(DrawnBoard(H, R.Board().Surface()), RowsOf(Replay(Game).Position));
        // The end is no turn of its own: it is not named as the last one is.
        const auto Named = [&](const QString& Start) {
            for (QLabel* L : R.findChildren<QLabel*>())
                if (L->text().startsWith(Start))
                    return true;
            return false;
        };
        QVERIFY(Named("Po poslednom ťahu — Hráč1: "));
        QTest::keyClick(&R, Qt::Key_Left);
        QVERIFY(Named(QString("Ťah %1 z %1 — ").arg(Game.Turns.size())));
        QTest::keyClick(&R, Qt::Key_End);
        QTest::keyClick(&R, Qt::Key_Home);
        QCOMPARE(R.Turn(), size_t(0));

        // The next marked push, once the review knows it.
        QVERIFY(WaitUntil([&] { return R.Reviewed() == Game.Turns.size(); }, 60000) >= 0);
        const std::vector<TTurnReview> Review = TReview::All(Game, 2);
        size_t Marked = 1;
        while (Marked < Review.size() && Review[Marked].Mark() == TTurnReview::TMark::None)
            ++Marked;
        Button(&R, "Ďalšia chyba")->click();
        QCOMPARE(R.Turn(), Marked < Review.size() ? Marked : size_t(0));
        // And back: from the end, the last marked push.
        size_t LastMarked = Review.size();
        while (LastMarked > 0 && Review[LastMarked - 1].Mark() == TTurnReview::TMark::None)
            --LastMarked;
        R.GoTo(Game.Turns.size());
        Button(&R, "Predošlá chyba")->click();
        QCOMPARE(R.Turn(), LastMarked > 0 ? LastMarked - 1 : Game.Turns.size());
        // One player's only: the button turns from both to Hráč1 to Hráč2.
        Button(&R, "Chyby: obaja")->click();
        Button(&R, "Chyby: Hráč1")->click();
        QVERIFY(Button(&R, "Chyby: Hráč2"));
        size_t Second = 1;
        while (Second < Review.size() && (Review[Second].Mark() == TTurnReview::TMark::None || Review[Second].Player != 2))
            ++Second;
        R.GoTo(0);
        Button(&R, "Ďalšia chyba")->click();
        QCOMPARE(R.Turn(), Second < Review.size() ? Second : size_t(0));
        R.MistakesOf(0);
        // The better push on the board: its stone at its slot, then the
        // board after it, then the turn's own board again.
        size_t Better = 0;
        while (Better < Review.size() && Review[Better].Best == Review[Better].Slot)
            ++Better;
        QVERIFY(Better < Review.size());
        {
            const TTurnReview& B = Review[Better];
            R.GoTo(Better);
            Button(&R, "Ukáž lepší ťah")->click();
            // Inside its frame, the tile of the stone pushed.
            const int32_t S = PictureScale(), In = TBoardView::MARK_WIDTH * S;
            const QRect Inner(In, In, TILE_W * S - 2 * In, TILE_H * S - 2 * In);
            const QImage Marked = R.Board().Surface().copy(QRect(SlotPosition(B.Best) * S, QSize(TILE_W, TILE_H) * S));
            const QImage Tile = H.Tile(B.Kind).Image().convertToFormat(Marked.format());
            QVERIFY(Marked.copy(Inner) == Tile.copy(Inner));
            Button(&R, "Doska po lepšom ťahu")->click();
            TPosition After = B.Before;
            TNoShow Nothing;
            PushAndResolve(After, B.Best, B.Kind, Nothing);
            QCOMPARE(DrawnBoard(H, R.Board().Surface()), RowsOf(After));
            Button(&R, "Doska pred ťahom")->click();
            QCOMPARE(DrawnBoard(H, R.Board().Surface()), RowsOf(B.Before));
            QVERIFY(Button(&R, "Doska po lepšom ťahu"));
        }
        // Every push ranked: fifteen rows, best first, the one played and the
        // best named; a row chosen marks its push on the board.
        {
            const TTurnReview& B = Review[Better];
            R.GoTo(Better);
            Button(&R, "Všetky ťahy")->click();
            auto* Ranking = R.findChild<QListWidget*>("Ranking");
            QVERIFY(Ranking && !Ranking->isHidden());
            QCOMPARE(Ranking->count(), SLOTS);
            QVERIFY2(Ranking->item(0)->text().startsWith("1. " + PushName(B.Best)) || Ranking->item(0)->text().contains(", najlepší"),
                     qPrintable(Ranking->item(0)->text()));
            QVERIFY(Ranking->currentItem()->text().contains(", hraný"));
            QVERIFY(Ranking->currentItem()->text().contains(PushName(B.Slot) + " — šanca " + QString::number(qRound(100 * B.Chance)) + " %"));
            int Last = 0;
            for (int Row = 0; Row < SLOTS; ++Row) {
                const QRegularExpressionMatch M = QRegularExpression(" — šanca (\\d+) %").match(Ranking->item(Row)->text());
                QVERIFY(M.hasMatch());
                QVERIFY(Row == 0 || M.captured(1).toInt() <= Last);
                Last = M.captured(1).toInt();
            }
            Ranking->setCurrentRow(0);
            const int32_t S = PictureScale(), In = TBoardView::MARK_WIDTH * S;
            const QRect Inner(In, In, TILE_W * S - 2 * In, TILE_H * S - 2 * In);
            int32_t First = -1;
            for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
                if (Ranking->item(0)->text().startsWith("1. " + PushName(Slot) + " — "))
                    First = Slot;
            QVERIFY(First >= 0);
            const QImage Marked = R.Board().Surface().copy(QRect(SlotPosition(First) * S, QSize(TILE_W, TILE_H) * S));
            const QImage Tile = H.Tile(B.Kind).Image().convertToFormat(Marked.format());
            QVERIFY(First == B.Slot || Marked.copy(Inner) == Tile.copy(Inner));
            // Stepping on ranks the next turn's pushes.
            R.GoTo(Better + 1 < Game.Turns.size() ? Better + 1 : 0);
            QCOMPARE(Ranking->count(), SLOTS);
            Button(&R, "Skryť ťahy")->click();
            QVERIFY(Ranking->isHidden());
        }
        // Past the last, it says so.
        R.GoTo(Game.Turns.size());
        Button(&R, "Ďalšia chyba")->click();
        bool Said = false;
        for (QLabel* L : R.findChildren<QLabel*>())
            Said = Said || L->text() == "Žiadna ďalšia chyba";
        QVERIFY(Said);
        // The keys step whatever has the focus, a button's too.
        R.GoTo(3);
        Button(&R, "Ďalšia chyba")->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &R, Qt::Key_Right);
        QCOMPARE(R.Turn(), size_t(4));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &R, Qt::Key_Left);
        QCOMPARE(R.Turn(), size_t(3));
        // The chart's lines are player 1's, said on hovering a turn: the
        // lead the record gives, and the chance the review gives.
        QWidget* Chart = R.findChild<QWidget*>("Chart");
        QVERIFY(Chart);
        const QPoint Middle(Chart->width() / 2, Chart->height() / 2);
        QMouseEvent Hovered(QEvent::MouseMove, Middle, Chart->mapToGlobal(Middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Chart, &Hovered);
        const QRegularExpression Hover("^Po ťahu (\\d+) z 30 — vedenie Hráča1: (-?\\d+), jeho šanca na výhru: (\\d+) %$");
        QTRY_VERIFY2(Hover.match(QToolTip::text()).hasMatch(), qPrintable(QToolTip::text()));
        const QRegularExpressionMatch M = Hover.match(QToolTip::text());
        const size_t K = M.captured(1).toULongLong();
        const TPosition After = Replay(Game, K).Position;
        QCOMPARE(M.captured(2).toInt(), After.BODY1 - After.BODY2);
        const TTurnReview& Last = Review[K - 1];
        QCOMPARE(M.captured(3).toInt(), qRound(100 * (Last.Player == 1 ? Last.Chance : 1 - Last.Chance)));
        // A window grown (maximised, say) grows its chart and its board with
        // it, the board whole and in the middle.
        const int Wide = Chart->width();
        const TBoardView* Board = &R.Board();
        const QRect Whole(0, 0, 640, 480);
        QCOMPARE(Board->OnControl(Whole), QRect(QPoint(Board->width() - 640, Board->height() - 480) / 2, Whole.size()));
        R.resize(R.width() + 600, R.height() + 400);
        QTRY_VERIFY2(Chart->width() >= Wide + 500, qPrintable(QString::number(Chart->width())));
        QTRY_VERIFY2(Board->OnControl(Whole).width() >= 740, qPrintable(QString::number(Board->OnControl(Whole).width())));
        const QRect Grown = Board->OnControl(Whole);
        QVERIFY(Board->rect().contains(Grown));
        QVERIFY(std::abs(Grown.width() * 480 - Grown.height() * 640) <= 640);
        QVERIFY(std::abs(Board->mapTo(&R, Grown.center()).x() - R.width() / 2) <= 20);
        // What shows in a cell is that cell's stone, and a screen reader
        // finds the cell where it shows.
        const QRect Cell(BOARD_LEFT + 2 * TILE_W, BOARD_TOP + 3 * TILE_H, TILE_W, TILE_H);
        const QRect CellShown = Board->OnControl(Cell);
        QVERIFY(CellShown.width() > TILE_W);
        QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(const_cast<TBoardView*>(Board));
        QCOMPARE(Table->tableInterface()->cellAt(3, 2)->rect(), QRect(Board->mapToGlobal(CellShown.topLeft()), CellShown.size()));
        const QImage Seen = const_cast<TBoardView*>(Board)->grab().toImage();
        const QColor Drawn = Board->Surface().pixelColor((QPointF(Cell.center()) * Board->Surface().devicePixelRatio()).toPoint());
        const QColor There = Seen.pixelColor((QPointF(CellShown.center()) * Seen.devicePixelRatio()).toPoint());
        QVERIFY2(std::abs(Drawn.red() - There.red()) + std::abs(Drawn.green() - There.green())
                         + std::abs(Drawn.blue() - There.blue()) <= 60,
                 qPrintable(Drawn.name() + " " + There.name()));
    }

    void whileTheReviewRunsTheFiguresCountOnlyTurnsJudged()
    {
        const TRecord Game = KeptGame(60);
        GameWindow W;
        TForm1& F = W.Form();
        OpenFirstKeptGame(F);
        TReplayWindow& R = *F.ReplayWindow;
        // The moves the figures count, of both players, against those judged.
        const auto Counted = [&] {
            int Moves = 0;
            for (QLabel* L : R.findChildren<QLabel*>()) {
                QRegularExpressionMatchIterator It = QRegularExpression("najlepší: \\d+ z (\\d+)").globalMatch(L->text());
                while (It.hasNext())
                    Moves += It.next().captured(1).toInt();
            }
            return Moves;
        };
        // As it opens, nothing is judged yet, and nothing counted.
        QCOMPARE(Counted(), int(R.Reviewed()));
        QVERIFY(WaitUntil([&] { return R.Reviewed() == Game.Turns.size(); }, 60000) >= 0);
        QCOMPARE(Counted(), int(Game.Turns.size()));
    }

    void thePushesPlayAtTheGamesPace()
    {
        KeptGame(10);
        GameWindow W;
        TForm1& F = W.Form();
        F.SetPace(100);
        OpenFirstKeptGame(F);
        TReplayWindow& R = *F.ReplayWindow;
        Button(&R, "Prehrať")->click();
        QVERIFY(Button(&R, "Zastaviť"));
        QVERIFY(WaitUntil([&] { return R.Turn() >= 2; }, 5000) >= 0);
        Button(&R, "Zastaviť")->click();
        QVERIFY(Button(&R, "Prehrať"));
        const size_t Stopped = R.Turn();
        QTest::qWait(500);
        QCOMPARE(R.Turn(), Stopped);
        // Its own pace, the game's to begin with: round from the fastest to
        // a pace slower than the game's.
        QCOMPARE(R.Pace(), 100);
        Button(&R, "Rýchlosť: Veľmi rýchla")->click();
        QCOMPARE(R.Pace(), 800);
        Button(&R, "Rýchlosť: Pomalá")->click();
        QVERIFY(Button(&R, "Rýchlosť: Normálna"));
        QCOMPARE(HRA1->Pace(), 100);
    }

    void theGameGoesOnFromATurnWithTheSameStones()
    {
        const TRecord Game = KeptGame(20);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        OpenFirstKeptGame(F);
        TReplayWindow& R = *F.ReplayWindow;
        R.GoTo(12);
        Button(&R, "Hrať odtiaľto")->click();
        QVERIFY(!R.isVisible());
        // As the game stood before turn 13, with its stone in hand; a game
        // of its own, begun now.
        QCOMPARE(F.Record().Turns.size(), size_t(12));
        QVERIFY(F.Record().TakenBack);
        QVERIFY(F.Record().Date != Game.Date);
        QCOMPARE(BoardOf(H), RowsOf(Replay(Game, 12).Position));
        QCOMPARE(H.StoneKind(), Game.Turns[12].Kind);
        QVERIFY(F.Players() == Playing(TPlayer::Human, TPlayer::Normal));
        // Player 1 pushes as before; the stones that follow are the game's.
        H.NASTAVKAMEN(Game.Turns[12].Slot);
        F.Image1Click(F.Image1);
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
        QCOMPARE(H.StoneKind(), Game.Turns[13].Kind);
        QCOMPARE(BoardOf(H), RowsOf(Replay(Game, 13).Position));
        // It says which game it came from, as kept and in the list.
        QCOMPARE(F.Record().From, Game.Date);
        QString Why;
        const std::optional<TRecord> Kept = TRecorder::ReadFile(TRecorder::CurrentFile(), Why);
        QVERIFY2(Kept, qPrintable(Why));
        QVERIFY(SameRecord(*Kept, F.Record()));
        MenuItem(F, "", "Záznamy hier…")->trigger();
        QTRY_VERIFY(F.GamesWindow->Listed());
        QListWidget* List = F.GamesWindow->findChild<QListWidget*>();
        const QString From = DateText(QDateTime::fromString(QString::fromStdString(Game.Date), Qt::ISODate));
        QVERIFY2(List->item(0)->text().endsWith("; pokračuje v hre z " + From + "."), qPrintable(List->item(0)->text()));
        QVERIFY(!List->item(1)->text().contains("pokračuje"));
    }

    void theWinnersBoxOpensTheReviewOfTheGameJustWon()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        AimAWinningPush(H);
        WhenMessageBox([](QMessageBox& Box) {
            for (QAbstractButton* B : Box.buttons())
                if (B->text() == "&Prehľad hry")
                    B->click();
        });
        F.Image1Click(F.Image1);
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
        QVERIFY(F.ReplayWindow && F.ReplayWindow->isVisible());
        QCOMPARE(F.ReplayWindow->Record().Won, 1);
        // A new game is on the board meanwhile.
        QCOMPARE(F.Record().Turns.size(), size_t(0));
    }
};

QTEST_MAIN(ReplayTest)
#include "replay_test.moc"
