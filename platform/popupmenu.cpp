#include "platform/popupmenu.h"

#include <QAction>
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

void TMenuItem::SetShortCut(const QKeySequence& Keys)
{
    if (!action_)
        return;
    action_->setShortcut(Keys);
    action_->setShortcutContext(Qt::WindowShortcut);
}

TPopupMenu::TPopupMenu(QWidget* Owner) : TPopupMenu(Owner, new QMenu(Owner), Owner) {}

TPopupMenu::TPopupMenu(QObject* Parent, QMenu* Menu, QWidget* Owner) : QObject(Parent), menu_(Menu), owner_(Owner)
{
    QObject::connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (onPopup_)
            onPopup_(this);
    });
}

TPopupMenu* TPopupMenu::AddSubmenu(const QString& Caption)
{
    return new TPopupMenu(this, menu_->addMenu(Caption), owner_);
}

TMenuItem TPopupMenu::AddItem(const QString& Caption, TNotifyEvent OnClick, bool Checkable)
{
    QAction* Action = menu_->addAction(Caption);
    Action->setCheckable(Checkable);
    // Its shortcut, if it gets one, works in the owner's window too.
    if (owner_)
        owner_->addAction(Action);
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

void TPopupMenu::Popup(const QPoint& Global)
{
    menu_->popup(Global);
}

bool TPopupMenu::IsOpen() const
{
    return menu_ && menu_->isVisible();
}

QWidget* TPopupMenu::Window() const
{
    return menu_;
}
