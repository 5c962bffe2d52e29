/*
 * Checks which screen rectangles usable() accepts, from ordinary sizes to empty, negative and
 * non-finite ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Screens.h"

namespace pq {
namespace {

TEST(UsableFrame, NeedsAFiniteAreaTallerThan120Points) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(usable(QRectF(0, 0, 1440, 900)));
    // The height limit is exclusive, so 121 passes and 120 fails, while a width of 1 is enough.
    EXPECT_TRUE(usable(QRectF(0, 0, 1, 121)));
    EXPECT_FALSE(usable(QRectF(0, 0, 1440, 120)));
    EXPECT_FALSE(usable(QRectF(0, 0, 0, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, -5, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, nan, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, 1440, inf)));
    EXPECT_FALSE(usable(QRectF(nan, 0, 1440, 900)));
}

}  // namespace
}  // namespace pq
