#pragma once
// The global pointer, asked of the X server once a tick by the shell, on an
// X connection of this object's own: Qt's event-reader thread watches Qt's
// connection and would wake for every reply there. Without a connection of
// its own it asks on Qt's, and off X11 it asks Qt. The list of screens is
// kept between calls, so xcb's reply is all a call allocates.
#include <vector>
#include <xcb/xcb.h>

#include "platform/X11.h"

namespace pq {

class Pointer {
public:
    Pointer();
    ~Pointer();
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // Where the pointer is and which buttons are down, in one round trip so
    // that presses outside our windows count too.
    PointerSample sample();

private:
    xcb_connection_t* own_ = nullptr;  // none off X11 or when it could not be opened
    std::vector<ScreenScale> screens_;  // refilled each call, kept for its capacity
};

}  // namespace pq
