// The popup menu and its items.
#pragma once

#include "platform/events.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

// An item of a popup menu; a null item does nothing.
class TMenuItem {
public:
    TMenuItem() = default;
    explicit TMenuItem(QAction* Action) : action_(Action) {}

    QString Caption() const;
    bool Checked() const;
    void SetChecked(bool Checked);
    bool Enabled() const;
    void SetEnabled(bool Enabled);
    // As if the player chose it.
    void Click();

private:
    QPointer<QAction> action_;
};

// A menu of items and submenus that opens over a control and closes once an
// item is chosen.
class TPopupMenu : public QObject {
public:
    explicit TPopupMenu(QWidget* Owner);

    TPopupMenu* AddSubmenu(const QString& Caption);
    // How an item shows that it is chosen: not at all, by a check mark of
    // its own, or by a radio mark, one of all the radio items of its menu.
    enum class TMark { None, Check, Radio };
    TMenuItem AddItem(const QString& Caption, TNotifyEvent OnClick, TMark Mark = TMark::None);
    void AddSeparator();
    // Runs just before the menu opens, to bring its items up to date.
    void SetOnPopup(TNotifyEvent Handler) { onPopup_ = std::move(Handler); }
    // Runs as the menu closes, before what was chosen in it runs.
    void SetOnClose(TNotifyEvent Handler) { onClose_ = std::move(Handler); }
    // Opens the menu with its corner at Global (screen coordinates) and
    // returns at once; the game goes on meanwhile. Opened from the keys, its
    // first item is chosen, as a desktop's menus do, so that a screen
    // reader says it.
    void Popup(const QPoint& Global, bool FromKeys = false);
    bool IsOpen() const;

private:
    TPopupMenu(QObject* Parent, QMenu* Menu);

    QPointer<QMenu> menu_;
    class QActionGroup* radio_ = nullptr;
    TNotifyEvent onPopup_, onClose_;
};
