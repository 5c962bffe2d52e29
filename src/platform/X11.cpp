#include "platform/X11.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace pq {

namespace {

xcb_connection_t* connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A client message to the root window, as EWMH asks for
// state changes of a mapped window.
void request(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a, uint32_t b,
             uint32_t c2) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = a;
    event.data.data32[1] = b;
    event.data.data32[2] = c2;
    event.data.data32[3] = 1;  // source: application
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

}  // namespace

void preferX11() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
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
    if (window.isVisible()) {
        request(c, id, desktop, every, 0, 0);
        request(c, id, state, 1, states[0], states[1]);
        request(c, id, state, 1, states[2], states[3]);
    }
    xcb_flush(c);
}

void keepAbove(QWindow& window, bool above) {
    xcb_connection_t* c = connection();
    if (!c || !window.isVisible()) return;
    auto id = static_cast<xcb_window_t>(window.winId());
    request(c, id, atom(c, "_NET_WM_STATE"), above ? 1 : 0, atom(c, "_NET_WM_STATE_ABOVE"), 0);
    xcb_flush(c);
}

void takeClicks(QWindow& window, bool take) {
    xcb_connection_t* c = connection();
    if (!c) return;
    auto id = static_cast<xcb_window_t>(window.winId());
    if (take)
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_NONE);
    else
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0,
                             0, 0, nullptr);
    xcb_flush(c);
}

ReparentWatch::ReparentWatch(QWindow& window, std::function<void()> reparented)
    : window_(window), reparented_(std::move(reparented)) {
    if (qGuiApp) qGuiApp->installNativeEventFilter(this);
}

ReparentWatch::~ReparentWatch() {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool ReparentWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_REPARENT_NOTIFY) return false;
    auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
    if (reparent->window == static_cast<xcb_window_t>(window_.winId())) reparented_();
    return false;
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

void activate(unsigned long window) {
    xcb_connection_t* c = connection();
    if (!c || window == 0) return;
    // Source 2: the request stands for the user's own choice, so focus
    // stealing prevention lets it through.
    request(c, static_cast<xcb_window_t>(window), atom(c, "_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME, 0);
    xcb_flush(c);
}

PointerSample pointer() {
    PointerSample sample;
    sample.position = QCursor::pos();
    if (xcb_connection_t* c = connection()) {
        xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root(c)), nullptr);
        if (reply) sample.leftDown = (reply->mask & XCB_BUTTON_MASK_1) != 0;
        std::free(reply);
    } else {
        sample.leftDown = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
    }
    return sample;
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
