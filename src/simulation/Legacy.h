#pragma once
// A generation hand-over in progress after the hero died without an egg.
#include <cstdint>
#include <optional>

namespace pq {

struct Legacy {
    double x = 0;  // the hand-over spot
    double y = 0;
    std::optional<int64_t> heir;
    double elapsed = 0;
};

}  // namespace pq
