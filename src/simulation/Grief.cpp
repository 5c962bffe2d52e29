/*
 * Drives the hero through its grief over a broken egg, one time step per call. Shock leads to
 * flare and rage when there are witnesses, or straight back to the shell when there are none;
 * mourning there ends in idle. A recurring rage skips the shell and settles on the ledge below
 * instead. The brood's act, elapsed time, witnesses and broken position carry the state from call
 * to call.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

bool contains(const std::vector<int64_t>& ids, int64_t id) {
    for (int64_t i : ids)
        if (i == id) return true;
    return false;
}

// The end of a recurring rage: the dragon settles on the ledge below it.
void settleAfterRage(World& w, Animal& hero, Brood& b) {
    const LedgePtr L = w.support(hero.x, hero.y);
    if (hero.y - L->y < 4)
        landOn(hero, *L);
    else
        w.takeOff(hero, *L, hero.x);
    b.begin(BroodAct::idle);
    b.nextRageCheck = w.now + 30;
    hero.wait = 1.6;
    w.nextTrip = w.now + 7;
}

void rage(World& w, Animal& hero, Brood& b, double dt) {
    AnimalPtr prey;
    double nearest = 0;
    // The nearest witness is chosen anew each step, so one that dies or leaves the screen is
    // dropped and the hunt moves on. The first match is taken whatever its distance, so the
    // starting 0 in nearest does no harm.
    for (const AnimalPtr& a : w.animals) {
        if (a.get() == &hero || !a->living() || !contains(b.witnesses, a->id) ||
            !(0 <= a->x && a->x <= w.width))
            continue;
        const double d = std::hypot(a->x - hero.x, a->y - hero.y);
        if (!prey || d < nearest) {
            prey = a;
            nearest = d;
        }
    }
    if (!prey) {
        if (b.raging()) {
            settleAfterRage(w, hero, b);
        } else {
            b.act = BroodAct::returnToShell;
            b.elapsed = 0;
        }
        return;
    }
    if (b.raging() && prey->panic <= 0 && nearest < 100) {
        prey->incoming = false;
        w.scare(*prey, hero.x, 1.3);
    }
    const bool level = std::abs(prey->y - hero.y) < 5;
    broodFlight(hero, bandX(prey->x, w.width), bandY(prey->y, w.height), 305, dt);
    // Set after broodFlight, so the running pose is the one that stays for prey at nearly the same
    // height.
    if (level) {
        hero.pose = Pose::run;
        hero.phase = hero.phase + 19 * dt;
    }
    // Measured again because the hero has just moved; nearest is from before the flight.
    if (std::hypot(hero.x - prey->x, hero.y - prey->y) < 36) {
        prey->stamina = 0;
        w.kills += 1;
        w.burst(9, Spark::Style::dust, prey->x, prey->y + 7, 1.25);
    }
}

void returnToShell(World& w, Animal& hero, Brood& b, double dt) {
    const LedgePtr L = w.support(b.brokenX, b.brokenY);
    // The dragon stands 31 from the shell on the side of the ledge's middle: on a ledge from 100
    // to 300 with the shell at 120, it lands at 151 and faces left.
    double sx = b.brokenX < (L->x + L->end) / 2 ? b.brokenX + 31 : b.brokenX - 31;
    sx = std::max(std::min(sx, L->end - 8), L->x + 8);
    if (broodFlight(hero, bandX(sx, w.width), bandY(L->y, w.height), 181, dt)) {
        landOn(hero, *L);
        hero.face = sx <= b.brokenX ? 1 : -1;
        b.act = BroodAct::mourn;
        b.elapsed = 0;
    }
}

}  // namespace

bool World::grieve(Animal& hero, Brood& b, double dt) {
    if (!grieving(b.act)) return false;
    // Cleared on each grieving step, so an old walk or meal target cannot pull the hero away.
    hero.target.reset();
    hero.wait = 0;
    switch (b.act) {
        case BroodAct::shock:
            hero.pose = Pose::idle;
            if (b.elapsed > 0.46) b.begin(b.witnesses.empty() ? BroodAct::returnToShell : BroodAct::flare);
            break;
        case BroodAct::flare:
            hero.pose = Pose::fly;
            if (b.elapsed > 0.68) {
                b.act = BroodAct::rage;
                b.elapsed = 0;
            }
            break;
        case BroodAct::rage: rage(*this, hero, b, dt); break;
        case BroodAct::returnToShell: returnToShell(*this, hero, b, dt); break;
        default:  // mourn
            hero.pose = Pose::sleep;
            if (b.elapsed >= 4) {
                hero.pose = Pose::idle;
                b.begin(BroodAct::idle);
                b.nextRageCheck = now + 30;
                hero.wait = 1.6;
                nextTrip = now + 7;
            }
            break;
    }
    return true;
}

}  // namespace pq
