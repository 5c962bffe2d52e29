/*
 * Steps an animal toward a goal clamped inside its ledge, capping the move at the distance left so
 * it cannot overshoot.
 */
#include "simulation/TalentWalk.h"

#include <algorithm>
#include <cmath>

namespace pq {

bool talentWalk(Animal& a, const Ledge& ledge, double goal, double speed, double dt, Pose pose) {
    // Narrow ledges shrink the inset so the two sides never cross: a width of 50 gives a hero 19.
    const double inset = std::min(0.38 * (ledge.end - ledge.x), a.hero ? 30.0 : 16.0);
    const double target = std::max(ledge.x + inset, std::min(goal, ledge.end - inset));
    const double remaining = std::abs(target - a.x);
    if (remaining < 0.8) return false;
    a.face = a.x < target ? 1 : -1;
    const double moved = std::min(speed * dt, remaining);
    a.x = a.x + a.face * moved;
    a.phase = a.phase + moved * (a.hero ? 0.156 : 0.208);
    a.pose = pose;
    a.target.reset();
    a.wait = 0;
    a.aim = target;
    return true;
}

}  // namespace pq
