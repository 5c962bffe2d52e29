/*
 * Opens a second X connection only when Qt itself runs on X11, keeps it for the object's life and
 * hands it out until it breaks. replied() records the newest sequence number seen, answered()
 * compares a request against it, and sync() moves that record forward with one round trip.
 */
#include "platform/XConnection.h"

#include <cstdlib>

#include "platform/Xcb.h"

namespace pq {

XConnection::XConnection() {
    if (!xcb::connection()) return;
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that object still has to be disconnected.
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
}

XConnection::~XConnection() {
    if (connection_) xcb_disconnect(connection_);
}

xcb_connection_t* XConnection::get() const {
    return connection_ && xcb_connection_has_error(connection_) == 0 ? connection_ : nullptr;
}

void XConnection::replied(unsigned int sequence) {
    // Sequence numbers wrap: compare by their difference. An older reply
    // read late proves less than the one before it.
    if (anyReply_ && static_cast<int32_t>(sequence - lastReply_) < 0) return;
    lastReply_ = sequence;
    anyReply_ = true;
}

bool XConnection::answered(unsigned int sequence) const {
    // With lastReply_ 2, request 0xFFFFFFFF differs by 3 and counts as answered; request 5 gives
    // -3 and does not.
    return anyReply_ && static_cast<int32_t>(lastReply_ - sequence) >= 0;
}

void XConnection::sync() {
    xcb_connection_t* c = get();
    if (!c) return;
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
    if (xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, cookie, nullptr)) {
        replied(cookie.sequence);
        std::free(reply);
    }
}

}  // namespace pq
