/*
 * Steps a linear congruential state whose unsigned arithmetic wraps at 64 bits, which lets ahead
 * compose many steps into one multiply and add.
 */
#include "simulation/Stream.h"

#include "simulation/Numbers.h"

namespace pq {

double Stream::draw() {
    seed = seed * multiplier + increment;
    return static_cast<double>(seed >> 11) * 0x1.0p-53;
}

int64_t Stream::index(int64_t n) {
    return toInt(draw() * static_cast<double>(n));
}

uint64_t Stream::ahead(uint64_t state, uint64_t k) {
    // Square-and-multiply over the affine map x -> a x + c.
    uint64_t a = multiplier, c = increment;
    uint64_t totalA = 1, totalC = 0;
    while (k > 0) {
        if (k & 1) {
            totalA = totalA * a;
            totalC = totalC * a + c;
        }
        // c needs the old a, so it must change before a is squared.
        c = c * (a + 1);
        a = a * a;
        k >>= 1;
    }
    return state * totalA + totalC;
}

}  // namespace pq
