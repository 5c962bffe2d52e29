#pragma once
// A small meadow for the talent tests: animals are placed by hand, and a
// tick runs the talents' share of one world step (upkeep, then each turn).
#include <memory>

#include "simulation/Talents.h"
#include "simulation/World.h"

namespace pq::testing {

constexpr double dt = World::fixedStep;

struct Meadow {
    World w{1440, 900, 7, false};

    LedgePtr raise(double x, double end, double y, bool rock = false) {
        const auto n = static_cast<size_t>(Ledge::cells(end - x));
        auto l = std::make_shared<Ledge>(++w.count, x, end, y, rock, std::vector<double>(n, 1.0),
                                         std::vector<double>(n, 1.0));
        w.ledges.push_back(l);
        return l;
    }

    AnimalPtr put(Species species, double x, bool hero = false, LedgePtr on = nullptr) {
        if (!on) on = w.ground();
        auto a = std::make_shared<Animal>();
        a->id = ++w.count;
        a->species = species;
        a->x = x;
        a->y = on->y;
        a->landed = on->id;
        a->hero = hero;
        a->aim = x;
        w.animals.push_back(a);
        return a;
    }

    // A hero whose talents are adopted and ready now.
    AnimalPtr hero(Species species, double x, LedgePtr on = nullptr) {
        AnimalPtr h = put(species, x, true, on);
        w.talentTick(0);
        w.talents->ready = w.now;
        return h;
    }

    Talents& talents() { return *w.talents; }

    // The clock, the upkeep, then every living animal's talent turn.
    void tick() {
        w.now = w.now + dt;
        w.talentTick(dt);
        for (const AnimalPtr& a : std::vector<AnimalPtr>(w.animals))
            if (a->living()) w.talentTurn(*a, dt);
        std::erase_if(w.meat, [](const FoodPtr& f) { return f->life <= 0; });
    }

    void run(double seconds) {
        const double until = w.now + seconds;
        while (w.now < until) tick();
    }
};

}  // namespace pq::testing
