#pragma once
// A generation hand-over in progress after the hero died without an egg.
#include <cstdint>
#include <optional>

namespace pq {

// How long a hand-over lasts: to a chosen heir, or to a baby dragon hatching.
inline constexpr double heirSeconds = 3.6;
inline constexpr double hatchSeconds = 22;

struct Legacy {
    double x = 0;  // the hand-over spot
    double y = 0;
    std::optional<int64_t> heir;
    double elapsed = 0;
};

}  // namespace pq
