/*
 * Wraps Qt's menus so that callers deal in captions and handlers. TPopupMenu puts its entries into
 * a QMenu, and AddItem returns a TMenuItem, a weak handle on the new action; once the action is
 * gone, the handle reads as empty, unchecked and disabled. A handler is given the TPopupMenu its
 * item was added to, which for a submenu's item is the submenu.
 */
#include "platform/popupmenu.h"

#include "platform/accessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

QString TMenuItem::Caption() const
{
    return action_ ? action_->text() : QString();
}

bool TMenuItem::Checked() const
{
    return action_ && action_->isChecked();
}

void TMenuItem::SetChecked(bool Checked)
{
    if (action_)
        action_->setChecked(Checked);
}

bool TMenuItem::Enabled() const
{
    return action_ && action_->isEnabled();
}

void TMenuItem::SetEnabled(bool Enabled)
{
    if (action_)
        action_->setEnabled(Enabled);
}

void TMenuItem::Click()
{
    if (action_ && action_->isEnabled())
        action_->trigger();
}

TPopupMenu::TPopupMenu(QWidget* Owner) : TPopupMenu(Owner, new QMenu(Owner)) {}

TPopupMenu::TPopupMenu(QObject* Parent, QMenu* Menu) : QObject(Parent), menu_(Menu)
{
    QObject::connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (onPopup_)
            onPopup_(this);
    });
    QObject::connect(menu_, &QMenu::aboutToHide, this, [this] {
        if (onClose_)
            onClose_(this);
    });
}

TPopupMenu* TPopupMenu::AddSubmenu(const QString& Caption)
{
    return new TPopupMenu(this, menu_->addMenu(Caption));
}

TMenuItem TPopupMenu::AddItem(const QString& Caption, TNotifyEvent OnClick, TMark Mark)
{
    QAction* Action = menu_->addAction(Caption);
    Action->setCheckable(Mark != TMark::None);
    if (Mark != TMark::None)
        ShowAsChoice(Action, menu_);
    if (Mark == TMark::Radio) {
        // One exclusive group, made with the first radio item, serves the whole menu; a submenu
        // has its own.
        if (!radio_)
            radio_ = new QActionGroup(menu_);
        radio_->addAction(Action);
    }
    QObject::connect(Action, &QAction::triggered, this, [this, OnClick = std::move(OnClick)] {
        if (OnClick)
            OnClick(this);
    });
    return TMenuItem(Action);
}

void TPopupMenu::AddSeparator()
{
    menu_->addSeparator();
}

void TPopupMenu::Popup(const QPoint& Global, bool FromKeys)
{
    menu_->popup(Global);
    if (!FromKeys)
        return;
    // popup has run onPopup_ by now, so items that it disabled or hid are passed over. With none
    // left, nothing is chosen.
    for (QAction* Action : menu_->actions())
        if (!Action->isSeparator() && Action->isEnabled() && Action->isVisible()) {
            menu_->setActiveAction(Action);
            return;
        }
}

bool TPopupMenu::IsOpen() const
{
    // The QMenu may belong to the owner directly and be deleted before this object, hence the null
    // test.
    return menu_ && menu_->isVisible();
}
