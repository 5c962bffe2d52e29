#include "simulation/World.h"

namespace pq {
void World::populate() {}
void World::resize(double, double) {}
}  // namespace pq
