/*
 * Runs one animal through one time step. World::move first updates timers, food and stamina, then
 * goes down a ladder of claims: brood, flight, falling, stun, walking in, panic, leaving and
 * talents, where the first that applies ends the step. Only an animal with none of these may
 * choose a new action through decide, and its pose then selects resting, grazing or travelling.
 * The helpers hand back control by setting wait to 0, which makes the next free step decide again.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

// All of these exceed the panic speeds in World::move, 142 and 106 for sheep, so even the slowest
// hunter gains 19 a second on prey running straight ahead.
double chaseSpeed(const Animal& a) {
    if (a.hero) return 186;
    return a.species == Species::wolf ? 174 : 161;
}

double meatReach(const Animal& a) {
    if (a.hero) return 36;
    return a.species == Species::rabbit ? 18 : 24;
}

// Seconds that one unit of food lasts.
double hungerPeriod(const Animal& a) {
    if (a.hero) return 138;
    return grazes(a.species) ? 160 : 185;
}

bool standsOn(const Animal& a, const Ledge& ledge, double width) {
    if (!(std::abs(a.y - ledge.y) < 0.01)) return false;
    // Beyond a screen edge an animal still stands on a ledge that reaches it.
    return (ledge.x <= a.x && a.x <= ledge.end) || (a.x < 0 && ledge.x == 0) ||
           (ledge.end == width && a.x > width);
}

bool growingHeroDragon(const World& w, const Animal& a) {
    return a.hero && a.species == Species::dragon && w.growthStage() < 2;
}

// Arriving within 2 of the aim ends the walk. The face is set before stride, which moves the
// animal the way it faces.
void walkToAim(World& w, Animal& a, double dt, double speed) {
    if (std::abs(a.aim - a.x) < 2) {
        a.wait = 0;
        a.pose = Pose::idle;
        return;
    }
    a.face = a.x < a.aim ? 1 : -1;
    w.stride(a, dt, speed);
    if (a.hero) a.x = within(a.x, 29, w.width - 29);
}

// Steps aside from a neighbour that stands too close. The rest timer spaces out these checks, so
// the scan over all animals does not run every step.
void keepApart(World& w, Animal& a, const Ledge& on) {
    if (a.target || !(a.rest <= 0) || !(a.food > 0.48)) return;
    if (a.pose != Pose::idle && a.pose != Pose::walk) return;
    if (!(on.end - on.x > 112)) return;

    const double u = w.rng.draw();
    a.rest = 0.45 + u * (0.8 - 0.45);
    for (const AnimalPtr& b : w.animals) {
        if (b.get() == &a || b->landed != on.id || b->incoming || !b->living()) continue;
        if (!(std::abs(b->x - a.x) < a.radius() + b->radius() + 9)) continue;
        // Equal positions are split by id, the lower going left, so the two do not move off
        // together. On a ledge from 0 to 200, an animal at 60 with a neighbour at 70 aims for 4,
        // which the margin raises to 18.
        const double d = (a.x < b->x || (a.x == b->x && a.id < b->id)) ? -56 : 56;
        const double goal = std::max(on.x + 18, std::min(a.x + d, on.end - 18));
        if (std::abs(goal - a.x) > 7) {
            a.aim = goal;
            a.wait = 1.4;
            a.pose = Pose::walk;
            a.rest = 1.4;
        }
        return;  // only the first neighbour counts
    }
}

// Sends the hero on a flight once nextTrip is due. True means it took off and the step is over.
bool trip(World& w, Animal& a, const Ledge& on) {
    if (!(w.nextTrip <= w.now) || !(a.food > 0.26) || a.pose == Pose::eat || a.target) return false;

    std::vector<LedgePtr> others;
    for (const LedgePtr& ledge : w.ledges)
        if (ledge->id != on.id) others.push_back(ledge);

    if (!others.empty()) {
        LedgePtr to;
        if (&on != w.ground().get()) {
            const double u = w.rng.draw();
            // Off the ground, 70% of trips go straight home; the rest pick among all other ledges,
            // the ground included.
            if (u < 0.7) to = w.ground();
        }
        if (!to) to = others[static_cast<size_t>(w.rng.index(static_cast<int64_t>(others.size())))];
        const double u = w.rng.draw();
        const double goal = to->x + (to->end - to->x) * (0.24 + 0.52 * u);
        w.takeOff(a, *to, goal);
        const double v = w.rng.draw();
        w.nextTrip = w.now + 15 + 9 * v;
        return true;
    }

    // Alone on its ledge: a hop along it now and then.
    const double u = w.rng.draw();
    if (u < 0.62) {
        const double v = w.rng.draw();
        // The hop reaches up to 420 either way: v = 0.5 aims at the current place and v = 0.75 at
        // 210 to the right.
        const double goal = within(a.x + 840 * v - 420, 45, w.width - 45);
        w.takeOff(a, on, goal);
        const double later = w.rng.draw();
        w.nextTrip = w.now + 23 + 11 * later;
        return true;
    }
    w.nextTrip = w.now + 10;
    return false;
}

void graze(World& w, Animal& a, Ledge& on, double dt) {
    if (!on.growth.empty()) {
        const size_t i = on.bin(a.x);
        // A bite cannot exceed what the cell holds, so growth does not go below zero. With dt =
        // 0.1 a full bite is 0.023 and adds about 0.021 food.
        const double bite = std::min(on.growth[i], 0.23 * dt);
        a.food = std::min(a.food + 0.92 * bite, 1.0);
        on.growth[i] = on.growth[i] - bite;
        if (bite == 0) a.wait = 0;
    } else {
        a.wait = 0;
    }
    const double u = w.rng.draw();
    // Scaling the chance by dt gives about five leaves a second whatever the step length.
    if (u < 5 * dt) w.burst(1, Spark::Style::leaf, a.x + a.face * a.radius(), a.y + 5, 0.45);
}

void travel(World& w, Animal& a, const Ledge& on, double dt) {
    if (!a.target) {
        walkToAim(w, a, dt, a.pace());
        return;
    }
    // The target id may name prey or meat. It is tried as prey first, and prey that can no longer
    // be hunted or has left this ledge falls through to the meat lookup, which clears the target
    // if it finds nothing.
    const AnimalPtr prey = w.resident(a.target);
    if (prey && w.canHunt(a, *prey) && prey->landed == on.id) {
        a.aim = prey->x;
        const double d = std::abs(a.x - prey->x);
        if (d < 83 && prey->panic <= 0) w.scare(*prey, a.x, 1.3);
        if (d <= a.radius() + 0.62 * prey->radius()) {
            prey->stamina = 0;
            w.kills += 1;
            a.target.reset();
            a.pose = Pose::idle;
            a.wait = 0.21;
            // The carcass is the meal; a growing hero dragon keeps its appetite anyway.
            if (!growingHeroDragon(w, a)) a.food = std::min(a.food, 0.51);
            w.burst(6, Spark::Style::dust, prey->x, prey->y, 1);
            return;
        }
        walkToAim(w, a, dt, chaseSpeed(a));
        return;
    }

    const FoodPtr piece = w.meatWithId(a.target);
    if (!piece) {  // the chase or the errand is over
        a.wait = 0;
        a.target.reset();
        return;
    }
    a.aim = piece->x;
    if (std::abs(a.x - piece->x) < meatReach(a) && std::abs(a.y - piece->y) < 5) {
        // A life of 0 marks the piece as eaten, and goForFood passes over such pieces.
        piece->life = 0;
        w.talentMeal(a, 0.62);
        a.pose = Pose::eat;
        a.wait = 1.72;
        a.target.reset();
        w.spark(Spark::Style::heart, a.x, a.y + a.top() + 3);
        return;
    }
    walkToAim(w, a, dt, 68);
}

}  // namespace

void World::move(Animal& a, double dt) {
    // The chosen heir is held still while the legacy lasts: not even its timers or hunger run.
    if (legacy && legacy->heir && *legacy->heir == a.id) return;

    a.flash = std::max(a.flash - dt, 0.0);
    a.panic = std::max(a.panic - dt, 0.0);
    a.stun = std::max(a.stun - dt, 0.0);

    if (a.hero) {
        if (dragging) return;  // the shell moves a dragged hero
        if (!(newborn > 0)) a.food = a.food - dt / hungerPeriod(a);
    } else {
        a.food = a.food - dt / hungerPeriod(a);
    }

    // Recovery from 0.1 to full takes 100 seconds. min() yields exactly 1, so the equality test
    // below works, and the stamina < 1 condition keeps the hero's celebration to one step.
    if (a.food > 0.44 && a.stamina < 1) {
        a.stamina = std::min(a.stamina + 0.009 * dt, 1.0);
        if (a.hero && a.stamina == 1) {
            burst(7, Spark::Style::leaf, a.x, a.y + 20, 1);
            spark(Spark::Style::heart, a.x, a.y + 72);
        }
    }
    if (!a.living()) return;

    a.wait = a.wait - dt;
    a.rest = a.rest - dt;

    // Brood duties come before flight and falling, so when they claim the step nothing below moves
    // the animal as well.
    if (broodMove(a, dt)) return;

    if (a.hero && a.flight) {
        if (const LedgePtr to = ledge(a.flight)) {
            fly(a, *to, dt);
            return;
        }
    }
    // Reached by a hero whose goal ledge no longer exists, and by any other animal. With flight
    // cleared and no ledge underfoot, it falls.
    a.flight.reset();
    const LedgePtr on = ledge(a.landed);
    if (!on || !standsOn(a, *on, width)) {
        fall(a, dt);
        return;
    }

    if (a.stun > 0) {
        a.pose = Pose::stun;
        return;
    }
    if (a.incoming) {
        // The walk in from the screen edge ends 38 inside, or at half the length of a short ledge:
        // one 60 long gives 30.
        const double inset = std::min((on->end - on->x) / 2, 38.0);
        if ((a.face > 0 && a.x >= inset) || (a.face < 0 && a.x <= width - inset)) {
            a.incoming = false;
            a.wait = 0;
        } else {
            stride(a, dt, 55);
            return;
        }
    }
    if (a.panic > 0) {
        stride(a, dt, a.species == Species::sheep ? 106 : 142);
        return;
    }
    if (a.x < 0 || a.exiting || a.x > width) {
        stride(a, dt, 48);
        return;
    }
    if (talentTurn(a, dt)) return;

    if (a.hero) {
        if (trip(*this, a, *on)) return;
    } else {
        keepApart(*this, a, *on);
    }

    if (a.wait <= 0) {
        decide(a, *on);
        // decide may have called takeOff, and then the ledge in on is no longer the one the animal
        // stands on.
        if (a.flight) return;
    }

    switch (a.pose) {
        case Pose::idle:
        case Pose::sleep:
            return;
        case Pose::eat:
            // A hunter in this pose only waits, because travel credited its meal when it reached
            // the meat.
            if (grazes(a.species)) graze(*this, a, *on, dt);
            return;
        default:
            travel(*this, a, *on, dt);
    }
}

}  // namespace pq
