/*
 * Checks how fast the app ticks and when it counts a world as lively. The first test fixes the
 * number tickRate returns for its three flags. The second starts from a calm World and adds one
 * cause of movement at a time, so its steps share state and depend on their order.
 */
#include <gtest/gtest.h>

#include "app/Rate.h"
#include "simulation/Brood.h"

namespace pq {
namespace {

TEST(TickRate, FollowsLivelinessPowerAndVisibility) {
    EXPECT_EQ(tickRate(true, false, false), 40);
    EXPECT_EQ(tickRate(false, false, false), 20);
    EXPECT_EQ(tickRate(true, true, false), 26);
    EXPECT_EQ(tickRate(false, true, false), 12);
    // The third flag beats liveliness: the same call gives 40 without it and 0 with it.
    EXPECT_EQ(tickRate(true, false, true), 0);
}

TEST(Lively, WhileAnythingMovesOrIsHandled) {
    World world(1440, 900, 7, false);
    EXPECT_FALSE(lively(world, {}));
    EXPECT_TRUE(lively(world, {.morphing = true, .holding = false, .stroke = false, .studio = false}));
    EXPECT_TRUE(lively(world, {.morphing = false, .holding = false, .stroke = true, .studio = false}));
    EXPECT_TRUE(lively(world, {.studio = true}));
    EXPECT_FALSE(lively(world, {.studio = false}));

    world.brood = std::make_shared<Brood>();
    for (BroodAct act : {BroodAct::dig, BroodAct::build, BroodAct::guardEgg, BroodAct::lay}) {
        world.brood->act = act;
        EXPECT_FALSE(lively(world, {})) << static_cast<int>(act);
    }
    for (BroodAct act : {BroodAct::seek, BroodAct::rage, BroodAct::mourn}) {
        world.brood->act = act;
        EXPECT_TRUE(lively(world, {})) << static_cast<int>(act);
    }
    world.brood->act = BroodAct::idle;
    // The act is idle again, so the egg's place alone decides: held is lively, nest is calm.
    world.brood->egg = std::make_shared<Egg>(0, 24, 0, std::nullopt, Egg::Place::nest);
    world.brood->egg->setPlace(Egg::Place::held);
    EXPECT_TRUE(lively(world, {}));
    world.brood->egg->setPlace(Egg::Place::nest);
    EXPECT_FALSE(lively(world, {}));

    world.legacy = Legacy{};
    EXPECT_FALSE(lively(world, {}));  // a hand-over without an heir is calm
    world.legacy->heir = 3;
    EXPECT_TRUE(lively(world, {}));
    world.legacy.reset();
    auto hero = std::make_shared<Animal>();
    hero->hero = true;
    world.animals.push_back(hero);
    EXPECT_FALSE(lively(world, {}));
    // Zero is enough to flip the result, so what counts is that flight is set, not how large it
    // is.
    hero->flight = 0;
    EXPECT_TRUE(lively(world, {}));
}

}  // namespace
}  // namespace pq
