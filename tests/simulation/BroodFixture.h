#pragma once
// Small worlds for the brood tests, built with the shared builders: a
// ground, an optional rock ledge, a hero dragon and bystanders placed by hand.
#include <memory>

#include "Meadow.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq::test {

using meadow::dt;

using meadow::place;

inline LedgePtr rockLedge(World& w, double x, double end, double y) { return meadow::addLedge(w, x, end, y, true); }

// A 1000 by 600 meadow with an adult hero dragon on the ground at x 500.
struct Meadow {
    std::shared_ptr<World> world = std::make_shared<World>(1000, 600, 7, false);
    World& w = *world;
    AnimalPtr hero;

    Meadow() {
        w.growthMeals.reset();
        hero = place(w, Species::dragon, 500, *w.ground());
        hero->hero = true;
        w.brood = Brood::init();
    }
    Brood& brood() { return *w.brood; }
    std::shared_ptr<Egg> egg(double x, double y, Egg::Place where) {
        w.brood->egg = std::make_shared<Egg>(x, y, 0, std::nullopt, where);
        return w.brood->egg;
    }
    std::shared_ptr<Nest> nestOn(const Ledge& l, int64_t pieces) {
        w.brood->nest = std::make_shared<Nest>((l.x + l.end) / 2, l.y, pieces, 0, l.id);
        return w.brood->nest;
    }
};

}  // namespace pq::test
