/*
 * Moves the hero while it is dragged, settles it afterwards and tests points against its body.
 * carryHero writes only position and facing, so settle must follow to give the hero a ledge or a
 * flight. Both do nothing when the world has no hero.
 */
#include "app/Gestures.h"

#include <cmath>

#include "simulation/Numbers.h"

namespace pq {

void settle(World& world) {
    AnimalPtr hero = world.hero();
    if (!hero) return;
    const Ledge& below = *world.support(hero->x, hero->y + 12);
    // Feet at 110 over a top at 100 snap down to 100; a gap of exactly 15 already flies.
    if (std::abs(hero->y - below.y) < 15) {
        hero->y = below.y;
        hero->landed = below.id;
        hero->pose = Pose::idle;
        hero->wait = 1.6;
    } else {
        hero->flight = below.id;
        // Aiming at its own x, kept 32 points from the sides, sends it straight down.
        hero->aim = within(hero->x, 32, world.width - 32);
        hero->landed.reset();
        hero->target.reset();
        hero->vx = 0;
        hero->vy = 0;
        hero->pose = Pose::fly;
        hero->wait = 0;
    }
    world.nextTrip = world.now + 12;
}

void carryHero(World& world, double x, double y) {
    AnimalPtr hero = world.hero();
    if (!hero) return;
    // Facing is decided before x is overwritten, since it compares the old place with the new.
    if (std::abs(x - hero->x) > 2) hero->face = hero->x < x ? 1 : -1;
    hero->x = within(x, 32, world.width - 32);
    hero->y = within(y, 24, world.height - 83);
}

bool overHeroShape(const World& world, const Animal& hero, QPointF point) {
    double s = 1;
    if (hero.species == Species::dragon) {
        const int stage = world.growthStage();
        s = stage == 0 ? 0.69 : (stage == 1 ? 0.86 : 1.0);
    }
    // Multiplying by face mirrors the point, so the ellipses are written for a hero facing right.
    // With face -1, a point 10 to the left gives lx 10 at full size, the upper ellipse's centre
    // line.
    const double lx = (point.x() - hero.x) * hero.face / s;
    const double ly = (point.y() - hero.y) / s;
    // Eating or sleeping lowers the upper ellipse from 42 to 27.
    const double c = hero.pose == Pose::eat || hero.pose == Pose::sleep ? 27 : 42;
    const double upper = std::pow((lx - 10) / 28, 2) + std::pow((ly - c) / 23, 2);
    const double lower = std::pow((lx + 5) / 25, 2) + std::pow((ly - 21) / 21, 2);
    return upper < 1 || lower < 1;
}

}  // namespace pq
