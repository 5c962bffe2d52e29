#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/World.h"

namespace pq {
namespace {

// Later in a generation whose egg broke, every 30 s the idle dragon may fly
// at animals on screen.
void rageAgain(World& w, Animal& hero, Brood& b) {
    if (b.act != BroodAct::idle || b.brokenGeneration != w.generation) return;
    if (!b.nextRageCheck) {
        b.nextRageCheck = w.now + 30;
        return;
    }
    if (!(*b.nextRageCheck <= w.now) || hero.target || hero.pose == Pose::eat ||
        hero.pose == Pose::sleep || hero.pose == Pose::fall ||
        (b.egg && b.egg->place() != Egg::Place::nest))
        return;
    std::vector<AnimalPtr> candidates;
    for (const AnimalPtr& a : w.animals)
        if (a.get() != &hero && a->living() && 0 <= a->x && a->x <= w.width) candidates.push_back(a);
    b.witnesses = w.rageTargets(candidates, 0.25);
    if (b.witnesses.empty()) {
        b.nextRageCheck = w.now + 30;
        return;
    }
    b.nextRageCheck.reset();
    b.recurringRage = true;
    launch(hero);
    b.act = BroodAct::flare;
    b.elapsed = 0;
}

}  // namespace

bool World::broodMove(Animal& animal, double dt) {
    if (!brood || animal.species != Species::dragon || !(animal.stun <= 0) ||
        hero().get() != &animal)
        return false;
    Brood& b = *brood;
    if (b.egg && b.egg->place() == Egg::Place::held) return false;
    if (b.act == BroodAct::dive) return true;  // the brood step flies the dive

    rageAgain(*this, animal, b);
    if (grieving(b.act)) return grieve(animal, b, dt);

    if (const std::shared_ptr<Egg> egg = b.egg) {
        switch (egg->place()) {
            case Egg::Place::ground:
            case Egg::Place::carried:
            case Egg::Place::perch: return protect(animal, b, *egg, dt);
            case Egg::Place::falling: return false;
            default:
                // With its egg in the finished nest the dragon lives its ordinary life.
                if (b.nest && b.nest->pieces == 4) return false;
                break;
        }
    }
    if (growthStage() < 2) return false;  // still growing
    if (b.act == BroodAct::idle && !startBuilding(animal, b)) return false;
    return buildStep(animal, b, dt);
}

}  // namespace pq
