#pragma once
// Path builders shared by the painters, in user space with y up. Every path
// they make fills with the winding rule. Pure; they draw nothing.
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

namespace pq {

// A rounded rectangle whose radius is held to half its shorter side, so the
// corners stay circular however small the rectangle.
QPainterPath roundedRect(const QRectF& rect, double radius);

// An ellipse centred (x, y), width by height overall.
QPainterPath ellipse(double x, double y, double width, double height);

// An ellipse inscribed in a rectangle (x, y, width, height).
QPainterPath ellipseIn(const QRectF& rect);

// The creature painters' star: tips at (x, y ± r) and (x ± 0.88 r, y), each
// side a quadratic curve bowed through (x ± 0.24 r, y ± 0.24 r).
QPainterPath roundedStar(double x, double y, double r);

// Open strokes: a straight segment, a quadratic curve (start, control, end)
// and a polyline through the given points.
QPainterPath segment(double x0, double y0, double x1, double y1);
QPainterPath curve(double x0, double y0, double cx, double cy, double x1, double y1);
QPainterPath polyline(std::initializer_list<QPointF> points);
QPainterPath polygon(std::initializer_list<QPointF> points);  // closed

}  // namespace pq
