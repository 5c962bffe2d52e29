/*
 * Checks how a world is populated from its size and seed, and how a resize refits what is in it.
 * With the last constructor argument true, the herd is placed first and the flying hero added
 * last, from one random stream whose draw order fixes the result. The resize tests build a bare
 * world, place things by hand and compare them with the scaled values.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

TEST(Creation, HerdSizeAndSpeciesFollowTheWidth) {
    using S = Species;
    struct Case {
        double width;
        std::vector<Species> herd;
        // Cells are about 40 wide, rounded to the nearest count: 700 / 40 is 17.5 and gives 18,
        // 300 / 40 is 7.5 and gives 8.
        size_t cells;
    };
    const Case cases[] = {
        {1440, {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox, S::sheep, S::deer, S::rabbit}, 36},
        {700, {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox}, 18},
        {300, {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox}, 8},  // never fewer than 5
        {2560,
         {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox, S::sheep, S::deer, S::rabbit, S::wolf,
          S::rabbit},
         64},
    };
    for (const Case& c : cases) {
        World w(c.width, 900, 7, true);
        const size_t n = c.herd.size();
        ASSERT_EQ(w.animals.size(), n + 1) << c.width;
        EXPECT_EQ(w.ground()->growth.size(), c.cells);
        for (size_t i = 0; i < n; ++i) {
            const Animal& a = *w.animals[i];
            EXPECT_EQ(a.species, c.herd[i]) << c.width << " #" << i;
            EXPECT_EQ(a.id, static_cast<int64_t>(i + 1));
            // The width is split into n equal slots and an animal keeps to the part from 0.4 to
            // 0.7 of its own. At width 1440 with eight animals, the first stands between 72 and
            // 126.
            EXPECT_GE(a.x, c.width * (i + 0.4) / n);
            EXPECT_LT(a.x, c.width * (i + 0.7) / n);
            EXPECT_EQ(a.landed, 0);
            EXPECT_EQ(a.y, 24);
            if (grazes(a.species)) {
                EXPECT_GE(a.food, 0.42);
                EXPECT_LT(a.food, 0.76);
            } else {
                EXPECT_EQ(a.food, 0.94);
            }
            EXPECT_EQ(a.pose == Pose::eat, i % 3 == 1);
            EXPECT_EQ(a.wait, i % 3 == 1 ? 2.3 : 0);
        }
        EXPECT_EQ(w.count, static_cast<int64_t>(n + 1));
    }
}

TEST(Creation, TheBabyHeroFliesInFromRightOfCentre) {
    const std::pair<double, double> heights[] = {{300, 215}, {600, 228}, {900, 228}};
    for (auto [height, y] : heights) {
        World w(1000, height, 3, true);
        const Animal& hero = *w.animals.back();
        EXPECT_TRUE(hero.hero);
        EXPECT_EQ(hero.species, Species::dragon);
        EXPECT_EQ(hero.y, y) << height;
        EXPECT_EQ(hero.x, 570);
        EXPECT_EQ(hero.aim, 430);
        EXPECT_FALSE(hero.landed);
        // Zero is the ground's id, so the hero is flying to the ground; an empty value would mean
        // no flight.
        EXPECT_EQ(hero.flight, 0);
        EXPECT_EQ(hero.pose, Pose::fly);
        EXPECT_EQ(hero.face, -1);
        EXPECT_EQ(hero.food, 0.66);
        EXPECT_EQ(hero.stamina, 1);
        EXPECT_EQ(w.newborn, 26);
        EXPECT_EQ(w.growthMeals, 0);
        EXPECT_EQ(w.hero().get(), &hero);
    }
}

TEST(Creation, DrawsFiveForAGrazerFourForAHunterAndThreeForTheHero) {
    World w(700, 600, 99, true);  // rabbit, sheep, deer, rabbit, fox, hero
    Stream expected{99};
    // Four grazers at five draws, the fox at four and the hero at three make 27. A hunter's food
    // is fixed, which saves it a draw.
    for (int k = 0; k < 4 * 5 + 4 + 3; ++k) expected.draw();
    EXPECT_EQ(w.rng.seed, expected.seed);

    Stream replay{99};
    const double u = replay.draw();
    // The replay takes its draws in the order x, face, phase, rest, food, so these lines cannot be
    // reordered. The sum keeps its grouping because EXPECT_EQ compares doubles exactly.
    EXPECT_EQ(w.animals[0]->x, 700 * ((0 + 0.55) + (0.3 * u - 0.15)) / 5);
    EXPECT_EQ(w.animals[0]->face, replay.draw() < 0.5 ? -1 : 1);
    EXPECT_EQ(w.animals[0]->phase, 6.28 * replay.draw());
    EXPECT_EQ(w.animals[0]->rest, 1 + 2 * replay.draw());
    EXPECT_EQ(w.animals[0]->food, 0.42 + 0.34 * replay.draw());
}

TEST(Creation, SameSizeAndSeedGiveTheSameMeadow) {
    const std::string a = World(1440, 900, 5, true).encode().dump();
    EXPECT_EQ(a, World(1440, 900, 5, true).encode().dump());
    EXPECT_NE(a, World(1440, 900, 6, true).encode().dump());
}

TEST(Resize, SameSizeChangesNothingAndAnyOtherDropsTheSparks) {
    World w(1440, 900, 1, true);
    w.burst(5, Spark::Style::leaf, 10, 10, 1);
    const std::string before = w.encode().dump();
    w.resize(1440, 900);
    EXPECT_EQ(w.encode().dump(), before);
    w.resize(1440, 901);
    EXPECT_TRUE(w.sparks.empty());
    EXPECT_EQ(w.height, 901);
}

TEST(Resize, PositionsScaleByWidthAndByTheHeightBand) {
    World w(1200, 900, 1, false);
    auto high = addLedge(w, 600, 1200, 400);
    // Ends one short of the edge, so it is scaled to 1498.75 and not stretched to the new width.
    auto wide = addLedge(w, 0, 1199, 200);
    auto rabbit = put(w, Species::rabbit, 900, high);
    rabbit->aim = 1000;
    auto piece = std::make_shared<Food>(++w.count, 300, 24);
    w.meat.push_back(piece);
    auto stone = std::make_shared<Stone>(++w.count, 9, 120, 400);
    w.stones.push_back(stone);
    w.legacy = Legacy{600, 400, 1, 2};
    const size_t cells = high->growth.size();

    w.resize(1500, 600);
    EXPECT_EQ(w.ground()->end, 1500);
    EXPECT_EQ(w.ground()->y, 24);
    EXPECT_EQ(high->x, 750);
    EXPECT_EQ(high->end, 1500);  // a ledge reaching the edge still reaches it
    EXPECT_EQ(wide->end, 1199 * 1.25);
    // Height above the ground line scales by 480 / 780, while the ground line itself stays at 24.
    EXPECT_EQ(high->y, 24 + (400 - 24) * ((600.0 - 120) / (900 - 120)));  // about 255.4
    // The platform grows from 600 to 750 wide but keeps its cells, so a cell's width can differ
    // from 40 after a resize.
    EXPECT_EQ(high->growth.size(), cells);
    EXPECT_EQ(rabbit->x, 1125);
    EXPECT_EQ(rabbit->aim, 1250);
    EXPECT_EQ(rabbit->y, high->y);  // still stands on its ledge
    EXPECT_EQ(piece->x, 375);
    EXPECT_EQ(piece->y, 24);
    EXPECT_EQ(stone->r, 9);
    EXPECT_EQ(stone->y, high->y);
    EXPECT_EQ(w.legacy->x, 750);
    EXPECT_EQ(w.legacy->y, high->y);
    EXPECT_EQ(w.legacy->heir, 1);
}

TEST(Resize, AnEggInTheNestTakesTheNestSeat) {
    World w(1200, 900, 1, false);
    w.brood = std::make_shared<Brood>();
    w.brood->nest = std::make_shared<Nest>(400, 400, 2, 0, 0);
    // The height of 480 is off the seat on purpose: an egg in the nest is seated from the nest's
    // new height and its pieces, not scaled from its own.
    w.brood->egg = std::make_shared<Egg>(402, 480, 0, std::nullopt, Egg::Place::nest);
    w.brood->digX = 100;
    w.brood->brokenY = 24;
    w.resize(600, 600);
    EXPECT_EQ(w.brood->egg->x, 201);
    EXPECT_EQ(w.brood->egg->y, w.brood->nest->y + 6);
    EXPECT_EQ(w.brood->nest->x, 200);
    EXPECT_EQ(w.brood->digX, 50);
    EXPECT_EQ(w.brood->brokenY, 24);
    // A piece count from a damaged save never seats the egg inside the ledge.
    w.brood->nest->pieces = -5;
    // Five pieces below zero would put the egg under the nest's base, so the lift is held at zero
    // or more.
    w.resize(1200, 900);
    EXPECT_EQ(w.brood->egg->y, w.brood->nest->y);
}

TEST(Resize, ADegenerateFrameIsIgnored) {
    World w(1200, 900, 1, true);
    const std::string before = w.encode().dump();
    // Zero width or a height that is not a number must be turned away before scaling, or it would
    // spoil the stored positions.
    w.resize(0, 900);
    w.resize(1200, std::nan(""));
    EXPECT_EQ(w.encode().dump(), before);
}
