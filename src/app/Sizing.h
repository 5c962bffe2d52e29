#pragma once
// How tall the meadow panel must be: the whole frame while something needs
// the whole height, else the smallest multiple of 180 points that shows
// everything, never taller than the frame.
#include "simulation/World.h"

namespace pq {

// The height the content reaches, at least 160 points.
double contentHeight(const World& world);

// full: edit mode, the studio, a hero drag or the egg in the hand.
double panelHeight(const World& world, double frameHeight, bool full);

}  // namespace pq
