#include "x11_window_functions.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace zorrimo {

namespace {

// The Motif window manager hints, as X window managers read them.
enum : std::uint32_t {
    kHintsFunctions = 1U << 0,
    kHintsDecorations = 1U << 1,
    kFunctionResize = 1U << 1,
    kFunctionMove = 1U << 2,
    kFunctionMaximise = 1U << 4,
    kFunctionClose = 1U << 5,
    kDecorationBorder = 1U << 1,
    kDecorationResizeHandles = 1U << 2,
    kDecorationTitle = 1U << 3,
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name, std::uint16_t length)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t value = reply->atom;
    free(reply);
    return value;
}

} // namespace

void keepCloseAndMaximise(QWidget* window)
{
    // Other platforms may offer the interface too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() ||
        !window->windowHandle())
        return;
    xcb_connection_t* connection = x11->connection();
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    const xcb_atom_t hints = atom(connection, kName, sizeof kName - 1);
    if (hints == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations, input mode, status.
    const std::array<std::uint32_t, 5> value = {
        kHintsFunctions | kHintsDecorations,
        kFunctionMove | kFunctionResize | kFunctionMaximise | kFunctionClose,
        kDecorationBorder | kDecorationResizeHandles | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints,
                        hints, 32, value.size(), value.data());
    xcb_flush(connection);
}

} // namespace zorrimo
