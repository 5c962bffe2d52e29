/*
 * Checks how a spark fades and that the styles paint something, by drawing sparks around (100, 30)
 * on a 200 by 60 picture and reading alpha back. Life is the share of total still left in ttl, and
 * opacity follows from it, so the tests vary these two values.
 */
#include <gtest/gtest.h>

#include "Picture.h"
#include "scene/Particle.h"

namespace pq {
namespace {

Spark spark(Spark::Style style, double ttl, double total, double vx = 1) {
    Spark s;
    s.style = style;
    s.ttl = ttl;
    s.total = total;
    s.vx = vx;
    return s;
}

// Alpha is twice the life, held between 0 and 1: 0.5 of 2 is a life of 0.25 and gives 0.5. A total
// of 0 still has an answer: gone at ttl 0, whole at ttl 1.
TEST(Particle, ASparkIsWholeForHalfItsLifeThenFadesOut) {
    struct Case {
        double ttl;
        double total;
        double alpha;
    };
    for (const Case& c : {Case{2, 2, 1}, Case{1, 2, 1}, Case{0.5, 2, 0.5}, Case{0.2, 2, 0.2}, Case{0, 2, 0},
                          Case{3, 2, 1}, Case{-1, 2, 0}, Case{0, 0, 0}, Case{1, 0, 1}})
        EXPECT_DOUBLE_EQ(sparkAlpha(sparkLife(spark(Spark::Style::leaf, c.ttl, c.total))), c.alpha)
            << c.ttl << " of " << c.total;
}

TEST(Particle, EveryStyleDrawsAtItsAlphaAroundTheOrigin) {
    test::Picture picture(200, 60);
    // Counts up to wool, so a style declared after it would not be reached.
    for (int k = 0; k <= static_cast<int>(Spark::Style::wool); ++k) {
        const auto style = static_cast<Spark::Style>(k);
        for (double ttl : {1.0, 0.5}) {
            picture.render([&](Context& ctx) {
                ctx.translate(100, 30);
                particle(ctx, spark(style, ttl, 1.25));
            });
            EXPECT_GT(picture.painted(), 0) << name(style) << " at " << ttl;
        }
        // A quarter of its life left: half faded. A one-shape spark is then at most
        // half opaque; clods and wool overlap their own shapes.
        picture.render([&](Context& ctx) {
            ctx.translate(100, 30);
            particle(ctx, spark(style, 0.25, 1));
        });
        int strongest = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) strongest = std::max(strongest, qAlpha(picture.image.pixel(x, y)));
        EXPECT_GT(strongest, 0) << name(style);
        const bool layered = style == Spark::Style::clod || style == Spark::Style::wool;
        // Half of 255 rounds to 128. Two half-opaque shapes on top of each other cover 1 - 0.5 *
        // 0.5 = 0.75, or about 192.
        EXPECT_LE(strongest, layered ? 192 : 128) << name(style);
    }
}

TEST(Particle, TheShockRingWidensAsItFades) {
    test::Picture picture(200, 60);
    auto reach = [&](double ttl) {
        picture.render([&](Context& ctx) {
            ctx.translate(100, 30);
            particle(ctx, spark(Spark::Style::shock, ttl, 1));
        });
        // If nothing is painted this stays 0 and the reach becomes -100, which fails the check.
        int right = 0;
        for (int x = 0; x < 200; ++x)
            if (picture.alphaAt(x, 30) > 0) right = x;
        return right - 100;
    };
    EXPECT_NEAR(reach(0.75), 83 * 0.25, 2);
    EXPECT_NEAR(reach(0.5), 83 * 0.5, 2);
}

}  // namespace
}  // namespace pq
