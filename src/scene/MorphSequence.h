#pragma once
// A species change of the hero back into a dragon, in progress: started by
// the shell, advanced and ended by its tick, drawn by the scene.
#include "simulation/Species.h"

namespace pq {

struct MorphSequence {
    Species from = Species::dragon;  // the former species
    double elapsed = 0;              // seconds since the change began
};

}  // namespace pq
