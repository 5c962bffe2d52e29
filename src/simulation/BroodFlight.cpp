/*
 * Moves the hero by writing its position, pose and ledge links directly. A hero in flight has no
 * landed ledge, and landOn sets that link again.
 */
#include "simulation/BroodFlight.h"

#include <algorithm>
#include <cmath>

#include "simulation/Numbers.h"

namespace pq {

double bandX(double x, double width) { return within(x, 28, width - 28); }

double bandY(double y, double height) { return within(y, 24, height - 74); }

void launch(Animal& hero) {
    hero.target.reset();
    hero.flight.reset();
    hero.landed.reset();
    hero.wait = 0;
    hero.vx = 0;
    hero.vy = 0;
    hero.pose = Pose::fly;
}

void landOn(Animal& hero, const Ledge& ledge) {
    hero.landed = ledge.id;
    hero.y = ledge.y;
    hero.flight.reset();
    hero.vx = 0;
    hero.vy = 0;
    hero.pose = Pose::idle;
}

bool broodFlight(Animal& hero, double tx, double ty, double speed, double dt) {
    const double dx = tx - hero.x;
    const double dy = ty - hero.y;
    const double distance = std::hypot(dx, dy);
    // Within 1 of the target's x the hero keeps its facing, so it does not flip about when nearly
    // above or below it.
    if (std::abs(dx) > 1) hero.face = dx > 0 ? 1 : -1;
    hero.pose = Pose::fly;
    hero.landed.reset();
    hero.flight.reset();
    hero.target.reset();
    // The share of the remaining way covered in this step: speed 100, dt 0.1 and distance 40 give
    // 0.25. The cap at 1 prevents overshooting, and the floor of 0.001 avoids dividing by zero.
    const double f = distance < 0.001 ? std::min(speed * dt / 0.001, 1.0)
                                      : std::min(speed * dt / distance, 1.0);
    hero.x = hero.x + dx * f;
    hero.y = hero.y + dy * f;
    hero.phase = hero.phase + 8 * dt;
    return f == 1;
}

}  // namespace pq
