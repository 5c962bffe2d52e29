#include "simulation/World.h"

namespace pq {
void World::fall(Stone&, double) {}
}  // namespace pq
