#pragma once
// Small worlds for the brood tests: a ground, an optional rock ledge, a hero
// dragon and bystanders placed by hand, without drawing from the stream.
#include <memory>

#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq::test {

constexpr double dt = World::fixedStep;

inline AnimalPtr place(World& w, Species species, double x, const Ledge& on) {
    auto a = std::make_shared<Animal>();
    a->id = ++w.count;
    a->species = species;
    a->x = x;
    a->y = on.y;
    a->aim = x;
    a->landed = on.id;
    w.animals.push_back(a);
    return a;
}

inline LedgePtr rockLedge(World& w, double x, double end, double y) {
    auto l = std::make_shared<Ledge>(++w.count, x, end, y, true, std::vector<double>(4, 1.0),
                                     std::vector<double>(4, 1.0));
    w.ledges.push_back(l);
    return l;
}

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
