/*
 * Plays out how a dragon looks after an egg that isn't in a nest: fetching it, carrying it to a
 * nest or to the ground, or guarding it where it lies. A test sets up ledges, an egg and perhaps a
 * nest, then ticks until the egg's place or the dragon's act changes. The egg's place and the
 * brood's act move on together, from seek to carry and then to idle or guardEgg.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

namespace {

// Adds a tick to the shared fixture. broodStep runs before broodMove, so the dragon acts on the
// state of the egg in the same tick. The result is true while brood care keeps control of the
// hero.
struct Carer : Meadow {
    bool tick() {
        w.broodStep(dt);
        return w.broodMove(*hero, dt);
    }
    // Ticks while the egg stays in the given place.
    int whilePlace(Egg::Place p, int limit = 3000) {
        // Stops too when the egg is gone or the limit is reached, so a dragon that gets stuck
        // fails the checks that follow instead of hanging the test.
        int n = 0;
        while (brood().egg && brood().egg->place() == p && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    LedgePtr grassPerch(double x, double end, double y) {
        auto l = rockLedge(w, x, end, y);
        // Nests are made on rock. A perch without it gives the dragon nowhere to take the egg.
        l->rock = false;
        return l;
    }
};

}  // namespace

TEST(EggCare, APerchedEggIsFetchedToTheGroundAheadOfTheDragon) {
    Carer m;
    auto perch = m.grassPerch(700, 800, 200);
    auto egg = m.egg(780, 200, Egg::Place::perch);
    ASSERT_TRUE(m.tick());
    EXPECT_EQ(m.brood().act, BroodAct::seek);
    m.whilePlace(Egg::Place::perch);
    EXPECT_EQ(egg->place(), Egg::Place::carried);
    EXPECT_FALSE(egg->guarded);
    EXPECT_EQ(m.brood().act, BroodAct::carry);
    m.tick();
    EXPECT_TRUE(m.brood().returning);
    // The spot is chosen in the tick after the pick-up, so it can be read only now; it is kept
    // here to compare with where the egg ends up.
    const double spot = m.brood().digX;
    m.whilePlace(Egg::Place::carried);
    EXPECT_EQ(egg->place(), Egg::Place::ground);
    EXPECT_FALSE(egg->guarded);
    EXPECT_EQ(egg->x, spot);
    EXPECT_EQ(egg->y, 24);
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_FALSE(m.brood().returning);

    // With nowhere to take it the dragon now guards it where it lies.
    for (int i = 0; i < 200; ++i) m.tick();
    EXPECT_EQ(m.brood().act, BroodAct::guardEgg);
    EXPECT_EQ(egg->guarded, true);
    EXPECT_EQ(m.hero->pose, Pose::sleep);
    EXPECT_EQ(egg->place(), Egg::Place::ground);
}

TEST(EggCare, AGroundEggGoesIntoAnUnfinishedNest) {
    Carer m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    auto nest = m.nestOn(*rock, 2);
    auto egg = m.egg(600, 24, Egg::Place::ground);
    m.whilePlace(Egg::Place::ground);
    m.whilePlace(Egg::Place::carried);
    EXPECT_EQ(egg->place(), Egg::Place::nest);
    EXPECT_EQ(egg->x, 300);
    // The two pieces already built raise the seat 6 above the rock at 200. In the next test the
    // nest has no pieces and the egg lies at the ledge's own height.
    EXPECT_EQ(egg->y, 206);
}

TEST(EggCare, AnAdultWithoutANestMakesOneNearItselfAndCarriesTheEggThere) {
    Carer m;
    auto farRock = rockLedge(m.w, 0, 150, 300);
    auto nearRock = rockLedge(m.w, 450, 650, 120);
    auto egg = m.egg(540, 24, Egg::Place::ground);
    m.whilePlace(Egg::Place::ground);
    EXPECT_FALSE(m.brood().nest);
    m.tick();
    ASSERT_TRUE(m.brood().nest);
    EXPECT_EQ(m.brood().nest->support, nearRock->id);
    EXPECT_EQ(m.brood().nest->pieces, 0);
    m.whilePlace(Egg::Place::carried);
    EXPECT_EQ(egg->place(), Egg::Place::nest);
    EXPECT_EQ(egg->y, 120);
}

// growthMeals of 1 makes the dragon a growing one. The rock ledge offers a site that an adult
// would use, so age is what keeps the egg on the ground.
TEST(EggCare, AGrowingDragonGuardsButNeverCarries) {
    Carer m;
    m.w.growthMeals = 1;
    rockLedge(m.w, 200, 400, 200);  // a site, but no built nest
    auto egg = m.egg(600, 24, Egg::Place::ground);
    for (int i = 0; i < 600; ++i) EXPECT_TRUE(m.tick());
    EXPECT_EQ(egg->place(), Egg::Place::ground);
    EXPECT_EQ(egg->guarded, true);
    EXPECT_EQ(m.brood().act, BroodAct::guardEgg);
}

// The guard leaves if it is hungry and there is meat or a grazer. The last two rows differ just in
// where the egg lies: with a nest in the world and food at 0.06, the dragon leaves an egg at 700
// but stays with one at 560.
TEST(EggCare, AHungryGuardLeavesOnlyWhenFoodIsToBeHad) {
    struct Case {
        const char* what;
        bool meat, prey, nest;
        double food, eggX;
        bool leaves;
    };
    for (const Case& c : {
             Case{"no food anywhere", false, false, false, 0.3, 600, false},
             Case{"meat", true, false, false, 0.3, 600, true},
             Case{"a grazer", false, true, false, 0.3, 600, true},
             Case{"fed", true, false, false, 0.7, 600, false},
             Case{"starving, far, nest exists", true, false, true, 0.06, 700, true},
             Case{"starving, near, nest exists", true, false, true, 0.06, 560, false},
         }) {
        Carer m;
        if (c.nest) m.nestOn(*rockLedge(m.w, 0, 200, 300), 1);
        auto egg = m.egg(c.eggX, 24, Egg::Place::ground);
        egg->guarded = true;
        m.brood().act = BroodAct::guardEgg;
        m.hero->food = c.food;
        m.hero->pose = Pose::sleep;
        if (c.meat) m.w.meat.push_back(std::make_shared<Food>(++m.w.count, 100, 24));
        if (c.prey) place(m.w, Species::rabbit, 100, *m.w.ground());
        // broodMove returns false when it gives up control of the hero, which is how leaving
        // shows.
        EXPECT_EQ(!m.w.broodMove(*m.hero, dt), c.leaves) << c.what;
        if (c.leaves) {
            EXPECT_EQ(m.brood().act, BroodAct::idle);
            EXPECT_EQ(m.hero->pose, Pose::idle);
        }
    }
}

TEST(EggCare, TheGuardStandsInsideTheLedgeTheEggLiesOn) {
    Carer m;
    auto perch = m.grassPerch(770, 800, 200);
    m.egg(795, 200, Egg::Place::perch);
    for (int i = 0; i < 600 && m.brood().act != BroodAct::guardEgg; ++i) m.tick();
    // 795 - 24 = 771 is less than 8 from the ledge's end at 770, so the dragon stands at 770 + 8 =
    // 778 and faces right, toward the egg.
    EXPECT_EQ(m.hero->x, 778);  // 24 toward the middle would leave the ledge
    EXPECT_EQ(m.hero->landed, perch->id);
    EXPECT_EQ(m.hero->face, 1);
}
