#include "simulation/World.h"

namespace pq {
bool World::talentTurn(Animal&, double) { return false; }
void World::retireTalents() {}
}  // namespace pq
