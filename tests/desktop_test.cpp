// The desktop's habits: the menu from the keyboard, its radio marks and its
// Quit, Ctrl+Q, a winner's box that no early key reaches, and the rules
// window as it opens.
#include "support.h"

#include "platform/rtl.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Finds an open menu by looking for the first visible one among the form's direct children. A menu
// parented to another menu is not looked at, and null means that none is open.
QMenu* OpenMenu(TForm1& F)
{
    for (QMenu* M : F.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        if (M->isVisible())
            return M;
    return nullptr;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function and each of its data rows,
    // even a failed one, so the replaced sleep never leaks into the next test.
    void init() { SetSleepForTest([](int32_t) {}); }
    void cleanup() { SetSleepForTest({}); }

    void eachSidesChoicesAreOneRadioGroup()
    {
        GameWindow W;
        TForm1& F = W.Form();
        for (const QString Side : {"Hráč1", "Hráč2"}) {
            QActionGroup* Group = MenuItem(F, Side, "Človek")->actionGroup();
            QVERIFY(Group && Group->isExclusive());
            QCOMPARE(Group->actions().size(), 5);
            QVERIFY(MenuItem(F, Side, "Počítač – expert")->actionGroup() == Group);
        }
        QVERIFY(MenuItem(F, "Hráč1", "Človek")->actionGroup() != MenuItem(F, "Hráč2", "Človek")->actionGroup());
        // The menu shows who plays.
        F.SetPlayers(Playing(TPlayer::Human, TPlayer::Hard));
        // The popup handler is called by hand, as no menu is opened here; the marks are read only
        // after it has run.
        F.PopupMenu1Popup(nullptr);
        QVERIFY(MenuItem(F, "Hráč2", "Počítač – ťažký")->isChecked());
        QVERIFY(!MenuItem(F, "Hráč2", "Človek")->isChecked());
    }

    void theMenuKeysOpenTheMenuAtTheStone_data()
    {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void theMenuKeysOpenTheMenuAtTheStone()
    {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        QTest::keyClick(&F, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QMenu* Menu = nullptr;
        // The condition also stores the menu it finds. On a timeout QVERIFY leaves the test, so
        // Menu is not null from here on.
        QVERIFY(WaitUntil([&] { return (Menu = OpenMenu(F)) != nullptr; }, 2000) >= 0);
        // Taken in screen coordinates, because a popup menu's pos() and geometry() are in them
        // too.
        const QPoint Stone = F.Image2->mapToGlobal(QPoint(F.Image2->width() / 2, F.Image2->height() / 2));
        // Its corner at the stone's middle, or moved as far as the screen
        // needs: over the stone still.
        QVERIFY2(Menu->pos() == Stone || Menu->geometry().contains(Stone),
                 qPrintable(QString("menu at %1, %2, stone at %3, %4").arg(Menu->x()).arg(Menu->y()).arg(Stone.x()).arg(Stone.y())));
        // Closed first, or OpenMenu would find this menu again and the F10 check below would fail.
        Menu->close();
        // F10 alone is no menu key.
        QTest::keyClick(&F, Qt::Key_F10);
        QTest::qWait(50);
        QVERIFY(!OpenMenu(F));
    }

    void quitAndCtrlQCloseTheWindow_data()
    {
        QTest::addColumn<bool>("FromMenu");
        QTest::newRow("Ctrl+Q") << false;
        QTest::newRow("Koniec") << true;
    }
    void quitAndCtrlQCloseTheWindow()
    {
        QFETCH(bool, FromMenu);
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        if (FromMenu) {
            QAction* Quit = MenuItem(F, "", "Koniec\tCtrl+Q");
            QVERIFY(Quit);
            // The menu's last item.
            QCOMPARE(Quit, OpenMenuActions(F).last());
            Quit->trigger();
        } else {
            QTest::keyClick(&F, Qt::Key_Q, Qt::ControlModifier);
        }
        // There is no wait before this check, so the window must be hidden by the time trigger()
        // or keyClick() returns.
        QVERIFY(!F.isVisible());
    }

    void theWinnersBoxTakesNoKeyInItsFirstHalfSecond()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        AimAWinningPush(H);
        // A click on "Nová hra" at once, as the box appears, and again after
        // half a second; a held key's repeats never count.
        QStringList Seen;
        // Set up before the push, because the box appears and is answered while the timer loop
        // below is still running.
        WhenMessageBox([&](QMessageBox& Box) {
            QAbstractButton* Next = nullptr;
            for (QAbstractButton* B : Box.buttons())
                if (B->text() == "&Nová hra")
                    Next = B;
            QTest::mouseClick(Next, Qt::LeftButton);
            QTest::qWait(100);
            Seen << (Box.isVisible() ? "open after an early click" : "closed by an early click");
            // With the 100 ms above this makes 550 ms, past the first half second, so what must
            // stop the next key is its being a repeat and not its being early.
            QTest::qWait(450);
            // The last argument marks the press as an auto-repeat. keyClick sends fresh presses,
            // so the event is built by hand.
            QKeyEvent Repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Box.defaultButton(), &Repeated);
            QTest::qWait(50);
            Seen << (Box.isVisible() ? "open after a held key" : "closed by a held key");
            QTest::mouseClick(Next, Qt::LeftButton);
        });
        F.Image1Click(F.Image1);
        // Runs the push to its end by calling the timer's handler directly instead of waiting for
        // ticks; the loop stops once the timer is disabled.
        while (F.Timer1->Enabled())
            F.Timer1Timer(F.Timer1);
        QCOMPARE(Seen, (QStringList{"open after an early click", "open after a held key"}));
        // The late click started the next game.
        QCOMPARE(HraProbe::BODY1(H), 0);
    }

    void theRulesWindowOpensAtTheTopAndAlwaysAsLarge()
    {
        GameWindow W;
        TForm1& F = W.Form();
        F.show();
        QVERIFY(QTest::qWaitForWindowExposed(&F));
        F.ShowRules();
        QVERIFY(QTest::qWaitForWindowExposed(F.RulesWindow));
        const QSize First = F.RulesWindow->size();
        auto* Scroll = F.RulesWindow->findChild<QScrollArea*>();
        QVERIFY(Scroll);
        QVERIFY(F.RulesWindow->frameGeometry().height() <= F.RulesWindow->screen()->availableGeometry().height());
        // Nothing in it reaches the scroll bar's edge.
        const int Room = Scroll->viewport()->width();
        // right() is the label's last pixel column: in a viewport 400 wide it may be 397 at most.
        for (QLabel* L : Scroll->widget()->findChildren<QLabel*>())
            QVERIFY2(L->geometry().right() < Room - 2, qPrintable(L->text().left(40)));
        // Scrolled to the end before closing, so that the 0 checked below shows a reset and not a
        // bar that was never moved.
        Scroll->verticalScrollBar()->setValue(Scroll->verticalScrollBar()->maximum());
        F.RulesWindow->close();
        // Scroll is read again after this, so the test relies on the same window object being
        // shown a second time.
        F.ShowRules();
        QVERIFY(QTest::qWaitForWindowExposed(F.RulesWindow));
        QCOMPARE(Scroll->verticalScrollBar()->value(), 0);
        QCOMPARE(F.RulesWindow->size(), First);
    }

private:
    // Collects the entries menu by menu without separators, so last() is the final entry of the
    // last menu found. An entry that opens a submenu counts as one action.
    static QList<QAction*> OpenMenuActions(TForm1& F)
    {
        QList<QAction*> All;
        for (QMenu* M : F.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            for (QAction* A : M->actions())
                if (!A->isSeparator())
                    All << A;
        return All;
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
