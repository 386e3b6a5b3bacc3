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

#include "platform/background.h"
#include "platform/rtl.h"

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
// How long the desktop's buses are waited for: a bus that answers at all
// answers well within it.
constexpr int ASK_MS = 2000;
// How long the start waits for the desktop's accessibility service, once it
// is there: it answers in a millisecond or not at all.
constexpr int FIRST_ASK_MS = 250;

// Whether Qt's bridge is what the platform has for accessibility: the X11
// and Wayland platforms make one; the others (offscreen, minimal) have a
// plain stand-in that is no QObject, which Qt's accessor would hand out all
// the same.
bool PlatformHasBridge()
{
    const QString Platform = QGuiApplication::platformName();
    return Platform == QLatin1String("xcb") || Platform.startsWith(QLatin1String("wayland"));
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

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

// The paths of the local sockets a D-Bus address names ("unix:path=...",
// "unix:abstract=..." with an '@' before the name), %-escapes undone.
std::vector<std::string> SocketsOf(const QString& Address)
{
    std::vector<std::string> Sockets;
    for (const QString& Entry : Address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!Entry.startsWith(QLatin1String("unix:")))
            continue;
        for (const QString& Pair : Entry.mid(5).split(QLatin1Char(','))) {
            const bool Abstract = Pair.startsWith(QLatin1String("abstract="));
            if (!Abstract && !Pair.startsWith(QLatin1String("path=")))
                continue;
            const QByteArray Value = QByteArray::fromPercentEncoding(Pair.mid(Pair.indexOf(QLatin1Char('=')) + 1).toUtf8());
            Sockets.push_back((Abstract ? std::string(1, '@') : std::string()) + Value.toStdString());
        }
    }
    return Sockets;
}

// Whether the bus at Socket greets an authentication as a D-Bus server
// does, within Ms milliseconds. Qt joins a bus on the user-interface thread
// and waits on it without end: a bus that takes the connection and never
// answers would stop the game for good.
bool Answers(const std::string& Socket, int Ms)
{
    sockaddr_un At = {};
    At.sun_family = AF_UNIX;
    if (Socket.empty() || Socket.size() >= sizeof At.sun_path)
        return false;
    std::memcpy(At.sun_path, Socket.data(), Socket.size());
    socklen_t Length = socklen_t(offsetof(sockaddr_un, sun_path) + Socket.size() + (Socket[0] == '@' ? 0 : 1));
    if (Socket[0] == '@')
        At.sun_path[0] = '\0';
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (Fd < 0)
        return false;
    bool Greeted = false;
    pollfd Wait = {Fd, POLLOUT, 0};
    if ((::connect(Fd, reinterpret_cast<sockaddr*>(&At), Length) == 0 || errno == EINPROGRESS || errno == EAGAIN)
        && ::poll(&Wait, 1, Ms) == 1) {
        const std::string Uid = std::to_string(::getuid());
        std::string Hello(1, '\0');
        Hello += "AUTH EXTERNAL ";
        for (const char C : Uid) {
            static const char HEX[] = "0123456789abcdef";
            Hello += HEX[(unsigned char)C >> 4];
            Hello += HEX[(unsigned char)C & 15];
        }
        Hello += "\r\n";
        char Answer[64];
        Wait.events = POLLIN;
        Greeted = ::send(Fd, Hello.data(), Hello.size(), MSG_NOSIGNAL) == ssize_t(Hello.size()) && ::poll(&Wait, 1, Ms) == 1
                  && ::recv(Fd, Answer, sizeof Answer, 0) > 0;
    }
    ::close(Fd);
    return Greeted;
}

void Join()
{
    QPointer<QObject> Found = Bridge();
    QPointer<QObject> Connection = Found ? BusConnection(Found) : nullptr;
    if (!Connection)
        return;
    const QDBusMessage Ask = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, BUS_SERVICE, QStringLiteral("GetAddress"));
    auto* Reply = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Ask, ASK_MS), Found);
    QObject::connect(Reply, &QDBusPendingCallWatcher::finished, [Found, Connection](QDBusPendingCallWatcher* Call) {
        Call->deleteLater();
        const QDBusReply<QString> Address = *Call;
        if (!Found || !Connection || QAccessible::isActive() || !Address.isValid() || Address.value().isEmpty())
            return;
        // Asked off the user-interface thread, in a moment at most.
        static TBackgroundWork* Probe = new TBackgroundWork(qApp);
        auto Greeted = std::make_shared<bool>(false);
        const std::vector<std::string> Sockets = SocketsOf(Address.value());
        Probe->Start([Sockets, Greeted] { *Greeted = !Sockets.empty() && Answers(Sockets.front(), ASK_MS); },
                     [Found, Connection, Greeted, Where = Address.value()] {
                         if (!*Greeted) {
                             SayOnTerminal(QStringLiteral("the accessibility bus (%1) does not answer: the game plays on "
                                                          "without a screen reader")
                                               .arg(Where));
                             return;
                         }
                         if (!Found || !Connection || QAccessible::isActive())
                             return;
                         QMetaObject::invokeMethod(Connection, "connectA11yBus", Q_ARG(QString, Where));
                         QMetaObject::invokeMethod(Found, "enabledChanged", Q_ARG(bool, true));
                     });
    });
}

// Asks the desktop whether an assistive tool runs; joins if one does.
void Check()
{
    if (QAccessible::isActive())
        return;
    QDBusMessage Ask = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, PROPERTIES, QStringLiteral("GetAll"));
    Ask << STATUS;
    auto* Reply = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Ask, ASK_MS));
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

void KeepBridgeFromSilentBus()
{
    // Asked by name first: the bus itself answers that, and a desktop with
    // no accessibility service costs nothing more.
    if (!PlatformHasBridge() || !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected())
        return;
    const QDBusMessage Owned = Bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"))
            << BUS_SERVICE,
        QDBus::Block, FIRST_ASK_MS);
    if (Owned.type() != QDBusMessage::ReplyMessage || Owned.arguments().value(0).toBool() == false)
        return;
    QDBusMessage Ask = QDBusMessage::createMethodCall(BUS_SERVICE, BUS_PATH, PROPERTIES, QStringLiteral("GetAll"));
    Ask << STATUS;
    if (Bus.call(Ask, QDBus::Block, FIRST_ASK_MS).type() == QDBusMessage::ReplyMessage)
        return;
    // Qt's bridge would ask the same twice more, waiting 25 s each time.
    // Given a bus address of its own it asks nothing: one that cannot be
    // reached, so that it joins nothing, and then it is made to rest.
    qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/kamene-no-accessibility-bus");
    QAccessible::isActive();
    qunsetenv("AT_SPI_BUS_ADDRESS");
    QAccessible::setActive(false);
    SayOnTerminal(QStringLiteral("the desktop's accessibility service does not answer: the game plays on without a "
                                 "screen reader until it does"));
}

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
