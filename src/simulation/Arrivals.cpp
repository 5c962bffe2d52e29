#include "simulation/World.h"

namespace pq {
void World::migrate(double) {}
}  // namespace pq
