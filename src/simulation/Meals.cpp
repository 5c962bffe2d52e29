#include "simulation/World.h"

namespace pq {
void World::talentMeal(Animal&, double) {}
bool World::seeksMeal(Animal&) { return false; }
void World::celebrateGrowth(Animal&) {}
}  // namespace pq
