#include "simulation/World.h"

namespace pq {
void World::fly(Animal&, const Ledge&, double) {}
void World::fall(Animal&, double) {}
}  // namespace pq
