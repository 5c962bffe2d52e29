/*
 * Chooses what an animal's talent does in its turn, and returns true when the talent has taken
 * that turn. World::talentTurn sends the hero to its species' rule, and lets other rabbits rest at
 * the burrows and pack wolves accompany the hero. Work begun here is stored in the talents record
 * and carried on by perform in later turns. retireTalents strips the owner's part and keeps the
 * record while scenery remains.
 */
#include <algorithm>
#include <cmath>

#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

using Activity = Talents::Activity;

bool resting(Pose pose) { return pose == Pose::eat || pose == Pose::sleep; }

bool inside(double x, const Ledge& ledge) { return ledge.x <= x && x <= ledge.end; }

// A rabbit hero dozes on the first burrow in reach, or digs one ahead of it.
bool burrow(World& w, Animal& hero, const Ledge& ledge, Talents& t, double dt) {
    if (ledge.rock || hero.food <= 0.52 || resting(hero.pose)) return false;
    // The first burrow in range decides the turn: within 6 the hero dozes, farther off it walks
    // there, and no other burrow or digging is considered.
    for (const Talents::Site& b : t.burrows) {
        if (!liesOn(b.x, b.y, ledge) || std::abs(b.x - hero.x) > 220) continue;
        if (std::abs(b.x - hero.x) <= 6) {
            t.work = Talents::Work{Activity::dozing, b.x, ledge.y, w.now, 4.5, std::nullopt};
            return w.perform(*t.work, hero, ledge, t, dt);
        }
        return talentWalk(hero, ledge, b.x, 53, dt);
    }
    if (ledge.end - ledge.x <= 92) return false;
    // The hero turns round when 66 ahead would be off the ledge. On a ledge from 0 to 200, a hero
    // at 150 facing right turns left and digs at 112.
    const double dir = inside(hero.x + 66 * hero.face, ledge) ? hero.face : -hero.face;
    const double spot = hero.x + 38 * dir;
    if (!inside(hero.x + 65 * dir, ledge) || healthAt(ledge, spot) <= 0.4) return false;
    hero.face = dir;
    t.work = Talents::Work{Activity::digging, spot, ledge.y, w.now, 2.3, std::nullopt};
    return w.perform(*t.work, hero, ledge, t, dt);
}

bool shed(World& w, Animal& hero, const Ledge& ledge, Talents& t, double dt) {
    if (t.fleece < 1 || resting(hero.pose) || hero.food <= 0.28) return false;
    t.work = Talents::Work{Activity::shedding, hero.x, ledge.y, w.now, 1.3, std::nullopt};
    return w.perform(*t.work, hero, ledge, t, dt);
}

}  // namespace

bool World::talentTurn(Animal& a, double dt) {
    if (!talents || !a.landed) return false;
    const LedgePtr on = ledge(a.landed);
    if (!on || !a.living()) return false;
    // Holds the record so t stays valid even if the world drops its pointer during the turn.
    const TalentsPtr keep = talents;
    Talents& t = *keep;

    if (&a != hero().get()) {
        if (a.species == Species::rabbit) {
            // A burrow is a better bed than open grass.
            if (a.pose != Pose::idle && a.pose != Pose::sleep) return false;
            for (const Talents::Site& b : t.burrows) {
                if (std::abs(b.y - a.y) < 0.02 && std::abs(b.x - a.x) < 24) {
                    a.stamina = std::min(a.stamina + 0.055 * dt, 1.0);
                    // One burrow is enough; overlapping ones do not add up.
                    break;
                }
            }
            return false;
        }
        if (a.species == Species::wolf &&
            std::find(t.pack.begin(), t.pack.end(), a.id) != t.pack.end()) {
            const AnimalPtr leader = resident(t.owner);
            if (!leader) return false;
            return accompany(a, *leader, *on, t, dt);
        }
        return false;
    }

    if (t.owner != a.id || t.species != a.species) return false;
    // The order matters: unfinished work comes first, then a running hunt, and only then does the
    // ready time hold back something new.
    if (t.work) return perform(*t.work, a, *on, t, dt);
    if (!t.pack.empty() && t.prey) return accompany(a, a, *on, t, dt);
    if (now < t.ready) return false;

    switch (a.species) {
    case Species::rabbit: return burrow(*this, a, *on, t, dt);
    case Species::deer:
        // Healing runs beside the deer's own step and never takes it.
        if (!on->rock && a.pose != Pose::sleep) restoreMeadow(a, *on, t);
        return false;
    case Species::sheep: return shed(*this, a, *on, t, dt);
    case Species::fox: return useCache(a, *on, t, dt);
    case Species::wolf: return formPack(a, *on, t, dt);
    case Species::dragon: return false;
    }
    return false;
}

void World::retireTalents() {
    if (!talents) return;
    Talents& t = *talents;
    disband(t);
    if (t.species == Species::sheep) t.tufts.clear();
    t.owner.reset();
    t.species = Species::dragon;
    t.work.reset();
    t.lastFlower.reset();
    t.fleece = 0;
    t.sprouting = 0;
    t.ready = 0;
    // Dropping the pointer can destroy t, so this must stay last.
    if (!t.hasScenery()) talents = nullptr;
}

}  // namespace pq
