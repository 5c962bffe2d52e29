/*
 * Breaks the brood's egg on a ledge and starts what follows: the egg's state is cleared, sparks
 * fly, nearby animals are scared and a living dragon hero goes into shock. The witnesses drawn by
 * rageTargets are kept in the brood for the grief that follows; an empty list means grief without
 * a rage.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/Talents.h"
#include "simulation/World.h"

namespace pq {

std::vector<int64_t> World::rageTargets(const std::vector<AnimalPtr>& candidates, double chance) {
    std::vector<int64_t> out;
    if (candidates.empty()) return out;
    if (!(chance > rng.draw())) return out;
    const int64_t k = rng.index(2);
    // Each pick is erased from this copy, so no animal is drawn twice, and the count of two or
    // three is cut to the number of candidates.
    std::vector<AnimalPtr> left = candidates;
    const size_t n = std::min<size_t>(static_cast<size_t>(k + 2), left.size());
    for (size_t i = 0; i < n; ++i) {
        const auto j = static_cast<size_t>(rng.index(static_cast<int64_t>(left.size())));
        out.push_back(left[j]->id);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return out;
}

void World::breakEgg(Brood& b, const Egg& egg, const Ledge& floor) {
    if (talents) talents->tufts.clear();
    // The egg may be the brood's own last reference: copy what is needed first.
    const double ex = egg.x;
    b.brokenGeneration = generation;
    b.nextRageCheck.reset();
    b.egg.reset();
    b.giftID.reset();
    b.brokenX = ex;
    b.brokenY = floor.y;
    b.fragments = 24;
    burst(17, Spark::Style::chip, ex, floor.y + 7, 1.1);
    burst(8, Spark::Style::feather, ex, floor.y + 22, 0.9);

    const AnimalPtr h = hero();
    std::vector<AnimalPtr> candidates;
    for (const AnimalPtr& a : animals)
        if (a != h && a->living() && 0 <= a->x && a->x <= width) candidates.push_back(a);
    for (const AnimalPtr& a : candidates) {
        if (std::hypot(a->x - ex, a->y - floor.y) <= 230) {
            a->incoming = false;
            scare(*a, ex, 2.25);
        }
    }
    b.witnesses.clear();
    if (h && h->species == Species::dragon && h->living()) {
        // Drawn from all candidates on screen, not just those scared within 230.
        b.witnesses = rageTargets(candidates, 0.35);
        launch(*h);
        b.act = BroodAct::shock;
        b.elapsed = 0;
    } else {
        b.begin(BroodAct::idle);
    }
}

}  // namespace pq
