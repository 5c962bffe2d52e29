#pragma once
// The tick rate: fast while anything moves or is handled, slow when the
// meadow is calm, lower in the economical or low-power setting, and none
// while the meadow cannot be seen.
#include "simulation/World.h"

namespace pq {

struct Liveliness {
    bool morphing = false;       // a species change runs
    bool holding = false;        // the profile card's press-and-hold timer runs
    bool stroke = false;         // an edit stroke is being drawn
    bool studio = false;         // the studio's mode keeps the lively rate
};

bool lively(const World& world, const Liveliness& extra);

// 40 or 20, 26 or 12 when low; 0 when paused (tucked away or asleep).
int tickRate(bool lively, bool low, bool paused);

}  // namespace pq
