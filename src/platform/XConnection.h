#pragma once
// An X connection of the program's own, beside Qt's: Qt's event-reader
// thread watches Qt's connection and would wake for every reply there. The
// shell owns it; the pointer query and the panel's surface share it. It
// remembers the latest reply, which proves the server has handled every
// request sent before it. None off X11 or when the display refuses a second
// connection.
#include <cstdint>
#include <xcb/xcb.h>

namespace pq {

class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // The connection, or none (also once it broke).
    xcb_connection_t* get() const;

    // A reply to the request of that sequence number has arrived.
    void replied(unsigned int sequence);
    // Whether a reply to that request or a later one has arrived.
    bool answered(unsigned int sequence) const;
    // One round trip, after which every request sent so far is handled.
    void sync();

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned int lastReply_ = 0;
    bool anyReply_ = false;
};

}  // namespace pq
