#pragma once
// The world's operations for the player's hand on the egg and the hero, in
// the shell's point type.
#include <QPointF>

#include "simulation/World.h"

namespace pq {

inline bool touchesEgg(const World& world, QPointF point) { return world.touchesEgg(point.x(), point.y()); }
inline bool liftEgg(World& world) { return world.liftEgg(); }
inline void carryEgg(World& world, QPointF point) { world.carryEgg(point.x(), point.y()); }
inline void dropEgg(World& world) { world.dropEgg(); }
inline void grab(World& world, double x, double y) { world.grab(x, y); }
inline bool eggHeld(const World& world) { return world.holdingEgg(); }

}  // namespace pq
