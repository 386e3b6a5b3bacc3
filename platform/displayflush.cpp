#include "platform/displayflush.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <dlfcn.h>

namespace {

// libwayland-client's wl_display_flush, taken from the library that Qt's
// Wayland platform has loaded: the program does not link it, so that on X11
// it is not loaded at all.
using FlushFunction = int (*)(void* Display);

FlushFunction WaylandFlush()
{
    static FlushFunction Flush = [] {
        void* Library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return Library ? reinterpret_cast<FlushFunction>(dlsym(Library, "wl_display_flush")) : nullptr;
    }();
    return Flush;
}

} // namespace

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
        void* Display = Native ? Native->nativeResourceForIntegration("wl_display") : nullptr;
        if (FlushFunction Flush = WaylandFlush(); Flush && Display)
            Flush(Display);
    }
}
