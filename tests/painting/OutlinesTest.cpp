#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include "painting/Outlines.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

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
        EXPECT_EQ(cache.find(c.path, shapeOf(c.pen), 1), fresh(c.path, c.pen)) << c.label;
        EXPECT_EQ(cache.find(c.path, shapeOf(c.pen), 1), fresh(c.path, c.pen)) << c.label << ", asked again";
    }
    EXPECT_EQ(cache.find(bend, shapeOf(base), 4), QTransform::fromScale(4, 4).map(fresh(bend, base)));
    EXPECT_EQ(outline(bend, base, 4), QTransform::fromScale(4, 4).map(fresh(bend, base)));
}

namespace {

// A peanut whose waist, 1.2 across, is narrower than a pen of 2, though no
// bend of it is tight and no join a corner.
QPainterPath peanut() {
    QPainterPath p = startAt(-10, 0);
    p.cubicTo(-10, 7, -4, 0.6, 0, 0.6);
    p.cubicTo(4, 0.6, 10, 7, 10, 0);
    p.cubicTo(10, -7, 4, -0.6, 0, -0.6);
    p.cubicTo(-4, -0.6, -10, -7, -10, 0);
    p.closeSubpath();
    return p;
}

}  // namespace

// A circle of four curves whose first bends out of line with the last: a
// corner of some ten degrees at (10, 0).
QPainterPath kinkedCircle() {
    QPainterPath p = startAt(10, 0);
    p.cubicTo(11.5, 5.5, 5.5, 10, 0, 10);
    p.cubicTo(-5.5, 10, -10, 5.5, -10, 0);
    p.cubicTo(-10, -5.5, -5.5, -10, 0, -10);
    p.cubicTo(5.5, -10, 10, -5.5, 10, 0);
    p.closeSubpath();
    return p;
}

TEST(Outlines, RingsOnlyAClosedShapeWhoseInnerEdgeIsItShrunk) {
    const QPen round = pen(2, Qt::RoundCap, Qt::RoundJoin, 10);
    const struct {
        const char* label;
        QPainterPath path;
        bool ringed;
    } cases[] = {
        {"an ellipse", ellipse(0, 0, 20, 12), true},
        {"a rounded rectangle", roundedRect(QRectF(0, 0, 20, 10), 3), true},
        {"a slight corner", kinkedCircle(), true},
        // Qt's round join at one of its corners takes the long way round.
        {"a hexagon", polygon({{6, 0}, {3, 5.2}, {-3, 5.2}, {-6, 0}, {-3, -5.2}, {3, -5.2}}), false},
        {"a square's right angles", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), false},
        {"a star's sharp tips", roundedStar(0, 0, 8), false},
        {"an open curve", curve(0, 0, 10, 10, 20, 0), false},
        {"a bend tighter than the pen", ellipse(0, 0, 20, 2.4), false},
        {"a waist thinner than the pen", peanut(), false},
        {"two shapes in one path", [] {
             QPainterPath two = ellipse(0, 0, 10, 10);
             two.addPath(ellipse(20, 0, 10, 10));
             return two;
         }(), false},
    };
    for (const auto& c : cases) {
        const Outline made = ringedOutline(c.path, round, 4);
        EXPECT_EQ(made.ringed(), c.ringed) << c.label;
        EXPECT_EQ(made.region, outline(c.path, round, 4)) << c.label;
        if (!made.ringed()) continue;
        // The outer ring holds the whole outlined shape, the inner one lies
        // within the shape by half the pen.
        const QRectF shape = QTransform::fromScale(4, 4).mapRect(c.path.controlPointRect());
        EXPECT_TRUE(made.outer.controlPointRect().contains(shape)) << c.label;
        EXPECT_TRUE(shape.adjusted(3.9, 3.9, -3.9, -3.9).contains(made.inner.boundingRect())) << c.label;
    }
    Outlines cache;
    EXPECT_EQ(cache.findRinged(ellipse(0, 0, 20, 12), shapeOf(round), 4).inner, ringedOutline(ellipse(0, 0, 20, 12), round, 4).inner);
    EXPECT_EQ(cache.find(ellipse(0, 0, 20, 12), shapeOf(round), 4), outline(ellipse(0, 0, 20, 12), round, 4));
}

TEST(Outlines, APenGivenByItsShapeOutlinesAsThatPenWhateverItsColour) {
    const QPainterPath sharp = polyline({{0, 0}, {10, 1}, {0, 2}});
    const struct {
        const char* label;
        PenShape shape;
        QPen pen;
    } cases[] = {
        {"round", {2, Qt::RoundCap, Qt::RoundJoin, 10}, QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)},
        {"square and bevelled", {3, Qt::SquareCap, Qt::BevelJoin, 10},
         QPen(Qt::blue, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)},
        {"mitred at a low limit", {2, Qt::FlatCap, Qt::MiterJoin, 2}, pen(2, Qt::FlatCap, Qt::MiterJoin, 2)},
    };
    Outlines cache;
    for (const auto& c : cases) {
        EXPECT_EQ(cache.find(sharp, c.shape, 4), outline(sharp, c.pen, 4)) << c.label;
        EXPECT_EQ(cache.find(sharp, shapeOf(c.pen), 4), outline(sharp, c.pen, 4)) << c.label << ", asked by the pen";
        EXPECT_EQ(cache.findRinged(ellipse(0, 0, 20, 12), c.shape, 4).inner,
                  ringedOutline(ellipse(0, 0, 20, 12), c.pen, 4).inner)
            << c.label;
    }
}
