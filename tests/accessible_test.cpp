// What a screen reader is told of the game, read through Qt's own
// accessibility interfaces (what the desktop's bridge passes on): the
// window's parts and their names, the board's 25 cells against the board
// after pushes, the stone in hand after aims, the scores with the names, the
// rules' table of points with its pictures named, and a name for every
// control that takes the focus in every window and for every menu item.
#include "listening.h"
#include "support.h"

#include "game/review.h"
#include "window/recorder.h"
#include "window/replaywindow.h"
#include "window/words.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QAccessibleInterface* Of(QObject* O)
{
    return QAccessible::queryAccessibleInterface(O);
}

QString NameOf(QObject* O)
{
    return Of(O)->text(QAccessible::Name);
}

// The window's children a reader meets, each with its role, in order;
// the ones left out (told invisible, with no name) are not met.
QStringList Parts(QWidget& Window)
{
    QStringList Met;
    QAccessibleInterface* W = Of(&Window);
    for (int I = 0; I < W->childCount(); ++I) {
        QAccessibleInterface* C = W->child(I);
        if (!C->state().invisible || !C->text(QAccessible::Name).isEmpty() || C->role() == QAccessible::Notification)
            Met << QStringLiteral("%1 %2").arg(int(C->role()), 0, 16).arg(C->text(QAccessible::Name));
    }
    return Met;
}

QStringList Cells(QWidget* Board)
{
    QAccessibleTableInterface* T = Of(Board)->tableInterface();
    QStringList Said;
    for (int R = 0; R < T->rowCount(); ++R)
        for (int C = 0; C < T->columnCount(); ++C)
            Said << T->cellAt(R, C)->text(QAccessible::Name);
    return Said;
}

QStringList CellsOf(const TPosition& P)
{
    QStringList Said;
    for (int R = 0; R < SIZE; ++R)
        for (int C = 0; C < SIZE; ++C)
            Said << (P.POLE[R][C] == EMPTY ? QStringLiteral("prázdne") : StoneName(P.POLE[R][C]));
    return Said;
}

void FinishPush(TForm1& F)
{
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

// Every control in Window that Tab can reach has a name; the names found.
QStringList FocusStops(QWidget* Window)
{
    QStringList Names;
    for (QWidget* W : Window->findChildren<QWidget*>()) {
        if (!(W->focusPolicy() & Qt::TabFocus) || !W->isVisibleTo(Window))
            continue;
        const QString Name = NameOf(W);
        if (Name.trimmed().isEmpty())
            qWarning() << "unnamed focus stop" << W->metaObject()->className() << W->objectName();
        Names << Name;
    }
    return Names;
}

QString NewsOf(QWidget& Window)
{
    return NameOf(Window.findChild<QWidget*>(QStringLiteral("News")));
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(TRecorder::GamesFolder()).removeRecursively();
        QFile::remove(TRecorder::CurrentFile());
    }

    void theWindowTellsItsParts()
    {
        GameWindow W;
        TForm1& F = W.Form();
        HraProbe::TYP(W.Game()) = 5;
        QCOMPARE(NameOf(&F), QStringLiteral("Kamene"));
        QCOMPARE(F.windowTitle(), QStringLiteral("Form1"));
        const QString Table = QString::number(int(QAccessible::Table), 16);
        const QString List = QString::number(int(QAccessible::List), 16);
        const QString Graphic = QString::number(int(QAccessible::Graphic), 16);
        const QString Text = QString::number(int(QAccessible::StaticText), 16);
        const QString News = QString::number(int(QAccessible::Notification), 16);
        QCOMPARE(Parts(F), QStringList({Table + " Doska", List + " Na ťahu Hráč1, kameň v ruke: rubínová hviezda, vpravo od riadku 5",
                                        Graphic + " Na ťahu: Hráč1", Graphic + " Čaká: Hráč2", Text + " Hráč1: 0 bodov",
                                        Text + " Hráč2: 0 bodov", News + " "}));
        QAccessibleInterface* Stone = Of(F.Image2);
        QCOMPARE(Stone->childCount(), 15);
        QCOMPARE(Stone->child(0)->text(QAccessible::Name), QStringLiteral("vľavo od riadku 5: rubínová hviezda"));
        QCOMPARE(Stone->child(7)->text(QAccessible::Name), QStringLiteral("nad stĺpcom 3: rubínová hviezda"));
        // Each part lies where it is drawn.
        QCOMPARE(Of(F.Image1)->tableInterface()->cellAt(1, 2)->rect(),
                 QRect(F.mapToGlobal(QPoint(BOARD_LEFT + 2 * TILE_W, BOARD_TOP + TILE_H)), QSize(TILE_W, TILE_H)));
        QCOMPARE(Stone->child(3)->rect(), QRect(F.mapToGlobal(SlotPosition(3)), QSize(TILE_W, TILE_H)));
    }

    void theCellsAndScoresFollowEveryPush()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        PauseRecorder Pauses(H);
        SetBoard(H, TurnBoard);
        QCOMPARE(Cells(F.Image1), CellsOf(H.Position()));
        // A push that scores, then the other player's that does not.
        SetStone(H, 1);
        H.NASTAVKAMEN(2);
        F.Image1Click(&F);
        FinishPush(F);
        QCOMPARE(BoardOf(H), TurnBoardAfter);
        QCOMPARE(Cells(F.Image1), CellsOf(H.Position()));
        QCOMPARE(NameOf(F.Label3), QStringLiteral("Hráč1: 20 bodov"));
        QCOMPARE(NameOf(F.Image3), QStringLiteral("Na ťahu: Hráč2"));
        SetStone(H, 6);
        H.NASTAVKAMEN(7);
        F.Image1Click(&F);
        FinishPush(F);
        QCOMPARE(Cells(F.Image1), CellsOf(H.Position()));
        QCOMPARE(NameOf(F.Label4), QStringLiteral("Hráč2: 0 bodov"));
        QCOMPARE(NameOf(F.Image3), QStringLiteral("Na ťahu: Hráč1"));
        QCOMPARE(NameOf(F.Image4), QStringLiteral("Čaká: Hráč2"));
    }

    void theStoneInHandFollowsEveryAim()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        SetStone(H, 3);
        QTest::keyClick(&F, Qt::Key_Up);
        QCOMPARE(NameOf(F.Image2), QStringLiteral("Na ťahu Hráč1, kameň v ruke: jantárový šesťuholník, vpravo od riadku 4"));
        QTest::keyClick(&F, Qt::Key_Left);
        QCOMPARE(NameOf(F.Image2), QStringLiteral("Na ťahu Hráč1, kameň v ruke: jantárový šesťuholník, vľavo od riadku 4"));
        H.POHNIKAMEN(300, 20);
        QCOMPARE(NameOf(F.Image2), QStringLiteral("Na ťahu Hráč1, kameň v ruke: jantárový šesťuholník, nad stĺpcom 3"));
        // The chosen slot is the selected one of the fifteen.
        QAccessibleInterface* Stone = Of(F.Image2);
        for (int Slot = 0; Slot < 15; ++Slot)
            QCOMPARE(bool(Stone->child(Slot)->state().selected), Slot == 7);
    }

    void everyFocusStopAndMenuItemIsNamed()
    {
        // A kept game, so that the games' list and the replay have something.
        QDir().mkpath(TRecorder::GamesFolder());
        QFile Out(TRecorder::GamesFolder() + "/2026-12-21T17-00-00.kamene");
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(QByteArray::fromStdString(RecordText(RealRecord(21, 6))));
        Out.close();
        GameWindow W;
        TForm1& F = W.Form();
        F.ShowRules();
        F.ShowResults();
        F.ShowGames();
        F.ShowReplay(RealRecord(21, 6));
        for (QWidget* Window : {static_cast<QWidget*>(F.RulesWindow), static_cast<QWidget*>(F.ResultsWindow),
                                static_cast<QWidget*>(F.GamesWindow), static_cast<QWidget*>(F.ReplayWindow)}) {
            const QStringList Names = FocusStops(Window);
            QVERIFY2(!Names.isEmpty(), qPrintable(Window->windowTitle()));
            for (const QString& Name : Names)
                QVERIFY2(!Name.trimmed().isEmpty(), qPrintable(Window->windowTitle() + ": " + Names.join(" | ")));
            Window->close();
        }
        MenuItem(F, "", "Nová hra");
        int Items = 0;
        for (QMenu* Menu : F.findChildren<QMenu*>())
            for (QAction* A : Menu->actions())
                if (!A->isSeparator()) {
                    QVERIFY(!A->text().remove('&').trimmed().isEmpty());
                    ++Items;
                }
        QVERIFY(Items >= 10);
        // An item that can be chosen says whether it is, either way.
        QAction* Sound = MenuItem(F, "", "Zvuk");
        for (const bool On : {true, false}) {
            Sound->setChecked(On);
            QAccessibleInterface* Item = QAccessible::queryAccessibleInterface(Sound);
            QVERIFY(Item);
            QCOMPARE(Item->role(), QAccessible::MenuItem);
            QCOMPARE(Item->text(QAccessible::Name), On ? QStringLiteral("Zvuk") : QStringLiteral("Zvuk, nezvolené"));
            QCOMPARE(bool(Item->state().checked), On);
            // Its menu finds it among its items, as a reader asks.
            QVERIFY(Item->parent());
            QVERIFY(Item->parent()->indexOfChild(Item) >= 0);
        }
    }

    // Each turn's news says what happened in its order, and no more: the
    // push, the stone it pushed out, each run that vanished, the scores;
    // then the focus names whose turn it is and the stone in hand.
    void theNewsSaysWhatThePushDid_data()
    {
        QTest::addColumn<QStringList>("Board");
        QTest::addColumn<int>("Kind");
        QTest::addColumn<int>("Slot");
        QTest::addColumn<QString>("News");
        QTest::newRow("a run, a stone out") << TurnBoard << 1 << 2
                                           << "Hráč1 zľava do riadku 3, von: jantárový šesťuholník. Zmizlo: zelený "
                                              "trojuholník, 3 v rade. Hráč1 20, Hráč2 0.";
        QTest::newRow("nothing") << TurnBoardAfter << 6 << 7 << "Hráč1 zhora do stĺpca 3. Bez bodov. Hráč1 0, Hráč2 0.";
        QTest::newRow("a full row pushes one out")
            << QStringList{"01234", "12340", "23401", "34012", "40123"} << 6 << 4
            << "Hráč1 zľava do riadku 1, von: fialový kosoštvorec. Bez bodov. Hráč1 0, Hráč2 0.";
        QTest::newRow("a full column drops one out")
            << QStringList{"01234", "12340", "23401", "34012", "40123"} << 6 << 5
            << "Hráč1 zhora do stĺpca 1, von: fialový kosoštvorec. Bez bodov. Hráč1 0, Hráč2 0.";
        QTest::newRow("a run, then another")
            << QStringList{"3....", "2....", "2....", "00...", "213.."} << 0 << 1
            << "Hráč1 zľava do riadku 4. Zmizlo: sivý kamienok, 3 v rade, potom modrý štvorec, 3 v rade. Hráč1 %1, Hráč2 0.";
    }
    void theNewsSaysWhatThePushDid()
    {
        QFETCH(QStringList, Board);
        QFETCH(int, Kind);
        QFETCH(int, Slot);
        QFETCH(QString, News);
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        Listening Reader(F);
        QVERIFY(F.isActiveWindow());
        SetBoard(H, Board);
        SetStone(H, Kind);
        H.NASTAVKAMEN(Slot);
        F.Image1Click(&F);
        FinishPush(F);
        QCOMPARE(NewsOf(F), News.contains("%1") ? News.arg(H.Position().BODY1) : News);
        QVERIFY(!Reader.Focused().isEmpty());
        QCOMPARE(Reader.Focused().back(), QStringLiteral("Na ťahu Hráč2: %1, %2").arg(StoneName(H.StoneKind()), SlotName(H.StoneSlot())));
        // The next aim names its slot first, as every aim does.
        QTest::keyClick(&F, Qt::Key_Up);
        QCOMPARE(Reader.Focused().back(), QStringLiteral("%1: %2").arg(SlotName(H.StoneSlot()), StoneName(H.StoneKind())));
    }

    // The board's rows and columns are its headers; the window is a frame.
    void theBoardHasHeadersAndTheWindowIsAFrame()
    {
        GameWindow W;
        TForm1& F = W.Form();
        QCOMPARE(Of(&F)->role(), QAccessible::Window);
        QAccessibleTableInterface* T = Of(F.Image1)->tableInterface();
        QCOMPARE(T->rowDescription(1), QStringLiteral("Riadok 2"));
        QCOMPARE(T->columnDescription(4), QStringLiteral("Stĺpec 5"));
        QAccessibleTableCellInterface* Cell = T->cellAt(1, 4)->tableCellInterface();
        QCOMPARE(Cell->rowHeaderCells().size(), 1);
        QCOMPARE(Cell->rowHeaderCells().front()->text(QAccessible::Name), QStringLiteral("Riadok 2"));
        QCOMPARE(Cell->rowHeaderCells().front()->role(), QAccessible::RowHeader);
        QCOMPARE(Cell->columnHeaderCells().front()->text(QAccessible::Name), QStringLiteral("Stĺpec 5"));
    }

    // A take-back says so, with the scores, and whose turn it is; nothing to
    // take back is said too.
    void aTakeBackIsSaid()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        Listening Reader(F);
        QVERIFY(F.isActiveWindow());
        QTest::keyClick(&F, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(NewsOf(F), QStringLiteral("Nie je čo vrátiť."));
        SetBoard(H, TurnBoard);
        SetStone(H, 1);
        H.NASTAVKAMEN(2);
        F.Image1Click(&F);
        FinishPush(F);
        QTest::keyClick(&F, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(NewsOf(F), QStringLiteral("Ťah vrátený. Hráč1 0, Hráč2 0."));
        QVERIFY(!Reader.Focused().isEmpty());
        QCOMPARE(Reader.Focused().back(), QStringLiteral("Na ťahu Hráč1: %1, %2").arg(StoneName(H.StoneKind()), SlotName(H.StoneSlot())));
    }

    // The kept games are a list, one item a game; the replay's board is a
    // table like the game's, and each step says its turn.
    void theKeptGamesAndTheReplayAreToldByEar()
    {
        const TRecord Game = RealRecord(21, 12);
        QDir().mkpath(TRecorder::GamesFolder());
        QFile Out(TRecorder::GamesFolder() + "/2026-12-21T17-00-00.kamene");
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(QByteArray::fromStdString(RecordText(Game)));
        Out.close();
        GameWindow W;
        TForm1& F = W.Form();
        Listening Reader(F);
        F.ShowGames();
        QTRY_VERIFY(F.GamesWindow->Listed());
        QAccessibleInterface* List = nullptr;
        std::function<void(QAccessibleInterface*)> Find = [&](QAccessibleInterface* I) {
            if (I->role() == QAccessible::List)
                List = I;
            for (int K = 0; K < I->childCount() && !List; ++K)
                Find(I->child(K));
        };
        Find(Of(F.GamesWindow));
        QVERIFY(List);
        QCOMPARE(List->childCount(), 1);
        QVERIFY(List->child(0)->text(QAccessible::Name).contains(QStringLiteral("12")));
        QListWidget* Games = F.GamesWindow->findChild<QListWidget*>();
        QApplication::setActiveWindow(F.GamesWindow);
        QTest::keyClick(Games, Qt::Key_Return);
        QVERIFY(F.ReplayWindow && F.ReplayWindow->isVisible());
        QTest::keyClick(F.ReplayWindow, Qt::Key_Right);
        QAccessibleTableInterface* Board = Of(const_cast<TBoardView*>(&F.ReplayWindow->Board()))->tableInterface();
        QVERIFY(Board);
        QStringList Said;
        for (int R = 0; R < SIZE; ++R)
            for (int C = 0; C < SIZE; ++C)
                Said << Board->cellAt(R, C)->text(QAccessible::Name);
        QCOMPARE(Said, CellsOf(Replay(Game, 1).Position));
        QCOMPARE(Board->rowDescription(0), QStringLiteral("Riadok 1"));
        const QString News = NewsOf(*F.ReplayWindow);
        QVERIFY2(News.startsWith(QStringLiteral("Ťah 2 z 12")), qPrintable(News));
        QVERIFY2(!News.contains(QStringLiteral("→")), qPrintable(News));
        F.ReplayWindow->close();
        F.GamesWindow->close();
    }

    void theRulesTableOfPointsIsATable()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.ShowRules();
        QAccessibleTableInterface* Points = nullptr;
        std::function<void(QAccessibleInterface*)> Find = [&](QAccessibleInterface* I) {
            if (I->tableInterface())
                Points = I->tableInterface();
            for (int K = 0; K < I->childCount() && !Points; ++K)
                Find(I->child(K));
        };
        Find(Of(F.RulesWindow));
        QVERIFY(Points);
        // The rules are paragraphs, read when asked for: a reader reads a
        // window's plain labels all at once as it opens.
        QStringList Paragraphs;
        std::function<void(QAccessibleInterface*)> Gather = [&](QAccessibleInterface* I) {
            if (I->role() == QAccessible::Paragraph)
                Paragraphs << I->text(QAccessible::Name);
            for (int K = 0; K < I->childCount(); ++K)
                Gather(I->child(K));
        };
        Gather(Of(F.RulesWindow));
        QCOMPARE(Paragraphs.size(), 2);
        QVERIFY2(Paragraphs[0].startsWith(QStringLiteral("Cieľ. Hráči sa striedajú")), qPrintable(Paragraphs[0]));
        QVERIFY(Paragraphs[1].contains(QStringLiteral("Čítanie dosky.")));
        QCOMPARE(Points->rowCount(), 1 + KINDS);
        QCOMPARE(Points->columnCount(), 4);
        QCOMPARE(Points->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("3 v rade"));
        for (int32_t Kind = 0; Kind < KINDS; ++Kind) {
            QCOMPARE(Points->cellAt(Kind + 1, 0)->text(QAccessible::Name), StoneName(Kind));
            QCOMPARE(Points->cellAt(Kind + 1, 3)->text(QAccessible::Name), QString::number(RunPoints(5, Kind)));
        }
        F.RulesWindow->close();
    }
};

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
