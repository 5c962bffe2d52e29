/*
 * Tests Landscape::tile, which turns a ledge and a time into a stored QImage. Whether a picture is
 * right is judged by its pixels, against art drawn directly with TerrainArt or against a fresh
 * Landscape; whether it was reused is judged by QImage::cacheKey. Ledges come from two small
 * builders and are then edited in place, to find which changes cause a repaint and which leave the
 * stored tile alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/Landscape.h"
#include "scene/TerrainArt.h"

using namespace pq;

namespace {

// Growth and health get one value per cell, as many as Ledge::cells gives for the width, so the
// width must be one that cells() can handle.
Ledge grassLedge(int64_t id, double width, double growth = 0.8, double health = 0.9) {
    const auto n = static_cast<size_t>(Ledge::cells(width));
    return Ledge(id, 100, 100 + width, 200, false, std::vector<double>(n, growth),
                 std::vector<double>(n, health));
}

Ledge rockLedge(int64_t id, double width) { return Ledge(id, 10, 10 + width, 300, true, {1}, {1}); }

bool empty(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0) return false;
    return true;
}

}  // namespace

TEST(Landscape, TileIsThePixelArtAtTwoPointsAPixelWithTheTopFortyPointsUp) {
    struct Case {
        Ledge ledge;
        int rows, top;  // the art's rows and the tile row where they start
    };
    // Two points per row: 29 rows from tile row 2 fill it down to row 59, while the 21 rows of
    // ledge 0 stop at row 43 and leave the rest clear.
    for (const Case& c : std::vector<Case>{{rockLedge(5, 300), 29, 2},
                                           {grassLedge(6, 300), 29, 2},
                                           {rockLedge(0, 300), 21, 2}}) {
        Landscape land;
        const QImage tile = land.tile(c.ledge, 4).value();
        ASSERT_EQ(tile.size(), QSize(300, 60));
        TerrainArt::Pixels art(150, c.rows, 8);
        if (c.ledge.rock)
            TerrainArt::ledge(art, TerrainArt::field(c.ledge.id), c.ledge.id == 0);
        else
            TerrainArt::pasture(art, TerrainArt::field(c.ledge.id), false, c.ledge.growth, c.ledge.health, 4);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                const int row = (y - c.top) / 2;
                // The test on y is needed besides the one on row: integer division rounds toward
                // zero, so y = 1 gives row 0, and y = 0 gives row -1, which must not reach the
                // index.
                const uint32_t expected = y < c.top || row >= c.rows
                                              ? 0
                                              : art.colors[static_cast<size_t>(row * 150 + x / 2)];
                ASSERT_EQ(tile.pixel(x, y), expected) << c.ledge.id << ": " << x << "," << y;
            }
    }
}

TEST(Landscape, SameLedgeGivesTheSameTileInEveryCache) {
    Landscape a, b;
    const Ledge ledge = grassLedge(9, 257.5);
    const QImage first = a.tile(ledge, 12.3).value();
    EXPECT_EQ(first.width(), 258);
    EXPECT_EQ(first, b.tile(ledge, 12.3).value());
    EXPECT_EQ(a.tile(ledge, 12.3)->cacheKey(), first.cacheKey());  // a hit hands out the stored image
}

TEST(Landscape, GrassTileChangesExactlyWhenItsContentHashDoes) {
    Landscape land;
    Ledge ledge = grassLedge(3, 200, 0.81, 0.9);
    // Time counts in thirds of a second: 1.0 and 1.3 both fall in third 3 (3.0 and 3.9), while
    // 1.34 falls in third 4 (4.02). Growth counts in tenths, so 0.81 and 0.89 are alike and 0.9 is
    // not.
    const qint64 start = land.tile(ledge, 1.0)->cacheKey();
    EXPECT_EQ(land.tile(ledge, 1.3)->cacheKey(), start);  // same third of a second
    ledge.growth[2] = 0.89;                                // same tenth
    EXPECT_EQ(land.tile(ledge, 1.3)->cacheKey(), start);
    ledge.growth[2] = 0.9;  // crosses a tenth
    const qint64 grown = land.tile(ledge, 1.3)->cacheKey();
    EXPECT_NE(grown, start);
    ledge.health[0] = 0.2;
    const qint64 worn = land.tile(ledge, 1.3)->cacheKey();
    EXPECT_NE(worn, grown);
    EXPECT_NE(land.tile(ledge, 1.34)->cacheKey(), worn);  // the next third of a second
    // The repaints replaced the entry of this id instead of adding new ones.
    EXPECT_EQ(land.tiles.size(), 1u);
}

TEST(Landscape, ARepaintShowsWhatAFreshCacheShowsAndLeavesAHeldPictureAlone) {
    for (const double width : {300.0, 257.5}) {
        Landscape land;
        Ledge ledge = grassLedge(6, width, 0.9, 1);
        const QImage held = land.tile(ledge, 1.0).value();
        // copy() takes its own pixels. If a repaint wrote into the data that held shares, held
        // would change and this copy would not.
        const QImage heldPixels = held.copy();
        // Painted over the picture before, as the wind moves and as the
        // grass under it changes.
        for (const double now : {1.4, 1.7, 2.0, 2.4, 2.7}) {
            // The first three times move only the wind. At 2.4 and 2.7 the health of one cell
            // changes as well, from 1 to 0.8 and then to 0.9.
            if (now > 2.2) ledge.health[1] = now / 3;
            const QImage repainted = land.tile(ledge, now).value();
            Landscape fresh;
            EXPECT_EQ(repainted, fresh.tile(ledge, now).value()) << width << " at " << now;
            EXPECT_NE(repainted.cacheKey(), held.cacheKey());
        }
        EXPECT_EQ(held, heldPixels) << width;
    }
}

TEST(Landscape, RockTileIgnoresTimeAndGrassButNotWidth) {
    Landscape land;
    Ledge ledge = rockLedge(4, 120);
    const qint64 start = land.tile(ledge, 0)->cacheKey();
    ledge.growth = {0.1, 0.2};
    EXPECT_EQ(land.tile(ledge, 99)->cacheKey(), start);
    ledge.end += 2;
    const QImage wider = land.tile(ledge, 99).value();
    EXPECT_NE(wider.cacheKey(), start);
    EXPECT_EQ(wider.width(), 122);
}

TEST(Landscape, EmptiesWholeOnTheMissAfterSixtyFive) {
    Landscape land;
    for (int64_t id = 1; id <= 65; ++id) ASSERT_TRUE(land.tile(rockLedge(id, 40), 0));
    EXPECT_EQ(land.tiles.size(), 65u);
    land.tile(rockLedge(30, 40), 0);  // a hit leaves the dictionary alone
    EXPECT_EQ(land.tiles.size(), 65u);
    land.tile(rockLedge(30, 41), 0);  // a miss, even for a stored id, empties it first
    EXPECT_EQ(land.tiles.size(), 1u);
    EXPECT_EQ(land.tiles.count(30), 1u);
}

TEST(Landscape, DegenerateWidthsGiveAnEmptyOnePixelTile) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The last width lies just beyond 16384, which the end of this test shows to be the widest
    // still drawn at full size.
    for (double width : {0.0, -50.0, nan, inf, 1e12, 16384.5}) {
        Landscape land;
        Ledge ledge = grassLedge(2, 10);
        // The bad width is set only now because grassLedge sizes its vectors from the width; a NaN
        // or 1e12 there would reach the cell count.
        ledge.end = ledge.x + width;
        const QImage tile = land.tile(ledge, 0).value();
        EXPECT_EQ(tile.size(), QSize(1, 60)) << width;
        EXPECT_TRUE(empty(tile)) << width;
    }
    Landscape land;
    Ledge sliver = grassLedge(2, 0.4);
    const QImage tile = land.tile(sliver, 0).value();
    EXPECT_EQ(tile.size(), QSize(1, 60));  // narrower than a point: still one pixel wide
    EXPECT_EQ(land.tile(rockLedge(7, 16384), 0)->width(), 16384);
}

TEST(Landscape, BadCellValuesStillDraw) {
    Landscape land;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Growth holds a NaN and values on both sides of 0 to 1, and health has no cells at all.
    Ledge ledge(8, 0, 200, 100, false, {nan, -4, 7, 0.5, 0.5}, {});
    const QImage tile = land.tile(ledge, nan).value();
    EXPECT_EQ(tile.width(), 200);
    EXPECT_FALSE(empty(tile));
    // NaN is unequal even to itself, so comparing the raw time or growth would miss on every call;
    // this second call must be a hit.
    EXPECT_EQ(land.tile(ledge, nan)->cacheKey(), tile.cacheKey());
}
