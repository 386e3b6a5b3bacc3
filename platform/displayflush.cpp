#include "platform/displayflush.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <cstdlib>

void FlushDisplay()
{
    const QString Platform = QGuiApplication::platformName();
    if (Platform == QLatin1String("xcb")) {
        auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t* Connection = X11 ? X11->connection() : nullptr)
            std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    } else if (Platform.startsWith(QLatin1String("wayland"))) {
        // Qt sends its requests from the event loop, which a blocking pause
        // keeps from running: without this the frame would wait for the pause
        // to end. Only sending, no dispatching: no handler may run now.
        QPlatformNativeInterface* Native = QGuiApplication::platformNativeInterface();
        if (auto* Display = static_cast<wl_display*>(Native ? Native->nativeResourceForIntegration("wl_display") : nullptr))
            wl_display_flush(Display);
    }
}
