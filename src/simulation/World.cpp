/*
 * Sets up a meadow, looks up its ledges, animals and meat by linear search, and adds sparks. The
 * lookups return a null pointer when nothing matches, except support, which falls back to the
 * first ledge.
 */
#include "simulation/World.h"

#include "simulation/Numbers.h"

namespace pq {

World::World(double width, double height, uint64_t seed, bool withHerd)
    : width(width), height(height), rng{seed}, growthMeals(0) {
    // The ground must go in first: ground and support read ledges.front().
    ledges.push_back(Ledge::ground(width));
    if (withHerd) populate();
}

const LedgePtr& World::support(double x, double under) const {
    const LedgePtr* best = &ledges.front();
    for (const LedgePtr& ledge : ledges) {
        // Larger y is higher. The 0.01 lets a body a hair below a ledge's top still count as on
        // it; between equal heights the earlier ledge wins.
        if (ledge->x <= x && x <= ledge->end && ledge->y <= under + 0.01 && ledge->y > (*best)->y)
            best = &ledge;
    }
    return *best;
}

AnimalPtr World::resident(std::optional<int64_t> id) const {
    if (!id) return nullptr;
    for (const AnimalPtr& animal : animals)
        if (animal->id == *id) return animal;
    return nullptr;
}

FoodPtr World::meatWithId(std::optional<int64_t> id) const {
    if (!id) return nullptr;
    for (const FoodPtr& m : meat)
        if (m->id == *id && m->life > 0) return m;
    return nullptr;
}

LedgePtr World::ledge(std::optional<int64_t> id) const {
    if (!id) return nullptr;
    for (const LedgePtr& ledge : ledges)
        if (ledge->id == *id) return ledge;
    return nullptr;
}

AnimalPtr World::hero() const {
    for (const AnimalPtr& animal : animals)
        if (animal->hero) return animal;
    return nullptr;
}

int World::growthStage() const {
    // No meal count means fully grown. Counts 0 and 1 give 0, 2 and 3 give 1, 4 and up give 2.
    if (!growthMeals) return 2;
    if (*growthMeals < 2) return 0;
    return *growthMeals < 4 ? 1 : 2;
}

void World::burst(int n, Spark::Style style, double x, double y, double s) {
    for (int i = 0; i < n; ++i) {
        // Separate statements fix the order of the draws, which the order of evaluating arguments
        // would not.
        const double u1 = rng.draw();
        const double u2 = rng.draw();
        const double u3 = rng.draw();
        const double life = (0.32 + (0.67 - 0.32) * u1) * s;
        sparks.push_back(Spark{x, y, (-85 + 170 * u2) * s, (38 + 104 * u3) * s, life, life, style});
    }
    // Drops the oldest from the front, so 230 sparks lose the first 30.
    if (sparks.size() > 200) sparks.erase(sparks.begin(), sparks.end() - 200);
}

void World::spark(Spark::Style style, double x, double y) {
    sparks.push_back(Spark{x, y, 0, 23, 0.88, 0.88, style});
}

}  // namespace pq
