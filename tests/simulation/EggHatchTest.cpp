/*
 * Checks spendEgg, which turns the brood's egg into a new hero dragon, or returns false and
 * changes nothing when there is no egg.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"
#include "simulation/Records.h"

using namespace pq;
using namespace pq::test;

TEST(EggHatch, NoEggNothingHatches) {
    Meadow m;
    const std::string before = m.w.encode().dump();
    EXPECT_FALSE(m.w.spendEgg());
    m.w.brood = nullptr;
    EXPECT_FALSE(m.w.spendEgg());
    // The brood is restored from the saved text so that the final comparison covers the rest of
    // the world after both refusals.
    m.w.brood = decodeBrood(Json::parse(before)["brood"]);
    EXPECT_EQ(m.w.encode().dump(), before);
}

TEST(EggHatch, TheEggBecomesABabyHeroAndTheNestStays) {
    // An egg up to 16 above the ground gives a baby standing on it; at 40.5, which is 16.5 above,
    // the baby starts in flight at the egg's height.
    for (auto [eggY, flies] : {std::pair{24.0, false}, {40.0, false}, {40.5, true}}) {
        Meadow m;
        m.hero->hero = false;  // the old hero died
        auto rock = rockLedge(m.w, 200, 400, 200);
        auto nest = m.nestOn(*rock, 4);
        m.egg(10, eggY, Egg::Place::held);
        Brood& b = m.brood();
        // These fields are filled first so that the checks can show that hatching clears them.
        b.giftID = Uuid{};
        b.firstMeal = b.layingReady = b.returning = true;
        b.afterBuild = 0.9;
        b.nextRageCheck = 3;
        b.act = BroodAct::guardEgg;
        m.w.now = 50;
        ASSERT_TRUE(m.w.spendEgg());
        EXPECT_FALSE(b.egg || b.giftID || b.afterBuild || b.nextRageCheck);
        EXPECT_FALSE(b.firstMeal || b.layingReady || b.returning);
        EXPECT_EQ(b.act, BroodAct::idle);
        EXPECT_EQ(b.nest, nest);
        const AnimalPtr baby = m.w.hero();
        ASSERT_TRUE(baby);
        EXPECT_EQ(baby->species, Species::dragon);
        // The egg lies at 10, too near the side, so the baby is moved in to 35.
        EXPECT_EQ(baby->x, 35);
        EXPECT_EQ(baby->food, 1);
        EXPECT_EQ(baby->wait, 1.7);
        EXPECT_EQ(baby->pose, flies ? Pose::fly : Pose::idle) << eggY;
        EXPECT_EQ(baby->y, flies ? eggY : 24);
        EXPECT_EQ(baby->flight.has_value(), flies);
        EXPECT_EQ(m.w.growthMeals, 0);
        EXPECT_EQ(m.w.generation, 2);
        EXPECT_EQ(m.w.newborn, 26);
        EXPECT_EQ(m.w.nextTrip, 56);
        EXPECT_EQ(m.w.sparks.size(), 34u);
    }
}
