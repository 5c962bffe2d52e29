/*
 * Shows an image held in System V shared memory in a child X window, so its pixels are not sent
 * through the X socket. The order is make, then rounds of painting into image() and calling
 * present(), with place() when the panel moves or resizes. present records the sequence number of
 * its latest put in lastPut_, and image() waits on that number before it hands the memory out
 * again. Exposures are answered from the same segment, whether the notifier reads them off the
 * socket or drain() finds them already queued.
 */
#include "platform/PanelSurface.h"

#include <QSocketNotifier>
#include <QSysInfo>
#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "platform/Xcb.h"

namespace pq {

namespace {

// Our images are 32 bits a pixel, blue first in memory: the server must
// take them as they are.
bool takesOurPixels(xcb_connection_t* c, uint8_t depth) {
    if (depth != 24 && depth != 32) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t order =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != order) return false;
    // A depth does not fix the storage size: depth 24 may be stored in 24 or 32 bits. Just the
    // latter fits the four bytes a pixel that attach lays out.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth) return it.data->bits_per_pixel == 32;
    return false;
}

struct Visual {
    xcb_visualid_t id = 0;
    uint8_t depth = 0;
};

// Both requests go out before either reply is awaited, so they cost one round trip. None when
// either fails, for instance because the window is gone; free() accepts the null reply.
std::optional<Visual> visualOf(xcb_connection_t* c, xcb_window_t window) {
    auto attributes = xcb_get_window_attributes(c, window);
    auto geometry = xcb_get_geometry(c, window);
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes, nullptr);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometry, nullptr);
    std::optional<Visual> visual;
    if (a && g) visual = Visual{a->visual, g->depth};
    std::free(a);
    std::free(g);
    return visual;
}

}  // namespace

std::unique_ptr<PanelSurface> PanelSurface::make(XConnection& connection, unsigned long parent,
                                                 const QRect& geometry, double ratio) {
    xcb_connection_t* c = connection.get();
    if (!c || parent == 0) return nullptr;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present) return nullptr;
    const std::optional<Visual> visual = visualOf(c, static_cast<xcb_window_t>(parent));
    if (!visual || !takesOurPixels(c, visual->depth)) return nullptr;
    // The checked attach comes before the window, colormap and context are created, so a refusal
    // leaves none of them to undo.
    std::optional<Segment> segment = attach(c, geometry.size(), ratio, true);
    if (!segment) return nullptr;

    // The child uses the parent's visual, which may differ from the root's. A window needs a
    // colormap of its own visual, or its creation fails with a BadMatch error.
    const xcb_colormap_t colormap = xcb_generate_id(c);
    xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, xcb::root(c), visual->id);
    // No background: the server never paints over our pixels. No pointer or
    // key events: presses go on to the panel's window, and so does its
    // cursor.
    const xcb_window_t window = xcb_generate_id(c);
    // The values must stand in the order of their mask bits, lowest first: back pixmap, border
    // pixel, event mask, colormap.
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, XCB_EVENT_MASK_EXPOSURE, colormap};
    xcb_create_window(c, visual->depth, window, static_cast<xcb_window_t>(parent), static_cast<int16_t>(geometry.x()),
                      static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
                      static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual->id,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, values);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_map_window(c, window);
    xcb_flush(c);

    std::unique_ptr<PanelSurface> surface(new PanelSurface(connection, window, gc, colormap, visual->depth, geometry));
    surface->segment_ = std::move(*segment);
    return surface;
}

// Takes over the window, context and colormap, which the destructor frees. make() fills in the
// segment right afterwards.
PanelSurface::PanelSurface(XConnection& connection, xcb_window_t window, xcb_gcontext_t gc,
                           xcb_colormap_t colormap, uint8_t depth, const QRect& geometry)
    : connection_(connection), window_(window), gc_(gc), colormap_(colormap), depth_(depth), geometry_(geometry) {
    // Exposures arrive as events; nothing polls for them.
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_.get()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { read(); });
}

// The segment is released even without a connection, because our own mapping must go in any case;
// the other resources need a connection to be freed through.
PanelSurface::~PanelSurface() {
    xcb_connection_t* c = connection_.get();
    release(c, segment_);
    if (!c) return;
    xcb_free_gc(c, gc_);
    xcb_destroy_window(c, window_);
    xcb_free_colormap(c, colormap_);
    xcb_flush(c);
}

std::optional<PanelSurface::Segment> PanelSurface::attach(xcb_connection_t* c, QSize size, double ratio,
                                                          bool checked) {
    // shmget refuses a segment of zero bytes, so 0 x 40 becomes 1 x 40, which takes 160 bytes.
    size = size.expandedTo(QSize(1, 1));
    // Widened before multiplying: 30000 x 20000 x 4 is 2,400,000,000, more than an int holds.
    const size_t bytes = static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 4;
    Segment segment;
    segment.id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.id < 0) return std::nullopt;
    void* memory = shmat(segment.id, nullptr, 0);
    // shmat reports failure as -1, not null. The segment would outlive the process, so it is
    // removed here by hand.
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(segment.id, IPC_RMID, nullptr);
        return std::nullopt;
    }
    segment.memory = static_cast<uint8_t*>(memory);
    segment.name = xcb_generate_id(c);
    bool attached = true;
    if (checked) {
        // A remote display has no way to our memory and says so here.
        xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_checked(c, segment.name, segment.id, 1));
        attached = error == nullptr;
        std::free(error);
    } else {
        // The focus itself is of no interest. The server handles a connection's requests in order,
        // so this reply shows that the attach before it was handled.
        xcb_shm_attach(c, segment.name, segment.id, 1);
        // The server must have attached it before the segment may go.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    // Marked for removal at once: the memory goes with the last process
    // that holds it, also when we die.
    shmctl(segment.id, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(segment.memory);
        return std::nullopt;
    }
    // The QImage neither copies nor owns the memory, so it must be gone before shmdt; release()
    // keeps that order.
    segment.image = QImage(segment.memory, size.width(), size.height(), size.width() * 4,
                           QImage::Format_ARGB32_Premultiplied);
    // Painters then work in logical units: 300 device pixels at ratio 1.5 are 200 units wide.
    segment.image.setDevicePixelRatio(ratio);
    segment.image.fill(Qt::transparent);
    return segment;
}

void PanelSurface::release(xcb_connection_t* c, Segment& segment) {
    // Nothing is held after a failed place() or an earlier release, so a repeated call does
    // nothing.
    if (!segment.memory) return;
    segment.image = QImage();
    if (c) xcb_shm_detach(c, segment.name);
    shmdt(segment.memory);  // the server keeps its own mapping until it has detached
    segment = Segment();
}

// Painting before the server has read the last put could mix two frames on screen. sync() is
// called just when no reply has yet shown that put to be handled.
QImage& PanelSurface::image() {
    if (lastPut_ && !connection_.answered(*lastPut_)) connection_.sync();
    lastPut_.reset();
    // Callers must paint through this reference. A copy of the QImage kept meanwhile would make
    // painting detach into private memory, which present() does not send.
    return segment_.image;
}

bool PanelSurface::place(const QRect& geometry, double ratio) {
    xcb_connection_t* c = connection_.get();
    if (!c) return false;
    // A mere move keeps the segment and its pixels. Otherwise the old one goes first; puts already
    // sent are still served, as the detach is queued behind them. If the new attach fails,
    // segment_ stays empty and present() returns early.
    if (geometry.size() != geometry_.size() || ratio != segment_.image.devicePixelRatio()) {
        release(c, segment_);
        lastPut_.reset();
        std::optional<Segment> segment = attach(c, geometry.size(), ratio, false);
        if (!segment) return false;
        segment_ = std::move(*segment);
    }
    if (geometry == geometry_) return true;
    geometry_ = geometry;
    // A negative position travels as its two's complement: -5 is sent as 4294967291 and read back
    // as -5. A width or height of 0 is an error in X, hence the minimum of 1, as in attach().
    const uint32_t values[] = {static_cast<uint32_t>(geometry.x()), static_cast<uint32_t>(geometry.y()),
                               static_cast<uint32_t>(std::max(geometry.width(), 1)),
                               static_cast<uint32_t>(std::max(geometry.height(), 1))};
    xcb_configure_window(c, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
    return true;
}

void PanelSurface::present(const QRegion& region) {
    xcb_connection_t* c = connection_.get();
    if (!c || !segment_.memory) return;
    const QImage& image = segment_.image;
    const QRect bounds = image.rect();
    bool any = false;
    for (const QRect& wanted : region) {
        // The source rectangle must lie inside the image or the server rejects the put. In an
        // image 100 wide, x 80 with width 50 is cut to width 20.
        const QRect r = wanted & bounds;
        if (r.isEmpty()) continue;
        const xcb_void_cookie_t cookie =
            xcb_shm_put_image(c, window_, gc_, static_cast<uint16_t>(image.width()),
                              static_cast<uint16_t>(image.height()), static_cast<uint16_t>(r.x()),
                              static_cast<uint16_t>(r.y()), static_cast<uint16_t>(r.width()),
                              static_cast<uint16_t>(r.height()), static_cast<int16_t>(r.x()),
                              static_cast<int16_t>(r.y()), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_.name, 0);
        // The last number is enough: once that put is handled, so are the ones before it.
        lastPut_ = cookie.sequence;
        any = true;
    }
    if (any) xcb_flush(c);
}

// A reply wait may move events from the socket into xcb's queue, and the notifier does not fire
// for those. This looks at the queue alone and reads nothing from the socket.
void PanelSurface::drain() {
    xcb_connection_t* c = connection_.get();
    if (!c) return;
    QRegion exposed;
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c)) handle(event, exposed);
    present(exposed);
}

void PanelSurface::read() {
    xcb_connection_t* c = connection_.get();
    if (!c) {
        // A broken connection stays readable: stop listening.
        notifier_->setEnabled(false);
        return;
    }
    // Exposures are gathered first, so a burst of them ends in one present and one flush.
    QRegion exposed;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) handle(event, exposed);
    present(exposed);
}

// Errors of requests we do not check (a present to a window Qt destroyed)
// arrive here too and change nothing.
void PanelSurface::handle(xcb_generic_event_t* event, QRegion& exposed) const {
    // The top bit marks events sent by another client and is masked off. Errors have type 0 and so
    // fall through to free().
    if ((event->response_type & 0x7f) == XCB_EXPOSE) {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        if (expose->window == window_) exposed += QRect(expose->x, expose->y, expose->width, expose->height);
    }
    std::free(event);
}

}  // namespace pq
