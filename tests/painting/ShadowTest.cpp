#include <gtest/gtest.h>

#include "painting/Context.h"
#include "painting/Paths.h"
#include "painting/Shadow.h"

using namespace pq;

TEST(Shadow, SpreadsTheShapesMaskSoftlyByThreeDeviationsAtTheColoursAlpha) {
    const QPainterPath shape = roundedRect(QRectF(0, 0, 100, 40), 10);
    const Shadow s = blurredShadow(shape, 15, colour(0x0C2932, 0.31), 2);
    // Blur 15 is a deviation of 7.5; the picture reaches 23 points past the box.
    EXPECT_EQ(s.rect, QRectF(-23, -23, 146, 86));
    EXPECT_EQ(s.image.size(), QSize(292, 172));
    auto alpha = [&](double x, double y) {
        // Row 0 is the rectangle's top (its highest y).
        return s.image.pixelColor(int((x - s.rect.left()) * 2), int((s.rect.bottom() - y) * 2)).alphaF();
    };
    EXPECT_NEAR(alpha(50, 20), 0.31, 0.01);   // deep inside: the full shadow
    EXPECT_NEAR(alpha(0, 20), 0.155, 0.02);   // at the edge: about half
    EXPECT_LT(alpha(-10, 20), alpha(0, 20));  // fading outward
    EXPECT_GT(alpha(-10, 20), 0);
    EXPECT_EQ(alpha(-22.9, 20), 0);
    const QColor deep = s.image.pixelColor(146, 86);
    // Premultiplied at alpha 0.31, a channel may be off by a few steps.
    EXPECT_NEAR(deep.red(), 0x0C, 3);
    EXPECT_NEAR(deep.green(), 0x29, 3);
    EXPECT_NEAR(deep.blue(), 0x32, 3);
}
