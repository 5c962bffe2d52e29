#pragma once
// The X11 side of the meadow panel: workspace and taskbar states, keyboard
// focus, the pointer's conversion to Qt's pixels and the compositing check
// (the input region is in ClickRegion, the pointer query in Pointer). Called
// by the shell; every call is a no-op off X11.
#include <QPoint>
#include <QRect>
#include <vector>

class QWindow;

namespace pq {

// The panel needs X11 (absolute placement, stacking, a global pointer):
// under Wayland choose xcb unless the user chose a platform, and choose it
// over a Wayland platform that was asked for, saying so on standard error
// (then true). Call once, before the application object exists.
bool preferX11();

// Whether the X display can be opened, asked before Qt tries (it aborts
// when it cannot). True when another platform was chosen.
bool displayReachable();

// True when the application runs on the xcb platform.
bool onX11();

// Every workspace, no taskbar or pager entry, sticky, and a plain window
// rather than a utility; before the first show also the current time as the
// user time. Call after winId() and again after every show: window managers
// reset these on map.
void stick(QWindow& window);

// Above ordinary windows, or among them (while one of our dialogs is up).
void keepAbove(QWindow& window, bool above);

// Keyboard focus: a window that refuses it is never offered it by the
// window manager (neither the input hint nor WM_TAKE_FOCUS), so a manager
// falling back to the next window or handling a click-to-focus passes it by.
void acceptFocus(QWindow& window, bool accept);

// The window the window manager has active (_NET_ACTIVE_WINDOW), 0 when
// none is known.
unsigned long activeWindow();

// Whether the window manager manages that window (_NET_CLIENT_LIST).
bool managed(unsigned long window);

// Asks the window manager to activate the window as a pager would for the
// user (source 2, with the time of the user's press or key), which even
// managers preventing focus stealing grant. Time 0 stands for "now".
void activate(unsigned long window, unsigned long time);

// When the window has the keyboard, gives it to none so that the window
// manager picks the next window or leaves none active.
void releaseFocus(QWindow& window, unsigned long time);

// Where the pointer is (asked by Pointer).
struct PointerSample {
    QPoint position;  // global, in device-independent pixels
    bool leftDown = false;
    bool anyDown = false;  // the left, middle or right button
};

// A screen as Qt places it: its geometry in device-independent pixels, whose
// top-left corner stays at the screen's device position, and its ratio.
struct ScreenScale {
    QRect geometry;
    double ratio = 1;
};

// A point in the X server's device pixels in device-independent pixels, as
// Qt converts it: scaled about the top-left corner of the screen that holds
// it (the first screen when none does).
QPoint independentPoint(QPoint device, const std::vector<ScreenScale>& screens);

// Whether a compositing manager owns _NET_WM_CM_S<screen>; without one the
// transparent parts of the panel show black.
bool compositing();

}  // namespace pq
