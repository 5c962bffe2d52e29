/*
 * Checks what a meal does to an animal and to a growing dragon hero: talentMeal fills the food,
 * counts the meal and advances the growth count, which in turn sets the meal clock and sets off
 * celebrations. That count and clock then decide, together with hunger, whether seeksMeal sends
 * the hero to eat. Most tests set the clock by hand; the last one lets the world run by itself.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

TEST(Meals, AMealFillsUpToFullAndTheDeadDoNotEat) {
    World w(1000, 600, 1, false);
    struct Case {
        double food, stamina, amount, after;
        int64_t meals;
    };
    // Food is capped, so 0.5 + 0.62 = 1.12 ends at 1. An animal with no food or no stamina gains
    // nothing, and an amount of zero does not count as a meal.
    const Case cases[] = {
        {0.5, 1, 0.62, 1, 1}, {0.2, 1, 0.62, 0.2 + 0.62, 1}, {0, 1, 0.62, 0, 0},
        {0.5, 0, 0.62, 0.5, 0}, {0.5, 1, 0, 0.5, 0},
    };
    for (const Case& c : cases) {
        auto fox = put(w, Species::fox, 500, w.ground());
        fox->food = c.food;
        fox->stamina = c.stamina;
        const int64_t before = w.meals;
        w.talentMeal(*fox, c.amount);
        EXPECT_EQ(fox->food, c.after);
        EXPECT_EQ(w.meals - before, c.meals);
    }
}

TEST(Meals, ABabyDragonGrowsUpInFourMealsWithTwoCelebrations) {
    World w(1000, 600, 1, false);
    auto hero = put(w, Species::dragon, 500, w.ground(), true);
    const struct {
        int64_t meals;
        bool clock;  // a meal clock of 9 s
        size_t sparks;
    } expected[] = {{1, true, 0}, {2, true, 12 + 5}, {3, true, 12 + 5}, {4, false, 12 + 5 + 24 + 5}};
    // The world is not stepped, so sparks pile up: 17 after the second meal, 17 + 29 = 46 after
    // the fourth. Moving the clock by a second shows that each meal starts the 9 s anew.
    for (const auto& e : expected) {
        hero->food = 0.3;
        w.talentMeal(*hero, 0.62);
        EXPECT_EQ(w.growthMeals, e.meals);
        EXPECT_EQ(w.nextGrowthMeal, e.clock ? std::optional<double>(w.now + 9) : std::nullopt);
        EXPECT_EQ(w.sparks.size(), e.sparks) << e.meals;
        w.now += 1;
    }
    w.talentMeal(*hero, 0.62);
    EXPECT_EQ(w.growthMeals, 4);
    EXPECT_EQ(w.meals, 5);

    // A negative count is treated as zero before the meal is added, which gives 1 and not -1.
    w.growthMeals = -2;
    w.talentMeal(*hero, 0.62);
    EXPECT_EQ(w.growthMeals, 1);
}

TEST(Meals, GrowthFansSpreadFromTheHero) {
    World w(1000, 600, 1, false);
    Animal hero;
    hero.x = 100;
    hero.y = 24;
    w.growthMeals = 2;
    w.celebrateGrowth(hero);
    ASSERT_EQ(w.sparks.size(), 17u);
    const Spark& firstLeft = w.sparks[0];
    EXPECT_EQ(firstLeft.x, 100 - 9);
    EXPECT_EQ(firstLeft.y, 24 + 31);
    EXPECT_EQ(firstLeft.vx, -15);
    EXPECT_EQ(firstLeft.vy, 155);
    EXPECT_EQ(firstLeft.ttl, 0.65);
    // Sparks 0 to 11 are the fans, and the glints follow from 12. The last right spark starts 24
    // out instead of 9 and lives 0.24 + 0.65 = 0.89 in total, as its delay is part of that time.
    const Spark& lastRight = w.sparks[11];
    EXPECT_EQ(lastRight.x, 100 + 24);
    EXPECT_EQ(lastRight.vx, 60);
    EXPECT_EQ(lastRight.vy, 155 - 46);
    EXPECT_EQ(lastRight.total, 0.24 * 1.0 + 0.65);
    EXPECT_EQ(w.sparks[12].style, Spark::Style::glint);

    w.sparks.clear();
    w.growthMeals.reset();  // an adult gets both pairs
    w.celebrateGrowth(hero);
    EXPECT_EQ(w.sparks.size(), 29u);
    EXPECT_EQ(w.sparks[12].y, 24 + 31 + 15);
}

TEST(Meals, WhoSeeksAMeal) {
    World w(1000, 600, 1, false);
    auto fox = put(w, Species::fox, 500, w.ground());
    auto hero = put(w, Species::dragon, 500, w.ground(), true);
    fox->food = 0.57;
    EXPECT_TRUE(w.seeksMeal(*fox));
    fox->food = 0.58;
    EXPECT_FALSE(w.seeksMeal(*fox));

    hero->food = 1;
    w.growthMeals = 0;
    w.nextGrowthMeal.reset();
    EXPECT_TRUE(w.seeksMeal(*hero));  // a new baby seeks food at once
    // A full baby waits for its clock, and the moment 9 itself already counts as due. At four
    // meals the clock no longer matters and only hunger below 0.58 does.
    w.nextGrowthMeal = 9;
    EXPECT_FALSE(w.seeksMeal(*hero));
    w.now = 9;
    EXPECT_TRUE(w.seeksMeal(*hero));
    w.growthMeals = 4;
    EXPECT_FALSE(w.seeksMeal(*hero));
    hero->food = 0.5;
    EXPECT_TRUE(w.seeksMeal(*hero));
}

TEST(Meals, ANewMeadowsBabyDragonEatsAndGrows) {
    World w(1440, 900, studioSeed, true);
    while (w.now < 600 && w.growthMeals && *w.growthMeals < 4) w.step(dt);
    EXPECT_EQ(w.generation, 1);
    // A missing count stands for an adult, so it is read as four meals.
    EXPECT_GE(w.growthMeals.value_or(4), 2);
    EXPECT_GE(w.meals, 2);
}
