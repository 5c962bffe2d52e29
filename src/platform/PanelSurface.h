#pragma once
// The meadow's pixels shown without Qt's backing store: a child X window
// over the panel's content, on the program's own connection, and a
// shared-memory image of its device pixels that the meadow view paints into
// and presents rectangle by rectangle. The view owns it. `make` gives none
// where X11, MIT-SHM or a segment the server can attach is missing; the view
// then paints through Qt. It sets no timer and asks for no completion
// events: between ticks only an exposure wakes it.
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include "platform/XConnection.h"

class QSocketNotifier;

namespace pq {

class PanelSurface : public QObject {
    Q_OBJECT
public:
    // A surface at that place in the parent window (device pixels), or none.
    static std::unique_ptr<PanelSurface> make(XConnection& connection, unsigned long parent, const QRect& geometry,
                                              double ratio);
    ~PanelSurface() override;

    // The image to paint into, of the window's device pixels at the given
    // ratio. Asking for it waits, when it must, until the server has read
    // the last present: the image is shared with it.
    QImage& image();

    // A new place in the parent (device pixels); a new size brings a new,
    // transparent image. False when no image could be made: the surface is
    // then of no more use.
    bool place(const QRect& geometry, double ratio);
    QRect geometry() const { return geometry_; }

    // Shows the region of the image (device pixels).
    void present(const QRegion& region);

    // Handles the events already read off the connection (a reply wait may
    // have read them): shows what was exposed.
    void drain();

private:
    struct Segment {
        int id = -1;
        uint8_t* memory = nullptr;
        xcb_shm_seg_t name = 0;
        QImage image;
    };

    PanelSurface(XConnection& connection, xcb_window_t window, xcb_gcontext_t gc, xcb_colormap_t colormap,
                 uint8_t depth, const QRect& geometry);
    // A segment of that many device pixels, attached; checked: wait for the
    // server's answer, which fails on a display that cannot share memory.
    static std::optional<Segment> attach(xcb_connection_t* c, QSize size, double ratio, bool checked);
    static void release(xcb_connection_t* c, Segment& segment);
    void read();
    void handle(xcb_generic_event_t* event, QRegion& exposed) const;

    XConnection& connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    xcb_colormap_t colormap_;
    uint8_t depth_;
    QRect geometry_;
    Segment segment_;
    std::optional<unsigned int> lastPut_;  // the latest present's sequence number
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pq
