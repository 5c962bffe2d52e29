/*
 * Reads pointer position and buttons from a single X query, falling back to Qt when no reply
 * comes. The reply's root coordinates are converted with a fresh list of screens, and its sequence
 * number is passed to the connection, which can then spare waits for earlier requests.
 */
#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/Xcb.h"

namespace pq {

PointerSample Pointer::sample() {
    PointerSample sample;
    xcb_connection_t* own = connection_.get();
    xcb_connection_t* c = own ? own : xcb::connection();
    xcb_query_pointer_cookie_t cookie{};
    if (c) cookie = xcb_query_pointer(c, xcb::root(c));
    xcb_query_pointer_reply_t* reply = c ? xcb_query_pointer_reply(c, cookie, nullptr) : nullptr;
    // Sequence numbers are counted per connection, so one from Qt's connection would mean nothing
    // to ours.
    if (reply && c == own) connection_.replied(cookie.sequence);
    if (!reply) {
        sample.position = QCursor::pos();
        const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
        sample.leftDown = (buttons & Qt::LeftButton) != 0;
        sample.anyDown = (buttons & (Qt::LeftButton | Qt::MiddleButton | Qt::RightButton)) != 0;
        return sample;
    }
    // QCursor::pos() would ask the server once more for the same position.
    screens_.clear();
    for (const QScreen* screen : QGuiApplication::screens())
        screens_.push_back({screen->geometry(), screen->devicePixelRatio()});
    sample.position = independentPoint(QPoint(reply->root_x, reply->root_y), screens_);
    sample.leftDown = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    sample.anyDown = (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
    std::free(reply);
    return sample;
}

}  // namespace pq
