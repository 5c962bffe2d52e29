#include "simulation/World.h"

namespace pq {
void World::resolve() {}
void World::pass(double) {}
}  // namespace pq
