#include "platform/ClickRegion.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <xcb/shape.h>

#include "platform/Xcb.h"

namespace pq {

namespace {

// Mutter loses a window whose input region was ever empty: from then on it
// swallows the presses the window takes unless another window lies beneath.
// So a panel without a frame around it, as mutter leaves it, never lets its
// top-left pixel go; under a frame it lets everything go, as before.
constexpr xcb_rectangle_t kept{0, 0, 1, 1};

void shape(xcb_connection_t* c, xcb_window_t window, bool take, bool framed) {
    if (take)
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0, 0, XCB_NONE);
    else
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                             framed ? 0 : 1, &kept);
}

// Frames belong to the window manager and can go at any moment: an error
// about one that went is expected, and is dropped without a round trip.
void shapeFrame(xcb_connection_t* c, xcb_window_t frame, bool take) {
    xcb_void_cookie_t cookie =
        take ? xcb_shape_mask_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, frame, 0, 0, XCB_NONE)
             : xcb_shape_rectangles_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                                            frame, 0, 0, 0, nullptr);
    xcb_discard_reply(c, cookie.sequence);
}

}  // namespace

ClickRegion::ClickRegion(QWindow& window) : window_(window) {
    if (!xcb::connection()) return;
    qGuiApp->installNativeEventFilter(this);
    reframe();
    apply();
}

ClickRegion::~ClickRegion() {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

void ClickRegion::take(bool take) {
    take_ = take;
    apply();
}

bool ClickRegion::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_REPARENT_NOTIFY) return false;
    auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
    if (reparent->window != static_cast<xcb_window_t>(window_.winId())) return false;
    reframe();
    // A manager copies the window's region to its frame only when told of a
    // change after it started watching, so the region is sent again too.
    apply();
    return false;
}

void ClickRegion::reframe() {
    frames_.clear();
    xcb_connection_t* c = xcb::connection();
    if (!c) return;
    const xcb_window_t root = xcb::root(c);
    auto window = static_cast<xcb_window_t>(window_.winId());
    // Managers nest a window one or two deep; the bound only guards a loop.
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : static_cast<xcb_window_t>(XCB_NONE);
        std::free(tree);
        if (parent == XCB_NONE || parent == root) break;
        frames_.push_back(parent);
        window = parent;
    }
}

void ClickRegion::apply() {
    xcb_connection_t* c = xcb::connection();
    if (!c) return;
    shape(c, static_cast<xcb_window_t>(window_.winId()), take_, !frames_.empty());
    for (unsigned frame : frames_) shapeFrame(c, frame, take_);
    xcb_flush(c);
}

}  // namespace pq
