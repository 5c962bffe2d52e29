#pragma once
// Small helpers over the xcb connection Qt opened, shared by the X11
// adapters of this library (not used outside it).
#include <cstdint>
#include <xcb/xcb.h>

namespace pq::xcb {

// Qt's connection, or none off the xcb platform.
xcb_connection_t* connection();

xcb_atom_t atom(xcb_connection_t* c, const char* name);

xcb_window_t root(xcb_connection_t* c);

// A client message about the window to the root window, as EWMH asks for
// requests to the window manager.
void request(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a, uint32_t b, uint32_t c2,
             uint32_t d = 0);

}  // namespace pq::xcb
