#include "painting/Flattening.h"

#include <algorithm>
#include <cmath>

#include <QPolygonF>

namespace pq {

namespace {

struct Bezier {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Splits b at its middle: the first half into first, the second into b.
void split(Bezier& b, Bezier& first) {
    const double cx = (b.x2 + b.x3) * .5;
    first.x2 = (b.x1 + b.x2) * .5;
    b.x3 = (b.x3 + b.x4) * .5;
    first.x1 = b.x1;
    first.x3 = (first.x2 + cx) * .5;
    b.x2 = (b.x3 + cx) * .5;
    first.x4 = b.x1 = (first.x3 + b.x2) * .5;

    const double cy = (b.y2 + b.y3) * .5;
    first.y2 = (b.y1 + b.y2) * .5;
    b.y3 = (b.y3 + b.y4) * .5;
    first.y1 = b.y1;
    first.y3 = (first.y2 + cy) * .5;
    b.y2 = (b.y3 + cy) * .5;
    first.y4 = b.y1 = (first.y3 + b.y2) * .5;
}

// The raster engine's subdivision: halves until the control points lie
// within the tolerance of the chord (its length counted at least 1), nine
// levels deep at most; the end of every piece is one line.
void addLines(QPolygonF& lines, const Bezier& curve, double tolerance) {
    constexpr int depth = 10;
    Bezier stack[depth];
    int levels[depth];
    stack[0] = curve;
    levels[0] = depth - 1;
    int top = 0;
    while (top >= 0) {
        Bezier& b = stack[top];
        const double dy = b.y4 - b.y1;
        const double dx = b.x4 - b.x1;
        double l = std::abs(dx) + std::abs(dy);
        double d;
        if (l > 1.) {
            d = std::abs(dx * (b.y1 - b.y2) - dy * (b.x1 - b.x2)) + std::abs(dx * (b.y1 - b.y3) - dy * (b.x1 - b.x3));
        } else {
            d = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) + std::abs(b.y1 - b.y3);
            l = 1.;
        }
        if (d < tolerance * l || levels[top] == 0) {
            lines.append(QPointF(b.x4, b.y4));
            --top;
        } else {
            split(b, stack[top + 1]);
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

}  // namespace

double flatteningTolerance(const QTransform& t) {
    double scale = 1;
    if (t.type() == QTransform::TxScale) {
        scale = std::max(std::abs(t.m11()), std::abs(t.m22()));
    } else if (t.type() > QTransform::TxScale) {
        // The larger of the columns' or the rows' lengths, whichever pair
        // differs more.
        const double column1 = t.m11() * t.m11() + t.m21() * t.m21();
        const double column2 = t.m12() * t.m12() + t.m22() * t.m22();
        const double row1 = t.m11() * t.m11() + t.m12() * t.m12();
        const double row2 = t.m21() * t.m21() + t.m22() * t.m22();
        scale = std::abs(column1 - column2) > std::abs(row1 - row2) ? std::sqrt(std::max(column1, column2))
                                                                    : std::sqrt(std::max(row1, row2));
    }
    return scale == 0 ? 0.25 : 0.25 / scale;
}

QPainterPath flattened(const QPainterPath& path, double tolerance) {
    QPainterPath flat;
    flat.setFillRule(path.fillRule());
    // Each subpath as one polygon: appended whole, no point is merged with
    // its neighbour as lineTo would.
    QPolygonF subpath;
    subpath.reserve(path.elementCount());
    const auto close = [&] {
        if (!subpath.isEmpty()) flat.addPolygon(subpath);
        subpath.clear();
    };
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            close();
            subpath.append(QPointF(e.x, e.y));
        } else if (e.isLineTo()) {
            subpath.append(QPointF(e.x, e.y));
        } else if (e.isCurveTo() && i + 2 < count && !subpath.isEmpty()) {
            // A curve starts where the element before it ends.
            const QPointF start = subpath.constLast();
            const QPainterPath::Element& c2 = path.elementAt(i + 1);
            const QPainterPath::Element& end = path.elementAt(i + 2);
            addLines(subpath, {start.x(), start.y(), e.x, e.y, c2.x, c2.y, end.x, end.y}, tolerance);
            i += 2;
        }
    }
    close();
    return flat;
}

}  // namespace pq
