/*
 * Keeps nests and eggs consistent with the ledges under them. checkNest drops a perched egg whose
 * support has shifted, then either confirms the nest's rock or takes the nest apart, and
 * startEggFall sends a dragon hero diving after the egg.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/World.h"

namespace pq {

LedgePtr World::nestLedge(const Nest& nest) const {
    for (const LedgePtr& l : ledges) {
        if (l->id != 0 && l->rock && l->end - l->x >= 144 && std::abs(l->y - nest.y) < 0.01 &&
            l->x <= nest.x - 46 && l->end >= nest.x + 46)
            return l;
    }
    return nullptr;
}

void World::startEggFall(Brood& b, Egg& egg) {
    if (egg.place() == Egg::Place::held) return;
    egg.setPlace(Egg::Place::falling);
    egg.vy = 0;
    b.returning = false;
    const AnimalPtr h = hero();
    if (h && h->species == Species::dragon) {
        dragging = false;
        launch(*h);
        b.begin(BroodAct::dive);
    }
}

void World::checkNest() {
    if (!brood) return;
    Brood& b = *brood;
    if (b.egg && b.egg->place() == Egg::Place::perch &&
        std::abs(support(b.egg->x, b.egg->y)->y - b.egg->y) > 0.02)
        startEggFall(b, *b.egg);
    if (!b.nest) return;
    if (const LedgePtr l = nestLedge(*b.nest)) {
        // The rock is matched by height and span and not by id, so the id is stored again in case
        // another ledge now fits.
        b.nest->support = l->id;
        return;
    }
    // fallingNest takes its share of the nest before the brood lets go of it; an empty nest just
    // disappears.
    if (b.nest->pieces > 0) b.fallingNest = Brood::NestFall{b.nest, 0};
    b.nest.reset();
    b.layingReady = false;
    b.afterBuild.reset();
    if (b.egg && b.egg->place() == Egg::Place::nest) {
        startEggFall(b, *b.egg);
        // Leaving here keeps the dive that startEggFall may have begun from being handled as an
        // interrupted build.
        return;
    }
    if (building(b.act)) {
        b.begin(BroodAct::idle);
        const AnimalPtr h = hero();
        if (h && h->species == Species::dragon) launch(*h);
    }
}

}  // namespace pq
