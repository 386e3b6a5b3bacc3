#include "platform/messagebox.h"

#include "platform/rtl.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The boxes bear the program's own name, as they always have.
QString BoxTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The program's window that a box belongs to: the active one, else the
// program's own window (not a menu or another box).
QWidget* BoxParent()
{
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->windowType() == Qt::Window)
            return Window;
    return nullptr;
}

} // namespace

void ShowMessage(const QString& Text)
{
    QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    Box.exec();
}

bool ShowMessageOr(const QString& Text, const QString& Other)
{
    QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    QPushButton* Second = Box.addButton(Other, QMessageBox::AcceptRole);
    Box.setDefaultButton(QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.exec();
    return Box.clickedButton() == Second;
}

bool Confirm(const QString& Question, QWidget* Over)
{
    QMessageBox Box(QMessageBox::Question, BoxTitle(), Question, QMessageBox::Yes | QMessageBox::No,
                    Over ? Over : BoxParent());
    Box.setDefaultButton(QMessageBox::No);
    return Box.exec() == QMessageBox::Yes;
}

void ShowException(const std::exception& Error, QWidget* Window)
{
    QMessageBox Box(QMessageBox::Critical, BoxTitle(), QString::fromStdString(Error.what()),
                    QMessageBox::Ok | QMessageBox::Abort, Window ? Window : BoxParent());
    Box.setInformativeText(QCoreApplication::translate("Messages", "OK: ďalej bez hry. Prerušiť: ukončiť program hneď."));
    if (Box.exec() == QMessageBox::Abort)
        Halt(1);
}
