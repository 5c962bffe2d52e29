/*
 * Reports the egg as held only when a brood exists, it has an egg and that egg's place is held.
 */
#include "app/WorldHands.h"

#include "simulation/Brood.h"

namespace pq {

bool touchesEgg(const World&, QPointF) { return false; }
bool liftEgg(World&) { return false; }
void carryEgg(World&, QPointF) {}
void dropEgg(World&) {}
void grab(World&, double, double) {}

bool eggHeld(const World& world) {
    return world.brood && world.brood->egg && world.brood->egg->place() == Egg::Place::held;
}

}  // namespace pq
