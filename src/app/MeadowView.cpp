#include "app/MeadowView.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "scene/Scene.h"

namespace pq {

MeadowView::MeadowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the panel routes input
    setFocusPolicy(Qt::NoFocus);
}

void MeadowView::paintEvent(QPaintEvent* event) {
    QPainter ctx(this);
    render(ctx, event->rect());
}

void MeadowView::render(QPainter& ctx, const QRect& dirty) const {
    if (!game || !game->scene) return;
    ctx.setCompositionMode(QPainter::CompositionMode_Source);
    ctx.fillRect(dirty, Qt::transparent);
    ctx.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!game->fullFrame()) return;

    const double h = height();
    ctx.translate(0, h);
    ctx.scale(1, -1);
    ctx.setRenderHint(QPainter::Antialiasing);
    const QRectF area(dirty.x(), h - dirty.y() - dirty.height(), dirty.width(), dirty.height());
    if (game->editing) ctx.fillRect(area, QColor(0x11, 0x2E, 0x37, qRound(0.1 * 255)));
    game->scene->draw(ctx, area);
    if (game->editing && game->editor && game->w)
        renderToolbar(ctx, *game->w, *game->editor, game->pointer);
}

}  // namespace pq
