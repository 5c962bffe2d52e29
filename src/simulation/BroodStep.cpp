#include "simulation/World.h"

namespace pq {
void World::broodStep(double) {}
}  // namespace pq
