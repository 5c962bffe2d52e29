#pragma once
// Small drawing helpers the scene's own routines share.
#include <QPainterPath>
#include <QRadialGradient>

#include "painting/Context.h"

namespace pq {

// A radial glow from the colour at alpha a in the centre to nothing at the rim.
inline void glow(Context& ctx, QPointF centre, double radius, int hex, double a) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour(hex, a));
    gradient.setColorAt(0.48, colour(hex, a * 0.48));
    gradient.setColorAt(1, colour(hex, 0));
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    ctx.painter().fillPath(disc, gradient);
}

inline void ellipse(Context& ctx, const QRectF& box, const QColor& fill) {
    QPainterPath path;
    path.addEllipse(box);
    ctx.setFill(fill);
    ctx.fill(path);
}

inline void roundEnds(Context& ctx) {
    ctx.setLineCap(Qt::RoundCap);
    ctx.setLineJoin(Qt::RoundJoin);
}

}  // namespace pq
