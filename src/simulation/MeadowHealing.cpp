/*
 * Lets a deer restore the grass under it and leave flowers behind. restoreMeadow first heals the
 * cells, and whether they needed it then affects both the leaf burst and the chance of a flower.
 * Flowers live in the talent state, at most 14, with the oldest dropped first.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Numbers.h"
#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

// Heals the deer's cell and two on each side, weaker with distance; answers
// whether any of them needed care before.
bool heal(Ledge& ledge, double x) {
    const int64_t n = static_cast<int64_t>(std::min(ledge.growth.size(), ledge.health.size()));
    const int64_t a = static_cast<int64_t>(ledge.bin(x));
    bool care = false;
    // The weights are 1, 0.68 and 0.36 going outward. At cell 0 only cells 0 to 2 are touched, and
    // without cells the loop does not run.
    for (int64_t c = std::max<int64_t>(a - 2, 0); c <= std::min<int64_t>(a + 2, n - 1); ++c) {
        const double d = static_cast<double>(std::abs(c - a));
        const double k = 1 - 0.32 * d;
        double& health = ledge.health[static_cast<size_t>(c)];
        double& growth = ledge.growth[static_cast<size_t>(c)];
        if (health < 0.98 || growth < 0.53) care = true;
        // Health rises first because it caps the growth on the next line.
        health = std::min(health + 0.15 * k, 1.0);
        growth = std::min(growth + 0.19 * k, health);
    }
    return care;
}

bool flowerNear(const Talents& t, const Ledge& ledge, double spot) {
    for (const Talents::Site& f : t.flowers)
        if (liesOn(f.x, f.y, ledge) && std::abs(f.x - spot) <= 50) return true;
    return false;
}

}  // namespace

void World::restoreMeadow(Animal& deer, Ledge& ledge, Talents& t) {
    t.ready = now + 0.42;

    const bool care = heal(ledge, deer.x);
    if (care) {
        t.sprouting = 0.78;
        const double x = deer.x + 64 * rng.draw() - 32;
        burst(2, Spark::Style::leaf, x, deer.y + 3, 0.68);
    }

    if (t.lastFlower && std::abs(t.lastFlower->y - ledge.y) < 0.02 &&
        std::abs(t.lastFlower->x - deer.x) <= 72)
        return;
    // The flower goes 22 behind the deer, kept 10 from the ledge's ends.
    const double spot = within(deer.x - 22 * deer.face, ledge.x + 10, ledge.end - 10);
    if (growthAt(ledge, spot) <= 0.24 || flowerNear(t, ledge, spot)) return;
    const int64_t tint = rng.index(3);
    // The spot is noted before the draw below, so a failed draw also counts as a try and the next
    // one waits until the deer is more than 72 away. Healthy grass gets a flower about 54% of the
    // time once others exist.
    t.lastFlower = Talents::Site{spot, ledge.y, now, tint};
    if (!care && !t.flowers.empty() && rng.draw() > 0.54) return;
    while (t.flowers.size() >= 14) t.flowers.erase(t.flowers.begin());
    t.flowers.push_back(Talents::Site{spot, ledge.y, now, tint});
    t.sprouting = 0.78;
}

}  // namespace pq
