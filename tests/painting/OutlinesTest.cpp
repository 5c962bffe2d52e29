#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include "painting/Outlines.h"
#include "painting/Paths.h"

using namespace pq;

namespace {

QPen pen(double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join, double miter) {
    QPen p(Qt::black, width, Qt::SolidLine, cap, join);
    p.setMiterLimit(miter);
    return p;
}

QPainterPath fresh(const QPainterPath& path, const QPen& p) { return QPainterPathStroker(p).createStroke(path); }

}  // namespace

TEST(Outlines, EveryPenAndPathGetsItsOwnOutline) {
    const QPainterPath bend = polyline({{0, 0}, {10, 4}, {12, 14}});
    const QPen base = pen(2, Qt::RoundCap, Qt::RoundJoin, 10);
    // Each differs from the first in one thing the outline depends on, and
    // all are asked for after it, so a cache that forgot one would answer with
    // the first's outline.
    const struct {
        const char* label;
        QPainterPath path;
        QPen pen;
    } cases[] = {
        {"base", bend, base},
        {"width", bend, pen(3, Qt::RoundCap, Qt::RoundJoin, 10)},
        {"cap", bend, pen(2, Qt::FlatCap, Qt::RoundJoin, 10)},
        {"join", bend, pen(2, Qt::RoundCap, Qt::MiterJoin, 10)},
        {"miter limit", polyline({{0, 0}, {10, 1}, {0, 2}}), pen(2, Qt::RoundCap, Qt::MiterJoin, 10)},
        {"same miter path, lower limit", polyline({{0, 0}, {10, 1}, {0, 2}}), pen(2, Qt::RoundCap, Qt::MiterJoin, 2)},
        {"a point moved", polyline({{0, 0}, {10, 4}, {12, 15}}), base},
        {"a line made a curve", curve(0, 0, 10, 4, 12, 14), base},
    };
    Outlines cache;
    for (const auto& c : cases) {
        EXPECT_EQ(cache.find(c.path, c.pen, 1), fresh(c.path, c.pen)) << c.label;
        EXPECT_EQ(cache.find(c.path, c.pen, 1), fresh(c.path, c.pen)) << c.label << ", asked again";
    }
    EXPECT_EQ(cache.find(bend, base, 4), QTransform::fromScale(4, 4).map(fresh(bend, base)));
    EXPECT_EQ(outline(bend, base, 4), QTransform::fromScale(4, 4).map(fresh(bend, base)));
}
