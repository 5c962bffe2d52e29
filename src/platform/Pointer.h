#pragma once
// The global pointer, asked of the X server once a tick by the shell, on the
// program's own X connection, whose reply also proves the requests sent
// before it handled. Without that connection it asks on Qt's, and off X11
// it asks Qt. The list of screens is kept between calls, so xcb's reply is
// all a call allocates.
#include <vector>
#include <xcb/xcb.h>

#include "platform/X11.h"
#include "platform/XConnection.h"

namespace pq {

class Pointer {
public:
    explicit Pointer(XConnection& connection) : connection_(connection) {}
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // Where the pointer is and which buttons are down, in one round trip so
    // that presses outside our windows count too.
    PointerSample sample();

private:
    XConnection& connection_;
    std::vector<ScreenScale> screens_;  // refilled each call, kept for its capacity
};

}  // namespace pq
