#include "simulation/World.h"

namespace pq {
void World::talentTick(double) {}
}  // namespace pq
