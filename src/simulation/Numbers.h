#pragma once
// The numeric helpers the rules and the painters share. Values read from a
// save file can be anything, so none may ever reach undefined behaviour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pq {

// "Int" of the rules: truncation toward zero; NaN gives 0 and out-of-range
// values saturate, where a raw static_cast would be undefined.
inline int64_t toInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// "Kept inside [low, high]": limited to high first, then raised to low, so the
// lower bound wins on panels too small for the range (std::clamp is undefined there).
inline double within(double v, double low, double high) {
    return std::max(std::min(v, high), low);
}

// v kept inside [0, 1].
inline double clamp01(double v) { return within(v, 0, 1); }

// The clamped smoothstep c²·(3 − 2c), c being x kept inside [0, 1].
inline double smoothstep(double x) {
    const double c = clamp01(x);
    return c * c * (3 - 2 * c);
}

}  // namespace pq
