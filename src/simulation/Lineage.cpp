#include "simulation/World.h"

namespace pq {
bool World::mournsEgg() const { return false; }
}  // namespace pq
