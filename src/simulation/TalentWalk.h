#pragma once
// The walk the talents use to move an animal along its own ledge toward a
// goal; shared by the species talents, the caches and the pack. Never leaves
// the ledge and draws nothing.
#include <cmath>

#include "simulation/Animal.h"
#include "simulation/Ledge.h"

namespace pq {

// One step toward goal at speed; false (nothing changed) when less than 0.8
// remains to the goal kept inside the ledge's inset.
bool talentWalk(Animal& animal, const Ledge& ledge, double goal, double speed, double dt,
                Pose pose = Pose::walk);

// A site lies on this ledge: at its top and between its ends.
inline bool liesOn(double x, double y, const Ledge& ledge) {
    return std::abs(y - ledge.y) < 0.02 && ledge.x <= x && x <= ledge.end;
}

// Grass of a cell; a cell the lists do not hold counts as bare.
inline double healthAt(const Ledge& ledge, double x) {
    const size_t i = ledge.bin(x);
    return i < ledge.health.size() ? ledge.health[i] : 0;
}
inline double growthAt(const Ledge& ledge, double x) {
    const size_t i = ledge.bin(x);
    return i < ledge.growth.size() ? ledge.growth[i] : 0;
}

}  // namespace pq
