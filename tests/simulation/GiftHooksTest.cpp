/*
 * Checks how an egg leaves and enters the world as a gift, through canGiveEgg, giveEgg and
 * receiveEgg. Each test sets the brood and hero by hand, makes one call and reads back which brood
 * fields were cleared and which were kept. Refused calls are checked by comparing the encoded
 * world before and after, so a refusal must leave that record unchanged.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

TEST(GiftHooks, OnlyALyingEggOfALivingHeroCanBeGiven) {
    struct Case {
        Egg::Place place;
        bool can;
    };
    for (const Case& c : {Case{Egg::Place::nest, true}, Case{Egg::Place::ground, true},
                          Case{Egg::Place::perch, true}, Case{Egg::Place::falling, false},
                          Case{Egg::Place::carried, false}, Case{Egg::Place::held, false}}) {
        Meadow m;
        m.egg(300, 24, c.place);
        EXPECT_EQ(m.w.canGiveEgg(), c.can) << name(c.place);
        // The whole encoded world is kept, so a refusal that altered some other recorded field
        // would show up too.
        const std::string before = m.w.encode().dump();
        EXPECT_EQ(m.w.giveEgg(), c.can);
        if (!c.can) {
            EXPECT_EQ(m.w.encode().dump(), before);
        }
    }
    Meadow dead;
    dead.egg(300, 24, Egg::Place::nest);
    dead.hero->stamina = 0;
    EXPECT_FALSE(dead.w.canGiveEgg());
    Meadow handOver;
    handOver.egg(300, 24, Egg::Place::nest);
    // A set legacy blocks giving by itself, even though the hero and the egg are both still there.
    handOver.w.legacy = Legacy{};
    EXPECT_FALSE(handOver.w.canGiveEgg());
    Meadow none;
    EXPECT_FALSE(none.w.canGiveEgg());
}

TEST(GiftHooks, GivingAwayItsOwnEggLeavesTheDragonDoneForTheGeneration) {
    Meadow m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    m.nestOn(*rock, 4);
    m.egg(300, 209, Egg::Place::nest);
    // Set beforehand so the check below shows that giving the egg clears it along with the egg.
    m.brood().giftID = Uuid{};
    m.brood().firstMeal = true;
    m.brood().laidGeneration = 1;
    ASSERT_TRUE(m.w.giveEgg());
    EXPECT_FALSE(m.brood().egg);
    EXPECT_FALSE(m.brood().giftID);
    EXPECT_TRUE(m.brood().firstMeal);
    // This must survive the gift: a dragon marked as having laid in the current generation does
    // not become ready again, so clearing it would allow a second egg.
    EXPECT_EQ(m.brood().laidGeneration, 1);
}

TEST(GiftHooks, GivingAwayAReceivedEggLetsTheDragonLayItsOwn) {
    Meadow m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    m.nestOn(*rock, 4);
    // Unlike the test above, laidGeneration is left unset, which marks this egg as one the dragon
    // did not lay.
    m.egg(300, 209, Egg::Place::ground);
    m.brood().firstMeal = true;
    m.brood().layingReady = true;
    m.brood().afterBuild = 0.7;
    m.brood().act = BroodAct::guardEgg;
    m.hero->pose = Pose::sleep;
    ASSERT_TRUE(m.w.giveEgg());
    // For afterBuild this tests whether a value is present, not whether it is zero, so a stored 0
    // would fail as well.
    EXPECT_FALSE(m.brood().firstMeal || m.brood().layingReady || m.brood().afterBuild);
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_EQ(m.hero->pose, Pose::sleep);  // nothing else of the hero changes

    // One meal to 0.9 or more makes it ready again.
    m.hero->food = 0.5;
    // 0.5 + 0.62 passes the full mark and ends at 1. With afterBuild cleared there is no earlier
    // level to compare with, so this one meal is enough.
    m.w.talentMeal(*m.hero, 0.62);
    EXPECT_TRUE(m.brood().firstMeal);
    EXPECT_TRUE(m.brood().layingReady);
}

TEST(GiftHooks, AReceivedEggLiesInAFinishedNestOrBesideTheHero) {
    struct Case {
        double heroX;
        int64_t pieces;
        bool moveLedge;
        Egg::Place place;
        double x, y;
    };
    // Without a usable nest the egg lies 75 to the right of the hero: 500 gives 575 and 10 gives
    // 85, while 990 would give 1065 and is held at 940. Three pieces do not count as a finished
    // nest.
    for (const Case& c : {Case{500, 4, false, Egg::Place::nest, 300, 209},
                          Case{500, 3, false, Egg::Place::ground, 575, 24},
                          Case{500, 4, true, Egg::Place::ground, 575, 24},
                          Case{10, 0, false, Egg::Place::ground, 85, 24},
                          Case{990, 0, false, Egg::Place::ground, 940, 24}}) {
        Meadow m;
        auto rock = rockLedge(m.w, 200, 400, 200);
        m.nestOn(*rock, c.pieces);
        // Moving the rock after the nest was placed makes the nest unusable, though it has all
        // four pieces.
        if (c.moveLedge) rock->y = 220;
        m.hero->x = c.heroX;
        m.brood().act = BroodAct::dig;
        m.brood().layingReady = true;
        m.brood().afterBuild = 0.8;
        m.brood().firstMeal = true;
        ASSERT_TRUE(m.w.receiveEgg());
        const Egg& egg = *m.brood().egg;
        EXPECT_EQ(egg.place(), c.place);
        EXPECT_EQ(egg.x, c.x);
        EXPECT_EQ(egg.y, c.y);
        EXPECT_FALSE(egg.guarded);
        EXPECT_EQ(m.brood().act, BroodAct::idle);
        EXPECT_FALSE(m.brood().layingReady || m.brood().afterBuild);
        // A received egg resets the readiness to lay but not the record of the first full meal.
        EXPECT_TRUE(m.brood().firstMeal);
    }
}

TEST(GiftHooks, ReceivingIsRefusedWithAnEggDuringGriefOrWithoutALivingHero) {
    Meadow withEgg;
    withEgg.egg(300, 24, Egg::Place::ground);
    Meadow grieving;
    // Grief refuses the egg, whereas the digging in the test above is simply dropped for it.
    grieving.brood().act = BroodAct::returnToShell;
    Meadow dead;
    // Food at 0 counts as dead here, just as stamina at 0 does when giving.
    dead.hero->food = 0;
    Meadow handOver;
    handOver.hero->hero = false;
    handOver.w.legacy = Legacy{};
    for (Meadow* m : {&withEgg, &grieving, &dead, &handOver}) {
        const std::string before = m->w.encode().dump();
        EXPECT_FALSE(m->w.receiveEgg());
        EXPECT_EQ(m->w.encode().dump(), before);
    }
    Meadow fresh;
    // A world without a brood is no obstacle: receiving creates one to hold the egg.
    fresh.w.brood = nullptr;
    EXPECT_TRUE(fresh.w.receiveEgg());
    ASSERT_TRUE(fresh.w.brood);
    EXPECT_EQ(fresh.w.brood->egg->place(), Egg::Place::ground);
}
