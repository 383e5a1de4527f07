// SPDX-License-Identifier: MIT
#include "ScreenColormap.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TESSORIN_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace tessorin {

// Asks the X server for the window's visual and gives the window the default colormap of the first
// screen whose root visual matches it.
void UseScreenColormap([[maybe_unused]] QWidget& window)
{
#ifdef TESSORIN_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so the server has an id to look up.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, id);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(connection, cookie, nullptr);
    if (!attributes)
        return;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem; xcb_screen_next(&roots)) {
        const xcb_screen_t* screen = roots.data;
        // X refuses a colormap of another visual with BadMatch, so a window of a different visual
        // keeps its own.
        if (screen->root_visual == attributes->visual) {
            const uint32_t colormap = screen->default_colormap;
            xcb_change_window_attributes(connection, id, XCB_CW_COLORMAP, &colormap);
            break;
        }
    }
    std::free(attributes);
#endif
}

} // namespace tessorin
