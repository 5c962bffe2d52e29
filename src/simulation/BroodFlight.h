#pragma once
// How the hero dragon moves during its brood acts: launched into the air,
// landed on a ledge, and flown in a straight line toward a point inside the
// flight band. Used only by the brood rules; draws nothing.
#include "simulation/Animal.h"
#include "simulation/Ledge.h"

namespace pq {

// Flight targets stay 28 from the sides, on or above the ground and 74 below the top.
double bandX(double x, double width);
double bandY(double y, double height);

void launch(Animal& hero);
void landOn(Animal& hero, const Ledge& ledge);
// One step toward (tx, ty) at speed; true when the hero arrived.
bool broodFlight(Animal& hero, double tx, double ty, double speed, double dt);

}  // namespace pq
