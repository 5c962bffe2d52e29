/*
 * Each builder starts from empty() and returns its path by value, so they share no state. ellipse
 * turns its centre form into a rectangle for ellipseIn, and polygon is polyline with the outline
 * closed.
 */
#include "painting/Paths.h"

#include <algorithm>

namespace pq {

namespace {

QPainterPath empty() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

}  // namespace

QPainterPath roundedRect(const QRectF& rect, double radius) {
    // A negative width or height is turned positive first, as it would otherwise force the radius
    // to 0. A 40 by 10 box asked for radius 8 gets 5, and a negative radius gives square corners.
    const QRectF box = rect.normalized();
    // Qt limits each axis on its own, which would make the corners elliptical.
    const double r = std::max(std::min(radius, std::min(box.width(), box.height()) / 2), 0.0);
    QPainterPath path = empty();
    path.addRoundedRect(box, r, r);
    return path;
}

QPainterPath ellipse(double x, double y, double width, double height) {
    return ellipseIn(QRectF(x - width / 2, y - height / 2, width, height));
}

QPainterPath ellipseIn(const QRectF& rect) {
    QPainterPath path = empty();
    path.addEllipse(rect);
    return path;
}

QPainterPath roundedStar(double x, double y, double r) {
    const double w = 0.88 * r;
    const double c = 0.24 * r;
    QPainterPath path = empty();
    path.moveTo(x, y + r);
    // With r = 10 this side runs from (0, 10) to (8.8, 0); its control point (2.4, 2.4) lies
    // inside the straight chord, which makes the side concave.
    path.quadTo(x + c, y + c, x + w, y);
    path.quadTo(x + c, y - c, x, y - r);
    path.quadTo(x - c, y - c, x - w, y);
    path.quadTo(x - c, y + c, x, y + r);
    path.closeSubpath();
    return path;
}

QPainterPath segment(double x0, double y0, double x1, double y1) {
    QPainterPath path = empty();
    path.moveTo(x0, y0);
    path.lineTo(x1, y1);
    return path;
}

QPainterPath curve(double x0, double y0, double cx, double cy, double x1, double y1) {
    QPainterPath path = empty();
    path.moveTo(x0, y0);
    path.quadTo(cx, cy, x1, y1);
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path = empty();
    // The first point must move, or the outline would start with a line from the origin.
    bool first = true;
    for (const QPointF& point : points) {
        if (first) path.moveTo(point);
        else path.lineTo(point);
        first = false;
    }
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

}  // namespace pq
