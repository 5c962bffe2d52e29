/*
 * Drives single World movement steps with hand-set positions and speeds, then checks the exact
 * state they leave. The fall tests set up one touchdown or drift, while the flight tests call
 * takeOff first and then repeat fly until the flight target clears. Ledges are known by id, with 0
 * for the ground at height 24, and an unset landed means the animal is in the air.
 */
#include <gtest/gtest.h>

#include "Meadow.h"
#include "simulation/Gravity.h"
#include "simulation/Numbers.h"

using namespace pq;
using namespace meadow;

TEST(Fall, TouchdownSpeedDecidesBetweenStoppingStunAndDeath) {
    struct Case {
        double speed;  // downward, at touchdown
        bool hero;
        bool dies;
        bool stunned;
        size_t sparks;
    };
    // The rows bracket the limits: 235 does nothing and 300 stuns, 655 still only stuns and 700
    // kills. The hero at 700 is stunned instead.
    const Case cases[] = {
        {200, false, false, false, 0}, {235, false, false, false, 0},
        {300, false, false, true, 4 * 1 + 1},  // dust and the alert of its scare
        {655, false, false, true, 5},          {700, false, true, false, 10},
        {700, true, false, true, 4},           // the hero is never killed nor scared
    };
    for (const Case& c : cases) {
        World w(1000, 600, 1, false);
        auto a = put(w, Species::deer, 500, w.ground(), c.hero);
        // Just 0.001 above the ground, so a single step is enough to touch down.
        a->y = 24.001;
        a->landed.reset();
        // The step adds its own pull of gravity first, so that share is taken off here and
        // touchdown happens at the speed in the table.
        a->vy = -c.speed + gravity * dt;
        a->face = -1;
        if (c.hero) a->stun = 0.1;  // a stunned hero does not catch itself
        w.fall(*a, dt);
        EXPECT_EQ(a->y, 24) << c.speed;
        EXPECT_EQ(a->landed, 0);
        EXPECT_EQ(a->vy, 0);
        EXPECT_EQ(a->stamina == 0, c.dies) << c.speed;
        EXPECT_EQ(a->stun == 0.3, c.stunned) << c.speed;
        // Panic comes only with a stun that an ordinary animal survives; the hero and the killed
        // animal keep 0.
        EXPECT_EQ(a->panic, c.stunned && !c.hero ? 1.6 : 0) << c.speed;
        EXPECT_EQ(a->face, -1);  // flees forward
        EXPECT_EQ(w.sparks.size(), c.sparks) << c.speed;
    }
}

TEST(Fall, TheLedgeUnderTheNewXAtTheOldHeightCatchesTheFall) {
    World w(1000, 600, 1, false);
    auto ledge = addLedge(w, 300, 400, 200);
    // Half a point left of the ledge, so a lookup at the old x would miss it and let the fox drop
    // past.
    auto a = put(w, Species::fox, 299.5, w.ground());
    a->landed.reset();
    a->y = 200.001;
    a->vx = 60;  // drifts onto the ledge during this step
    w.fall(*a, dt);
    EXPECT_EQ(a->landed, ledge->id);
    EXPECT_EQ(a->y, 200);
    EXPECT_EQ(a->vx, 0);
}

TEST(Fall, AHeroSteppingOffCatchesItselfAndFliesToTheLedgeBelow) {
    World w(1000, 600, 1, false);
    auto ledge = addLedge(w, 300, 500, 200);
    auto hero = put(w, Species::dragon, 510, ledge, true);
    // The wait and the next trip are put far off, so the flight seen below comes from the fall
    // alone.
    hero->wait = 99;
    w.nextTrip = 1e9;
    int steps = 0;
    while (!hero->flight && steps < 100) {
        w.move(*hero, dt);
        ++steps;
    }
    EXPECT_EQ(steps, 9);  // eight steps of falling pass 115 down, the ninth catches
    // The flight field holds the id of the target ledge. An unset one would not equal 0, so this
    // also proves that the ground was chosen.
    EXPECT_EQ(hero->flight, 0);
    EXPECT_EQ(hero->pose, Pose::fly);
    while (hero->flight && steps < 2000) {
        w.move(*hero, dt);
        ++steps;
    }
    EXPECT_EQ(hero->landed, 0);
    EXPECT_EQ(hero->y, 24);
    EXPECT_EQ(hero->pose, Pose::idle);
    EXPECT_EQ(hero->wait, 0.65);
    ASSERT_GE(w.sparks.size(), 4u);
    EXPECT_EQ(w.sparks.back().style, Spark::Style::dust);
}

TEST(Fly, TheAimStaysInsideTheTargetLedge) {
    struct Case {
        double x, end, aim, expected;
    };
    // The margin at each end fits the smaller of 32 and 0.42 of the width. A ledge 50 wide gives
    // 21, so aims end at 321 or 329; one 400 wide gives 32, so they end at 332 or 668.
    const Case cases[] = {
        {300, 350, 100, 300 + 0.42 * (350 - 300)},  // short: near the middle
        {300, 350, 900, 350 - 0.42 * (350 - 300)},
        {300, 700, 100, 332},
        {300, 700, 500, 500},
        {300, 700, 900, 668},
    };
    for (const Case& c : cases) {
        World w(1000, 600, 1, false);
        auto ledge = addLedge(w, c.x, c.end, 200);
        auto hero = put(w, Species::dragon, 500, w.ground(), true);
        w.takeOff(*hero, *ledge, c.aim);
        // The raw aim is put back after takeOff, so the limit seen below is applied by fly.
        hero->aim = c.aim;
        w.fly(*hero, *ledge, dt);
        EXPECT_EQ(hero->aim, c.expected) << c.x << "-" << c.end << " " << c.aim;
    }
}

TEST(Fly, EasesTowardTheLedgeAndLandsWithDust) {
    World w(1000, 600, 1, false);
    auto ledge = addLedge(w, 600, 900, 300);
    auto hero = put(w, Species::dragon, 100, w.ground(), true);
    w.takeOff(*hero, *ledge, 750);
    w.fly(*hero, *ledge, dt);
    const double dx = 650;
    EXPECT_EQ(hero->vx, 0 + std::min(5.8 * dt, 1.0) * (181 - 0));
    // Far from the aim the path arches above the ledge: 0.46 * 650 = 299 is capped at 104, giving
    // 404, which is below the ceiling limit of 514. The climb speed wanted, 3 * 380, is then cut
    // to 166.
    const double goalY = std::min(300 + std::min(0.46 * dx, 104.0), 600.0 - 86);
    EXPECT_EQ(hero->vy, 100 + std::min(6.7 * dt, 1.0) * (within(3 * (goalY - 24), -166, 166) - 100));
    EXPECT_EQ(hero->face, 1);
    // Starts at 1 because fly has already run once above.
    int steps = 1;
    while (hero->flight && steps < 2000) {
        w.fly(*hero, *ledge, dt);
        EXPECT_LE(hero->y, 600 - 78);
        ++steps;
    }
    EXPECT_EQ(hero->landed, ledge->id);
    EXPECT_EQ(hero->x, 750);
    EXPECT_EQ(hero->y, 300);
    EXPECT_EQ(hero->vx, 0);
}
