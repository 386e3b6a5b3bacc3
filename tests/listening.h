// What readers are told while a test runs, as if one listened: each focus
// event's name, with a window the active one.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class Listening {
public:
    explicit Listening(QWidget& Window)
    {
        QApplication::setActiveWindow(&Window);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        Said = &focused_;
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* E) {
            if (E->type() == QAccessible::Focus)
                Said->push_back(E->accessibleInterface()->text(QAccessible::Name));
        });
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(previous_);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    const QStringList& Focused() const { return focused_; }

private:
    static inline QStringList* Said = nullptr;
    QStringList focused_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

