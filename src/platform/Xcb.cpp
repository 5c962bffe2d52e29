/*
 * Finds Qt's X connection and wraps a few xcb calls that work on whichever connection is passed
 * in. atom() waits for the server's reply, while request() only queues its event, so the caller
 * has to flush afterwards.
 */
#include "platform/Xcb.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace pq::xcb {

xcb_connection_t* connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The 0 makes the server create an unknown name, so XCB_ATOM_NONE means the request failed.
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t root(xcb_connection_t* c) {
    // This is the first screen's root, read from the setup data without a round trip.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

void request(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a, uint32_t b, uint32_t c2,
             uint32_t d) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = a;
    event.data.data32[1] = b;
    event.data.data32[2] = c2;
    event.data.data32[3] = d;
    xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

}  // namespace pq::xcb
