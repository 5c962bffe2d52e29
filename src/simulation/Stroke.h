#pragma once
// One planned edit: what releasing the button here would do, after every
// snap, clamp and join. Made by Editor::plan, drawn by the tool bar's preview.
#include <cstdint>
#include <optional>
#include <vector>

#include "simulation/Brush.h"

namespace pq {

struct Stroke {
    Brush brush = Brush::grass;
    double x = 0;    // left end, or the stone's centre
    double end = 0;  // right end; equal to x for a dropped stone
    double y = 0;    // top of the platform, or the stone's centre
    double r = 0;    // stone radius for a drop or a stone picked to erase
    std::optional<int64_t> selected;  // platform moved or erased, or stone erased
    bool rock = false;
    bool valid = true;
    bool repair = false;         // refills the ground instead of adding a platform
    std::vector<int64_t> joins;  // same-kind platforms swallowed, in ledge order

    bool operator==(const Stroke&) const = default;
};

}  // namespace pq
