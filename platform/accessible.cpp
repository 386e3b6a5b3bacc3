/*
 * Describes controls to screen readers through Qt's accessibility classes: as a table of cells, a
 * list of places, a named picture or text, a menu choice, or something to pass over. The ShowAs
 * functions and LeaveOut each build an interface and hand it to Qt, which then calls back into it
 * whenever a reader asks; names, places and states are worked out at that moment from the
 * callbacks given. Cells, headers and places have no widget of their own, so they are made on
 * demand and kept by their control's interface. CellChanged, FocusPlace, NameChanged and
 * TNews::Say report changes afterwards and do nothing while accessibility is inactive.
 */
#include "platform/accessible.h"

#include "platform/image.h"
#include "platform/stage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// Qt's own interface for a control is made as it is first asked for; one
// registered before that, which costs a small object and nothing more, is
// the one every reader gets, even where Qt knows the control's class.
void Describe(QAccessibleInterface* Interface)
{
    // Qt's registry owns the interface from here on, so callers pass a fresh object, register it
    // once and never delete it.
    QAccessible::registerAccessibleInterface(Interface);
}

// A place of the window's design on the screen.
QRect OnScreen(const QWidget* Control, const QRect& Design)
{
    // A picture its layout places, scaled to its size: the part as it shows.
    if (const auto* Image = dynamic_cast<const TImage*>(Control); Image && Image->Fitted()) {
        // Only the corner is mapped to the screen; the size is taken over as it is, here and for
        // the window below.
        const QRect Shown = Image->OnControl(Design);
        return QRect(Control->mapToGlobal(Shown.topLeft()), Shown.size());
    }
    const QWidget* Window = Control->window();
    // Other controls give their places in the design of the whole window, not relative to
    // themselves, so the stage converts and the window, not the control, maps to the screen.
    const QRect InWindow = TStage::Of(Control).ToWindow(Design);
    return QRect(Window->mapToGlobal(InWindow.topLeft()), InWindow.size());
}

// A part of a described control with no object of its own: a cell, a place.
// Made when first asked for and kept by Qt's registry, so that its
// identity, which the reader remembers, stays.
class TPart : public QAccessibleInterface {
public:
    // Whole is not owned and must outlive the part; TParts, a member of the whole, sees to that by
    // deleting the parts with it.
    TPart(QAccessibleInterface* Whole, int32_t Index) : whole_(Whole), index_(Index) {}
    bool isValid() const override { return whole_->isValid(); }
    // With no QObject here, Qt has no object whose end would remove the part from its registry;
    // TParts has to do it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return whole_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return whole_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    int32_t Index() const { return index_; }

protected:
    QAccessibleInterface* whole_;
    int32_t index_;
};

// The parts of one control, each made once.
class TParts {
public:
    // Runs as the control's own interface goes. Parts left in the registry would hold a pointer to
    // a whole that no longer exists. An id of 0 marks a part nobody has asked for yet.
    ~TParts()
    {
        for (const QAccessible::Id Id : ids_)
            if (Id)
                QAccessible::deleteAccessibleInterface(Id);
    }
    // Gives part Index of Count, calling Make only the first time that index is wanted; null
    // outside 0 ... Count - 1, so callers may pass an index unchecked. Ids are stored by position,
    // and resizing to the same Count leaves them alone.
    template <class TMake> QAccessibleInterface* At(int32_t Index, int32_t Count, TMake Make) const
    {
        if (Index < 0 || Index >= Count)
            return nullptr;
        ids_.resize(Count);
        if (!ids_[Index])
            ids_[Index] = QAccessible::registerAccessibleInterface(Make());
        return QAccessible::accessibleInterface(ids_[Index]);
    }
    // The part at screen point (X, Y), if any.
    template <class TPlace> QAccessibleInterface* AtPoint(int X, int Y, int32_t Count, TPlace Place) const
    {
        for (int32_t I = 0; I < Count; ++I)
            if (Place(I).contains(X, Y))
                return QAccessible::accessibleInterface(I < int32_t(ids_.size()) ? ids_[I] : 0);
        return nullptr;
    }
    // Compares by identity, and only with parts already made: a part of another control, or null,
    // gives -1.
    int32_t IndexOf(const QAccessibleInterface* Part) const
    {
        for (size_t I = 0; I < ids_.size(); ++I)
            if (ids_[I] && QAccessible::accessibleInterface(ids_[I]) == Part)
                return int32_t(I);
        return -1;
    }

private:
    // Mutable because Qt asks for children through const methods, and asking is what makes them.
    mutable std::vector<QAccessible::Id> ids_;
};

// ---------------------------------------------------------------- table

class TTable;

// One cell of a TTable. It stores nothing but its index, counted along the rows, and asks the
// table for all else on each call, so it can't go stale.
class TCell : public TPart, public QAccessibleTableCellInterface {
public:
    TCell(TTable* Table, int32_t Index);
    QString text(QAccessible::Text T) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType T) override
    {
        // The cast matters: the table-cell side is a second base at another address, and a bare
        // this turned into void* would point at the wrong one.
        return T == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return whole_; }

private:
    const TTable& Table() const;
};

// The table itself, standing for the widget. It keeps its own copy of the callbacks and calls them
// as long as it lives, so whatever they capture must live as long as the control's interface.
class TTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TTable(QWidget* Control, const TCells& Cells) : QAccessibleWidget(Control, QAccessible::Table), cells_(Cells) {}
    const TCells& Cells() const { return cells_; }
    QWidget* Control() const { return widget(); }
    int32_t Count() const { return cells_.Rows() * cells_.Columns(); }

    void* interface_cast(QAccessible::InterfaceType T) override
    {
        // Kinds it does not serve itself go to the base class, so that what Qt offers for any
        // widget still works.
        return T == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : QAccessibleWidget::interface_cast(T);
    }
    int childCount() const override { return Count(); }
    QAccessibleInterface* child(int Index) const override
    {
        // The cell needs a non-const pointer to its whole, while Qt declares child const; hence
        // the const_cast.
        return parts_.At(Index, Count(), [&] { return new TCell(const_cast<TTable*>(this), Index); });
    }
    int indexOfChild(const QAccessibleInterface* Child) const override { return parts_.IndexOf(Child); }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        // Goes through child, so cells not met before are made on the way. A point in a gap
        // between cells gives null.
        for (int32_t I = 0; I < Count(); ++I)
            if (child(I)->rect().contains(X, Y))
                return child(I);
        return nullptr;
    }

    QAccessibleInterface* cellAt(int Row, int Column) const override
    {
        // Both bounds are needed: with 5 columns, row 0, column 5 would otherwise turn into index
        // 5, the first cell of row 1.
        if (Row < 0 || Row >= cells_.Rows() || Column < 0 || Column >= cells_.Columns())
            return nullptr;
        return child(Row * cells_.Columns() + Column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // A table may come without names for its columns or rows; calling an unset function would
    // throw, so the answer is then an empty string.
    QString columnDescription(int Column) const override { return cells_.ColumnName ? cells_.ColumnName(Column) : QString(); }
    QString rowDescription(int Row) const override { return cells_.RowName ? cells_.RowName(Row) : QString(); }
    // Rows' headers first, then the columns'; none where none are named.
    QAccessibleInterface* Header(bool Row, int32_t Index) const;
    int columnCount() const override { return cells_.Columns(); }
    int rowCount() const override { return cells_.Rows(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TCells cells_;
    TParts parts_;
    // Kept apart from parts_ so that headers count neither in childCount nor in indexOfChild.
    TParts headers_;
};

// A row's or a column's header: no child of the table, met through its
// cells.
class THeader : public TPart {
public:
    THeader(TTable* Table, bool Row, int32_t Index) : TPart(Table, Index), row_(Row) {}
    QString text(QAccessible::Text T) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return row_ ? QAccessible::RowHeader : QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State S;
        S.readOnly = true;
        return S;
    }

private:
    const TTable& Table() const;
    bool row_;
};

// Defined here because TTable must be complete before a pointer to it converts to its base.
TCell::TCell(TTable* Table, int32_t Index) : TPart(Table, Index) {}

QAccessibleInterface* TTable::Header(bool Row, int32_t Index) const
{
    // Null where this kind of header has no names or the index is outside the table.
    if (!(Row ? bool(cells_.RowName) : bool(cells_.ColumnName)) || Index < 0 || Index >= (Row ? cells_.Rows() : cells_.Columns()))
        return nullptr;
    // Both kinds share one list: with 5 rows and 5 columns, row 2 is entry 2 and column 2 is entry
    // 5 + 2 = 7 of 10.
    return headers_.At((Row ? 0 : cells_.Rows()) + Index, cells_.Rows() + cells_.Columns(),
                       [&] { return new THeader(const_cast<TTable*>(this), Row, Index); });
}

const TTable& THeader::Table() const
{
    // The cast down holds because the constructor takes nothing but a TTable as the whole.
    return *static_cast<const TTable*>(whole_);
}

QString THeader::text(QAccessible::Text T) const
{
    if (T != QAccessible::Name)
        return QString();
    return row_ ? Table().rowDescription(index_) : Table().columnDescription(index_);
}

QRect THeader::rect() const
{
    // The whole row or column.
    const TCells& C = Table().Cells();
    // Joins the two end cells: in a table of 5 by 5, row 2 runs from cell (2, 0) to (2, 4), column
    // 2 from (0, 2) to (4, 2).
    const QRect First = C.Place(row_ ? index_ : 0, row_ ? 0 : index_);
    const QRect Last = C.Place(row_ ? index_ : C.Rows() - 1, row_ ? C.Columns() - 1 : index_);
    return OnScreen(Table().Control(), First.united(Last));
}

QList<QAccessibleInterface*> TCell::columnHeaderCells() const
{
    QAccessibleInterface* H = Table().Header(false, columnIndex());
    // No header gives an empty list, not a list with a null in it.
    return H ? QList<QAccessibleInterface*>{H} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> TCell::rowHeaderCells() const
{
    QAccessibleInterface* H = Table().Header(true, rowIndex());
    return H ? QList<QAccessibleInterface*>{H} : QList<QAccessibleInterface*>{};
}

const TTable& TCell::Table() const
{
    return *static_cast<const TTable*>(whole_);
}

QString TCell::text(QAccessible::Text T) const
{
    // Asked afresh each time, so after CellChanged a reader gets what the cell holds now. Other
    // kinds of text are empty.
    return T == QAccessible::Name ? Table().Cells().Name(rowIndex(), columnIndex()) : QString();
}

QRect TCell::rect() const
{
    return OnScreen(Table().Control(), Table().Cells().Place(rowIndex(), columnIndex()));
}

QAccessible::State TCell::state() const
{
    QAccessible::State S;
    S.readOnly = true;
    // A cell has no visibility of its own; it counts as hidden when its table's control does.
    S.invisible = Table().state().invisible;
    return S;
}

int TCell::columnIndex() const
{
    // With 5 columns, index 7 is column 2 here and row 1 below, the reverse of the sum in
    // TTable::cellAt.
    return index_ % Table().Cells().Columns();
}

int TCell::rowIndex() const
{
    return index_ / Table().Cells().Columns();
}

// ---------------------------------------------------------------- places

class TPlaceList;

// One place of a TPlaceList that can be chosen, such as a reader can follow the focus through.
// Like a cell it holds just its index.
class TPlace : public TPart {
public:
    TPlace(QAccessibleInterface* List, int32_t Index) : TPart(List, Index) {}
    QString text(QAccessible::Text T) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    const TPlaceList& List() const;
};

// A widget told as a list of places, one of them chosen at a time. The widget is the only real
// control; which place has the focus is worked out from Chosen() and from whether the window is
// active.
class TPlaceList : public QAccessibleWidget {
public:
    TPlaceList(QWidget* Control, const TPlaces& Places) : QAccessibleWidget(Control, QAccessible::List), places_(Places) {}
    const TPlaces& Places() const { return places_; }
    QWidget* Control() const { return widget(); }

    QString text(QAccessible::Text T) const override
    {
        return T == QAccessible::Name ? places_.Name() : QAccessibleWidget::text(T);
    }
    // Shown or not, the places stay where they are; the focus is on one.
    QAccessible::State state() const override
    {
        // The base class would report a hidden control as invisible; those two flags are cleared
        // and the rest of its state is kept.
        QAccessible::State S = QAccessibleWidget::state();
        S.invisible = false;
        S.offscreen = false;
        return S;
    }
    int childCount() const override { return places_.Count; }
    QAccessibleInterface* child(int Index) const override
    {
        return parts_.At(Index, places_.Count, [&] { return new TPlace(const_cast<TPlaceList*>(this), Index); });
    }
    int indexOfChild(const QAccessibleInterface* Child) const override { return parts_.IndexOf(Child); }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        for (int32_t I = 0; I < places_.Count; ++I)
            if (child(I)->rect().contains(X, Y))
                return child(I);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // No place has the focus while the window is inactive. If Chosen() is outside the list,
        // child gives null, which means the same.
        return widget()->window()->isActiveWindow() ? child(places_.Chosen()) : nullptr;
    }

private:
    TPlaces places_;
    TParts parts_;
};

const TPlaceList& TPlace::List() const
{
    return *static_cast<const TPlaceList*>(whole_);
}

QString TPlace::text(QAccessible::Text T) const
{
    return T == QAccessible::Name ? List().Places().PlaceName(index_) : QString();
}

QRect TPlace::rect() const
{
    return OnScreen(List().Control(), List().Places().Place(index_));
}

QAccessible::State TPlace::state() const
{
    QAccessible::State S;
    S.focusable = true;
    S.selectable = true;
    // The chosen place stays selected when the window loses activity, but is focused only while it
    // is active; this must agree with focusChild, or a reader would be told two different things.
    const bool Chosen = List().Places().Chosen() == index_;
    S.selected = Chosen;
    S.focused = Chosen && List().Control()->window()->isActiveWindow();
    return S;
}

// A widget with a fixed role and a name worked out on each request. Name must hold a function:
// calling an empty one throws.
class TNamed : public QAccessibleWidget {
public:
    TNamed(QWidget* Control, TTold As, const std::function<QString()>& Name)
        : QAccessibleWidget(Control, As == TTold::Picture     ? QAccessible::Graphic
                                     : As == TTold::Paragraph ? QAccessible::Paragraph
                                                              : QAccessible::StaticText),
          name_(Name)
    {
    }
    QString text(QAccessible::Text T) const override
    {
        return T == QAccessible::Name ? name_() : QAccessibleWidget::text(T);
    }

private:
    std::function<QString()> name_;
};

// Told, and it takes no room on the screen.
class TLeftOut : public QAccessibleWidget {
public:
    explicit TLeftOut(QWidget* Control) : QAccessibleWidget(Control, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        // The widget's other flags stay; with the invisible flag and an empty text of every kind
        // there is nothing left for a reader to say.
        QAccessible::State S = QAccessibleWidget::state();
        S.invisible = true;
        return S;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// A menu item that can be chosen. A reader says "checked" of a chosen one,
// but of one not chosen nothing at all (the bridge does not pass on that it
// can be checked, and a check box's role would take it out of its menu), so
// that its name says so.
class TChoice : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TChoice(QAction* Action, QMenu* Menu) : action_(Action), menu_(Menu) {}
    // Both pointers turn null by themselves when the action or menu is deleted, and a reader may
    // still ask after that; the methods that use them check first.
    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text T) const override
    {
        if (!action_)
            return {};
        // The caption, then after a tab the key that does the same.
        const QString Caption = action_->text();
        // With "&Zvuk\tF5" the tab is at 5: the name is "Zvuk" and the accelerator "F5". Without a
        // tab the position is -1, for which left gives the whole caption.
        const qsizetype Tab = Caption.indexOf(QLatin1Char('\t'));
        if (T == QAccessible::Name) {
            const QString Name = Caption.left(Tab).remove(QLatin1Char('&'));
            return action_->isChecked() ? Name : QCoreApplication::translate("Menu", "%1, nezvolené").arg(Name);
        }
        if (T == QAccessible::Accelerator && Tab >= 0)
            return Caption.mid(Tab + 1);
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The geometry is in the menu's coordinates, so the menu maps it to the screen.
        const QRect Place = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(Place.topLeft()), Place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State S;
        // A choice whose action or menu is gone answers with a state that has no flag set.
        if (!isValid())
            return S;
        S.checkable = true;
        S.checked = action_->isChecked();
        S.disabled = !action_->isEnabled();
        S.focusable = true;
        S.focused = menu_->activeAction() == action_;
        // An item is out of sight when its menu is closed as well as when it is itself hidden.
        S.invisible = !menu_->isVisible() || !action_->isVisible();
        return S;
    }
    void* interface_cast(QAccessible::InterfaceType T) override
    {
        return T == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override
    {
        // Triggering takes the same way as a click, so the action's own handlers run and a
        // checkable one changes its mark. Unknown names and disabled items are ignored.
        if (Name == pressAction() && isValid() && action_->isEnabled())
            action_->trigger();
    }
    // The key is told through text, as the accelerator, and not here.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Neither is owned; the guarded pointers are what isValid relies on.
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

} // namespace

// The interface names Item as its object, so Qt can find it from the action and drop it when the
// action goes.
void ShowAsChoice(QAction* Item, QMenu* Menu)
{
    Describe(new TChoice(Item, Menu));
}

bool ReadersListen()
{
    return QAccessible::isActive();
}

namespace {

// Runs the stored handlers each time accessibility is turned on; turning it off is ignored.
class TListening : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool Active) override
    {
        if (!Active)
            return;
        // A handler may add another.
        const auto Now = handlers_;
        // The owner is checked just before its own call, not once beforehand, since an earlier
        // handler may have deleted a later one's owner.
        for (const auto& [Owner, Handler] : Now)
            if (Owner)
                Handler();
    }
    void Add(QObject* Owner, std::function<void()> Handler)
    {
        // Handlers of deleted owners are cleared out at each addition, so the list does not keep
        // growing as windows come and go.
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& H) { return H.first.isNull(); }),
                        handlers_.end());
        handlers_.emplace_back(Owner, std::move(Handler));
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> handlers_;
};

TListening& Listening()
{
    // Made and installed at the first call and never deleted: Qt keeps a pointer to the observer,
    // which therefore has to stay valid to the end of the program.
    static TListening* Kept = [] {
        auto* L = new TListening;
        QAccessible::installActivationObserver(L);
        return L;
    }();
    return *Kept;
}

} // namespace

// Handler is only stored, not called now, even if a reader is already listening; ReadersListen
// answers that. It runs again at each later activation while Owner lives. A null Owner means it
// never runs.
void WhenReadersListen(QObject* Owner, std::function<void()> Handler)
{
    Listening().Add(Owner, std::move(Handler));
}

// Call it before anything asks Qt for the control's interface, as with the other functions that
// describe a control.
void ShowAsTable(QWidget* Control, TCells Cells)
{
    Describe(new TTable(Control, Cells));
}

void CellChanged(QWidget* Control, int32_t Row, int32_t Column)
{
    // Leaves before the query below, which could otherwise build an interface nobody needs.
    if (!QAccessible::isActive())
        return;
    // A control not described as a table gives null here, and a cell outside the table gives null
    // from cellAt; both end quietly.
    auto* Table = dynamic_cast<TTable*>(QAccessible::queryAccessibleInterface(Control));
    if (QAccessibleInterface* Cell = Table ? Table->cellAt(Row, Column) : nullptr) {
        // The event carries no text: the reader asks for the name in return, so the caller must
        // have changed the cell's contents before this call.
        QAccessibleEvent Changed(Cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&Changed);
    }
}

void ShowAsPlaces(QWidget* Control, TPlaces Places)
{
    Describe(new TPlaceList(Control, Places));
}

// Tells readers that Place is now the chosen one. The callbacks must already agree: TPlace::state
// compares with Chosen(), so a call made too early would announce a focus that the place itself
// denies.
void FocusPlace(QWidget* Control, int32_t Place)
{
    if (!QAccessible::isActive())
        return;
    auto* List = dynamic_cast<TPlaceList*>(QAccessible::queryAccessibleInterface(Control));
    if (!List)
        return;
    // The names go first, the list's and then the place's, so that both are known to be new by the
    // time the focus event makes the reader speak.
    QAccessibleEvent Renamed(List, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Renamed);
    // A place outside the list stops here, with only the list's name renewed.
    if (QAccessibleInterface* Chosen = List->child(Place)) {
        QAccessibleEvent PlaceRenamed(Chosen, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&PlaceRenamed);
        // In an inactive window the focus event is held back, or it would draw the reader away
        // from the window the user is working in.
        if (Control->window()->isActiveWindow()) {
            QAccessibleEvent Focus(Chosen, QAccessible::Focus);
            QAccessible::updateAccessibility(&Focus);
        }
    }
}

void NameChanged(QWidget* Control)
{
    if (!QAccessible::isActive())
        return;
    // Built from the widget itself, since here the control and not a part of it has the name. As
    // with cells, the new name must be ready before the call.
    QAccessibleEvent Renamed(Control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Renamed);
}

void ShowAsNamed(QWidget* Control, TTold As, std::function<QString()> Name)
{
    Describe(new TNamed(Control, As, Name));
}

void ShowAsFrame(QWidget* Window, const QString& Name)
{
    // The plain QAccessibleWidget below has no callback for its name; it reads the widget's
    // accessible name, so a later title needs setting there.
    Window->setAccessibleName(Name);
    Describe(new QAccessibleWidget(Window, QAccessible::Window));
}

void LeaveOut(QWidget* Control)
{
    Describe(new TLeftOut(Control));
}

// A widget of one pixel that exists for its accessible name alone: it lets the mouse through,
// takes no focus, paints no background and stays hidden until the first Say.
TNews::TNews(QWidget* Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    // Described in the constructor, before anything can have asked for its interface, so the
    // notification role is the one Qt uses.
    Describe(new QAccessibleWidget(this, QAccessible::Notification));
}

void TNews::Say(const QString& Text)
{
    // A message said while accessibility is inactive is dropped, not kept for a reader that starts
    // later.
    if (!QAccessible::isActive())
        return;
    // A reader speaks a notification as it shows.
    hide();
    // Set between hiding and showing, so that the new text is in place when the widget shows.
    // Hiding first makes even the same text twice in a row count as a new showing; show on a
    // visible widget would do nothing.
    setAccessibleName(Text);
    show();
    raise();
}
