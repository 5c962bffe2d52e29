/*
 * Checks when a meal makes the dragon ready to lay and when the dragon goes looking for such a
 * meal. talentMeal raises food by the given share up to 1 and then updates the brood: firstMeal
 * for a full meal, layingReady when the nest and the earlier food level allow it. seeksMeal reads
 * the same fields, so the two sets of limits have to fit together.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

namespace {

// An adult hero dragon with a finished nest on a rock ledge.
struct Nested : Meadow {
    Nested() {
        rock = rockLedge(w, 200, 400, 200);
        nestOn(*rock, 4);
    }
    LedgePtr rock;
};

}  // namespace

TEST(LayingReadiness, AMealAfterARealDropInFoodMakesTheDragonReady) {
    struct Case {
        // The food level kept from the time the nest was built. When it is unset, any meal ending
        // at 0.9 or more is enough, given a usable nest.
        std::optional<double> afterBuild;
        double before;
        bool ready;
        std::optional<double> afterBuildLater;
    };
    // Food must have dropped at least 0.04 below afterBuild, and the meal must end at 0.9 or more.
    // From 0.67 the drop is too small, so the level becomes 1; from 0.2 the meal ends at 0.82,
    // which becomes the new level.
    for (const Case& c : {Case{0.7, 0.65, true, 0.7},       // 0.65 <= 0.66, ends at 1
                          Case{0.7, 0.67, false, 1.0},      // only moves afterBuild
                          Case{0.95, 0.2, false, 0.82},     // ends below 0.9
                          Case{std::nullopt, 0.5, true, std::nullopt},
                          Case{std::nullopt, 0.2, false, std::nullopt}}) {
        Nested m;
        m.brood().afterBuild = c.afterBuild;
        m.hero->food = c.before;
        m.w.talentMeal(*m.hero, 0.62);
        EXPECT_EQ(m.brood().layingReady, c.ready) << c.before;
        // Both must be set or both unset before the values are compared, as the dereference below
        // needs a value.
        ASSERT_EQ(m.brood().afterBuild.has_value(), c.afterBuildLater.has_value());
        if (c.afterBuildLater) {
            EXPECT_DOUBLE_EQ(*m.brood().afterBuild, *c.afterBuildLater);
        }
    }
}

TEST(LayingReadiness, NoReadinessWithAnEggAnEggLaidOrALostNest) {
    Nested withEgg;
    withEgg.egg(300, 209, Egg::Place::nest);
    Nested laid;
    laid.brood().laidGeneration = 1;
    Nested unfinished;
    unfinished.brood().nest->pieces = 3;
    Nested moved;
    // The nest at 300 needs rock up to 346, so this shorter ledge no longer carries it, though all
    // four pieces are there.
    moved.rock->end = 330;  // no longer reaches 46 past the nest
    for (Nested* m : {&withEgg, &laid, &unfinished, &moved}) {
        m->hero->food = 0.5;
        m->w.talentMeal(*m->hero, 0.62);
        EXPECT_FALSE(m->brood().layingReady);
        // The first full meal is recorded apart from readiness, so a missing nest or a laid egg
        // does not hold it back.
        EXPECT_TRUE(m->brood().firstMeal);  // a full meal still counts
    }
}

TEST(LayingReadiness, TheFirstFullMealMakesABroodAndAnotherAnimalsMealDoesNot) {
    Meadow m;
    m.w.brood = nullptr;
    const auto fox = place(m.w, Species::fox, 100, *m.w.ground());
    // The fox would end up full as well, so the missing brood is due to who eats, not to how much.
    fox->food = 0.5;
    m.w.talentMeal(*fox, 0.62);
    EXPECT_FALSE(m.w.brood);
    EXPECT_EQ(m.w.meals, 1);
    m.hero->food = 0.2;
    m.w.talentMeal(*m.hero, 0.62);
    // The hero's meal creates the brood even when it is not a full one; only firstMeal has to wait
    // for 0.9.
    ASSERT_TRUE(m.w.brood);
    EXPECT_FALSE(m.w.brood->firstMeal);  // 0.82 is not full
    m.w.talentMeal(*m.hero, 0.62);
    EXPECT_TRUE(m.w.brood->firstMeal);
}

TEST(LayingReadiness, TheFourthGrowthMealCanAlreadySetFirstMeal) {
    Meadow m;
    m.w.brood = nullptr;
    // One meal short of 4, so the meal below both completes the growth count and is recorded as
    // the first full one.
    m.w.growthMeals = 3;
    m.hero->food = 0.5;
    m.w.talentMeal(*m.hero, 0.62);
    EXPECT_EQ(m.w.growthMeals, 4);
    ASSERT_TRUE(m.w.brood);
    EXPECT_TRUE(m.w.brood->firstMeal);
}

TEST(LayingReadiness, TheAdultDragonSeeksMealsByItsNestingNeeds) {
    struct Case {
        const char* what;
        bool rock, egg, laid, firstMeal, layingReady;
        std::optional<double> afterBuild;
        double food;
        bool seeks;
    };
    // With a nest built at 0.7 the dragon seeks food from 0.658 down, just under the 0.66 at which
    // a meal makes it ready. For 0.95 that would be 0.908, which is capped at 0.83.
    for (const Case& c : {
             Case{"hungry", false, false, false, false, false, {}, 0.57, true},
             Case{"no nest site", false, false, false, false, false, {}, 0.8, false},
             Case{"before its first full meal", true, false, false, false, false, {}, 0.89, true},
             Case{"after it", true, false, false, true, false, {}, 0.6, false},
             Case{"with an egg", true, true, false, false, false, {}, 0.6, false},
             Case{"laid this generation", true, false, true, false, false, {}, 0.6, false},
             Case{"0.042 below afterBuild", true, false, false, true, false, 0.7, 0.657, true},
             Case{"not yet", true, false, false, true, false, 0.7, 0.66, false},
             Case{"capped at 0.83", true, false, false, true, false, 0.95, 0.83, true},
             Case{"above the cap", true, false, false, true, false, 0.95, 0.84, false},
             Case{"already ready", true, false, false, true, true, 0.7, 0.6, false},
         }) {
        Meadow m;
        // Without a rock ledge there is nowhere to nest, so plain hunger is the one reason left to
        // eat.
        if (c.rock) rockLedge(m.w, 200, 400, 200);
        if (c.egg) m.egg(300, 24, Egg::Place::ground);
        if (c.laid) m.brood().laidGeneration = 1;
        m.brood().firstMeal = c.firstMeal;
        m.brood().layingReady = c.layingReady;
        m.brood().afterBuild = c.afterBuild;
        m.hero->food = c.food;
        EXPECT_EQ(m.w.seeksMeal(*m.hero), c.seeks) << c.what;
    }
    Meadow broodless;
    rockLedge(broodless.w, 200, 400, 200);
    // A missing brood counts like one that has not had its first full meal, so 0.89 still sends
    // the dragon to eat.
    broodless.w.brood = nullptr;
    broodless.hero->food = 0.89;
    EXPECT_TRUE(broodless.w.seeksMeal(*broodless.hero));
}
