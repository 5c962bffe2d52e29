#pragma once
// What the player's hand does to the hero, as plain rules over the World:
// the shell's drag moves the hero, the settle step ends every drag, and the
// two-ellipse test says whether a point is over the hero. No Qt widgets.
#include <QPointF>

#include "simulation/World.h"

namespace pq {

// Lands the hero on the ledge under it when its feet are within 15 points
// of that ledge's top, else sends it flying down; the next trip waits 12 s.
void settle(World& world);

// The hero follows the pointer, kept inside the panel; it turns only for
// moves of more than 2 points across.
void carryHero(World& world, double x, double y);

// The hero's body as two ellipses in its own frame, scaled by growth stage.
bool overHeroShape(const World& world, const Animal& hero, QPointF point);

}  // namespace pq
