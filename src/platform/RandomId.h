#pragma once
// Fresh random identifiers from the system's generator (never the world's
// stream). Called by the shell for new meadows and temporary file names.
#include <array>
#include <cstdint>

namespace pq {

// The 16 bytes of a random RFC 4122 version-4 UUID.
std::array<uint8_t, 16> randomUuidBytes();

// A random integer in 1 ... 2^64 - 1, for a new meadow's seed.
uint64_t randomSeed();

}  // namespace pq
