#include "simulation/World.h"

namespace pq {
bool World::broodMove(Animal&, double) { return false; }
}  // namespace pq
