/*
 * Checks that shapes kept as flattened line segments give exactly the pixels their curves would
 * give. Each drawing is painted through an Outlines cache and again without one, and the two
 * images are compared for equality, for single shapes as well as for a whole hero. Outlines
 * returns the curves the first time it meets a shape and the flat form from the second time on, so
 * the cached picture has to be drawn twice. The last tests look at the paths themselves and at the
 * tolerance used to flatten them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Canvas.h"
#include "painting/Context.h"
#include "painting/Flattening.h"
#include "painting/HeroPainter.h"
#include "painting/Outlines.h"
#include "painting/Palette.h"
#include "painting/Paths.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// Two overlapping rings wound both ways, so that winding across subpaths
// counts.
QPainterPath rings() {
    QPainterPath path = ellipse(20, 20, 24, 18);
    path.addEllipse(QRectF(14, 10, 20, 22));
    // Mirroring moves the ellipse from x = -26 to 26 and reverses its direction, so under the
    // winding rule it counts against the rings it overlaps.
    path.addPath(QTransform::fromScale(-1, 1).map(ellipse(-26, 22, 10, 12)));
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath glint() { return ellipse(18.3, 21.7, 0.6, 0.45); }

QPainterPath wave() {
    QPainterPath path = curve(4, 6, 18, 40, 34, 12);
    path.cubicTo(38, 4, 20, 2, 30, 30);
    return path;
}

using Draw = std::function<void(Context&)>;

// The picture drawn at the placement, through the cache or without one.
QImage drawnOnce(const Draw& draw, double scale, double angle, Outlines* outlines) {
    Canvas canvas(40, 40, scale);
    Context& context = *canvas.context;
    if (outlines) context.useOutlines(outlines);
    // The three steps turn the drawing about (20, 20), the middle of the canvas, so that a rotated
    // shape stays in view.
    context.translate(20, 20);
    context.rotate(angle);
    context.translate(-20, -20);
    draw(context);
    return canvas.done();
}

// Drawn through the cache a second time, when every shape comes flattened.
QImage drawn(const Draw& draw, double scale, double angle, Outlines* outlines) {
    // The first pass only fills the cache and its image is dropped. Without it the comparison
    // would set curves against curves and prove nothing.
    if (outlines) drawnOnce(draw, scale, angle, outlines);
    return drawnOnce(draw, scale, angle, outlines);
}

}  // namespace

TEST(Flattening, KeptFlatShapesFillTheSamePixelsAsTheirCurves) {
    const struct {
        const char* label;
        Draw draw;
    } drawings[] = {
        {"rings", [](Context& c) { c.setFill(0x3366AA); c.fill(rings()); }},
        {"star", [](Context& c) { c.setFill(0xAA3366); c.fill(roundedStar(20, 20, 14)); }},
        {"glint under a unit", [](Context& c) { c.setFill(0xFFFFFF); c.fill(glint()); }},
        {"rounded box", [](Context& c) { c.setFill(0x22AA44); c.fill(roundedRect(QRectF(6, 8, 26, 20), 7)); }},
        {"gradient", [](Context& c) { c.gradient(rings(), colour(0xFFD66A), colour(0xDF763E)); }},
        {"round stroke", [](Context& c) {
             c.setLineCap(Qt::RoundCap);
             c.setLineJoin(Qt::RoundJoin);
             c.setLineWidth(2.5);
             c.stroke(wave());
         }},
        {"clipped", [](Context& c) {
             c.clip(ellipse(20, 20, 22, 30));
             c.setFill(0x3366AA);
             c.fill(roundedStar(24, 18, 16));
         }},
    };
    const struct {
        double scale;
        // The turned and fractional placements put the edges at uneven pixel positions, where a
        // flattening error would show up in the antialiasing.
        double angle;
    } placements[] = {{1, 0}, {2, 0}, {2, 0.7}, {1.3, -2.2}};
    for (const auto& d : drawings) {
        for (const auto& p : placements) {
            // A new cache for each placement keeps shapes flattened at one scale from being found
            // at the next.
            Outlines outlines;
            EXPECT_EQ(drawn(d.draw, p.scale, p.angle, &outlines), drawn(d.draw, p.scale, p.angle, nullptr))
                << d.label << " at " << p.scale << " pixels a point, turned " << p.angle;
        }
    }
}

TEST(Flattening, AHeroPaintedThroughTheCacheIsTheHeroPaintedWithout) {
    for (double scale : {1.0, 2.0}) {
        for (Pose pose : {Pose::fly, Pose::drag, Pose::eat}) {
            Outlines outlines;
            // The painter is built anew inside the lambda because it runs three times per
            // comparison, and each run must start from the same state.
            const Draw hero = [&](Context& c) {
                c.translate(20, 4);
                c.scale(0.3, 0.3);
                HeroPainter painter{.context = c, .species = Species::dragon, .pose = pose, .time = 1.3, .phase = 2,
                                    .wings = 1};
                painter.wear(palette(Species::dragon));
                painter.paint();
            };
            EXPECT_EQ(drawn(hero, scale, 0, &outlines), drawn(hero, scale, 0, nullptr))
                << "pose " << int(pose) << " at " << scale << " pixels a point";
        }
    }
}

namespace {

// QPainterPath marks the start of each cubic with a CurveTo element, so finding one is enough to
// know that the path is not flat.
bool curved(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isCurveTo()) return true;
    return false;
}

}  // namespace

TEST(Flattening, AShapeIsKeptFlatFromItsSecondDrawingOn) {
    Outlines outlines;
    const QPen pen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The order of the calls matters, since each one counts as a drawing: the first for the fill
    // and the first for the stroke return curves, and the repeats return lines.
    EXPECT_TRUE(curved(outlines.flat(rings(), 64, 16)));
    EXPECT_TRUE(curved(outlines.flat(wave(), pen, 64, 16)));
    EXPECT_FALSE(curved(outlines.flat(rings(), 64, 16)));
    EXPECT_FALSE(curved(outlines.flat(wave(), pen, 64, 16)));
    // The rings are already kept flat for 16, yet asking with 8 counts as a first drawing and
    // returns curves.
    EXPECT_TRUE(curved(outlines.flat(rings(), 64, 8))) << "another tolerance is another shape";
}

TEST(Flattening, KeepsLinesAndSubpathsAndUsesTheEnginesTolerance) {
    const QPainterPath box = polygon({{0, 0}, {4, 0}, {4, 3}});
    // A path made of lines alone has nothing to flatten and must come back unchanged.
    EXPECT_EQ(flattened(box, 0.25), box);
    const QPainterPath flat = flattened(rings(), 0.25);
    EXPECT_FALSE(curved(flat));
    EXPECT_EQ(flat.toSubpathPolygons().size(), rings().toSubpathPolygons().size());
    EXPECT_DOUBLE_EQ(flatteningTolerance(QTransform()), 0.25);
    // The tolerance is 0.25 divided by the larger axis scale, whatever its sign: 0.25 / 2 = 0.125.
    // Using the smaller one would give 0.5, too coarse along x.
    EXPECT_DOUBLE_EQ(flatteningTolerance(QTransform::fromScale(2, -0.5)), 0.125);
}
