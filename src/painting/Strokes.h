#pragma once
// Small drawing helpers of the egg, nest and brood painters: a stroke in one
// colour and the closed paths they are built from. They set only the colour
// and width they draw with; the caller's saved state takes care of the rest.
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <initializer_list>

#include "painting/Context.h"

namespace pq {

inline void strokeIn(Context& context, const QPainterPath& path, int64_t colour, double width) {
    context.setStroke(colour);
    context.setLineWidth(width);
    context.stroke(path);
}

// A path started at a point, for outlines written as a start point and the
// lines and curves on from it.
inline QPainterPath startAt(double x, double y) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(x, y);
    return path;
}

// Lines on from the path's current point through the given points.
inline void linesTo(QPainterPath& path, std::initializer_list<QPointF> points) {
    for (const QPointF& point : points) path.lineTo(point);
}

}  // namespace pq
