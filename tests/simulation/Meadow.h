#pragma once
// The one set of builders that stages meadows for the simulation tests:
// ledges, animals placed by hand or made the way the world makes them.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "simulation/Brood.h"
#include "simulation/World.h"

namespace meadow {

inline constexpr double dt = pq::World::fixedStep;

inline pq::LedgePtr addLedge(pq::World& w, double x, double end, double y, bool rock = false,
                             double grass = 1.0) {
    const auto n = static_cast<size_t>(pq::Ledge::cells(end - x));
    auto l = std::make_shared<pq::Ledge>(++w.count, x, end, y, rock, std::vector<double>(n, grass),
                                         std::vector<double>(n, 1.0));
    w.ledges.push_back(l);
    return l;
}

// An animal placed by hand standing on the ledge, aiming where it stands,
// without drawing from the world's stream.
inline pq::AnimalPtr place(pq::World& w, pq::Species species, double x, const pq::Ledge& on,
                           bool hero = false) {
    auto a = std::make_shared<pq::Animal>();
    a->id = ++w.count;
    a->species = species;
    a->x = x;
    a->y = on.y;
    a->aim = x;
    a->landed = on.id;
    a->hero = hero;
    w.animals.push_back(a);
    return a;
}

// An animal standing on the ledge, made the way the world makes them.
inline pq::AnimalPtr put(pq::World& w, pq::Species species, double x, const pq::LedgePtr& on,
                         bool hero = false) {
    return w.add(species, x, *on, hero);
}

// Every number a world holds that could turn non-finite.
inline bool allFinite(const pq::World& w) {
    for (const auto& a : w.animals)
        for (double v : {a->x, a->y, a->vx, a->vy, a->phase, a->stamina, a->food, a->wait, a->panic,
                         a->stun, a->flash, a->aim, a->rest, a->face})
            if (!std::isfinite(v)) return false;
    for (const auto& s : w.sparks)
        for (double v : {s.x, s.y, s.vx, s.vy, s.ttl})
            if (!std::isfinite(v)) return false;
    for (const auto& m : w.meat)
        if (!std::isfinite(m->x) || !std::isfinite(m->y) || !std::isfinite(m->vy)) return false;
    return std::isfinite(w.nextTrip) && std::isfinite(w.nextExit) && std::isfinite(w.now);
}

}  // namespace meadow
