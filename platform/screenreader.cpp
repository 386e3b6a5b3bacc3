#include "platform/screenreader.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qobject_p_p.h>

#include <dlfcn.h>

#include <cstring>

// Qt 6.4's bridge to the accessibility bus asks whether a screen reader runs
// once, as the program starts, and never again: a reader started later finds
// nothing. The desktop announces the change on the session bus; told so,
// the game makes the bridge connect and register, as it would have at start.
// Qt from 6.5 on listens itself, and this is left out.

namespace {

const QString BUS_SERVICE = QStringLiteral("org.a11y.Bus");
const QString BUS_PATH = QStringLiteral("/org/a11y/bus");
const QString STATUS = QStringLiteral("org.a11y.Status");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

// Whether Qt's bridge is what the platform has for accessibility: the X11
// and Wayland platforms make one; the others (offscreen, minimal) have a
// plain stand-in that is no QObject, which Qt's accessor would hand out all
// the same.
bool PlatformHasBridge()
{
    const QString Platform = QGuiApplication::platformName();
    return Platform == QLatin1String("xcb") || Platform.startsWith(QLatin1String("wayland"));
}

// Qt's bridge (a QObject first), reached by name so that the program needs
// nothing of Qt's private interface to start; only where Qt is the very
// version the game was built with, whose insides it knows.
QObject* Bridge()
{
    if (std::strcmp(qVersion(), QT_VERSION_STR) != 0 || !PlatformHasBridge())
        return nullptr;
    using TInstance = QObject* (*)();
    const auto Instance = reinterpret_cast<TInstance>(dlsym(RTLD_DEFAULT, "_ZN20QSpiAccessibleBridge8instanceEv"));
    QObject* Found = Instance ? Instance() : nullptr;
    return Found && Found->inherits("QSpiAccessibleBridge") ? Found : nullptr;
}

// The bridge's connection to the accessibility bus: the one object that
// signals to it.
QObject* BusConnection(QObject* Bridge)
{
    const QObjectPrivate::ConnectionData* Data = QObjectPrivate::get(Bridge)->connections.loadRelaxed();
    for (const QObjectPrivate::Connection* C = Data ? Data->senders : nullptr; C; C = C->next)
        if (C->sender && C->sender->inherits("DBusConnection"))
            return C->sender;
    return nullptr;
}

void Join()
{
    QPointer<QObject> Found = Bridge();
    QPointer<QObject> Connection = Found ? BusConnection(Found) : nullptr;
    if (!Connection)
        return;
    const QDBusMessage Ask = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, BUS_SERVICE, QStringLiteral("GetAddress"));
    auto* Reply = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Ask), Found);
    QObject::connect(Reply, &QDBusPendingCallWatcher::finished, [Found, Connection](QDBusPendingCallWatcher* Call) {
        Call->deleteLater();
        const QDBusReply<QString> Address = *Call;
        if (!Found || !Connection || QAccessible::isActive() || !Address.isValid() || Address.value().isEmpty())
            return;
        QMetaObject::invokeMethod(Connection, "connectA11yBus", Q_ARG(QString, Address.value()));
        QMetaObject::invokeMethod(Found, "enabledChanged", Q_ARG(bool, true));
    });
}

// Asks the desktop whether an assistive tool runs; joins if one does.
void Check()
{
    if (QAccessible::isActive())
        return;
    QDBusMessage Ask = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, PROPERTIES, QStringLiteral("GetAll"));
    Ask << STATUS;
    auto* Reply = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Ask));
    QObject::connect(Reply, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* Call) {
        Call->deleteLater();
        const QDBusReply<QVariantMap> Status = *Call;
        if (Status.isValid() && !QAccessible::isActive()
            && (Status.value().value(QStringLiteral("ScreenReaderEnabled")).toBool()
                || Status.value().value(QStringLiteral("IsEnabled")).toBool()))
            Join();
    });
}

#endif

} // namespace

void WatchForScreenReader()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    static bool Watching = false;
    if (std::exchange(Watching, true) || !Bridge())
        return;
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected())
        return;
    // The signal's arguments are not needed: any change is looked at anew,
    // once the signals that came together have all been read.
    static QTimer* Soon = [] {
        auto* T = new QTimer;
        T->setSingleShot(true);
        T->setInterval(0);
        QObject::connect(T, &QTimer::timeout, Check);
        return T;
    }();
    Bus.connect(BUS_SERVICE, BUS_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"), Soon, SLOT(start()));
    // A reader started while the program was starting.
    Check();
#endif
}
