/*
 * Takes an egg out of the brood as a gift and puts a received one in. Both directions need a
 * living hero and no legacy; giving also needs an egg at rest, and receiving needs a brood that
 * has no egg and is not grieving.
 */
#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {

bool World::canGiveEgg() const {
    if (legacy) return false;
    const AnimalPtr h = hero();
    if (!h || !h->living()) return false;
    if (!brood || !brood->egg) return false;
    const Egg::Place place = brood->egg->place();
    return place == Egg::Place::nest || place == Egg::Place::ground || place == Egg::Place::perch;
}

bool World::giveEgg() {
    if (!canGiveEgg()) return false;
    Brood& b = *brood;
    b.egg.reset();
    b.giftID.reset();
    // Someone else's egg left a finished nest: this dragon may still lay its own.
    if (b.laidGeneration != generation && b.nest && b.nest->pieces == 4) {
        b.firstMeal = false;
        b.layingReady = false;
        b.afterBuild.reset();
    }
    // With the egg gone, a dragon flying to it or guarding it has nothing left to do.
    if (b.act == BroodAct::seek || b.act == BroodAct::guardEgg) b.begin(BroodAct::idle);
    return true;
}

bool World::receiveEgg() {
    const AnimalPtr h = hero();
    if (!h || !h->living() || legacy) return false;
    if (brood && (brood->egg || grieving(brood->act))) return false;
    if (!brood) brood = Brood::init();
    Brood& b = *brood;
    b.begin(BroodAct::idle);
    b.layingReady = false;
    b.afterBuild.reset();
    // Without a finished nest on a standing ledge the egg goes on the ground, 75 right of the hero
    // but 60 inside the edges: at width 1000 a hero at 900 gets it at 940.
    if (b.nest && b.nest->pieces == 4 && nestLedge(*b.nest)) {
        b.egg = std::make_shared<Egg>(b.nest->x, b.nest->seat(), 0, std::nullopt, Egg::Place::nest);
    } else {
        b.egg = std::make_shared<Egg>(within(h->x + 75, 60, width - 60), 24, 0, std::nullopt,
                                      Egg::Place::ground);
    }
    return true;
}

}  // namespace pq
