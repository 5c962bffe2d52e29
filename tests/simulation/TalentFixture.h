#pragma once
// A small meadow for the talent tests: animals are placed by hand, and a
// tick runs the talents' share of one world step (upkeep, then each turn).
#include <memory>

#include "Meadow.h"
#include "simulation/Talents.h"
#include "simulation/World.h"

namespace pq::testing {

using meadow::dt;

struct Meadow {
    World w{1440, 900, 7, false};

    LedgePtr raise(double x, double end, double y, bool rock = false) { return meadow::addLedge(w, x, end, y, rock); }

    AnimalPtr put(Species species, double x, bool hero = false, LedgePtr on = nullptr) {
        return meadow::place(w, species, x, on ? *on : *w.ground(), hero);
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
