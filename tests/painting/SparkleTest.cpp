/*
 * Draws stars on small canvases and reads pixels back to pin down their extent, pinched shape,
 * colour and handling of odd radii. The fill is set on the context before the call, and pixels are
 * read once done() has been called. The last test checks that drawing puts back the style, alpha
 * and transform it found.
 */
#include <gtest/gtest.h>

#include "Canvas.h"
#include "painting/Sparkle.h"

using namespace pq;
using pq::test::Canvas;

namespace {

QImage star(double radius) {
    Canvas canvas(40, 40, 2);
    canvas.context->setFill(0xFFFFFF);
    sparkle(*canvas.context, 20, 20, radius);
    return canvas.done();
}

}  // namespace

TEST(Sparkle, SpansTwiceItsRadiusWithAPinchedWaist) {
    Canvas canvas(40, 40, 2);
    canvas.context->setFill(0xFFD66A);
    sparkle(*canvas.context, 20, 20, 10);
    canvas.done();
    for (auto [x, y] : {std::pair{20.0, 29.6}, {29.6, 20.0}, {20.0, 10.4}, {10.4, 20.0}, {20.0, 20.0}})
        EXPECT_GT(canvas.at(x, y).alpha(), 0) << x << ", " << y;
    // With radius 10 around (20, 20) the tips lie at 10 and 30, so these probes sit 0.6 beyond
    // them and the ones above 0.4 within.
    for (auto [x, y] : {std::pair{20.0, 30.6}, {30.6, 20.0}, {20.0, 9.4}, {9.4, 20.0}})
        EXPECT_EQ(canvas.at(x, y).alpha(), 0) << x << ", " << y;
    // Halfway to each corner of its box the sides have curved in to the centre.
    for (auto [x, y] : {std::pair{25.0, 25.0}, {15.0, 25.0}, {25.0, 15.0}, {15.0, 15.0}})
        EXPECT_EQ(canvas.at(x, y).alpha(), 0) << x << ", " << y;
    EXPECT_EQ(canvas.at(20, 20), QColor(0xFF, 0xD6, 0x6A));
}

TEST(Sparkle, NegativeRadiusDrawsTheSameStarAndZeroDrawsNothing) {
    EXPECT_EQ(star(-7), star(7));
    EXPECT_EQ(star(0), blankImage(80, 80));
    EXPECT_EQ(star(5), star(5));
}

TEST(Sparkle, LeavesTheCallersStateAsItWas) {
    Canvas canvas(10, 10);
    Context& context = *canvas.context;
    context.setFill(0x336699);
    context.setAlpha(0.4);
    context.setLineWidth(2.5);
    const QTransform transform = context.painter().worldTransform();
    sparkle(context, 3, 4, 2);
    EXPECT_EQ(context.style().fill, colour(0x336699));
    EXPECT_EQ(context.style().width, 2.5);
    EXPECT_DOUBLE_EQ(context.alpha(), 0.4);
    EXPECT_EQ(context.painter().worldTransform(), transform);
}
