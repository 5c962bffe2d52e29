#include "simulation/World.h"

namespace pq {
void World::move(Animal&, double) {}
}  // namespace pq
