#pragma once
// The world's operations for the player's hand on the egg and the hero,
// called by the shell. Until the brood rules provide them in the World the
// egg cannot be touched or lifted and a grab does nothing.
#include <QPointF>

#include "simulation/World.h"

namespace pq {

bool touchesEgg(const World& world, QPointF point);
bool liftEgg(World& world);
void carryEgg(World& world, QPointF point);
void dropEgg(World& world);
void grab(World& world, double x, double y);
bool eggHeld(const World& world);

}  // namespace pq
