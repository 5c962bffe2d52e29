/*
 * Lets a fox hide spare meat when fed and dig it up again when hungry. World::useCache picks a
 * place, flies or walks the fox there over several steps, and once within 34 records the work in
 * Talents and starts it through perform. A false result at its own checks means there was nothing
 * to do with caches.
 */
#include <algorithm>
#include <cmath>

#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

using Activity = Talents::Activity;

// Needs at least one cache, since it starts from front(); useCache checks for that first. On equal
// distances the earlier cache stays.
const Talents::Site& nearestCache(const Talents& t, const Animal& fox) {
    const Talents::Site* best = &t.caches.front();
    double bestD = std::hypot(best->x - fox.x, best->y - fox.y);
    for (const Talents::Site& c : t.caches) {
        const double d = std::hypot(c.x - fox.x, c.y - fox.y);
        if (d < bestD) {
            best = &c;
            bestD = d;
        }
    }
    return *best;
}

// Keeps hiding places on one ledge more than 48 apart: with a cache at 300, meat at 348 is refused
// and meat at 349 may pass.
bool cacheNear(const Talents& t, const Ledge& ledge, double x) {
    for (const Talents::Site& c : t.caches)
        if (liesOn(c.x, c.y, ledge) && std::abs(c.x - x) <= 48) return true;
    return false;
}

// The meat worth hiding: fresh, on good grass of this ledge, not beside a cache.
FoodPtr hideable(const World& w, const Animal& fox, const Ledge& ledge, const Talents& t) {
    FoodPtr best;
    for (const FoodPtr& m : w.meat) {
        if (m->life <= 17 || !liesOn(m->x, m->y, ledge) || std::abs(m->x - fox.x) > 330) continue;
        if (healthAt(ledge, m->x) <= 0.32 || cacheNear(t, ledge, m->x)) continue;
        if (!best || std::abs(m->x - fox.x) < std::abs(best->x - fox.x)) best = m;
    }
    return best;
}

}  // namespace

bool World::useCache(Animal& fox, const Ledge& ledge, Talents& t, double dt) {
    if (fox.pose == Pose::eat || fox.pose == Pose::sleep) return false;

    // Food below 0.56 sends the fox to a cache and food above 0.6 lets it hide meat. Between the
    // two it does neither, so a small change in food does not flip it from one errand to the
    // other.
    if (fox.food < 0.56 && !t.caches.empty()) {
        const Talents::Site cache = nearestCache(t, fox);
        const LedgePtr& there = support(cache.x, cache.y);
        if (there->id != ledge.id) {
            takeOff(fox, *there, cache.x);
            return true;
        }
        if (std::abs(cache.x - fox.x) > 34) return talentWalk(fox, ledge, cache.x, 79, dt);
        fox.face = fox.x < cache.x ? 1 : -1;
        t.work = Talents::Work{Activity::uncovering, cache.x, ledge.y, now, 1.1, std::nullopt};
        return perform(*t.work, fox, ledge, t, dt);
    }

    // With three caches no further hiding starts, though the fox can still uncover them.
    if (!ledge.rock && fox.food > 0.6 && t.caches.size() <= 2) {
        const FoodPtr m = hideable(*this, fox, ledge, t);
        if (!m) return false;
        if (std::abs(m->x - fox.x) > 34) return talentWalk(fox, ledge, m->x, 65, dt);
        fox.face = fox.x < m->x ? 1 : -1;
        t.work = Talents::Work{Activity::hiding, m->x, ledge.y, now, 1.6, m->id};
        return perform(*t.work, fox, ledge, t, dt);
    }
    return false;
}

}  // namespace pq
