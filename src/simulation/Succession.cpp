/*
 * Clears away the dead and passes the hero's role on. World::resolve turns bodies into meat, drops
 * dead and departed animals, and for a dead hero retires the talents, then tries an egg and
 * otherwise opens a legacy. World::pass runs that legacy's clock until the heir, or a new baby
 * dragon, becomes the hero. While a legacy is open, resolve starts no second one.
 */
#include <algorithm>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/Talents.h"
#include "simulation/World.h"

namespace pq {
namespace {

void leaveCarcasses(World& w, const std::vector<AnimalPtr>& dead) {
    for (const AnimalPtr& a : dead) {
        // Only non-heroes that died inside the meadow leave meat; the feathers fly for every body.
        if (!a->hero && 0 <= a->x && a->x <= w.width) {
            w.count += 1;
            w.meat.push_back(std::make_shared<Food>(w.count, a->x, a->y));
        }
        w.burst(7, Spark::Style::feather, a->x, a->y + 10, 1);
    }
}

void removeDeadAndGone(World& w) {
    std::vector<AnimalPtr> kept;
    kept.reserve(w.animals.size());
    for (const AnimalPtr& a : w.animals) {
        if (!a->living()) continue;
        // The margin of 32 lets an animal walk past the edge before it is dropped; only living
        // ones count as departed.
        if (-32 <= a->x && a->x <= w.width + 32) {
            kept.push_back(a);
        } else {
            w.departed += 1;
        }
    }
    w.animals = std::move(kept);
}

// The hero died without an egg: a random animal on screen becomes the heir,
// or with nobody there a new baby dragon comes after a longer wait.
void beginLegacy(World& w, const Animal& dead) {
    std::vector<AnimalPtr> candidates;
    for (const AnimalPtr& a : w.animals)
        if (!a->hero && 0 <= a->x && a->x <= w.width) candidates.push_back(a);
    AnimalPtr heir;
    if (!candidates.empty()) {
        // index needs n of at least 1, so no draw is made when nobody is there.
        const int64_t pick = w.rng.index(static_cast<int64_t>(candidates.size()));
        heir = candidates[static_cast<size_t>(pick)];
    }

    const double lx = within(dead.x, 25, w.width - 25);
    if (heir) {
        w.legacy = Legacy{lx, dead.y, heir->id, 0};
        heir->incoming = false;
        heir->exiting = false;
        heir->pose = Pose::idle;
        heir->target.reset();
        heir->panic = 0;
        heir->stun = 0;
        heir->wait = 0;
        heir->vx = 0;
        heir->vy = 0;
    } else {
        w.legacy = Legacy{lx, w.support(lx, dead.y)->y, std::nullopt, 0};
    }
    w.burst(20, Spark::Style::shine, lx, w.legacy->y + 30, 1.5);
}

}  // namespace

void World::resolve() {
    std::vector<AnimalPtr> dead;
    AnimalPtr deadHero;
    for (const AnimalPtr& a : animals) {
        if (a->living()) continue;
        dead.push_back(a);
        if (a->hero && !deadHero) deadHero = a;
    }
    // Meat is placed from the collected bodies, and the list is cleaned before beginLegacy looks
    // for candidates, so the dead cannot be picked as heir.
    leaveCarcasses(*this, dead);
    removeDeadAndGone(*this);

    if (!deadHero || legacy) return;
    dragging = false;
    if (talents) talents->tufts.clear();
    retireTalents();
    if (spendEgg()) return;
    if (brood) brood->restart();
    beginLegacy(*this, *deadHero);
}

void World::pass(double dt) {
    if (!legacy) return;
    const double elapsed = legacy->elapsed + dt;
    AnimalPtr heir = resident(legacy->heir);
    if (heir) {
        const double u = rng.draw();
        // At 17 * dt a step this averages about 17 sparkles a second; for dt 0.02 the chance is
        // 0.34.
        if (u < 17 * dt) {
            const double u2 = rng.draw();
            burst(1, Spark::Style::shine, heir->x + 46 * u2 - 23, heir->y + 15, 0.66);
        }
    } else {
        // No heir, or it died or left: a new baby dragon will come instead.
        legacy->heir.reset();
        legacy->y = support(legacy->x, legacy->y)->y;
    }
    // Elapsed time carries over when an heir is lost; only the span it is measured against
    // changes.
    legacy->elapsed = elapsed;
    const double span = heir ? heirSeconds : hatchSeconds;
    if (elapsed / span < 1) return;

    if (talents) talents->tufts.clear();
    const AnimalPtr hero =
        heir ? heir : add(Species::dragon, legacy->x, *support(legacy->x, legacy->y), false);
    hero->hero = true;
    hero->x = within(hero->x, 34, width - 34);
    hero->stamina = 1;
    hero->food = 1;
    hero->wait = 1.2;
    hero->aim = hero->x;
    hero->rest = 0;
    hero->pose = Pose::idle;
    hero->landed = support(hero->x, hero->y)->id;

    generation += 1;
    legacy.reset();
    // growthMeals is left empty for an heir but starts at 0 for a baby, which also stays newborn
    // for 26 seconds instead of 6.
    if (heir) {
        growthMeals.reset();
        newborn = 6;
    } else {
        growthMeals = 0;
        newborn = 26;
    }
    nextGrowthMeal.reset();
    burst(26, Spark::Style::shine, hero->x, hero->y + 28, 1.4);
    spark(Spark::Style::heart, hero->x, hero->y + 78);
}

}  // namespace pq
