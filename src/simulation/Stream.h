#pragma once
// The world's one random generator: a 64-bit linear congruential stream whose
// whole state is its seed, saved with the world. Nothing outside the world's
// rules draws from it.
#include <cstdint>

namespace pq {

struct Stream {
    static constexpr uint64_t multiplier = 6364136223846793005ULL;
    static constexpr uint64_t increment = 1442695040888963407ULL;

    uint64_t seed = 0;

    // Advances one step and returns the top 53 bits of the new state as a
    // fraction in [0, 1).
    double draw();
    // Advances one step and returns an integer in 0 ... n - 1 (n >= 1).
    int64_t index(int64_t n);
    // The state k steps ahead, computed directly (same generator).
    static uint64_t ahead(uint64_t state, uint64_t k);
};

}  // namespace pq
