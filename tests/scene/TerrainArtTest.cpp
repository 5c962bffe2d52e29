/*
 * Checks terrain drawing from the bottom up: seed hashing, the pixel buffer, sampling of growth
 * and health along a ledge, then finished rock and grass ledges. Heights grow upward: the body of
 * a ledge starts at y = -1 and goes down, while pebbles and tufts stand from y = 0 up. Two helpers
 * each draw a ledge into a fresh buffer, so the tests share no state and can run in any order.
 * Exact pixels and digests pin known drawings, and loops over columns check rules across a whole
 * width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scene/TerrainArt.h"
#include "PixelsProbe.h"

using namespace pq;
using namespace pq::TerrainArt;
using probe::at;
using probe::digest;

namespace {

// The third Pixels argument is the height of the top row, so rows run downward from y = 8. Ground
// gets 21 rows, ending at 8 - 20 = -12, and a platform gets 29, ending at -20. Loops below that
// stop at 8 or -12 rely on these limits.
Pixels rock(int64_t width, int64_t id, bool ground) {
    Pixels p(width, ground ? 21 : 29, 8);
    ledge(p, field(id), ground);
    return p;
}

// Growth comes before health here and in pasture, but sod takes health first. Both are plain
// doubles or vectors of them, so the compiler will not catch a swap.
Pixels grass(int64_t width, int64_t id, bool ground, const std::vector<double>& growth,
             const std::vector<double>& health, double time) {
    Pixels p(width, ground ? 21 : 29, 8);
    pasture(p, field(id), ground, growth, health, time);
    return p;
}

bool holds(const Pixels& p, uint32_t colour) {
    // Callers pass plain RGB. Written pixels carry full alpha, so it is added before comparing; an
    // untouched pixel is 0 and can never match, not even for black.
    for (uint32_t c : p.colors)
        if (c == (colour | 0xFF000000u)) return true;
    return false;
}

}  // namespace

TEST(TerrainHash, IsTheSplitMixFinaliserOfSeedIndexAndSalt) {
    // The first two outputs of SplitMix64 from state 0.
    EXPECT_EQ(mix(0x9E3779B97F4A7C15ULL), 0xE220A8397B1DCDAFULL);
    // Equal to the line above because field(1) is that same constant, and a zero index and salt
    // leave the state unchanged.
    EXPECT_EQ(hash(field(1), 0, 0), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(hash(field(2), 0, 0), 0x6E789E6AA1B965F4ULL);
    // Wrapping arithmetic: index and salt simply add into the state.
    EXPECT_EQ(hash(0, 1, 0x9E3779B97F4A7C15ULL - 0xD1B54A32D192ED03ULL), 0xE220A8397B1DCDAFULL);
    // Negative ids are valid seeds: the product wraps modulo 2^64 instead of overflowing.
    EXPECT_EQ(field(-1), 0ULL - 0x9E3779B97F4A7C15ULL);
}

TEST(TerrainPixels, WritesOpaqueInsideAndIgnoresEverythingOutside) {
    // Index = (top - y) * width + x, so (2, 1) lands at 2 and (0, -1) at 2 * 4 + 0 = 8.
    Pixels p(4, 3, 1);  // heights 1, 0, -1
    p.write(2, 1, 0x123456);
    p.write(0, -1, 0xAB000001);  // the alpha is forced opaque
    EXPECT_EQ(p.colors[2], 0xFF123456u);
    EXPECT_EQ(p.colors[8], 0xFF000001u);
    const std::vector<uint32_t> before = p.colors;
    // Besides the nearest cells outside each edge, the 64-bit extremes are tried. With top = 1,
    // computing 1 - y for the smallest y would overflow, so the range check has to come before the
    // subtraction.
    for (auto [x, y] : std::vector<std::pair<int64_t, int64_t>>{
             {-1, 0}, {4, 0}, {0, 2}, {0, -2}, {std::numeric_limits<int64_t>::min(), 0},
             {0, std::numeric_limits<int64_t>::max()}, {0, std::numeric_limits<int64_t>::min()}})
        p.write(x, y, 0xFFFFFF);
    EXPECT_EQ(p.colors, before);
}

TEST(TerrainPixels, UnboundedSizesGiveAnEmptyBufferAndNoImage) {
    for (auto [w, h] : std::vector<std::pair<int64_t, int64_t>>{
             {-1, 5}, {5, -1}, {maxSide + 1, 5}, {5, std::numeric_limits<int64_t>::max()}, {0, 0}}) {
        Pixels p(w, h, 0);
        // A rejected size must not be kept: a stored 5 x -1 would give -5 here. The later write
        // then has to find nothing in range.
        EXPECT_EQ(p.width * p.height, 0) << w << "x" << h;
        EXPECT_TRUE(p.colors.empty());
        p.write(0, 0, 1);
        EXPECT_FALSE(p.image().has_value());
    }
}

TEST(TerrainPixels, ImageHoldsTheWordsAsPremultipliedBgra) {
    Pixels p(2, 2, 0);
    p.write(1, 0, 0x102030);
    const QImage image = p.image().value();
    // These two checks stop the test on failure, since the raw bytes read below mean nothing, or
    // lie outside the row, for another format or size.
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(image.size(), QSize(2, 2));
    const uchar* row = image.constScanLine(0);
    // Bytes 4 to 7 are the second pixel. Blue comes first because the 32-bit word 0xFF102030 is
    // stored low byte first on a little-endian machine.
    EXPECT_EQ(std::vector<int>(row + 4, row + 8), (std::vector<int>{0x30, 0x20, 0x10, 0xFF}));
    EXPECT_EQ(image.pixel(0, 0), 0u);
    EXPECT_EQ(image.pixel(1, 1), 0u);
}

TEST(TerrainSample, ReadsTheCellAtEachColumnsCentre) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values;
        int64_t i, n;
        double expected;
    };
    // The cell is floor((i + 0.5) * size / n): with two values and n = 4, column 1 gives 0.75,
    // cell 0, and column 2 gives 1.25, cell 1. No values count as 1, n = 0 falls back to the first
    // value, and results are clamped to 0..1. NaN needs its own handling, because it fails every
    // ordered comparison and would slip through an ordinary clamp.
    for (const Case& c : std::vector<Case>{{{}, 3, 10, 1},
                                           {{0.4}, 0, 7, 0.4},
                                           {{0.4}, 6, 7, 0.4},
                                           {{0.0, 1.0}, 1, 4, 0.0},
                                           {{0.0, 1.0}, 2, 4, 1.0},
                                           {{0.1, 0.2, 0.3}, 0, 0, 0.1},
                                           {{1.7}, 0, 1, 1},
                                           {{-0.5}, 0, 1, 0},
                                           {{nan}, 0, 1, 0}})
        EXPECT_EQ(sample(c.values, c.i, c.n), c.expected) << "i=" << c.i << " n=" << c.n;
}

TEST(RockArt, PinsTheBlocksOfKnownLedges) {
    const Pixels p = rock(150, 1, false);
    // The first block is 12 columns wide; its last column marks the joint.
    struct Pin {
        int64_t x, y;
        uint32_t colour;
    };
    // Column 0 is empty at -7 while column 75 is still stone at -9: the platform is shallower at
    // its ends than in the middle.
    for (const Pin& pin : std::vector<Pin>{{0, -1, 0xFFEBE6E3}, {0, -2, 0xFF343047}, {0, -6, 0xFF343047},
                                           {0, -7, 0}, {11, -1, 0xFFBCBFD0}, {11, -2, 0xFF787996},
                                           {20, -5, 0xFF48455F}, {75, -9, 0xFF48455F}, {149, -3, 0xFF343047},
                                           // A pebble at column 9 on top.
                                           {8, 0, 0xFF615E7C}, {9, 1, 0xFFBCBFD0}, {9, 2, 0xFFEBE6E3},
                                           {11, 0, 0xFF787996}})
        EXPECT_EQ(at(p, pin.x, pin.y), pin.colour) << pin.x << "," << pin.y;
    // A digest mismatch says that a drawing changed but not where; the pins above help to locate
    // it.
    EXPECT_EQ(digest(p), "d12686338814dafa");
    EXPECT_EQ(digest(rock(720, 0, true)), "31a16cea832b0523");
    EXPECT_EQ(digest(rock(37, 12, false)), "f2cde9e724ad0c5e");
}

TEST(RockArt, GroundIsTwelveDeepAndPlatformEndsAreOutlinedAndShallow) {
    const Pixels ground = rock(300, 0, true);
    // y = -12 is the buffer's last row, so the outline closes the ground exactly at the bottom
    // edge.
    for (int64_t x = 0; x < 300; ++x) EXPECT_EQ(at(ground, x, -12), 0xFF343047u) << x;
    for (int64_t id : {1, 2, 3, 40}) {
        const Pixels p = rock(91, id, false);
        for (int64_t x : {int64_t{0}, int64_t{90}}) {
            EXPECT_NE(at(p, x, -1), 0u);
            for (int64_t y = -2; y >= -6; --y) EXPECT_EQ(at(p, x, y), 0xFF343047u) << id << " " << x;
            EXPECT_EQ(at(p, x, -7), 0u);
        }
    }
}

TEST(RockArt, NarrowBuffersGetBlocksButNoSurfaceDetails) {
    for (int64_t id = 0; id < 40; ++id) {
        const Pixels p = rock(4, id, false);
        for (int64_t x = 0; x < 4; ++x) {
            EXPECT_NE(at(p, x, -1), 0u);
            // Heights 0 to 8 are all the rows above the surface, so no pebble or other detail may
            // appear anywhere.
            for (int64_t y = 0; y <= 8; ++y) EXPECT_EQ(at(p, x, y), 0u);
        }
    }
    Pixels empty(0, 29, 8);  // a zero-width ledge writes nothing and does not fault
    ledge(empty, field(1), false);
    pasture(empty, field(1), false, {1}, {1}, 0);
    EXPECT_TRUE(empty.colors.empty());
    EXPECT_EQ(digest(rock(3, 7, false)), "a677addf1581eab8");
}

TEST(PastureArt, ChoosesTheSodByHealthFirstThenGrowth) {
    struct Case {
        double health, growth;
        uint32_t light;
    };
    // The rows straddle the boundaries. Health 0.1 and 0.12 pick different sods, and 0.31 keeps
    // the second even with no growth. The best sod needs both values: 0.79 health misses it at
    // full growth, 0.3 growth misses it at 0.9 health, and 0.8 with 0.35 reaches it.
    for (const Case& c : std::vector<Case>{{0.1, 1.0, 0x97858B},
                                           {0.12, 1.0, 0xC49A82},
                                           {0.31, 0.0, 0xC49A82},
                                           {0.54, 1.0, 0xFACA73},
                                           {0.9, 0.3, 0xEDE88E},
                                           {0.79, 1.0, 0xEDE88E},
                                           {0.8, 0.35, 0xE1F891}})
        EXPECT_EQ(sod(c.health, c.growth).light, c.light) << c.health << " " << c.growth;
}

TEST(PastureArt, PinsKnownLedges) {
    const Pixels p = grass(150, 3, false, {0.9, 0.3, 0.7, 1.0}, {1.0, 0.9, 0.2, 0.6}, 2.25);
    // The ends wrap round and are five rows deep; column 60 is fair grass.
    EXPECT_EQ(at(p, 0, -1), 0xFFE1F891u);
    EXPECT_EQ(at(p, 0, -2), 0xFF24604Cu);
    EXPECT_EQ(at(p, 0, -5), 0xFF462D32u);
    EXPECT_EQ(at(p, 0, -6), 0u);
    EXPECT_EQ(at(p, 149, -5), 0xFF462D32u);
    // Column 60 of 150 with four cells gives 60.5 * 4 / 150 = 1.61, cell 1: growth 0.3 and health
    // 0.9.
    EXPECT_EQ(at(p, 60, -1), 0xFFEDE88Eu);
    EXPECT_EQ(digest(p), "e2c6ce7938ef8170");
    EXPECT_EQ(digest(grass(720, 0, true, {}, {}, 0)), "cb723fec5caf021b");
    EXPECT_EQ(digest(grass(200, 5, false, {0.1, 0.5, 0.8, 0.95, 1.0}, {0.05, 0.25, 0.5, 0.7, 1.0}, 13.5)),
              "5be6fbdcc05599fc");
    // At width 1 the left and right ends are the same column, and at width 2 there is nothing
    // between them.
    EXPECT_EQ(digest(grass(1, 9, false, {1}, {1}, 1)), "4de78e711b835544");
    EXPECT_EQ(digest(grass(2, 0, true, {0.5}, {0.5}, 0.75)), "4559ecceb637aaeb");
}

TEST(PastureArt, GroundIsTwelveRowsOfSoilWithNoWrappedEnds) {
    const Pixels p = grass(400, 0, true, {0.8}, {0.9}, 3);
    for (int64_t x = 0; x < 400; ++x) EXPECT_NE(at(p, x, -12), 0u) << x;
    for (int64_t x : {int64_t{0}, int64_t{399}}) {
        // The edge colour belongs to the wrapped ends of platforms, so its absence near the top
        // and bottom of the outer columns shows that ground runs straight to the border.
        EXPECT_NE(at(p, x, -2), sod(0.9, 0.8).edge | 0xFF000000u);
        EXPECT_NE(at(p, x, -11), sod(0.9, 0.8).edge | 0xFF000000u);
    }
}

TEST(PastureArt, EmptyArraysDrawAsFullGrass) {
    // Missing values sample as 1, and arrays of equal values give the same result whatever their
    // length.
    EXPECT_EQ(grass(120, 4, false, {}, {}, 1.5).colors, grass(120, 4, false, {1, 1, 1}, {1}, 1.5).colors);
}

TEST(PastureArt, WindMovesOnlyWhatStandsAboveTheGround) {
    const std::vector<double> full{1, 1, 1, 1};
    const Pixels calm = grass(400, 0, true, full, full, 0);
    // Equal inputs must redraw identically; otherwise the differences found below could not be put
    // down to time.
    EXPECT_EQ(calm.colors, grass(400, 0, true, full, full, 0).colors);
    bool moved = false;
    for (double t = 0.25; t < 6; t += 0.25) {
        const Pixels windy = grass(400, 0, true, full, full, t);
        for (int64_t x = 0; x < 400; ++x)
            for (int64_t y = -1; y >= -12; --y) ASSERT_EQ(at(windy, x, y), at(calm, x, y)) << t;
        // Movement is gathered over all the times, as a single moment may happen to match the calm
        // drawing.
        moved = moved || windy.colors != calm.colors;
    }
    EXPECT_TRUE(moved);
}

TEST(PastureArt, FlowersNeedLushGrassAndWornGroundCracksWithoutTufts) {
    const uint32_t stem = 0x297A51, cap = 0xF34F4E;
    const Pixels lush = grass(1440, 0, true, {1}, {1}, 0);
    EXPECT_TRUE(holds(lush, stem) || holds(lush, cap));
    // Growth and health are lowered one at a time with the other at full, so either alone must be
    // enough to stop the flowers.
    const Pixels thin = grass(1440, 0, true, {0.62}, {1}, 0);
    EXPECT_FALSE(holds(thin, stem) || holds(thin, cap));
    const Pixels sick = grass(1440, 0, true, {1}, {0.65}, 0);
    EXPECT_FALSE(holds(sick, stem) || holds(sick, cap));

    const Pixels worn = grass(720, 0, true, {1}, {0.2}, 0);
    for (int64_t x = 0; x < 720; ++x)
        for (int64_t y = 0; y <= 8; ++y) ASSERT_EQ(at(worn, x, y), 0u) << x << "," << y;
    EXPECT_TRUE(holds(worn, sod(0.2, 1).rim));  // the cracks reach down in rim colour
}

TEST(PastureArt, TurfDepthFollowsTheLesserOfHealthAndGrowth) {
    // Turf is the run of grass colours from the top row down.
    auto turfRows = [](const Pixels& p, int64_t x, const Sod& s) {
        int64_t rows = 0;
        // The scan stops at the first colour that is not grass, so grass colours further down do
        // not count, and -12 keeps it inside the ground buffer.
        for (int64_t y = -1; y >= -12; --y) {
            const uint32_t c = at(p, x, y) & 0xFFFFFF;
            if (c != s.light && c != s.sun && c != s.green && c != s.deep) break;
            ++rows;
        }
        return rows;
    };
    struct Case {
        double level;
        int64_t low, high;
    };
    // Health stays at 1, so the level is the lesser value. Depth varies by one row either way
    // around 3, 4 or 5, stepping up at 0.25 and 0.75; 0.24 and 0.74 test the near side of each
    // step.
    for (const Case& c : std::vector<Case>{{0.24, 2, 4}, {0.25, 3, 5}, {0.74, 3, 5}, {0.75, 4, 6}}) {
        const Pixels p = grass(300, 0, true, {c.level}, {1}, 0);
        for (int64_t x = 0; x < 300; ++x) {
            const int64_t rows = turfRows(p, x, sod(1, c.level));
            EXPECT_GE(rows, c.low) << c.level << " " << x;
            EXPECT_LE(rows, c.high) << c.level << " " << x;
        }
    }
}
