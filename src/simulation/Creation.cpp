/*
 * Fills a new world with its first animals and refits an existing one to a new frame size.
 * World::populate spreads a herd over the ground and sets the hero flying; World::resize maps
 * every stored position by the same two rules, so things that touched before still touch. Both
 * read the current width and height, which resize replaces only at the end.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

constexpr std::array<Species, 10> startingHerd{
    Species::rabbit, Species::sheep, Species::deer, Species::rabbit, Species::fox,
    Species::sheep,  Species::deer,  Species::rabbit, Species::wolf, Species::rabbit};

}  // namespace

void World::populate() {
    // One animal per 175 of width, from 5 to 10: a width of 1400 gives 8. The upper limit must not
    // exceed the size of startingHerd, which is indexed below.
    const int64_t n = std::max<int64_t>(std::min<int64_t>(toInt(width / 175), 10), 5);
    for (int64_t i = 0; i < n; ++i) {
        const double u = rng.draw();
        const double i0 = static_cast<double>(i);
        // Each animal gets its own slot and lands 0.4 to 0.7 of the way across it, so no two share
        // a position. With width 1400 the first stands between 70 and 122.5.
        const double x = width * ((i0 + 0.55) + (0.3 * u - 0.15)) / static_cast<double>(n);
        const Species species = startingHerd[static_cast<size_t>(i)];
        const AnimalPtr animal = add(species, x, *ground(), false);
        animal->food = grazes(species) ? 0.42 + 0.34 * rng.draw() : 0.94;
        if (i % 3 == 1) {  // these start out grazing
            animal->wait = 2.3;
            animal->pose = Pose::eat;
        }
    }

    // The baby hero starts in the air right of centre and flies down leftward.
    const AnimalPtr hero = add(Species::dragon, 0.57 * width, *ground(), true);
    growthMeals = 0;
    nextGrowthMeal.reset();
    newborn = 26;
    hero->y = std::min(height - 85, 228.0);
    // add() placed the hero on the ground. An empty landed with flight set is what makes
    // World::move fly it instead.
    hero->landed.reset();
    hero->flight = ground()->id;
    hero->aim = 0.43 * width;
    hero->pose = Pose::fly;
    hero->face = -1;
    hero->food = 0.66;
    hero->wait = 0;
}

void World::resize(double newWidth, double newHeight) {
    if (newWidth == width && newHeight == height) return;
    // A degenerate frame would collapse every position for good (and the next
    // resize would divide by zero), so it is ignored.
    if (!std::isfinite(newWidth) || !std::isfinite(newHeight) || newWidth <= 0 || newHeight <= 0)
        return;

    const double sx = newWidth / width;
    // Going from height 620 to 1120 gives sy = 2, so y = 124 becomes 224 while y = 24 stays.
    const double sy = (newHeight - 120) / std::max(height - 120, 1.0);
    // The ground's top stays; the band up to 96 below the top edge stretches.
    const auto mapY = [sy](double y) { return 24 + (y - 24) * sy; };

    for (const LedgePtr& ledge : ledges) {
        ledge->x = ledge->x * sx;
        // An end at the screen edge is set to newWidth exactly, as rounding could miss it and
        // standsOn compares the two for equality.
        ledge->end = ledge->end == width ? newWidth : ledge->end * sx;
        ledge->y = mapY(ledge->y);
    }
    for (const AnimalPtr& animal : animals) {
        animal->x = animal->x * sx;
        animal->aim = animal->aim * sx;
        animal->y = mapY(animal->y);
    }
    for (const FoodPtr& piece : meat) {
        piece->x = piece->x * sx;
        piece->y = mapY(piece->y);
    }
    for (const StonePtr& stone : stones) {
        stone->x = stone->x * sx;
        stone->y = mapY(stone->y);
    }
    if (legacy) {
        legacy->x = legacy->x * sx;
        legacy->y = mapY(legacy->y);
    }
    if (brood) {
        if (brood->nest) {
            brood->nest->x = brood->nest->x * sx;
            brood->nest->y = mapY(brood->nest->y);
        }
        // Both pointers may share one nest, which must not be scaled twice.
        if (brood->fallingNest && brood->fallingNest->nest &&
            brood->fallingNest->nest != brood->nest) {
            brood->fallingNest->nest->x = brood->fallingNest->nest->x * sx;
            brood->fallingNest->nest->y = mapY(brood->fallingNest->nest->y);
        }
        if (brood->egg) {
            Egg& egg = *brood->egg;
            egg.x = egg.x * sx;
            egg.y = mapY(egg.y);
            // The nest has moved by now, so an egg in it takes its height from the new seat.
            if (brood->nest && egg.place() == Egg::Place::nest) egg.y = brood->nest->seat();
        }
        brood->digX = brood->digX * sx;
        brood->brokenX = brood->brokenX * sx;
        brood->brokenY = mapY(brood->brokenY);
    }
    width = newWidth;
    height = newHeight;
    sparks.clear();
}

}  // namespace pq
