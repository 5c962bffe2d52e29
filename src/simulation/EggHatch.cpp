#include "simulation/World.h"

namespace pq {
bool World::spendEgg() { return false; }
}  // namespace pq
