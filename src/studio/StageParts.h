#pragma once
// The pieces the studio's scene builders put on a world: ledges with their
// own cell counts, animals with the scene's settings, meat, and the world
// stepped ahead. Used by the scenes of growth, new life, talents and brood.
#include <cstdint>

#include "simulation/World.h"

namespace pq {

namespace facing {
constexpr double right = 1;
constexpr double left = -1;
}  // namespace facing

// A ledge with the next id of the world's counter, fully grown and healthy
// grass, or a bare rock shelf; appended after the existing ledges.
LedgePtr appendLedge(World& world, double x, double end, double y, bool rock, int64_t cells);

// World.add, then the facing and the scene's rest, food and wait.
AnimalPtr placeAnimal(World& world, Species species, double x, const Ledge& on, bool hero, double face,
                      double food, double wait);

// A piece of meat at rest with the next id of the world's counter.
FoodPtr appendMeat(World& world, double x, double y, double life);

// The brood of the world, made when there is none.
Brood& broodOf(World& world);

// Steps the world n fixed steps.
void stepWorld(World& world, int64_t n);
// Steps the world the whole fixed steps that fit in s seconds.
void advance(World& world, double seconds);

}  // namespace pq
