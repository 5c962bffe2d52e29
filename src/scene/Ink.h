#pragma once
// Small drawing helpers the scene's own routines share.
#include <QColor>
#include <QPainter>
#include <QRadialGradient>

namespace pq {

// A 0xRRGGBB colour at an alpha.
inline QColor rgb(int hex, double alpha = 1) {
    QColor colour((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// A radial glow from the colour at alpha a in the centre to nothing at the rim.
inline void glow(QPainter& ctx, QPointF centre, double radius, int hex, double a) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, rgb(hex, a));
    gradient.setColorAt(0.48, rgb(hex, a * 0.48));
    gradient.setColorAt(1, rgb(hex, 0));
    ctx.setPen(Qt::NoPen);
    ctx.setBrush(gradient);
    ctx.drawEllipse(centre, radius, radius);
}

inline void roundEnds(QPainter& ctx) {
    QPen pen = ctx.pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    ctx.setPen(pen);
}

}  // namespace pq
