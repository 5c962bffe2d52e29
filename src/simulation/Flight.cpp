#include <algorithm>
#include <cmath>

#include "simulation/Gravity.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {

void World::fly(Animal& a, const Ledge& to, double dt) {
    // On a short ledge the aim stays near its middle.
    const double margin = std::min(0.42 * (to.end - to.x), 32.0);
    a.aim = std::max(to.x + margin, std::min(a.aim, to.end - margin));
    const double dx = a.aim - a.x;
    const double distance = std::abs(dx);
    // Arc above the ledge while far away, come down while closing in.
    const double goalY = std::min(to.y + std::min(0.46 * distance, 104.0), height - 86);
    const double wx = within(3 * dx, -181, 181);
    const double wy = within(3 * (goalY - a.y), -166, 166);
    a.vx = a.vx + std::min(5.8 * dt, 1.0) * (wx - a.vx);
    a.vy = a.vy + std::min(6.7 * dt, 1.0) * (wy - a.vy);
    if (distance > 9) a.face = dx > 0 ? 1 : -1;
    a.x = a.x + dt * a.vx;
    a.y = a.y + dt * a.vy;
    a.y = std::max(std::min(a.y, height - 78), 24.0);
    a.pose = Pose::fly;

    if (distance < 3 && std::abs(a.y - to.y) < 3.5) {
        a.x = a.aim;
        a.y = to.y;
        a.flight.reset();
        a.vx = 0;
        a.vy = 0;
        a.landed = to.id;
        a.wait = 0.65;
        a.pose = Pose::idle;
        burst(4, Spark::Style::dust, a.aim, to.y, 0.57);
    }
}

void World::fall(Animal& a, double dt) {
    a.landed.reset();
    // A hero that is not stunned catches itself and flies to the ledge below.
    if (a.hero && a.stun <= 0 && a.vy < -115) {
        a.flight = support(a.x, a.y)->id;
        a.aim = within(a.x, 36, width - 36);
        a.pose = Pose::fly;
        return;
    }
    a.pose = a.stun > 0 ? Pose::stun : Pose::fall;
    a.vy = a.vy - gravity * dt;
    a.x = a.x + dt * a.vx;
    if (a.hero) a.x = within(a.x, 32, width - 32);
    // The ledge under the new x, but at the height before this step's drop.
    const LedgePtr below = support(a.x, a.y);
    a.y = a.y + dt * a.vy;
    if (a.y > below->y) return;

    a.y = below->y;
    a.landed = below->id;
    a.wait = 0;
    a.target.reset();
    if (a.vy < -655 && !a.hero) {
        a.stamina = 0;
        burst(10, Spark::Style::dust, a.x, below->y, 1);
    } else if (a.vy < -235) {
        a.stun = 0.3;
        a.pose = Pose::stun;
        scare(a, a.x - a.face, 1.6);  // flees forward, keeping its facing
        burst(4, Spark::Style::dust, a.x, below->y, 0.65);
    }
    a.vx = 0;
    a.vy = 0;
}

}  // namespace pq
