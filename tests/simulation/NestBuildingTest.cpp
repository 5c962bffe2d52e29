/*
 * Checks how the dragon hero builds a nest on a rock ledge and lays its egg there. The brood's act
 * carries the control flow: seek, dig, haul and build repeat for each of four pieces, then
 * returnNest and lay follow once the dragon is ready. Two calls share that state: broodStep looks
 * after the brood, and broodMove moves the hero and returns whether the brood took its step. Tests
 * either tick both in that order or jump into an act by setting act and elapsed by hand.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

namespace {

// An adult, fed dragon after its first full meal, a rock ledge 200..400 at 200.
struct Builder : Meadow {
    Builder() {
        rock = rockLedge(w, 200, 400, 200);
        brood().firstMeal = true;
        hero->food = 0.8;
    }
    // The brood's share of one world step.
    bool tick() {
        w.broodStep(dt);
        return w.broodMove(*hero, dt);
    }
    // Ticks until the act changes; the number of ticks it took.
    int until(BroodAct next, int limit = 2000) {
        // The limit keeps a test from hanging when the act never comes. It raises no failure
        // itself, so callers must check the state afterwards. If the act is already the wanted
        // one, no tick is made and the result is 0.
        int n = 0;
        while (brood().act != next && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    LedgePtr rock;
};

}  // namespace

TEST(NestBuilding, TheStartRulesDecideWhetherBuildingBegins) {
    struct Case {
        const char* what;
        std::optional<int64_t> growth;
        bool firstMeal;
        std::optional<int64_t> laid;
        double food;
        Pose pose;
        double wait;
        bool taken;
        BroodAct act;
    };
    // The rows vary the first one, a grown dragon that has had its full meal, is free to move and
    // has laid nothing in generation 1. Food of 0.54 is just enough to begin and 0.53 is not.
    for (const Case& c : {
             Case{"fed adult", std::nullopt, true, std::nullopt, 0.54, Pose::idle, 0, true, BroodAct::seek},
             Case{"too hungry", std::nullopt, true, std::nullopt, 0.53, Pose::idle, 0, false, BroodAct::idle},
             Case{"no full meal yet", std::nullopt, false, std::nullopt, 0.8, Pose::idle, 0, false, BroodAct::idle},
             Case{"laid this generation", std::nullopt, true, 1, 0.8, Pose::idle, 0, false, BroodAct::idle},
             Case{"laid in an earlier one", std::nullopt, true, 0, 0.8, Pose::idle, 0, true, BroodAct::seek},
             Case{"eating", std::nullopt, true, std::nullopt, 0.8, Pose::eat, 1, false, BroodAct::idle},
             Case{"growing", 3, true, std::nullopt, 0.8, Pose::idle, 0, false, BroodAct::idle},
             Case{"grown up by meals", 4, true, std::nullopt, 0.8, Pose::idle, 0, true, BroodAct::seek},
         }) {
        Builder m;
        m.w.growthMeals = c.growth;
        m.brood().firstMeal = c.firstMeal;
        m.brood().laidGeneration = c.laid;
        m.hero->food = c.food;
        m.hero->pose = c.pose;
        m.hero->wait = c.wait;
        EXPECT_EQ(m.w.broodMove(*m.hero, dt), c.taken) << c.what;
        EXPECT_EQ(m.brood().act, c.act) << c.what;
    }
}

TEST(NestBuilding, TheNestGoesOnTheNearestLongRockLedge) {
    Meadow m;
    m.brood().firstMeal = true;
    rockLedge(m.w, 0, 143, 100);                 // too short
    auto grass = rockLedge(m.w, 420, 580, 60);  // grass never
    grass->rock = false;
    auto a = rockLedge(m.w, 100, 300, 124);  // 200 from the hero at (500, 24)... and
    auto b = rockLedge(m.w, 700, 900, 124);  // the same distance on the other side
    // Both ledges have their middle 300 to the side of the hero and lie 100 above it, so the
    // distance ties and the ledge added first wins. The nest then sits at its middle, (100 + 300)
    // / 2 = 200.
    EXPECT_EQ(m.w.bestRock(500, 24), a);
    m.w.broodMove(*m.hero, dt);
    ASSERT_TRUE(m.brood().nest);
    EXPECT_EQ(m.brood().nest->x, 200);
    EXPECT_EQ(m.brood().nest->y, 124);
    EXPECT_EQ(m.brood().nest->support, a->id);

    Meadow bare;
    bare.brood().firstMeal = true;
    // Half a unit more than the short ledge above is still not enough, so no nest is begun and the
    // hero's step is left to others.
    rockLedge(bare.w, 0, 143.5, 100);
    EXPECT_FALSE(bare.w.broodMove(*bare.hero, dt));
    EXPECT_FALSE(bare.brood().nest);
}

TEST(NestBuilding, EachPieceIsDugHauledAndBuilt) {
    Builder m;
    ASSERT_TRUE(m.tick());
    ASSERT_EQ(m.brood().act, BroodAct::seek);
    EXPECT_EQ(m.brood().digX, 300 + 92);  // toward the middle
    EXPECT_NE(m.hero->x, 500);            // the first flight step is made at once

    m.until(BroodAct::dig);
    EXPECT_EQ(m.hero->landed, 0);
    EXPECT_EQ(m.hero->x, 392);
    // Food and sparks are read on arrival, so the differences below measure the digging alone and
    // not the flight.
    const double food = m.hero->food;
    const size_t sparks = m.w.sparks.size();
    m.until(BroodAct::haul);
    EXPECT_EQ(m.w.sparks.size() - sparks, 18u);  // six bursts of three
    EXPECT_LT(m.w.ground()->health[m.w.ground()->bin(392)], 1);
    EXPECT_DOUBLE_EQ(m.hero->food, food - 0.015);

    m.until(BroodAct::build);
    EXPECT_EQ(m.hero->landed, m.rock->id);
    EXPECT_EQ(m.hero->face, 1);
    EXPECT_EQ(m.hero->y, 200);
    m.until(BroodAct::seek);
    EXPECT_EQ(m.brood().nest->pieces, 1);
    // The spot moves 22 further out with the second piece, from 92 to 114 past the nest, so the
    // pieces do not come from the same place.
    EXPECT_EQ(m.brood().digX, 300 + 114);
}

TEST(NestBuilding, TheFourthPieceFinishesTheNestAndNotesTheFood) {
    Builder m;
    m.nestOn(*m.rock, 3);
    m.hero->food = 0.2;  // no food test between pieces once begun
    m.brood().act = BroodAct::build;
    // This is just past the time a piece takes, so a single move finishes it.
    m.brood().elapsed = 0.71;
    m.w.now = 10;
    ASSERT_TRUE(m.w.broodMove(*m.hero, dt));
    EXPECT_EQ(m.brood().nest->pieces, 4);
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    // The food at the finish is noted but does not make the dragon ready to lay; that is a
    // separate flag. The next trip is put off to 10 + 3.5 = 13.5.
    EXPECT_EQ(m.brood().afterBuild, 0.2);
    EXPECT_FALSE(m.brood().layingReady);
    EXPECT_EQ(m.hero->wait, 0.65);
    EXPECT_EQ(m.w.nextTrip, 13.5);
}

TEST(NestBuilding, AReadyDragonFliesBackAndLaysOneEgg) {
    Builder m;
    auto nest = m.nestOn(*m.rock, 4);
    m.brood().layingReady = true;
    // A generation other than 1 shows that laying records the world's current generation and not a
    // fixed number.
    m.w.generation = 3;
    ASSERT_TRUE(m.tick());
    EXPECT_EQ(m.brood().act, BroodAct::returnNest);
    m.until(BroodAct::lay);
    EXPECT_EQ(m.hero->landed, m.rock->id);
    m.until(BroodAct::idle);
    ASSERT_TRUE(m.brood().egg);
    EXPECT_EQ(m.brood().egg->place(), Egg::Place::nest);
    EXPECT_EQ(m.brood().egg->x, 300);
    EXPECT_EQ(m.brood().egg->y, 209);
    EXPECT_EQ(m.brood().laidGeneration, 3);
    EXPECT_FALSE(m.brood().layingReady || m.brood().afterBuild);
    EXPECT_EQ(m.hero->x, 300 - 46);
    EXPECT_EQ(m.hero->wait, 2.2);
    EXPECT_FALSE(m.w.broodMove(*m.hero, dt));  // the egg lies in the finished nest

    // Taking the egg away leaves the laid generation at 3, the current one. Even with the time for
    // laying long past, the act still holds the hero's step but makes no second egg.
    m.brood().egg = nullptr;
    m.brood().layingReady = true;
    m.brood().act = BroodAct::lay;
    m.brood().elapsed = 5;
    EXPECT_TRUE(m.w.broodMove(*m.hero, dt));
    EXPECT_EQ(m.brood().act, BroodAct::lay);  // one egg a generation
    EXPECT_FALSE(m.brood().egg);
}

TEST(NestBuilding, ALostNestOrAStunEndsTheBuildingActs) {
    for (BroodAct act : {BroodAct::seek, BroodAct::dig, BroodAct::haul, BroodAct::build,
                         BroodAct::returnNest, BroodAct::lay}) {
        Builder lost;
        lost.nestOn(*lost.rock, 2);
        lost.brood().act = act;
        // The nest at 300 is now 20 from the ledge's start, less than the 46 it needs, so
        // broodStep gives it up.
        lost.rock->x = 280;  // no longer 46 past the nest
        lost.w.broodStep(dt);
        EXPECT_EQ(lost.brood().act, BroodAct::idle) << name(act);
        EXPECT_FALSE(lost.brood().nest);
        EXPECT_FALSE(lost.brood().fallingNest);  // it lands on the shortened ledge at once

        Builder stunned;
        stunned.nestOn(*stunned.rock, 2);
        stunned.brood().act = act;
        stunned.hero->stun = 1;
        // The stunned hero is refused its step first, and broodStep then ends the act. The calls
        // come in the reverse order of tick.
        EXPECT_FALSE(stunned.w.broodMove(*stunned.hero, dt));
        stunned.w.broodStep(dt);
        EXPECT_EQ(stunned.brood().act, BroodAct::idle) << name(act);
    }
    Builder moved;
    moved.nestOn(*moved.rock, 2);
    moved.brood().act = BroodAct::haul;
    // Here broodStep is not called, so broodMove has to notice the missing ledge by itself and end
    // the act.
    moved.brood().nest->y = 250;  // the act step finds no nest ledge
    EXPECT_FALSE(moved.w.broodMove(*moved.hero, dt));
    EXPECT_EQ(moved.brood().act, BroodAct::idle);
}

TEST(NestBuilding, TheDigSpotStaysInsideTheScreen) {
    Meadow m;
    m.w.width = 250;
    m.w.ground()->end = 250;
    auto rock = rockLedge(m.w, 10, 160, 100);
    // Three pieces push the spot far enough out to hit the limit. The nest is at 85, and 92 + 3 *
    // 22 = 158 past it would be 243, beyond 250 - 48 = 202.
    auto nest = m.nestOn(*rock, 3);
    m.w.beginDig(*m.hero, m.brood(), *nest);
    EXPECT_EQ(m.brood().digX, 250 - 48);
    EXPECT_EQ(m.brood().act, BroodAct::seek);
}

TEST(NestBuilding, AnEggInAnUnfinishedNestIsReseatedByEachPiece) {
    Builder m;
    auto nest = m.nestOn(*m.rock, 1);
    auto egg = m.egg(300, 203, Egg::Place::nest);
    m.brood().act = BroodAct::build;
    m.brood().elapsed = 1;
    EXPECT_TRUE(m.w.broodMove(*m.hero, dt));
    EXPECT_EQ(nest->pieces, 2);
    // The nest grows under the egg, so the egg has to rise with it, here from 203 to 206. A
    // finished nest holds it at 209.
    EXPECT_EQ(egg->y, 206);
    EXPECT_EQ(m.brood().act, BroodAct::seek);
}
