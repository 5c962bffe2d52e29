/*
 * Hatches the brood's egg into a new dragon, which starts a new generation with its growth count
 * at zero; without an egg it changes nothing and returns false.
 */
#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {

bool World::spendEgg() {
    if (!brood || !brood->egg) return false;
    Brood& b = *brood;
    // Copied by value, because the reset below may free the egg while its position is still
    // needed.
    const Egg egg = *b.egg;
    const double x = within(egg.x, 35, width - 35);
    const LedgePtr l = support(x, egg.y);

    b.egg.reset();
    b.giftID.reset();
    b.restart();

    const AnimalPtr d = add(Species::dragon, x, *l, true);
    d->food = 1;
    d->wait = 1.7;
    d->aim = x;
    // Hatched high up, the young dragon flies down to the ledge below.
    if (egg.y > l->y + 16) {
        d->y = egg.y;
        d->landed.reset();
        d->pose = Pose::fly;
        d->flight = l->id;
    }
    growthMeals = 0;
    nextGrowthMeal.reset();
    newborn = 26;
    generation += 1;
    nextTrip = now + 6;
    burst(24, Spark::Style::shine, x, egg.y + 20, 1.3);
    burst(10, Spark::Style::chip, x, egg.y + 7, 1);
    return true;
}

}  // namespace pq
