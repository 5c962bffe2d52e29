#include "platform/TrayWatch.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

#include "platform/X11.h"
#include "platform/Xcb.h"

namespace pq {

namespace {

// The tray's new owner names the selection in the second value of MANAGER.
constexpr int selectionField = 1;

xcb_window_t owner(xcb_connection_t* c, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t window = reply ? reply->owner : static_cast<xcb_window_t>(XCB_NONE);
    std::free(reply);
    return window;
}

}  // namespace

TrayWatch::TrayWatch(QObject* parent) : QObject(parent) {
    // Only beside Qt's own X connection: off X11 there is no tray to follow.
    if (!onX11()) return;
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    selection_ = xcb::atom(c, ("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str());
    manager_ = xcb::atom(c, "MANAGER");
    // A connection of our own: its event mask on the root leaves Qt's alone.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    find();
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TrayWatch::read);
    // Events read while finding the owner are already off the socket.
    QMetaObject::invokeMethod(this, &TrayWatch::read, Qt::QueuedConnection);
}

TrayWatch::~TrayWatch() {
    if (connection_) xcb_disconnect(connection_);
}

// The current owner, watched for its destruction. An owner that dies
// between the question and the watch gives an error: ask again.
void TrayWatch::find() {
    xcb_connection_t* c = connection_;
    for (;;) {
        owner_ = owner(c, selection_);
        if (owner_ == 0) return;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, owner_, XCB_CW_EVENT_MASK, &mask));
        const bool watched = error == nullptr;
        std::free(error);
        if (watched && owner(c, selection_) == owner_) return;
    }
}

void TrayWatch::read() {
    xcb_connection_t* c = connection_;
    const bool before = present();
    // Asking for the owner reads the socket too: events it queued are
    // looked at before returning, since the notifier will not fire for them.
    for (bool look = true; look;) {
        look = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CLIENT_MESSAGE) {
                auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                look |= message->type == manager_ && message->data.data32[selectionField] == selection_;
            } else if (type == XCB_DESTROY_NOTIFY) {
                look |= reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == owner_;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c) != 0) {
            // The X server went away: nothing more will come.
            notifier_->setEnabled(false);
            return;
        }
        if (look) find();
    }
    if (present() != before) emit changed(present());
}

}  // namespace pq
