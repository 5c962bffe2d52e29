#pragma once
// The seven coat colours of each species for the painted creature; the
// dragon's row also colours every egg, nest and shell. Constant data only.
#include <cstdint>

#include "simulation/Species.h"

namespace pq {

struct Palette {
    int64_t outline = 0;
    int64_t body = 0;
    int64_t shade = 0;
    int64_t light = 0;
    int64_t belly = 0;
    int64_t accent = 0;
    int64_t blush = 0;
};

// The row of a species; eggs, nests and shells take palette(Species::dragon).
Palette palette(Species species);

}  // namespace pq
