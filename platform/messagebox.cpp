#include "platform/messagebox.h"

#include "platform/rtl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The boxes bear the program's own name, as they always have.
QString BoxTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The program's own window (not a menu, a dialog or a box).
QWidget* ProgramWindow()
{
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->windowType() == Qt::Window)
            return Window;
    return nullptr;
}

// A screen reader names a box as the game's window is named for it (the
// title stays the program's).
void NameForReaders(QMessageBox& Box)
{
    if (const QWidget* Window = ProgramWindow())
        Box.setAccessibleName(Window->accessibleName());
}

// The program's window that a box belongs to: the active one, else the
// program's own window.
QWidget* BoxParent()
{
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    return ProgramWindow();
}

// Keeps a box from taking input for its first moments, and from a key held
// down at all; the program itself may still close it.
class TDeafAtFirst : public QObject {
public:
    // From now: the box shows next.
    TDeafAtFirst(QWidget& Box, int32_t For) : QObject(&Box), box_(Box), for_(For)
    {
        qApp->installEventFilter(this);
        shown_.start();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type T = Event->type();
        const bool Input = T == QEvent::KeyPress || T == QEvent::KeyRelease || T == QEvent::ShortcutOverride
                           || T == QEvent::MouseButtonPress || T == QEvent::MouseButtonRelease
                           || T == QEvent::MouseButtonDblClick || (T == QEvent::Close && Event->spontaneous());
        if (!Input || !Watched->isWidgetType() || static_cast<QWidget*>(Watched)->window() != &box_)
            return false;
        if ((T == QEvent::KeyPress || T == QEvent::KeyRelease) && static_cast<QKeyEvent*>(Event)->isAutoRepeat())
            return true;
        if (shown_.elapsed() >= for_)
            return false;
        Event->ignore();
        return true;
    }

private:
    QWidget& box_;
    const int32_t for_;
    QElapsedTimer shown_;
};

} // namespace

void ShowMessage(const QString& Text)
{
    QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    NameForReaders(Box);
    Box.exec();
}

bool ShowMessageOr(const QString& Text, const QString& Other, int32_t DeafFor)
{
    return ShowMessageChoice(Text, {Other}, DeafFor) == 1;
}

int ShowMessageChoice(const QString& Text, const QStringList& Others, int32_t DeafFor, const QString& Note)
{
    QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    NameForReaders(Box);
    if (!Note.isEmpty())
        Box.setInformativeText(Note);
    new TDeafAtFirst(Box, DeafFor);
    std::vector<QPushButton*> Buttons;
    for (const QString& Other : Others)
        Buttons.push_back(Box.addButton(Other, QMessageBox::AcceptRole));
    Box.setDefaultButton(QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.exec();
    const auto Chosen = std::find(Buttons.begin(), Buttons.end(), Box.clickedButton());
    return Chosen == Buttons.end() ? 0 : 1 + int(Chosen - Buttons.begin());
}

void ShowNotice(const QString& Text)
{
    auto* Box = new QMessageBox(QMessageBox::Information, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    NameForReaders(*Box);
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->setWindowModality(Qt::NonModal);
    Box->show();
}

bool Confirm(const QString& Question, QWidget* Over)
{
    QMessageBox Box(QMessageBox::Question, BoxTitle(), Question, QMessageBox::Yes | QMessageBox::No,
                    Over ? Over : BoxParent());
    NameForReaders(Box);
    Box.setDefaultButton(QMessageBox::No);
    return Box.exec() == QMessageBox::Yes;
}

void ShowException(const std::exception& Error, QWidget* Window)
{
    QMessageBox Box(QMessageBox::Critical, BoxTitle(), QString::fromStdString(Error.what()),
                    QMessageBox::Ok | QMessageBox::Abort, Window ? Window : BoxParent());
    NameForReaders(Box);
    Box.setInformativeText(QCoreApplication::translate("Messages", "OK: ďalej bez hry. Prerušiť: ukončiť program hneď."));
    if (Box.exec() == QMessageBox::Abort)
        Halt(1);
}
