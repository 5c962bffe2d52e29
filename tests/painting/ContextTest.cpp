/*
 * Paints small scenes through a Context and checks the result either at single pixels whose
 * coordinates are known, or against a second picture of the same scene made another way, mostly by
 * a plain QPainter. Where a Canvas is read, done() comes first, since it ends the painting before
 * the pixels are looked at. The later tests paint over a striped, partly transparent backdrop, so
 * that blending errors show as well as shape errors. Some of those comparisons demand equal bytes,
 * which tells which painting route a call took; others allow a small bound, where two routes may
 * round edge coverage differently.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>
#include <functional>

#include "BlockMeans.h"
#include "Canvas.h"
#include "painting/Context.h"
#include "painting/Outlines.h"
#include "painting/PathFiller.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// The path keeps odd-even so that a context which honoured the path's own rule, instead of
// imposing winding, would leave a hole where two of these overlap.
QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath path;  // Qt's default odd-even rule, on purpose
    path.addRect(x, y, w, h);
    return path;
}

// An open path with a single segment. A horizontal one has a bounding box of no height, which the
// flat gradient test relies on.
QPainterPath line(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.moveTo(x0, y0);
    path.lineTo(x1, y1);
    return path;
}

}  // namespace

TEST(Context, ConvertsColoursByteForByteAtFullAlpha) {
    EXPECT_EQ(colour(0x193C47), QColor(0x19, 0x3C, 0x47, 255));
    // Half of 255 is 127.5, so the expected 128 requires rounding; cutting off the fraction would
    // give 127.
    EXPECT_EQ(colour(0xFFD66A, 0.5).alpha(), 128);
}

TEST(Context, PutsTheOriginAtTheBottomLeftWithYUp) {
    Canvas canvas(10, 10);
    canvas.context->setFill(0xFF0000);
    // Two points wide and three high from the bottom-left corner of a 10 by 10 image: columns 0
    // and 1, rows 7 to 9. Row 6 is therefore the first that must stay clear, and row 0, the top,
    // shows that y was not left pointing down.
    canvas.context->fillRect(QRectF(0, 0, 2, 3));
    const QImage& image = canvas.done();
    EXPECT_EQ(image.pixelColor(0, 9), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 7), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 6).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(Context, FillsAndClipsEveryPathWithTheWindingRule) {
    QPainterPath twice = rect(1, 1, 6, 6);
    twice.addRect(3, 3, 6, 6);  // the overlap would be a hole under odd-even
    Canvas canvas(10, 10);
    canvas.context->setFill(0x0000FF);
    canvas.context->fill(twice);
    canvas.context->save();
    // The overlap runs from 3 to 7 both ways, so (5, 5) turns green below only if the clip lets
    // the overlap through. The green rectangle covers the whole canvas, which leaves the clip
    // alone to decide where it lands.
    canvas.context->clip(twice);
    canvas.context->setFill(0x00FF00);
    canvas.context->fillRect(QRectF(0, 0, 10, 10));
    canvas.context->restore();
    canvas.done();
    EXPECT_EQ(canvas.at(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(canvas.at(0.5, 0.5).alpha(), 0);
}

// The three strokes keep to separate bands so that each can be probed alone: the dashes lie at y 0
// to 2, the butt-ended line at 2 to 6, and the corner starts at 8.
TEST(Context, StrokesWithButtCapsMiterJoinsAndDashesInPoints) {
    Canvas canvas(20, 20);
    canvas.context->setStroke(0x000000);
    canvas.context->setLineWidth(4);
    canvas.context->stroke(line(4, 4, 16, 4));  // butt ends: nothing beyond x 4 and 16
    QPainterPath corner;
    corner.moveTo(4, 10);
    corner.lineTo(16, 10);
    // At width 4 the outer corner is (18, 8). A bevel would cut from (16, 8) to (18, 10), leaving
    // the centre of the pixel at (17.5, 8.5) outside, so full alpha there needs the miter.
    corner.lineTo(16, 18);  // a miter fills the outer corner a bevel would cut
    canvas.context->stroke(corner);
    canvas.context->setLineWidth(2);
    // Qt's own pens measure dashes in pen widths. Taken that way, {4, 4} at width 2 would paint
    // from 0 to 8 and cover x 5.5, which is expected to be clear; lengths in points put the gap
    // there.
    canvas.context->setDash({4, 4}, 0);
    canvas.context->stroke(line(0, 1, 20, 1));
    canvas.done();
    EXPECT_EQ(canvas.at(3.5, 4).alpha(), 0);
    EXPECT_EQ(canvas.at(4.5, 4).alpha(), 255);
    EXPECT_EQ(canvas.at(16.5, 4).alpha(), 0);
    EXPECT_EQ(canvas.at(17.5, 8.5).alpha(), 255);
    EXPECT_EQ(canvas.at(1.5, 1).alpha(), 255);   // first dash 0 to 4
    EXPECT_EQ(canvas.at(5.5, 1).alpha(), 0);     // gap 4 to 8
    EXPECT_EQ(canvas.at(9.5, 1).alpha(), 255);   // second dash
}

TEST(Context, RestoresColoursWidthCapsJoinsAlphaTransformAndClip) {
    Canvas canvas(10, 10);
    Context& context = *canvas.context;
    context.setFill(0x123456);
    context.setLineWidth(3);
    context.setAlpha(0.7);
    // Held by value, so the changes made in the block below cannot alter what the restored state
    // is compared with.
    const Context::Style before = context.style();
    const QTransform transform = context.painter().worldTransform();
    {
        // Saves on construction and restores when the block ends, so the expectations after the
        // brace see the state as it was before. The block changes each property checked below, as
        // one left alone would pass even if it were never restored.
        SavedState saved(context);
        context.setFill(0xFFFFFF);
        context.setStroke(0xFF0000);
        context.setLineWidth(9);
        context.setLineCap(Qt::RoundCap);
        context.setLineJoin(Qt::RoundJoin);
        context.setDash({1, 2}, 1);
        context.setAlpha(0.2);
        context.translate(3, 4);
        context.rotate(1);
        context.clip(QRectF(1, 1, 2, 2));
    }
    EXPECT_EQ(context.style().fill, before.fill);
    EXPECT_EQ(context.style().stroke, before.stroke);
    EXPECT_EQ(context.style().width, 3);
    EXPECT_EQ(context.style().cap, Qt::FlatCap);
    EXPECT_EQ(context.style().join, Qt::MiterJoin);
    EXPECT_TRUE(context.style().dashes.empty());
    EXPECT_DOUBLE_EQ(context.alpha(), 0.7);
    EXPECT_EQ(context.painter().worldTransform(), transform);
    // Nothing was clipped before the block, so restoring has to switch clipping off altogether,
    // not merely widen the clip.
    EXPECT_FALSE(context.painter().hasClipping());
    context.restore();  // unmatched: keeps the state
    EXPECT_EQ(context.style().width, 3);
}

// A quarter turn takes (x, y) to (-y, x). The rectangle from (1, -1) to (4, 1) becomes (-1, 1) to
// (1, 4), and after the move by (5, 5) covers x 4 to 6 and y 6 to 9, which holds (5, 7.5). Left
// unturned it would cover (7.5, 5) instead, so that point is expected to be clear.
TEST(Context, RotatesCounterClockwiseWithYUp) {
    Canvas canvas(10, 10);
    canvas.context->translate(5, 5);
    canvas.context->rotate(M_PI / 2);
    canvas.context->setFill(0xFF0000);
    canvas.context->fillRect(QRectF(1, -1, 3, 2));  // +x turns to +y
    canvas.done();
    EXPECT_EQ(canvas.at(5, 7.5), QColor(255, 0, 0));
    EXPECT_EQ(canvas.at(7.5, 5).alpha(), 0);
}

TEST(Context, ClipBoundsAreTheDeviceUntilSomethingIsClipped) {
    Canvas canvas(10, 10);
    canvas.context->translate(2, 3);
    // The bounds are in user space: moving the origin to (2, 3) puts the device's bottom-left
    // corner at (-2, -3), while the size stays 10 by 10.
    EXPECT_EQ(canvas.context->clipBounds(), QRectF(-2, -3, 10, 10));
    canvas.context->clip(QRectF(1, 1, 4, 2));
    EXPECT_EQ(canvas.context->clipBounds(), QRectF(1, 1, 4, 2));
}

TEST(Context, GradientRunsFromTopToBottomInsideThePathOnly) {
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(20, 0);
    triangle.lineTo(0, 20);
    triangle.closeSubpath();
    Canvas canvas(20, 20);
    canvas.context->gradient(triangle, colour(0xFF0000), colour(0x0000FF));
    // Keeping the ramp inside the path must leave no clip behind on the painter, or later drawing
    // would be cut to the triangle.
    EXPECT_FALSE(canvas.painter->hasClipping());
    canvas.done();
    // This point is 1.5 points below the top of a box 20 points high, 7.5 percent of the way down
    // the ramp: red is about 236 and blue about 19, within the limits of 230 and 25. The low
    // point, at 97.5 percent, is closer still to pure blue.
    const QColor high = canvas.at(1, 18.5);
    const QColor low = canvas.at(1, 0.5);
    EXPECT_GT(high.red(), 230);
    EXPECT_LT(high.blue(), 25);
    EXPECT_GT(low.blue(), 230);
    EXPECT_LT(low.red(), 25);
    EXPECT_EQ(canvas.at(18, 18).alpha(), 0);  // in the box, outside the path
}

TEST(Context, GradientOfAFlatPathIsSkipped) {
    Canvas canvas(10, 10);
    // A ramp needs a height to run over. This path's box has none, and the next call's path is
    // empty; both calls must leave the image as blank as it began.
    canvas.context->gradient(line(0, 5, 10, 5), colour(0xFF0000), colour(0x0000FF));
    canvas.context->gradient(QPainterPath(), colour(0xFF0000), colour(0x0000FF));
    const QImage& image = canvas.done();
    EXPECT_EQ(image, blankImage(10, 10));
}

TEST(Context, DrawsImagesUpright) {
    QImage picture = blankImage(1, 2);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));  // first row: red
    picture.setPixelColor(0, 1, QColor(0, 0, 255));
    Canvas canvas(4, 4);
    // The target spans y 1 to 3, so the picture's first row belongs at y 2 to 3 and its second at
    // 1 to 2. Drawn straight through the y-up transform, the two colours would change places.
    canvas.context->drawImage(QRectF(1, 1, 1, 2), picture, false);
    canvas.done();
    EXPECT_EQ(canvas.at(1.5, 2.5), QColor(255, 0, 0));
    EXPECT_EQ(canvas.at(1.5, 1.5), QColor(0, 0, 255));
}

TEST(Context, DrawsTextUprightWithItsLineBoxOnThePoint) {
    test::ensureApplication();
    const QFont font = Context::font(14);
    Canvas canvas(60, 30);
    canvas.context->setFill(0x000000);
    canvas.context->drawText(QStringLiteral("草L"), 5, 4, font);
    const QImage& flipped = canvas.done();

    QImage plain = blankImage(60, 30);
    {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // QPainter places the baseline at the given y, counted downwards. The line box's bottom is
        // 4 points above the image's lower edge, at 30 - 4 = 26, and the baseline lies one descent
        // above that.
        painter.drawText(QPointF(5, 30 - 4 - QFontMetricsF(font).descent()), QStringLiteral("草L"));
    }
    EXPECT_EQ(flipped, plain);
    // Two blank pictures would be equal too, so this makes sure that some ink was drawn.
    EXPECT_NE(flipped, blankImage(60, 30));
}

TEST(Context, TransparencyLayerCompositesOverlapsAsOneShape) {
    Canvas canvas(20, 10);
    Context& context = *canvas.context;
    context.setFill(0x000000);
    context.setAlpha(0.5);
    context.translate(1, 0);
    // The group paints at full alpha, and the context's 0.5 applies once to the finished layer,
    // giving about 128 everywhere. Blended one by one, the two rectangles would reach 0.75, about
    // 191, where they overlap.
    context.layer([](Context& group) {
        EXPECT_DOUBLE_EQ(group.alpha(), 1);
        group.fillRect(QRectF(0, 0, 8, 8));
        // With the move by 1 the two rectangles cover x 1 to 9 and 5 to 13 of the canvas, so (2,
        // 2) lies in one and (6, 2) in both. The layer's bounds end at 13, which cuts off the
        // third rectangle, at 15 to 19.
        group.fillRect(QRectF(4, 0, 8, 8));
        group.fillRect(QRectF(14, 0, 4, 8));  // beyond the bounds
    }, QRectF(0, 0, 12, 10));
    context.translate(-1, 0);
    context.setAlpha(1);
    context.fillRect(QRectF(19, 9, 1, 1));  // still drawing after the layer
    canvas.done();
    const int alone = canvas.at(2, 2).alpha();
    EXPECT_NEAR(alone, 128, 1);
    EXPECT_EQ(canvas.at(6, 2).alpha(), alone);  // the overlap, no darker
    EXPECT_EQ(canvas.at(0.5, 2).alpha(), 0);    // shifted with the transform
    EXPECT_EQ(canvas.at(16, 2).alpha(), 0);
    EXPECT_EQ(canvas.at(19.5, 9.5).alpha(), 255);
}

TEST(Context, RoundedRectangleRadiusIsHalfTheShorterSideAtMost) {
    const QRectF box(0, 0, 10, 4);
    // The shorter side is 4, so a radius of 50 is held to 2 and yields the very same path. A
    // negative radius must not push the outline beyond the box.
    EXPECT_EQ(roundedRect(box, 50), roundedRect(box, 2));
    EXPECT_EQ(roundedRect(box, -3).controlPointRect(), box);
    EXPECT_EQ(roundedRect(box, 1).fillRule(), Qt::WindingFill);
    Canvas canvas(10, 4, 4);
    // No fill colour is set, so the full alpha expected at the straight edge also relies on the
    // default fill being opaque. At 4 pixels a point, the corner pixel ends at (0.25, 0.25), about
    // 2.47 from the arc's centre (2, 2) and so wholly outside the radius of 2.
    canvas.context->fill(roundedRect(box, 50));
    canvas.done();
    EXPECT_EQ(canvas.at(0.2, 0.2).alpha(), 0);   // round corner
    EXPECT_EQ(canvas.at(5, 0.2).alpha(), 255);   // straight edge: circular, not elliptical
}

TEST(Context, AnOutlinedShapeLooksAsItsFillAndStrokeDo) {
    pq::test::ensureApplication();
    const Context::Ramp ramp{colour(0xFFE0A0), colour(0x806040)};
    const struct {
        const char* label;
        QPainterPath path;
        bool rings;  // drawn as two fills when opaque
    } shapes[] = {
        {"ellipse", ellipse(20, 20, 30, 18), true},
        // A corner of some forty degrees where the first curve leaves the last.
        {"slight corner", [] {
             QPainterPath p = startAt(34, 20);
             // The last curve arrives at (34, 20) going straight up, while this one leaves 6 to
             // the left for 7.7 up, a turn of about 38 degrees. The other three joins are smooth,
             // because the control points on both sides lie in line.
             p.cubicTo(28, 27.7, 27.7, 34, 20, 34);
             p.cubicTo(12.3, 34, 6, 27.7, 6, 20);
             p.cubicTo(6, 12.3, 12.3, 6, 20, 6);
             p.cubicTo(27.7, 6, 34, 12.3, 34, 20);
             p.closeSubpath();
             return p;
         }(), true},
        {"hexagon", polygon({{32, 20}, {26, 30}, {14, 30}, {8, 20}, {14, 10}, {26, 10}}), false},
        {"star", roundedStar(20, 20, 14), false},
        {"curve", curve(5, 5, 20, 35, 35, 5), false},
    };
    // Has the same width, cap and join as the context is given below, so that the choice checked
    // here concerns the same stroke as the pictures.
    const QPen pen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Checked before any painting: if a shape changed sides, the pictures might still agree while
    // one of the two ways of drawing was no longer exercised.
    for (const auto& shape : shapes) EXPECT_EQ(ringedOutline(shape.path, pen, 1).ringed(), shape.rings) << shape.label;
    // Each case painted both ways at 1 and 2 pixels a point, solid and with
    // a ramp, opaque and under an alpha that the rings could not take.
    for (const auto& shape : shapes)
        for (int ratio : {1, 2})
            for (bool ramped : {false, true})
                for (double alpha : {1.0, 0.6}) {
                    QImage pictures[2];
                    for (int way = 0; way < 2; ++way) {
                        Canvas canvas(40, 40, ratio);
                        Context& context = *canvas.context;
                        context.setLineJoin(Qt::RoundJoin);
                        context.setLineCap(Qt::RoundCap);
                        context.setAlpha(alpha);
                        context.setFill(0x4FB0A0);
                        context.setStroke(0x1C3A40);
                        context.setLineWidth(1.8);
                        // Without a ramp, outlined() is left to use the colour from setFill, the
                        // one that the separate fill uses too.
                        const std::optional<Context::Ramp> fill = ramped ? std::optional(ramp) : std::nullopt;
                        if (way == 0) {
                            context.outlined(shape.path, fill);
                        } else {
                            if (ramped) context.gradient(shape.path, ramp.top, ramp.bottom);
                            else context.fill(shape.path);
                            // The stroke must come after the fill, because its inner half, 0.9
                            // points wide, lies over the fill's edge. At alpha 0.6 the fill shows
                            // through there, and the one-call form has to give the same mix.
                            context.stroke(shape.path);
                        }
                        // Stored as a QImage of its own, since done() returns a reference into the
                        // canvas, which is destroyed at the end of this pass.
                        pictures[way] = canvas.done();
                    }
                    // Pixels at a corner may take another share of its edge
                    // coverage; each 4 by 4 block's mean may not move.
                    int worst = 0;
                    // The pictures are 40 or 80 pixels a side, both multiples of 4, so the blocks
                    // cover them without leaving out an edge strip.
                    for (int y = 0; y + 4 <= pictures[0].height(); y += 4)
                        for (int x = 0; x + 4 <= pictures[0].width(); x += 4)
                            for (int channel = 0; channel < 4; ++channel) {
                                int sums[2] = {};
                                for (int way = 0; way < 2; ++way)
                                    for (int j = 0; j < 4; ++j)
                                        for (int i = 0; i < 4; ++i)
                                            sums[way] += pictures[way].constScanLine(y + j)[4 * (x + i) + channel];
                                // Each sum holds 16 pixels, and the division drops the fraction:
                                // sums 79 apart count as 4 and pass, sums 80 apart count as 5 and
                                // fail.
                                worst = std::max(worst, std::abs(sums[0] - sums[1]) / 16);
                            }
                    EXPECT_LE(worst, 4) << shape.label << " at " << ratio << "x" << (ramped ? ", ramped" : "")
                                         << ", alpha " << alpha;
                }
}

namespace {

// What Qt paints for a context's fill: the path in finer units under a
// transform as much coarser, by the winding rule.
constexpr double finer = 64;

// Leaves the painter's transform changed, so anything drawn afterwards would be 64 times too
// small; callers make it their last step or put the transform back.
void fillByQt(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    QPainterPath fine = QTransform::fromScale(finer, finer).map(path);
    fine.setFillRule(Qt::WindingFill);
    // Qt applies the left factor of a product first, so the enlarged points are shrunk again
    // before the caller's transform takes them to the device. The shape stays where it was, and
    // only the coordinates that Qt works on are finer.
    painter.setWorldTransform(QTransform::fromScale(1 / finer, 1 / finer) * painter.worldTransform());
    painter.fillPath(fine, brush);
}

QImage stripes(QImage::Format format) {
    QImage image(40, 40, format);
    // Red grows with x and green with y, while alpha switches between 60 and 210 every four
    // columns: x 3 gives 60, x 4 gives 210. A fill moved by a pixel or blended wrongly thus meets
    // a different backdrop.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) image.setPixelColor(x, y, QColor(x * 6, y * 6, 90, 60 + (x / 4 % 2) * 150));
    return image;
}

QPainterPath disc(double x, double y, double r) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

// A context over the image (y up, at `scale` pixels a point) after `setUp`,
// filling `path` in red; and Qt's own painting of the same.
struct Painted {
    QImage ours;
    QImage qt;
};

// Both pictures start from the same backdrop and go through the same steps. The order matters:
// callerClip runs on the bare painter, in device pixels with y down, before a Context exists,
// while the set-up functions run once y points up and the scale is in place.
Painted paintBoth(const QImage& under, double scale, const std::function<void(QPainter&)>& callerClip,
                  const std::function<void(Context&)>& setUp, const std::function<void(QPainter&)>& setUpQt,
                  const QPainterPath& path) {
    Painted result{under, under};
    {
        // The inner block ends the painting before the image is returned. The context is declared
        // after the painter it refers to, so it is destroyed first.
        QPainter painter(&result.ours);
        callerClip(painter);
        Context context(painter, result.ours.height());
        context.scale(scale, scale);
        setUp(context);
        context.setFill(0xC03020);
        context.fill(path);
    }
    {
        QPainter painter(&result.qt);
        painter.setRenderHint(QPainter::Antialiasing);
        callerClip(painter);
        // Moves the origin to the bottom edge and flips y, matching the user space that the
        // Context is given through the image height.
        painter.translate(0, result.qt.height());
        painter.scale(1, -1);
        painter.scale(scale, scale);
        setUpQt(painter);
        fillByQt(painter, path, QColor(0xC0, 0x30, 0x20));
    }
    return result;
}

}  // namespace

// The pixels that differ between two images.
QRect changed(const QImage& a, const QImage& b) {
    // Uniting rectangles gives their bounding box, so the result matches the changed pixels
    // exactly only where they form a full rectangle, as a rectangular fill under a rectangular
    // clip does. Equal images give a null rectangle.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return area;
}

TEST(Context, ARectangleClipCutsFillsAtThePixelsQtCutsThem) {
    QPainterPath whole;
    // Reaches past the image on all sides at both scales, so the clip alone decides which pixels
    // are painted.
    whole.addRect(-5, -5, 50, 50);
    const QPainterPath round = disc(9.3, 10.6, 6.4);
    const QImage under = stripes(QImage::Format_ARGB32_Premultiplied);
    const auto none = [](QPainter&) {};
    for (const double scale : {1.0, 2.0})
        for (const QRectF clip : {QRectF(3.3, 4.7, 9.5, 6.2), QRectF(2.5, 1.5, 7.5, 8.5), QRectF(-3, 6.49, 30, 6.51)}) {
            const auto clipBoth = [&](Context& c) {
                c.clip(clip);
                // Only the left edge cuts further: for the first clip, x 3.3 to 12.8 becomes 4.5
                // to 12.8 while y is unchanged. The fractional edges make the choice of boundary
                // pixels matter.
                c.clip(QRectF(clip.x() + 1.2, 0, 40, 40));  // intersected
            };
            const auto clipBothQt = [&](QPainter& p) {
                p.setClipRect(clip);
                p.setClipRect(QRectF(clip.x() + 1.2, 0, 40, 40), Qt::IntersectClip);
            };
            const Painted cut = paintBoth(under, scale, none, clipBoth, clipBothQt, whole);
            EXPECT_EQ(cut.ours, cut.qt) << "clip " << clip.x() << ", " << clip.y() << " at " << scale << "x";
            // A disc across the clip's edges is our filler's, cut to the same pixels.
            QImage direct = under;
            QTransform device;
            {
                // Only the transform is wanted, so a single pixel is enough to paint on. The
                // context is still given the real image's height, as that fixes where the flipped
                // origin falls.
                QImage scratch = blankImage(1, 1);
                QPainter painter(&scratch);
                Context context(painter, under.height());
                context.scale(scale, scale);
                device = painter.deviceTransform();
            }
            PathFiller filler;
            const QBrush red(QColor(0xC0, 0x30, 0x20));
            // The clip is the box of pixels that Qt changed in the whole fill, in device pixels.
            // Filling the disc directly under it shows what the context must produce if it uses
            // this filler and cuts where Qt cuts.
            filler.fill(direct, {.path = round,
                                 .toDevice = device,
                                 .brush = red,
                                 .brushToDevice = device,
                                 .clip = changed(under, cut.qt),
                                 .opacity = 1,
                                 .curveScale = finer});
            EXPECT_EQ(paintBoth(under, scale, none, clipBoth, clipBothQt, round).ours, direct)
                << "clip " << clip.x() << ", " << clip.y() << " at " << scale << "x";
        }
}

TEST(Context, FillsItsOwnFillerCannotMatchGoThroughQt) {
    const QPainterPath round = disc(9.3, 10.6, 6.4);
    const QImage premultiplied = stripes(QImage::Format_ARGB32_Premultiplied);
    const auto none = [](QPainter&) {};
    const auto nothing = [](Context&) {};
    const auto nothingQt = [](QPainter&) {};
    // Our filler differs from Qt somewhere along this disc's edge, so a
    // match below shows the fill went through Qt.
    const Painted ordinary = paintBoth(premultiplied, 2, none, nothing, nothingQt, round);
    ASSERT_NE(ordinary.ours, ordinary.qt);

    const QPainterPath lens = disc(12, 12, 7);
    // In device pixels at scale 2 the disc covers about x 6 to 31 and y 6 to 32, so this
    // rectangle, x 3 to 23 and y 5 to 18, cuts through it. It is already on the painter when the
    // Context is made.
    const auto callerClip = [](QPainter& p) { p.setClipRect(QRect(3, 5, 20, 13)); };
    struct Case {
        const char* name;
        QImage under;
        std::function<void(QPainter&)> callerClip;
        std::function<void(Context&)> setUp;
        std::function<void(QPainter&)> setUpQt;
    };
    const Case cases[] = {
        {"a path clip", premultiplied, none, [&](Context& c) { c.clip(lens); },
         [&](QPainter& p) {
             QPainterPath fine = QTransform::fromScale(finer, finer).map(lens);
             fine.setFillRule(Qt::WindingFill);
             const QTransform user = p.worldTransform();
             p.setWorldTransform(QTransform::fromScale(1 / finer, 1 / finer) * user);
             p.setClipPath(fine);
             // A clip keeps its place on the device once set, so the transform can be put back for
             // the fill that follows.
             p.setWorldTransform(user);
         }},
        {"the caller's clip", premultiplied, callerClip, nothing, nothingQt},
        {"a turned rectangle clip", premultiplied, none,
         [](Context& c) {
             c.rotate(0.3);
             c.clip(QRectF(2, -3, 14, 12));
             // Turning back leaves the disc's own transform as it was; only the clip is slanted,
             // and no whole-pixel rectangle can describe it.
             c.rotate(-0.3);
         },
         [](QPainter& p) {
             const QTransform user = p.worldTransform();
             // Written out as a matrix in radians to match the context's rotate(0.3), since
             // QPainter's own rotate() takes degrees.
             p.setWorldTransform(QTransform(std::cos(0.3), std::sin(0.3), -std::sin(0.3), std::cos(0.3), 0, 0) * user);
             p.setClipRect(QRectF(2, -3, 14, 12));
             p.setWorldTransform(user);
         }},
        {"another composition", premultiplied, none,
         [](Context& c) { c.painter().setCompositionMode(QPainter::CompositionMode_Plus); },
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }},
        {"no antialiasing", premultiplied, none,
         [](Context& c) { c.painter().setRenderHint(QPainter::Antialiasing, false); },
         [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }},
        {"straight alpha", stripes(QImage::Format_ARGB32), none, nothing, nothingQt},
    };
    for (const Case& c : cases) {
        // Uses the disc and scale of the ordinary fill above, where the two painters were seen to
        // differ, so equality here is not due to an easy shape.
        const Painted both = paintBoth(c.under, 2, c.callerClip, c.setUp, c.setUpQt, round);
        EXPECT_EQ(both.ours, both.qt) << c.name;
    }
}

// Qt draws a line a device pixel wide or less with its own thin-line stroker
// only under a uniform transform; under a stretch or a shear it outlines the
// line and fills it, and so does the context, through its own filler.
TEST(Context, ThinLinesAreQtsUnderAUniformTransformAndMatchItUnderOthers) {
    QPainterPath curve;
    curve.moveTo(4, 6);
    curve.cubicTo(10, 30, 22, -4, 34, 20);
    curve.lineTo(20, 33);
    curve.lineTo(8, 18);
    const QImage under = stripes(QImage::Format_ARGB32_Premultiplied);
    struct Case {
        const char* name;
        QTransform transform;
        // True where the bytes must equal Qt's own stroke, false where a small difference per
        // pixel is allowed.
        bool exact;
    };
    const Case cases[] = {
        {"turned", QTransform().rotateRadians(0.4), true},
        {"stretched", QTransform::fromScale(1, 0.55), false},
        {"sheared", QTransform().shear(0.3, 0), false},
    };
    for (const Case& c : cases)
        for (const double width : {0.5, 0.9}) {
            QImage ours = under, qt = under;
            {
                QPainter painter(&ours);
                Context context(painter, ours.height());
                // The case's transform stands on the left, so it acts on the curve in y-up points
                // before the flip to the device. The Qt side composes it in the same order; the
                // reverse would slant or squash the flipped picture instead.
                context.painter().setWorldTransform(c.transform * context.painter().worldTransform());
                context.setStroke(0x2050C0);
                context.setLineWidth(width);
                context.stroke(curve);
            }
            {
                QPainter painter(&qt);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.translate(0, qt.height());
                painter.scale(1, -1);
                painter.setWorldTransform(c.transform * painter.worldTransform());
                QPen pen(QColor(0x20, 0x50, 0xC0), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                // Cap, join and miter limit have to agree with what the context uses when none is
                // set, or the exact case would differ at the path's two sharp corners.
                pen.setMiterLimit(10);
                painter.strokePath(curve, pen);
            }
            if (c.exact) {
                EXPECT_EQ(ours, qt) << c.name << ", width " << width;
                continue;
            }
            // The filler's own bound against Qt's fills.
            EXPECT_LE(test::worstDifference(ours, qt), 8) << c.name << ", width " << width;
        }
}
