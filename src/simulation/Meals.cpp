/*
 * Feeds animals and lets meals drive the hero dragon's growth and egg laying. talentMeal records
 * what a meal achieved, first on the growth count and, once grown, on the brood; seeksMeal reads
 * the same state to decide when to eat beyond plain hunger. Their thresholds must stay in step, or
 * the dragon would eat without ever getting ready to lay.
 */
#include <algorithm>

#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq {

void World::talentMeal(Animal& animal, double amount) {
    // Written as a negation so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0) || animal.stamina <= 0 || animal.food <= 0) return;  // the dead do not eat
    const double before = animal.food;
    animal.food = std::min(before + amount, 1.0);
    meals += 1;
    if (!animal.hero || animal.species != Species::dragon) return;

    // The count climbs 1, 2, 3, 4, with a wait of 9 seconds after each of the first three meals
    // and a celebration at 2 and 4. A negative count starts at 1, as zero does.
    if (growthMeals) {
        const int64_t grown = *growthMeals;
        if (grown < 0) {
            growthMeals = 1;
            nextGrowthMeal = now + 9;
        } else if (grown <= 2) {
            growthMeals = grown + 1;
            nextGrowthMeal = now + 9;
            if (*growthMeals == 2) celebrateGrowth(animal);
        } else if (grown == 3) {
            growthMeals = 4;
            nextGrowthMeal.reset();
            celebrateGrowth(animal);
        }
        if (growthStage() < 2) return;  // not grown up yet
    }
    if (!brood) brood = Brood::init();
    Brood& b = *brood;
    if (animal.food >= 0.9) b.firstMeal = true;
    if (b.nest && b.nest->pieces == 4 && !b.egg && b.laidGeneration != generation &&
        nestLedge(*b.nest)) {
        // With afterBuild at 0.80, a meal counts if food had fallen to 0.76 or less and ends at
        // 0.9 or more. Any other meal makes its own final level the new baseline.
        if (!b.afterBuild) {
            if (animal.food >= 0.9) b.layingReady = true;
        } else if (before <= *b.afterBuild - 0.04 && animal.food >= 0.9) {
            b.layingReady = true;
        } else {
            // Laying wants a fresh meal after a real drop in food, not a top-up.
            b.afterBuild = animal.food;
        }
    }
}

bool World::seeksMeal(Animal& animal) {
    if (animal.food < 0.58) return true;
    if (!animal.hero || animal.species != Species::dragon) return false;
    // A growing dragon eats on its meal clock, whatever its hunger.
    if (growthStage() < 2) return now >= nextGrowthMeal.value_or(0);
    if (brood && (brood->egg || brood->laidGeneration == generation)) return false;
    if (!bestRock(animal.x, animal.y)) return false;
    if (!brood) return animal.food < 0.9;
    if (brood->afterBuild) {
        if (brood->layingReady) return false;
        // The margin of 0.042 is slightly wider than the 0.04 talentMeal asks for, so a meal begun
        // here has dropped far enough to count.
        return animal.food <= std::min(*brood->afterBuild - 0.042, 0.83);
    }
    if (brood->firstMeal) return false;
    return animal.food < 0.9;
}

void World::celebrateGrowth(Animal& hero) {
    int64_t fans = 2;
    // Two meals give one row and four give two; without a count there are two. Each row throws six
    // sparks to either side.
    if (growthMeals) fans = *growthMeals < 2 ? 0 : std::min<int64_t>(*growthMeals / 2, 2);
    for (int64_t i = 0; i < fans; ++i) {
        const double row = static_cast<double>(i);
        for (const double side : {-1.0, 1.0}) {
            for (int j = 0; j <= 5; ++j) {
                const double o = j / 5.0;
                const double life = 0.15 * row + 0.24 * o + 0.65;
                sparks.push_back(Spark{hero.x + side * (15 * o + 9), hero.y + 31 + 15 * row - 8 * o,
                                       side * (45 * o + 15), 155 + 15 * row - 46 * o, life, life,
                                       Spark::Style::shine});
            }
        }
    }
    burst(5, Spark::Style::glint, hero.x, hero.y + 52, 0.65);
}

}  // namespace pq
