#include "app/MeadowView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include "app/Shell.h"
#include "app/EditorHands.h"
#include "painting/Context.h"
#include "platform/PanelSurface.h"
#include "scene/Layers.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

MeadowView::MeadowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the panel routes input
    setFocusPolicy(Qt::NoFocus);
}

MeadowView::~MeadowView() = default;

void MeadowView::attach(XConnection& connection) {
    surface_ = PanelSurface::make(connection, window()->winId(), deviceGeometry(), devicePixelRatioF());
    if (surface_) refresh();
}

void MeadowView::present(const QRegion& dirty) {
    if (!surface_) {
        if (!dirty.isEmpty()) update(dirty);
        return;
    }
    // The full frame draws the world itself: it shows the world as the
    // event at hand leaves it, as Qt's paint would.
    if (game && game->fullFrame()) {
        refresh(dirty);
    } else {
        pending_ += dirty;
        flush();
    }
    // A reply wait of the tick may have read events that no notifier sees.
    if (surface_) surface_->drain();
}

void MeadowView::refresh(const QRegion& dirty) {
    if (!surface_) return update(dirty);
    pending_ += dirty;
    if (flushQueued_) return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushQueued_ = false;
            flush();
        },
        Qt::QueuedConnection);
}

QRegion MeadowView::flush() {
    if (!surface_ || pending_.isEmpty()) return {};
    if (surface_->geometry() != deviceGeometry() && !fitSurface()) return {};
    const QRegion dirty = pending_ & rect();
    pending_ = QRegion();
    QImage& image = surface_->image();
    Layers::clear(image, dirty);
    {
        QPainter ctx(&image);
        render(ctx, dirty, true);
    }
    surface_->present(toDevice(dirty));
    return dirty;
}

void MeadowView::paintEvent(QPaintEvent* event) {
    // Our surface covers the view, and Qt's drawing beneath it is hidden:
    // what Qt wants repainted is shown again from the image.
    const QRegion shown = flush();
    if (surface_) {
        surface_->present(toDevice(event->region() - shown));
        return;
    }
    QPainter ctx(this);
    // A backing store with an alpha channel has cleared the region already.
    // The painter names the widget as its device; the engine paints into
    // the store's image.
    const auto* store = dynamic_cast<const QImage*>(ctx.paintEngine()->paintDevice());
    render(ctx, event->region(), store && store->hasAlphaChannel());
}

// The surface follows at the next paint, as Qt's backing store would: a
// resize inside a gesture must not hold up the requests that follow it.
void MeadowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (surface_) refresh();
}

bool MeadowView::fitSurface() {
    if (!surface_->place(deviceGeometry(), devicePixelRatioF())) {
        // No image of the new size: back to Qt's backing store.
        surface_.reset();
        pending_ = QRegion();
        update();
        return false;
    }
    // A new image is blank.
    pending_ = QRegion(rect());
    return true;
}

namespace {

QRect scaled(const QRectF& rect, double ratio) {
    return QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
}

}  // namespace

QRect MeadowView::deviceGeometry() const {
    return scaled(QRectF(mapTo(window(), QPoint()), size()), devicePixelRatioF());
}

QRegion MeadowView::toDevice(const QRegion& region) const {
    const double ratio = devicePixelRatioF();
    if (ratio == 1) return region;
    QRegion device;
    for (const QRect& r : region) device += scaled(r, ratio);
    return device;
}

void MeadowView::render(QPainter& ctx, const QRegion& dirty, bool cleared) const {
    if (!game || !game->scene()) return;
    if (!cleared) {
        ctx.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : dirty) ctx.fillRect(rect, Qt::transparent);
        ctx.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!game->fullFrame()) {
        if (const Sprites* sprites = game->sprites()) sprites->layers.composite(ctx, height(), dirty, devicePixelRatioF());
        return;
    }

    // Scenery is drawn whole; only the region may change.
    ctx.setClipRegion(dirty);
    const double h = height();
    Context context(ctx, h);
    const QRect box = dirty.boundingRect();
    const QRectF area(box.x(), h - box.y() - box.height(), box.width(), box.height());
    if (game->editing()) {
        context.setFill(colour(0x112E37, 0.1));
        context.fillRect(area);
    }
    game->scene()->draw(context, area);
    if (game->editing() && game->editor() && game->world())
        renderToolbar(context, *game->world(), *game->editor(), game->pointer());
}

}  // namespace pq
