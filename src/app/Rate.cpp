/*
 * Decides whether the world or the shell's flags call for the fast tick, and maps that answer to a
 * rate. The checks amount to one long OR: the first that holds returns true, and their order does
 * not change the result.
 */
#include "app/Rate.h"

#include "simulation/Brood.h"

namespace pq {

bool lively(const World& world, const Liveliness& extra) {
    const auto& brood = world.brood;
    if (brood && brood->fallingNest) return true;
    if (brood && brood->egg && brood->egg->place() == Egg::Place::falling) return true;
    if (extra.morphing || extra.holding) return true;
    if (brood && brood->egg && brood->egg->place() == Egg::Place::held) return true;
    if (extra.studio) return true;
    if (brood) {
        switch (brood->act) {
            case BroodAct::seek: case BroodAct::haul: case BroodAct::carry: case BroodAct::shock:
            case BroodAct::flare: case BroodAct::rage: case BroodAct::returnToShell: case BroodAct::mourn:
                return true;
            // The other acts settle nothing: the checks below still decide.
            default: break;
        }
    }
    if (world.dragging || !world.stones.empty()) return true;
    if (world.legacy && world.legacy->heir) return true;
    if (AnimalPtr hero = world.hero(); hero && hero->flight) return true;
    return extra.stroke;
}

int tickRate(bool lively, bool low, bool paused) {
    // Comes first, so a pause stops even a lively meadow.
    if (paused) return 0;
    if (lively) return low ? 26 : 40;
    return low ? 12 : 20;
}

}  // namespace pq
