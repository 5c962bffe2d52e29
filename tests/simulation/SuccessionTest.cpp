/*
 * Follows deaths through the world: resolve removes the dead and the departed, and a dead hero
 * opens a legacy that ends with an heir, or failing that a baby dragon, as the next hero. Animals
 * are killed by setting stamina or food to 0, after which resolve or step has to notice. Spawning
 * is off in the succession tests, so the animals placed by hand are the candidates.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

TEST(Resolve, TheDeadOnScreenLeaveMeatAndEveryDeadLeavesFeathers) {
    World w(1000, 600, 1, false);
    auto offScreen = put(w, Species::fox, -5, w.ground());
    auto onScreen = put(w, Species::sheep, 400, w.ground());
    auto alive = put(w, Species::deer, 600, w.ground());
    offScreen->stamina = 0;
    onScreen->food = 0;
    // Meat takes its id from the same counter as the animals, so the count is read before resolve
    // raises it.
    const int64_t count = w.count;
    w.resolve();
    ASSERT_EQ(w.meat.size(), 1u);
    EXPECT_EQ(w.meat[0]->id, count + 1);
    EXPECT_EQ(w.meat[0]->x, 400);
    EXPECT_EQ(w.meat[0]->life, 52);
    EXPECT_EQ(w.sparks.size(), 14u);
    EXPECT_EQ(w.sparks[0].style, Spark::Style::feather);
    ASSERT_EQ(w.animals.size(), 1u);
    EXPECT_EQ(w.animals[0], alive);
    EXPECT_EQ(w.departed, 0);  // the dead are not counted as departed
}

TEST(Resolve, TheLivingFarBeyondAnEdgeHaveDeparted) {
    World w(1000, 600, 1, false);
    // The margin is 32 on both sides of a world 1000 wide, and standing exactly on it still counts
    // as staying.
    const std::pair<double, bool> cases[] = {{-33, false}, {-32, true}, {1032, true}, {1033, false}};
    for (auto [x, stays] : cases) put(w, Species::rabbit, x, w.ground());
    w.resolve();
    EXPECT_EQ(w.animals.size(), 2u);
    EXPECT_EQ(w.departed, 2);
    EXPECT_EQ(w.animals[0]->x, -32);
    EXPECT_EQ(w.animals[1]->x, 1032);
}

TEST(Succession, HandOversRunTheirLengthAndCrownTheNextHero) {
    struct Case {
        bool withHeir;
        double length;
        std::optional<int64_t> growthMeals;
        double newborn;
    };
    // An heir is crowned after 3.6 s and leaves growthMeals unset. A baby dragon takes 22 s and
    // starts it at 0.
    const Case cases[] = {{true, 3.6, std::nullopt, 6}, {false, 22, 0, 26}};
    for (const Case& c : cases) {
        World w(1000, 600, 5, false);
        w.spawns = false;
        // Cleared first, so that a 0 at the end can only have been set by the hand-over.
        w.growthMeals.reset();
        auto hero = put(w, Species::dragon, 990, w.ground(), true);
        AnimalPtr heir;
        if (c.withHeir) {
            heir = put(w, Species::sheep, 300, w.ground());
            // These leftovers give the hand-over something to clear: the heir must wait calm, idle
            // and no longer on its way in.
            heir->panic = 1;
            heir->incoming = true;
            heir->stun = 0.5;
            heir->food = 0.2;
        }
        hero->stamina = 0;
        w.step(dt);
        ASSERT_TRUE(w.legacy);
        EXPECT_EQ(w.legacy->x, 975);  // kept 25 from the edge
        EXPECT_EQ(w.legacy->heir.has_value(), c.withHeir);
        EXPECT_EQ(w.hero(), nullptr);
        if (heir) {
            EXPECT_EQ(heir->panic, 0);
            EXPECT_FALSE(heir->incoming);
            EXPECT_EQ(heir->stun, 0);
            EXPECT_EQ(heir->pose, Pose::idle);
        }
        // The hand-over clock accumulates step by step.
        double elapsed = dt;
        int expectedSteps = 1;
        // Adding dt repeatedly repeats the world's own rounding, which dividing the length by dt
        // could miss by a step. The count starts at one because the step in which the hero dies
        // already counts.
        while (elapsed / c.length < 1) {
            elapsed += dt;
            ++expectedSteps;
        }
        int steps = 1;
        while (w.legacy && steps < 5000) {
            w.step(dt);
            ++steps;
        }
        EXPECT_EQ(steps, expectedSteps) << c.length;
        const AnimalPtr next = w.hero();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->species, c.withHeir ? Species::sheep : Species::dragon);
        if (heir) {
            EXPECT_EQ(next, heir);
        }
        EXPECT_EQ(next->stamina, 1);
        // Crowning refills the heir, which came in with food at 0.2.
        EXPECT_EQ(next->food, 1);
        EXPECT_EQ(next->wait, 1.2);
        EXPECT_EQ(next->x, c.withHeir ? 300 : 966);  // kept 34 from the edge
        EXPECT_EQ(next->landed, 0);
        EXPECT_EQ(w.generation, 2);
        EXPECT_EQ(w.growthMeals, c.growthMeals);
        EXPECT_EQ(w.newborn, c.newborn);
        EXPECT_EQ(w.sparks.back().style, Spark::Style::heart);
    }
}

TEST(Succession, AnHeirThatDiesLeavesTheHandOverToABabyDragonAfter22Seconds) {
    World w(1000, 600, 5, false);
    w.spawns = false;
    auto hero = put(w, Species::wolf, 500, w.ground(), true);
    auto heir = put(w, Species::rabbit, 200, w.ground());
    hero->stamina = 0;
    w.step(dt);
    ASSERT_EQ(w.legacy->heir, heir->id);
    for (int i = 0; i < 60; ++i) w.step(dt);
    // About one second has passed, so the heir dies well before its 3.6 s hand-over could finish.
    heir->stamina = 0;
    w.step(dt);
    ASSERT_TRUE(w.legacy);
    EXPECT_FALSE(w.legacy->heir);
    while (w.legacy && w.now < 30) w.step(dt);
    // The longer wait does not restart when the heir dies; restarting it would end near 23.
    EXPECT_NEAR(w.now, 22 + dt, 2 * dt);  // counted from the hero's death
    ASSERT_TRUE(w.hero());
    EXPECT_EQ(w.hero()->species, Species::dragon);
    EXPECT_EQ(w.growthMeals, 0);
}

TEST(Succession, TheDeadHerosSpotOnARaisedLedgeKeepsTheBabyThere) {
    World w(1000, 600, 5, false);
    w.spawns = false;
    auto ledge = addLedge(w, 400, 700, 300);
    auto hero = put(w, Species::dragon, 500, ledge, true);
    // The hero dies while being dragged, so the step also has to release the drag.
    w.dragging = true;
    hero->food = 0;
    w.step(dt);
    EXPECT_FALSE(w.dragging);
    ASSERT_TRUE(w.legacy);
    // The legacy keeps the height of the hero's spot, without which the baby would appear on the
    // ground at 24.
    EXPECT_EQ(w.legacy->y, 300);
    while (w.legacy) w.step(dt);
    EXPECT_EQ(w.hero()->landed, ledge->id);
    EXPECT_EQ(w.hero()->y, 300);
}
