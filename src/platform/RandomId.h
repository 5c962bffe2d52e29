#pragma once
// Fresh random identifiers from the system's generator (never the world's stream).
#include <cstdint>

#include "simulation/Uuid.h"

namespace pq {

// A random RFC 4122 version-4 UUID.
Uuid randomUuid();

// A random integer in 1 ... 2^64 - 1, for a new meadow's seed.
uint64_t randomSeed();

}  // namespace pq
