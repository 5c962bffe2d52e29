/*
 * Pins the random stream behind the world: each draw multiplies the seed and adds an increment,
 * wrapping at 64 bits. Bursts take their draws in a fixed order, so a copied stream or a jump
 * ahead can predict exactly what the world used up.
 */
#include <gtest/gtest.h>

#include "simulation/Stream.h"
#include "simulation/World.h"

using namespace pq;

TEST(Stream, FirstStepFromZeroLandsOnTheIncrement) {
    Stream s{0};
    const double u = s.draw();
    EXPECT_EQ(s.seed, 1442695040888963407ULL);
    // Dropping 11 bits leaves 53, which a double holds exactly, so the result stays below 1.
    EXPECT_EQ(u, static_cast<double>(1442695040888963407ULL >> 11) * 0x1.0p-53);
    EXPECT_NEAR(u, 0.0782, 1e-4);
}

TEST(Stream, JumpingAheadEqualsSteppingOneAtATime) {
    for (uint64_t start : {0ULL, 1ULL, 142ULL, 18446744073709551615ULL}) {
        Stream s{start};
        for (uint64_t k = 1; k <= 70; ++k) {
            s.draw();
            ASSERT_EQ(Stream::ahead(start, k), s.seed) << start << " k=" << k;
        }
    }
    // Two steps are one with multiplier a^2 and increment c(a + 1).
    const uint64_t a = Stream::multiplier, c = Stream::increment, x = 987654321;
    EXPECT_EQ(Stream::ahead(x, 2), x * (a * a) + c * (a + 1));
}

TEST(Stream, IndexStaysBelowItsCountAndStillAdvances) {
    Stream s{7};
    for (int i = 0; i < 2000; ++i) {
        const int64_t k = s.index(4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
    }
    const uint64_t before = s.seed;
    EXPECT_EQ(s.index(1), 0);
    // Even with a single possible answer a draw is spent, so the stream's position does not depend
    // on the count.
    EXPECT_NE(s.seed, before);
}

TEST(Burst, DrawsThreePerSparkAndTrimsOncePerBurst) {
    World w(1440, 900, 5, false);
    for (int i = 0; i < 190; ++i) w.spark(Spark::Style::heart, i, 0);
    const uint64_t before = w.rng.seed;
    w.burst(30, Spark::Style::dust, 1, 2, 1);
    ASSERT_EQ(w.sparks.size(), 200u);
    EXPECT_EQ(w.sparks.front().x, 20);  // the 20 oldest are gone
    // 30 sparks at 3 draws each move the stream by 90, whether or not old sparks are trimmed.
    EXPECT_EQ(w.rng.seed, Stream::ahead(before, 90));
    w.spark(Spark::Style::alert, 0, 0);
    EXPECT_EQ(w.sparks.size(), 201u);  // a single spark never trims
}

TEST(Burst, SparkValuesFollowTheirDrawsInOrder) {
    World w(1440, 900, 99, false);
    Stream copy = w.rng;
    w.burst(1, Spark::Style::feather, 10, 20, 0.8);
    const double u1 = copy.draw(), u2 = copy.draw(), u3 = copy.draw();
    const Spark& s = w.sparks.back();
    // The long constant is the double next to 0.35; exact equality needs that one.
    EXPECT_EQ(s.ttl, (0.32 + 0.35000000000000003 * u1) * 0.8);
    EXPECT_EQ(s.total, s.ttl);
    EXPECT_EQ(s.vx, (-85 + 170 * u2) * 0.8);
    EXPECT_EQ(s.vy, (38 + 104 * u3) * 0.8);
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(s.y, 20);
}

TEST(Burst, LifetimesScaleWithTheSizeFactor) {
    World w(1440, 900, 3, false);
    w.burst(200, Spark::Style::leaf, 0, 0, 0.8);
    for (const Spark& s : w.sparks) {
        // The bounds are 0.32 * 0.8 and 0.67 * 0.8.
        EXPECT_GE(s.ttl, 0.256);
        EXPECT_LT(s.ttl, 0.536);
    }
}
