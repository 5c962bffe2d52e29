/*
 * Checks TerrainArt's pixel stones by two routes: boulderPixels hands back a raw grid, while
 * boulder paints through a Context and keeps its images in a StoneImages that the caller owns.
 * Known sizes and seeds are pinned by digest, the outline rule is tested pixel by pixel, and one
 * test ties the routes together by comparing a painted stone with its grid. Tests that paint start
 * with a new cache, so the entry counts come from their own drawing.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>

#include "scene/TerrainArtBoulder.h"
#include "PixelsProbe.h"

using namespace pq;
using namespace pq::TerrainArt;
using probe::at;
using probe::digest;

namespace {

constexpr uint32_t outline = 0xFF2B2942;

// A y-up canvas of side 2r with the origin at its centre, as the scene draws.
QImage drawn(double r, int64_t seed, StoneImages& cache) {
    // The cast drops the fraction: r = 9.4 gives a side of 18, while the origin still moves by
    // 9.4.
    const int side = static_cast<int>(2 * r);
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    {
        Context ctx(painter, side);
        ctx.translate(r, r);
        boulder(ctx, r, seed, cache);
    }
    painter.end();
    return out;
}

}  // namespace

TEST(Boulder, PinsKnownStones) {
    struct Pin {
        double r;
        int64_t seed;
        int64_t side;
        const char* digest;
    };
    // The side is the rounded radius, halves going up, but at least 5: 0.1 and 5.49 give 5, 6.5
    // gives 7, 14.5 gives 15. The two stones of side 5 share a digest although their seeds differ,
    // and so do the two of side 7.
    for (const Pin& p : std::vector<Pin>{{0.1, 1, 5, "1584467feb723028"},
                                         {5.49, 2, 5, "1584467feb723028"},
                                         {6.5, 9, 7, "1db3a5b039b39328"},
                                         {7, 3, 7, "1db3a5b039b39328"},
                                         {11, 4, 11, "ebaa948c0bdbfb55"},
                                         {14.5, 5, 15, "1e8a9f1df6753798"},
                                         {19, 6, 19, "d65fbbb1e3ebd726"},
                                         {21, 10, 21, "554d3c8f740260a5"},
                                         {23, 7, 23, "9c8a7ff664f8a38b"},
                                         {40, 8, 40, "fcc2fdc42dc2dda7"}}) {
        const Pixels b = boulderPixels(p.r, p.seed);
        EXPECT_EQ(b.width, p.side) << p.r;
        EXPECT_EQ(b.height, p.side) << p.r;
        EXPECT_EQ(digest(b), p.digest) << p.r;
    }
    // An 11-pixel stone: clear corners, outlined rim, dark lower right, light upper left.
    const Pixels b = boulderPixels(11, 4);
    EXPECT_EQ(at(b, 0, 0), 0u);
    EXPECT_EQ(at(b, 5, 10), outline);
    EXPECT_EQ(at(b, 0, 5), outline);
    EXPECT_EQ(at(b, 8, 2), 0xFF403C59u);
    EXPECT_EQ(at(b, 2, 8), 0xFFEAF0E9u);
    EXPECT_EQ(at(b, 5, 5), 0xFF727E9Au);
}

TEST(Boulder, OutlineLiesInsideTheShape) {
    for (double r : {5.0, 9.0, 12.0, 19.0, 33.0}) {
        const Pixels b = boulderPixels(r, 77);
        const int64_t n = b.width;
        for (int64_t x = 0; x < n; ++x)
            for (int64_t y = 0; y < n; ++y) {
                const uint32_t c = at(b, x, y);
                if (c == 0) continue;
                // Rim means on the grid's border or beside a clear pixel on one of four sides;
                // diagonals do not count. The border tests come first so that at() is not asked
                // for x = -1 or x = n.
                const bool rim = x == 0 || y == 0 || x == n - 1 || y == n - 1 || at(b, x - 1, y) == 0 ||
                                 at(b, x + 1, y) == 0 || at(b, x, y - 1) == 0 || at(b, x, y + 1) == 0;
                EXPECT_EQ(c == outline, rim) << r << ": " << x << "," << y;
            }
    }
}

TEST(Boulder, BadOrHugeRadiiDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    StoneImages cache;
    for (double r : {0.0, -3.0, nan, inf, -inf, maxBoulder + 0.5, 1e300}) {
        EXPECT_EQ(boulderPixels(r, 1).colors.size(), 0u) << r;
        QImage out(8, 8, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        {
            Context ctx(painter, 8);
            ctx.translate(4, 4);
            boulder(ctx, r, 1, cache);
        }
        painter.end();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(out.pixel(x, y), 0u) << r;
    }
    // One cache served all the rejected radii, so an image stored for a single one of them would
    // show here.
    EXPECT_EQ(cache.images.size(), 0u);
    EXPECT_EQ(boulderPixels(static_cast<double>(maxBoulder), 1).width, maxBoulder);
}

TEST(Boulder, DrawsUprightAtTwoPointsAPixelAndStaysTheSameAcrossCalls) {
    StoneImages cache;
    const Pixels b = boulderPixels(12, 31);
    const QImage first = drawn(24, 31, cache);  // n = 24 pixels over 48 points
    const Pixels big = boulderPixels(24, 31);
    // Each stone pixel covers a 2 by 2 block of points: point (47, 10) must match index 5 * 24 +
    // 23 = 143, so row 0 of the grid lands at the top of the image.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(first.pixel(x, y), big.colors[static_cast<size_t>((y / 2) * 24 + x / 2)]) << x << "," << y;
    EXPECT_EQ(drawn(24, 31, cache), first);  // now from the cache
    EXPECT_EQ(cache.images.size(), 1u);
    EXPECT_EQ(b.colors, boulderPixels(12, 31).colors);
}

TEST(Boulder, StonesOfOneSizeAndVariantShareAnImage) {
    // 20 variants: among 21 seeds two must share one.
    StoneImages cache;
    for (int64_t seed = 0; seed <= 20; ++seed) drawn(9, seed, cache);
    EXPECT_LE(cache.images.size(), 20u);
    // Shows that the seed still matters; one image for all seeds would also pass the upper bound.
    EXPECT_GE(cache.images.size(), 2u);
    drawn(9.4, 3, cache);  // rounds to the same 9
    EXPECT_LE(cache.images.size(), 20u);
}

TEST(Boulder, CacheIsBoundedByCountAndCost) {
    StoneImages cache;
    // The 85 radii from 5 to 89 round to 85 different sizes, more than the 64 images the cache
    // holds.
    for (double r = 5; r < 90; r += 1) drawn(r, 1, cache);
    EXPECT_EQ(cache.images.size(), 64u);
    StoneImages heavy;
    // Here cost is the limit, not count: twelve images of at least 200 * 200 * 4 bytes would need
    // 1,920,000, so some must go long before 64 entries.
    for (double r = 200; r < 212; r += 1) drawn(r, 1, heavy);  // 160,000 bytes and more each
    EXPECT_LE(heavy.images.cost(), 1500000u);
    EXPECT_LT(heavy.images.size(), 12u);
}
