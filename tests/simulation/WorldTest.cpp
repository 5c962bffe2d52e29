/*
 * Checks the basic rules of the simulated world: its state when new, which ledge carries a point,
 * how a ledge is divided into cells, how large and fast an animal is, and how meals turn into a
 * growth stage. Each test builds its own small world or ledge and asks for plain values, without
 * advancing time.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

#include "simulation/World.h"

using namespace pq;

namespace {

using meadow::addLedge;

}  // namespace

TEST(World, NewWorldHasOnlyTheGround) {
    World w(1440, 900, 42, false);
    ASSERT_EQ(w.ledges.size(), 1u);
    const Ledge& g = *w.ground();
    EXPECT_EQ(g.id, 0);
    EXPECT_EQ(g.end, 1440);
    EXPECT_EQ(g.y, 24);
    EXPECT_FALSE(g.rock);
    // One cell for each 40 points of width: 1440 / 40 = 36.
    EXPECT_EQ(g.growth.size(), 36u);
    EXPECT_EQ(g.lastHit, -100);
    EXPECT_EQ(w.rng.seed, 42u);
    EXPECT_EQ(w.nextTrip, 6);
    EXPECT_EQ(w.nextExit, 28);
    EXPECT_EQ(w.growthMeals, 0);
    EXPECT_EQ(w.hero(), nullptr);
}

TEST(World, SupportTakesTheHighestLedgeAtOrBelowThePoint) {
    World w(1440, 900, 1, false);
    auto low = addLedge(w, 100, 300, 200);
    // Same place and height as the ledge before it but a higher id, so it can only lose the tie.
    auto twin = addLedge(w, 100, 300, 200);
    auto high = addLedge(w, 250, 400, 300);
    struct Case { double x, y; int64_t expected; };
    // The ground is also the answer where nothing lies under the point: left of the world at -50,
    // and at y 10 below the ground's own top. At 260 the upper ledge counts from height 500 but
    // not from 299, one point under its top.
    const Case cases[] = {
        {100, 250, low->id},      // left end counts; lower id wins a tie
        {300, 250, low->id},      // right end counts
        {200, 199.995, low->id},  // top less than 0.01 above the point
        {200, 199.98, 0},         // 0.02 above: not supported
        {260, 500, high->id},
        {260, 299, low->id},
        {-50, 500, 0},
        {200, 10, 0},  // below the ground's top
    };
    for (const Case& c : cases) EXPECT_EQ(w.support(c.x, c.y)->id, c.expected) << c.x << "," << c.y;
    EXPECT_NE(twin->id, low->id);
}

TEST(World, LedgeBinClampsToItsCells) {
    // Five cells over 200 points are 40 wide each, so 180 lies 80 from the left and falls in cell
    // 2. Points beyond either end take the nearest cell.
    Ledge l(1, 100, 300, 50, false, std::vector<double>(5, 1), std::vector<double>(5, 1));
    EXPECT_EQ(l.bin(-1000), 0u);
    EXPECT_EQ(l.bin(100), 0u);
    EXPECT_EQ(l.bin(180), 2u);
    EXPECT_EQ(l.bin(299.9), 4u);
    EXPECT_EQ(l.bin(5000), 4u);
    // Taken as 1 long, its two cells are 0.5 wide, and 0.6 / 0.5 = 1.2 gives cell 1.
    Ledge dot(2, 10, 10.2, 50, false, {1, 1}, {1, 1});
    EXPECT_EQ(dot.bin(10.6), 1u);  // measured as one point long
}

TEST(World, BodyMeasuresLetTheHeroWin) {
    Animal rabbit;
    rabbit.species = Species::rabbit;
    EXPECT_EQ(rabbit.radius(), 13);
    EXPECT_EQ(rabbit.top(), 29);
    EXPECT_EQ(rabbit.pace(), 29);
    EXPECT_EQ(rabbit.gait(), 0.208);
    EXPECT_EQ(rabbit.toughness(), 0.65);
    // The same animal changes its measures as soon as the flag is set, so they follow the flag and
    // are not fixed by the species.
    rabbit.hero = true;
    EXPECT_EQ(rabbit.radius(), 31);
    EXPECT_EQ(rabbit.top(), 63);
    EXPECT_EQ(rabbit.pace(), 55);
    EXPECT_EQ(rabbit.gait(), 0.156);
    EXPECT_EQ(rabbit.toughness(), 2.25);
    Animal deer;
    deer.species = Species::deer;
    EXPECT_EQ(deer.top(), 41);
    Animal sheep;
    sheep.species = Species::sheep;
    EXPECT_EQ(sheep.pace(), 20);
    EXPECT_TRUE(grazes(Species::sheep));
    EXPECT_FALSE(grazes(Species::wolf));
}

TEST(World, GrowthStageFollowsGrowthMeals) {
    World w(800, 600, 1, false);
    // Two meals make a stage, up to stage 2: 3 meals give 1 and 9 still give 2. Negative counts
    // stay at 0, and no count at all means fully grown.
    const std::pair<std::optional<int64_t>, int> cases[] = {
        {std::nullopt, 2}, {-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {9, 2}};
    for (auto [meals, stage] : cases) {
        w.growthMeals = meals;
        EXPECT_EQ(w.growthStage(), stage);
    }
}
