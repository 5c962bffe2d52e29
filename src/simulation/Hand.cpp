/*
 * Lets a hand lift, carry and drop the egg, and seize the hero. An egg lifted by liftEgg has the
 * held place, and carryEgg and dropEgg do nothing without it. On release eggLanding chooses
 * between nest, ledge and a fall. Lifting and dropping both set the brood to idle and clear
 * returning, so no earlier carrying plan lives on.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {

bool World::holdingEgg() const {
    return brood && brood->egg && brood->egg->place() == Egg::Place::held;
}

bool World::touchesEgg(double x, double y) const {
    if (!canGiveEgg()) return false;
    const Egg& egg = *brood->egg;
    const double dx = x - egg.x;
    const double dy = y - egg.y;
    if (!(std::abs(dx) < 24 && 0 <= dy && dy <= 55)) return false;
    // A lower half-ellipse 23 high, an upper one 32 high, narrowing above 21.
    const double rx = dy < 21 ? 22.5 : 22.5 - 0.11 * (dy - 21);
    // Both halves share a centre 23 above the egg's foot. The very top, at dy 55, gives (55 - 23)
    // / 32 = 1 and still counts as a touch.
    const double ry = dy < 23 ? 23 : 32;
    return std::hypot(dx / rx, (dy - 23) / ry) <= 1;
}

bool World::liftEgg() {
    // canGiveEgg also proves that the brood, the egg and the hero exist, which the code below
    // relies on.
    if (!canGiveEgg() || dragging) return false;
    Brood& b = *brood;
    b.egg->setPlace(Egg::Place::held);
    b.egg->vy = 0;
    const AnimalPtr h = hero();
    if (b.act != BroodAct::idle && h->species == Species::dragon) {
        h->wait = 0;
        if (h->landed && !(h->stun > 0)) h->pose = Pose::idle;
    }
    b.returning = false;
    b.begin(BroodAct::idle);
    return true;
}

void World::carryEgg(double x, double y) {
    if (!holdingEgg()) return;
    Egg& egg = *brood->egg;
    egg.x = within(x, 24, width - 24);
    egg.y = within(y, 24, height - 58);
}

World::EggLanding World::eggLanding(const Egg& egg) const {
    if (brood && brood->nest) {
        const std::shared_ptr<Nest>& nest = brood->nest;
        // The nest is tried before any ledge, since an egg near the seat could also be close
        // enough to the ledge beneath.
        if (nest->pieces >= 1 && nestLedge(*nest) && std::abs(egg.x - nest->x) <= 37 &&
            std::abs(egg.y - nest->seat()) <= 26)
            return EggLanding{EggLanding::Kind::nest, nest, nullptr};
    }
    // The search starts 13 above the egg, so a ledge slightly over its foot is found too: an egg
    // at 190 settles on a ledge at 200.
    const LedgePtr& l = support(egg.x, egg.y + 13);
    if (std::abs(egg.y - l->y) <= 14) return EggLanding{EggLanding::Kind::ledge, nullptr, l};
    return EggLanding{};
}

void World::dropEgg() {
    if (!holdingEgg()) return;
    Brood& b = *brood;
    // Holding a second reference keeps the egg alive through startEggFall even if the brood lets
    // go of its own.
    const std::shared_ptr<Egg> egg = b.egg;
    egg->vy = 0;
    b.returning = false;
    b.begin(BroodAct::idle);
    const EggLanding landing = eggLanding(*egg);
    switch (landing.kind) {
        case EggLanding::Kind::nest:
            egg->x = landing.nest->x;
            egg->y = landing.nest->seat();
            egg->setPlace(Egg::Place::nest);
            break;
        case EggLanding::Kind::ledge:
            egg->y = landing.ledge->y;
            // Ledge 0 is the ground; any other ledge makes the egg a perched one.
            egg->setPlace(landing.ledge->id == 0 ? Egg::Place::ground : Egg::Place::perch);
            break;
        case EggLanding::Kind::falling:
            // Falling first: the fall leaves an egg in the hand alone.
            egg->setPlace(Egg::Place::falling);
            startEggFall(b, *egg);
            return;
    }
    burst(3, Spark::Style::dust, egg->x, egg->y + 2, 0.39);
}

void World::grab(double x, double y) {
    const AnimalPtr h = hero();
    if (!h) return;
    if (brood && h->species == Species::dragon) {
        Brood& b = *brood;
        // Seizing a dragon that carries its egg makes it lose the egg, which starts falling from
        // rest.
        if (b.egg && b.egg->place() == Egg::Place::carried) {
            b.egg->setPlace(Egg::Place::falling);
            b.egg->vy = 0;
            b.returning = false;
        }
        // Grief is not cut short by a grab; any other act ends here.
        if (!grieving(b.act)) b.begin(BroodAct::idle);
    }
    dragging = true;
    h->flight.reset();
    h->landed.reset();
    h->stun = 0;
    h->vx = 0;
    h->vy = 0;
    h->pose = Pose::drag;
    // Within 2 points the facing is kept, so a tiny offset does not turn the hero.
    if (std::abs(x - h->x) > 2) h->face = h->x < x ? 1 : -1;
    h->x = within(x, 32, width - 32);
    h->y = within(y, 24, height - 83);
}

}  // namespace pq
