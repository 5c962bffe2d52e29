/*
 * Checks how a dragged hero is carried, let go and hit-tested, on a small world built anew for
 * each use. A carry moves the hero within limits, and settling then either puts it down at once or
 * sends it flying to what lies below. The hit test judges points against a body that depends on
 * facing, pose and growth.
 */
#include <gtest/gtest.h>

#include "app/Gestures.h"

namespace pq {
namespace {

struct Meadow {
    // The hero starts on the ground at y 24. The single platform has its top at 200 and spans 300
    // to 600, so x 400 is over it.
    World world{1440, 900, 7, false};
    AnimalPtr hero = std::make_shared<Animal>();
    Meadow() {
        hero->id = 5;
        hero->hero = true;
        hero->x = 400;
        hero->y = 24;
        world.animals.push_back(hero);
        world.ledges.push_back(std::make_shared<Ledge>(1, 300, 600, 200, true, std::vector<double>{1},
                                                       std::vector<double>{1}));
        world.now = 50;
        world.growthMeals.reset();  // an adult line
    }
};

TEST(Settle, LandsWithin15PointsOfTheLedgeBelowElseFliesDown) {
    struct Case {
        double y;
        bool lands;
        int64_t ledge;
    };
    // 14.9 above the platform lands; 15 flies; 10 below its top (within the
    // 12 points looked above the feet) lands on it too.
    for (const Case& c : {Case{214.9, true, 1}, Case{215, false, 1}, Case{190, true, 1}, Case{100, false, 0},
                          Case{30, true, 0}}) {
        Meadow m;
        m.hero->y = c.y;
        m.hero->vx = 30;
        m.hero->pose = Pose::drag;
        settle(m.world);
        // Both outcomes put off the next trip by 12 from the current time: 50 + 12 = 62.
        EXPECT_EQ(m.world.nextTrip, 62);
        if (c.lands) {
            // Ledge 0 stands for the ground, so landing there stores 0, whereas a hero still in
            // flight has no landed value.
            EXPECT_EQ(m.hero->landed, c.ledge) << c.y;
            EXPECT_EQ(m.hero->y, c.ledge == 1 ? 200 : 24);
            EXPECT_EQ(m.hero->pose, Pose::idle);
            EXPECT_EQ(m.hero->wait, 1.6);
        } else {
            EXPECT_EQ(m.hero->flight, c.ledge) << c.y;
            EXPECT_FALSE(m.hero->landed);
            EXPECT_EQ(m.hero->pose, Pose::fly);
            EXPECT_EQ(m.hero->vx, 0);
            // The aim keeps the hero's own x, so it comes straight down.
            EXPECT_EQ(m.hero->aim, 400);
        }
    }
}

TEST(CarryHero, StaysInsideThePanelAndTurnsOnlyForMovesOverTwoPoints) {
    Meadow m;
    carryHero(m.world, 402, 50);
    EXPECT_EQ(m.hero->face, 1);
    EXPECT_EQ(m.hero->x, 402);
    carryHero(m.world, 400, 50);  // 2 points back: no turn
    EXPECT_EQ(m.hero->face, 1);
    carryHero(m.world, -100, 2000);
    EXPECT_EQ(m.hero->face, -1);
    EXPECT_EQ(m.hero->x, 32);
    EXPECT_EQ(m.hero->y, 900 - 83);
    carryHero(m.world, 5000, -10);
    EXPECT_EQ(m.hero->x, 1440 - 32);
    EXPECT_EQ(m.hero->y, 24);
}

TEST(OverHeroShape, TwoEllipsesMirroredByFacingAndScaledByGrowth) {
    Meadow m;
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {410, 24 + 42}));   // upper front centre
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {395, 24 + 21}));   // lower rear centre
    EXPECT_FALSE(overHeroShape(m.world, *m.hero, {400, 24 + 70}));  // above the head
    EXPECT_FALSE(overHeroShape(m.world, *m.hero, {440, 24 + 10}));
    m.hero->face = -1;
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {390, 24 + 42}));
    EXPECT_FALSE(overHeroShape(m.world, *m.hero, {433, 24 + 42}));
    m.hero->pose = Pose::sleep;  // the front ellipse drops to 27
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {390, 24 + 5}));
    m.hero->pose = Pose::idle;
    m.hero->face = 1;
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {400, 24 + 60}));
    // At 0.69, a point 60 up matches 87 on an adult, above the 70 that already missed. The upper
    // centre (10, 42) shrinks to about (6.9, 29).
    m.world.growthMeals = 0;  // a baby: 0.69 of the size
    EXPECT_FALSE(overHeroShape(m.world, *m.hero, {400, 24 + 60}));
    EXPECT_TRUE(overHeroShape(m.world, *m.hero, {406.9, 24 + 29}));
}

}  // namespace
}  // namespace pq
