/*
 * Carries the owner's current work forward one turn and, when its progress reaches 1, applies the
 * outcome. World::perform first drops work whose place or purpose is gone, then sets the pose for
 * the activity, and at the end settles the burrow, tuft, cache, meal or wait it leads to. It
 * returns false only for abandoned work, which leaves the hero's turn free.
 */
#include <algorithm>
#include <cmath>

#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

using Activity = Talents::Activity;

const Talents::Site* burrowAt(const Talents& t, const Talents::Work& work) {
    for (const Talents::Site& b : t.burrows)
        if (std::abs(b.x - work.x) < 1 && std::abs(b.y - work.y) < 0.02) return &b;
    return nullptr;
}

// Work needs its ledge height, its spot between the ends and the hero within 62; dozing, hiding
// and howling also need a burrow, the meat or a pack.
bool abandoned(const World& w, const Talents::Work& work, const Animal& hero, const Ledge& ledge,
               const Talents& t) {
    if (std::abs(work.y - ledge.y) >= 0.02) return true;
    if (work.x < ledge.x || work.x > ledge.end) return true;
    if (std::abs(work.x - hero.x) >= 62) return true;
    switch (work.kind) {
    case Activity::dozing: return burrowAt(t, work) == nullptr;
    case Activity::hiding: return w.meatWithId(work.item) == nullptr;
    case Activity::howling: return t.pack.empty();
    default: return false;
    }
}

// Drops the oldest entries until there is room for one more, so most must be at least 1.
template <typename List>
void append(List& list, typename List::value_type item, size_t most) {
    while (list.size() >= most) list.erase(list.begin());
    list.push_back(item);
}

}  // namespace

// work is taken by value because t.work is reset before its fields are last read.
bool World::perform(Talents::Work work, Animal& hero, const Ledge& ledge, Talents& t, double dt) {
    const double progress = work.progress(now);

    if (abandoned(*this, work, hero, ledge, t)) {
        t.work.reset();
        t.ready = now + 0.8;
        hero.wait = 0;
        hero.pose = Pose::idle;
        return false;
    }

    hero.wait = 0;
    hero.target.reset();
    switch (work.kind) {
    case Activity::howling:
    case Activity::shedding: hero.pose = Pose::idle; break;
    case Activity::dozing:
        hero.pose = Pose::sleep;
        hero.stamina = std::min(hero.stamina + 0.095 * dt, 1.0);
        break;
    case Activity::digging:
    case Activity::hiding:
    case Activity::uncovering:
        hero.pose = Pose::eat;
        // This averages about four puffs a second: dt 0.02 gives a chance of 0.08 per turn.
        if (rng.draw() < 4 * dt) burst(2, Spark::Style::dust, work.x, ledge.y + 5, 0.48);
        break;
    }
    if (progress < 1) return true;

    t.work.reset();
    hero.pose = Pose::idle;
    hero.wait = 0.65;
    switch (work.kind) {
    case Activity::digging:
        // The grass may have worn away during the digging, so it is checked again and a bare spot
        // yields no burrow.
        if (!ledge.rock && healthAt(ledge, work.x) > 0.2) {
            append(t.burrows, Talents::Site{work.x, work.y, now, 0}, 4);
            burst(6, Spark::Style::leaf, work.x, work.y + 10, 0.72);
        }
        t.ready = now + 3.1;
        break;
    // The next talent is due 24 to 36 seconds later; a draw of 0.5 gives 30.
    case Activity::dozing: t.ready = now + 24 + 12 * rng.draw(); break;
    case Activity::shedding:
        append(t.tufts, Talents::Tuft{hero.x - 22 * hero.face, hero.y + 32, now, -18 * hero.face, false},
               7);
        // No ready time is set here; the emptied fleece holds back the next shedding.
        t.fleece = 0;
        break;
    case Activity::hiding:
        if (const FoodPtr m = meatWithId(work.item)) {
            // Spent meat leaves the world at the end of the step.
            m->life = 0;
            t.caches.push_back(Talents::Site{work.x, work.y, now, 0});
            burst(4, Spark::Style::leaf, work.x, work.y + 3, 0.48);
        }
        t.ready = now + 2.4;
        break;
    case Activity::uncovering: {
        auto found = std::find_if(t.caches.begin(), t.caches.end(), [&](const Talents::Site& c) {
            return std::abs(c.x - work.x) <= 1 && std::abs(c.y - work.y) <= 0.02;
        });
        if (found != t.caches.end()) t.caches.erase(found);
        talentMeal(hero, 0.62);
        hero.pose = Pose::eat;
        hero.wait = 1.55;
        t.ready = now + 2.5;
        break;
    }
    case Activity::howling: t.ready = now + 17; break;
    }
    return true;
}

}  // namespace pq
