/*
 * Puts single pieces on a world and steps it. Ledges and meat take their ids from one shared
 * counter, raised before it is read, so the two never share an id.
 */
#include "studio/StageParts.h"

#include <vector>

#include "simulation/Brood.h"

namespace pq {

LedgePtr appendLedge(World& world, double x, double end, double y, bool rock, int64_t cells) {
    world.count += 1;
    // Sizes both per-cell vectors. The first starts at 0 on rock and 1 on grass, the second at 1
    // on either.
    const size_t n = static_cast<size_t>(cells);
    auto ledge = std::make_shared<Ledge>(world.count, x, end, y, rock, std::vector<double>(n, rock ? 0.0 : 1.0),
                                         std::vector<double>(n, 1.0));
    ledge->lastHit = -100;
    ledge->leftWait = 0;
    ledge->rightWait = 0;
    world.ledges.push_back(ledge);
    return ledge;
}

AnimalPtr placeAnimal(World& world, Species species, double x, const Ledge& on, bool hero, double face,
                      double food, double wait) {
    AnimalPtr animal = world.add(species, x, on, hero);
    animal->face = face;
    animal->rest = 60;
    animal->food = food;
    animal->wait = wait;
    return animal;
}

FoodPtr appendMeat(World& world, double x, double y, double life) {
    world.count += 1;
    auto meat = std::make_shared<Food>(world.count, x, y);
    meat->vy = 0;
    meat->life = life;
    world.meat.push_back(meat);
    return meat;
}

Brood& broodOf(World& world) {
    if (!world.brood) world.brood = Brood::init();
    return *world.brood;
}

void stepWorld(World& world, int64_t n) {
    for (int64_t i = 0; i < n; ++i) world.step(World::fixedStep);
}

// The cast cuts off the fraction: 0.99 s is 59.4 steps and runs 59. Zero or negative seconds run
// none.
void advance(World& world, double seconds) { stepWorld(world, static_cast<int64_t>(seconds * 60)); }

}  // namespace pq
