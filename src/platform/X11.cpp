#include "platform/X11.h"

#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "platform/Xcb.h"

namespace pq {

using xcb::atom;
using xcb::connection;
using xcb::request;
using xcb::root;

namespace {

constexpr uint32_t sourceApplication = 1;
constexpr uint32_t sourcePager = 2;

// A property of 32-bit values (atoms, windows), at most `most` of them.
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                             uint32_t most) {
    std::vector<uint32_t> result;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, most), nullptr);
    if (reply && reply->format == 32) {
        auto* data = static_cast<uint32_t*>(xcb_get_property_value(reply));
        result.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return result;
}

// The X server's time now. A connection of our own stamps a property change
// on a window of its own, so that Qt's event queue is not touched. 0 when
// the display cannot be reached.
uint32_t serverTime() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    uint32_t time = 0;
    if (xcb_connection_has_error(c) == 0) {
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool stamped = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
            if (stamped) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (stamped) break;
        }
    }
    xcb_disconnect(c);
    return time;
}

}  // namespace

bool preferX11() {
    // An empty choice is no choice: Qt itself ignores it.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0') {
        if (std::getenv("WAYLAND_DISPLAY") != nullptr) setenv("QT_QPA_PLATFORM", "xcb", 1);
        return false;
    }
    // Qt tries a list "a;b" in order: what counts is the first entry. Any
    // Wayland plugin (wayland, wayland-egl, ...) would lose the panel.
    const std::string chosen(platform);
    if (chosen.substr(0, chosen.find(';')).rfind("wayland", 0) != 0) return false;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::fprintf(stderr, "pebblequill: the meadow needs X11, so it runs on xcb (through XWayland) "
                         "instead of the Wayland platform QT_QPA_PLATFORM asks for\n");
    return true;
}

bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return true;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return reachable;
}

bool onX11() { return connection() != nullptr; }

void stick(QWindow& window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    auto id = static_cast<xcb_window_t>(window.winId());
    xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    xcb_atom_t state = atom(c, "_NET_WM_STATE");
    xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"),
                           atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_ABOVE")};
    uint32_t every = 0xFFFFFFFF;
    // Properties count before the window is mapped; messages once it is.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &every);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, 4, states);
    if (!window.isVisible()) {
        // Qt names a tool window a utility, and kwin hides the utilities of
        // every application but the active one: the panel is a plain window.
        xcb_atom_t types[] = {atom(c, "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"), atom(c, "_NET_WM_WINDOW_TYPE_NORMAL")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2,
                            types);
        // A window shown with no user time, or with 0 ("do not activate"),
        // counts as one refused activation by mutter and kwin, which then
        // mark it as asking for attention. Ours refuse focus, so the time of
        // their mapping activates nothing.
        if (uint32_t now = serverTime())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                                &now);
    } else {
        request(c, id, desktop, every, sourceApplication, 0);
        request(c, id, state, 1, states[0], states[1], sourceApplication);
        request(c, id, state, 1, states[2], states[3], sourceApplication);
    }
    xcb_flush(c);
}

void keepAbove(QWindow& window, bool above) {
    xcb_connection_t* c = connection();
    if (!c || !window.isVisible()) return;
    auto id = static_cast<xcb_window_t>(window.winId());
    request(c, id, atom(c, "_NET_WM_STATE"), above ? 1 : 0, atom(c, "_NET_WM_STATE_ABOVE"), 0, sourceApplication);
    xcb_flush(c);
}

void acceptFocus(QWindow& window, bool accept) {
    window.setFlag(Qt::WindowDoesNotAcceptFocus, !accept);
    xcb_connection_t* c = connection();
    if (!c) return;
    auto id = static_cast<xcb_window_t>(window.winId());
    xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    xcb_atom_t takeFocus = atom(c, "WM_TAKE_FOCUS");
    std::vector<uint32_t> list = values(c, id, protocols, XCB_ATOM_ATOM, 32);
    // Qt always offers WM_TAKE_FOCUS; with it, managers count the window as
    // one to focus on a click or as the next window when another goes.
    std::erase(list, takeFocus);
    if (accept) list.push_back(takeFocus);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(list.size()), list.data());
    xcb_flush(c);
}

unsigned long activeWindow() {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root(c), active, XCB_ATOM_WINDOW, 0, 1), nullptr);
    unsigned long window = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        window = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return window;
}

bool managed(unsigned long window) {
    xcb_connection_t* c = connection();
    if (!c || window == 0) return false;
    std::vector<uint32_t> clients = values(c, root(c), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 1 << 16);
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

void activate(unsigned long window, unsigned long time) {
    xcb_connection_t* c = connection();
    if (!c || window == 0) return;
    // A pager's request stands for the user's own choice, so focus stealing
    // prevention lets it through.
    request(c, static_cast<xcb_window_t>(window), atom(c, "_NET_ACTIVE_WINDOW"), sourcePager,
            static_cast<uint32_t>(time), 0);
    xcb_flush(c);
}

void releaseFocus(QWindow& window, unsigned long time) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool ours = focus && focus->focus == static_cast<xcb_window_t>(window.winId());
    std::free(focus);
    if (!ours) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_NONE, static_cast<xcb_timestamp_t>(time));
    xcb_flush(c);
}

QPoint independentPoint(QPoint device, const std::vector<ScreenScale>& screens) {
    if (screens.empty()) return device;
    const ScreenScale* holder = &screens.front();
    for (const ScreenScale& screen : screens) {
        const QRect native(screen.geometry.topLeft(), screen.geometry.size() * screen.ratio);
        if (native.contains(device)) {
            holder = &screen;
            break;
        }
    }
    const QPoint origin = holder->geometry.topLeft();
    return (device - origin) / holder->ratio + origin;
}

bool compositing() {
    xcb_connection_t* c = connection();
    if (!c) return true;
    // The screen number is the part of DISPLAY after the last dot, 0 without one.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string screen = "0";
    size_t colon = display.rfind(':');
    size_t dot = display.rfind('.');
    if (colon != std::string::npos && dot != std::string::npos && dot > colon) screen = display.substr(dot + 1);
    std::string name = "_NET_WM_CM_S" + screen;
    xcb_atom_t selection = atom(c, name.c_str());
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

}  // namespace pq
