#include "app/MeadowView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include "app/Shell.h"
#include "app/EditorHands.h"
#include "painting/Context.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

MeadowView::MeadowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the panel routes input
    setFocusPolicy(Qt::NoFocus);
}

void MeadowView::paintEvent(QPaintEvent* event) {
    QPainter ctx(this);
    // A backing store with an alpha channel has cleared the region already.
    // The painter names the widget as its device; the engine paints into
    // the store's image.
    const auto* store = dynamic_cast<const QImage*>(ctx.paintEngine()->paintDevice());
    render(ctx, event->region(), store && store->hasAlphaChannel());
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
