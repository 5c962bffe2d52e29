#include "simulation/World.h"

namespace pq {
AnimalPtr World::add(Species, double, const Ledge&, bool) { return nullptr; }
void World::decide(Animal&, const Ledge&) {}
void World::stride(Animal&, double, double) {}
bool World::canHunt(const Animal&, const Animal&) const { return false; }
void World::scare(Animal&, double, double) {}
void World::takeOff(Animal&, const Ledge&, double) {}
}  // namespace pq
