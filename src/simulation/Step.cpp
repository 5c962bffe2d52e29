/*
 * Advances the world by dt seconds in a fixed order: clocks, sparks, grass, stones, meat, brood,
 * talents, animals, then deaths and succession. The clock moves first because regrowth compares it
 * with the last hit. Spent meat is swept after the animals move, so a piece used up in their turn
 * goes in the same step.
 */
#include "simulation/World.h"

#include <algorithm>

#include "simulation/Gravity.h"

namespace pq {
namespace {

void moveSparks(std::vector<Spark>& sparks, double dt) {
    for (Spark& s : sparks) {
        s.ttl = s.ttl - dt;
        s.x = s.x + dt * s.vx;
        s.y = s.y + dt * s.vy;
        // A spark launched straight up keeps its speed.
        if (s.vx != 0) s.vy = s.vy - 340 * dt;
    }
    std::erase_if(sparks, [](const Spark& s) { return s.ttl <= 0; });
}

void regrow(Ledge& ledge, double now, double dt) {
    if (ledge.rock) return;
    const bool healing = now - ledge.lastHit > 5;
    for (size_t i = 0; i < ledge.growth.size() && i < ledge.health.size(); ++i) {
        if (healing) ledge.health[i] = std::min(ledge.health[i] + 0.051 * dt, 1.0);
        // Growth climbs toward the cell's health and is cut down to it after damage: at health 0.5
        // it gains 0.0315 a second and stops at 0.5.
        ledge.growth[i] = std::min(ledge.growth[i] + 0.063 * dt * ledge.health[i], ledge.health[i]);
    }
}

}  // namespace

void World::step(double dt) {
    now = now + dt;
    newborn = std::max(newborn - dt, 0.0);

    moveSparks(sparks, dt);

    for (const LedgePtr& ledge : ledges) regrow(*ledge, now, dt);

    for (const StonePtr& stone : std::vector<StonePtr>(stones)) fall(*stone, dt);
    std::erase_if(stones, [](const StonePtr& s) { return s->fade < 0; });

    for (const FoodPtr& piece : std::vector<FoodPtr>(meat)) {
        piece->life = piece->life - dt;
        const Ledge& below = *support(piece->x, piece->y);
        if (below.y < piece->y) {
            piece->vy = piece->vy - gravity * dt;
            piece->y = std::max(below.y, piece->y + dt * piece->vy);
        } else {
            piece->vy = 0;
        }
    }

    broodStep(dt);
    talentTick(dt);

    for (const AnimalPtr& animal : std::vector<AnimalPtr>(animals))
        if (animal->living()) move(*animal, dt);

    std::erase_if(meat, [](const FoodPtr& f) { return f->life <= 0; });

    resolve();
    // resolve may have just begun a legacy, so its first dt is counted in this same step.
    if (legacy) pass(dt);
    if (spawns) migrate(dt);
}

}  // namespace pq
