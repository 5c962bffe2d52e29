#pragma once
// The X11 side of the meadow panel: workspace and taskbar states, the input
// region that lets clicks fall through, the global pointer and the
// compositing check. Called by the shell; every call is a no-op off X11.
#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <functional>

class QWindow;

namespace pq {

// Under Wayland the panel needs X11 (absolute placement, stacking, a global
// pointer): choose xcb unless the user chose a platform. Call before the
// application object exists.
void preferX11();

// Whether the X display can be opened, asked before Qt tries (it aborts
// when it cannot). True when another platform was chosen.
bool displayReachable();

// True when the application runs on the xcb platform.
bool onX11();

// Every workspace, no taskbar or pager entry, sticky. Call after winId()
// and again after every show: window managers reset these on map.
void stick(QWindow& window);

// Above ordinary windows, or among them (while one of our dialogs is up).
void keepAbove(QWindow& window, bool above);

// The input region: everything (the panel takes every click) or nothing
// (every click falls through to the windows beneath).
void takeClicks(QWindow& window, bool take);

// Calls back when the window manager gives the window a new parent (its
// frame). A reparenting manager copies the client's input region to its
// frame only when told of a change after it started watching, so the
// region must be sent again then.
class ReparentWatch : public QAbstractNativeEventFilter {
public:
    ReparentWatch(QWindow& window, std::function<void()> reparented);
    ~ReparentWatch() override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    QWindow& window_;
    std::function<void()> reparented_;
};

// The window the window manager has active (_NET_ACTIVE_WINDOW), 0 when
// none is known.
unsigned long activeWindow();

// Asks the window manager to activate the window, as a user's choice would.
void activate(unsigned long window);

struct PointerSample {
    QPoint position;  // global, in device-independent pixels
    bool leftDown = false;
};

// Where the pointer is and whether its left button is down, asked of the
// X server so that presses outside our windows count too.
PointerSample pointer();

// Whether a compositing manager owns _NET_WM_CM_S<screen>; without one the
// transparent parts of the panel show black.
bool compositing();

}  // namespace pq
