/*
 * Runs the hero's care for its egg, one time step per call. protect chooses the routine by where
 * the egg is: guard flies to an egg on the ground or a perch, lands beside it and may pick it up,
 * and carry takes it to the nest or a ground spot and sets it down. The two hand over through the
 * egg's place and the brood's act, whose elapsed time paces the waiting.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

bool adult(const World& w) { return w.growthStage() == 2; }

// Meat to walk to or prey to hunt somewhere on the meadow.
bool foodToBeHad(const World& w, const Animal& hero) {
    for (const FoodPtr& m : w.meat)
        if (m->life > 0) return true;
    for (const AnimalPtr& a : w.animals) {
        if (a.get() == &hero || !grazes(a->species) || !(a->stamina > 0) || !(a->food > 0) ||
            a->incoming || !a->landed || !(0 <= a->x && a->x <= w.width))
            continue;
        // The heir of a legacy does not count as prey.
        if (w.legacy && w.legacy->heir == a->id) continue;
        return true;
    }
    return false;
}

bool guard(World& w, Animal& hero, Brood& b, Egg& egg, double dt) {
    const bool canNest = (b.nest && b.nest->pieces >= 1) || (adult(w) && w.bestRock(egg.x, egg.y));
    if (b.act == BroodAct::guardEgg && b.elapsed >= 0.9) egg.guarded = true;
    const bool far = hero.food < 0.07 && std::hypot(hero.x - egg.x, hero.y - egg.y) > 95;

    // Only an egg on the ground can be left. Being hungry and more than 95 away is reason enough;
    // otherwise there must be nowhere to nest and the egg must have been guarded for 0.9 seconds.
    if (egg.place() == Egg::Place::ground && (!canNest || far) && (egg.guarded == true || far)) {
        bool leave = hero.target.has_value() || (hero.pose == Pose::eat && hero.wait > 0);
        if (!leave && w.seeksMeal(hero)) leave = foodToBeHad(w, hero);
        if (leave) {
            if (b.act == BroodAct::seek || b.act == BroodAct::guardEgg) {
                b.begin(BroodAct::idle);
                hero.pose = Pose::idle;
                hero.wait = 0;
            }
            return false;
        }
    }

    const Ledge& L = *w.support(egg.x, egg.y);
    const double side = egg.x < (L.x + L.end) / 2 ? -1 : 1;
    // The hero stands 24 from the egg on the side of the ledge's middle and faces the egg: on a
    // ledge from 100 to 300 with the egg at 120, it lands at 144 and looks left.
    const double gx = std::max(std::min(egg.x - 24 * side, L.end - 8), L.x + 8);
    hero.target.reset();
    if (!broodFlight(hero, bandX(gx, w.width), bandY(egg.y, w.height), 181, dt)) {
        if (b.act != BroodAct::seek) b.begin(BroodAct::seek);
        return true;
    }
    hero.face = side;
    landOn(hero, L);
    hero.pose = Pose::sleep;
    if (b.act != BroodAct::guardEgg) b.begin(BroodAct::guardEgg);
    if ((egg.place() == Egg::Place::perch || canNest) && b.elapsed >= 0.5) {
        hero.y = egg.y + 17;
        hero.landed.reset();
        egg.setPlace(Egg::Place::carried);
        egg.guarded.reset();
        b.begin(BroodAct::carry);
    }
    return true;
}

bool carry(World& w, Animal& hero, Brood& b, Egg& egg, double dt) {
    if (b.act != BroodAct::carry) b.begin(BroodAct::carry);
    // The egg hangs 17 below the hero and may not go under 24, hence 24 + 17 = 41.
    hero.y = std::max(hero.y, 41.0);
    if (adult(w) && !b.nest) {
        if (const LedgePtr rock = w.bestRock(hero.x, hero.y))
            b.nest = std::make_shared<Nest>((rock->x + rock->end) / 2, rock->y, 0, 0, rock->id);
    }
    const bool toNest = b.nest && (adult(w) || b.nest->pieces >= 1);
    if (!b.returning) {
        // The ground spot is chosen once, ahead of the hero, and kept.
        b.digX = toNest ? b.nest->x : within(hero.x + 24 * hero.face, 60, w.width - 60);
        b.returning = true;
    }
    const double X = toNest ? b.nest->x : b.digX;
    const double Y = toNest ? b.nest->seat() : 24;
    const double side = X < w.width / 2 ? -1 : 1;
    // The flight aims 24 behind and 17 above the resting point, so on arrival, facing side, the
    // carried egg is already at X, Y and does not jump when set down.
    if (!broodFlight(hero, bandX(X - 24 * side, w.width), bandY(Y + 17, w.height), 181, dt)) {
        egg.x = hero.x + 24 * hero.face;
        egg.y = std::max(hero.y - 17, 24.0);
        return true;
    }
    hero.face = side;
    egg.x = X;
    egg.y = Y;
    egg.setPlace(toNest ? Egg::Place::nest : Egg::Place::ground);
    egg.guarded.reset();
    // Cleared so that the next carry picks a fresh ground spot.
    b.returning = false;
    b.begin(BroodAct::idle);
    hero.wait = 0;
    w.burst(4, Spark::Style::dust, egg.x, egg.y, 0.44);
    return true;
}

}  // namespace

bool World::protect(Animal& hero, Brood& b, Egg& egg, double dt) {
    switch (egg.place()) {
        case Egg::Place::ground:
        case Egg::Place::perch: return guard(*this, hero, b, egg, dt);
        case Egg::Place::carried: return carry(*this, hero, b, egg, dt);
        default: return false;
    }
}

}  // namespace pq
