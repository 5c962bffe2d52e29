/*
 * Moves falling stones, finds where they land, and applies their blows to animals and grass.
 * World::fall asks landing for the resting height, gathers the animals the stone reaches, then
 * hands them to strike, which grades the blow with impact. On touchdown it bruises the ledge and,
 * if the landing is hard enough, sends a scare wave. The stone's hits list keeps it from striking
 * the same animal twice during its fall.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Gravity.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

bool contains(const std::vector<int64_t>& ids, int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// How far the animal's body lies beside the stone's centre line, 0 when under it.
double beside(const Animal& a, const Stone& s) {
    // 0.82 of the radius counts as the body's half-width: an animal of radius 20 with its centre
    // 30 away lies 13.6 beside the line.
    return std::max(std::abs(a.x - s.x) - 0.82 * a.radius(), 0.0);
}

// Height at which a stone's rim touches the animal's top, t beside its centre.
double contact(const Animal& a, double r, double t) {
    return std::sqrt(std::max(r * r - t * t, 0.0)) + a.y + a.top();
}

}  // namespace

World::Landing World::landing(double x, double from, double radius) const {
    const double r = radius;
    Landing best{ground(), ground()->y + r};
    for (size_t i = 1; i < ledges.size(); ++i) {
        const LedgePtr& l = ledges[i];
        if (!(l->y <= from + 0.01)) continue;
        // h is negative between the ledge's ends and otherwise the distance past the nearer end.
        // With r 25 and h 7 the rim touches the corner when the centre is sqrt(625 - 49) = 24
        // above it.
        const double h = std::max(l->x - x, x - l->end);
        double height;
        if (h < 0) {
            height = l->y + r;
        } else if (h <= r) {
            // Resting on the ledge's corner.
            height = l->y + std::sqrt(std::max(r * r - h * h, 0.0));
        } else {
            continue;
        }
        if (height > best.rest) best = Landing{l, height};
    }
    return best;
}

void World::fall(Stone& s, double dt) {
    if (s.fade > 0) {
        s.fade -= dt;
        // Exactly 0 would read as still falling.
        if (s.fade == 0) s.fade = -1;
        return;
    }
    const double r = s.r;
    s.vy = s.vy - gravity * dt;
    s.angle = s.id % 2 == 0 ? s.angle + 2.4 * dt : s.angle - 2.4 * dt;
    const double y0 = s.y;
    s.y = s.y + dt * s.vy;

    const Landing at = landing(s.x, y0, r);
    Ledge& on = *at.ledge;
    const double rest = at.rest;
    const double y1 = s.y;
    if (y1 <= rest) s.y = rest;

    std::vector<AnimalPtr> struck;
    std::vector<int64_t> struckLedges;
    for (const AnimalPtr& a : animals) {
        if (!a->living() || contains(s.hits, a->id)) continue;
        const double t = beside(*a, s);
        if (!(t <= r)) continue;
        if (!(on.y - 0.5 <= a->y + a->top())) continue;
        if (!(a->y < y0 + r)) continue;
        const double c = contact(*a, r, t);
        // The stone has come down to the animal's contact height, and its resting place does not
        // hold it above that height.
        if (!(rest <= c && s.y <= c)) continue;
        struck.push_back(a);
        if (a->landed && !contains(struckLedges, *a->landed)) struckLedges.push_back(*a->landed);
    }
    if (!struckLedges.empty()) {
        // The same blow catches the neighbours under the stone on those ledges.
        for (const AnimalPtr& a : animals) {
            if (std::find(struck.begin(), struck.end(), a) != struck.end()) continue;
            if (!a->living() || contains(s.hits, a->id)) continue;
            if (!a->landed || !contains(struckLedges, *a->landed)) continue;
            const double t = beside(*a, s);
            // Unlike the first pass, this one does not wait for the stone to come down to the
            // neighbour's own contact height.
            if (!(t <= r) || !(rest <= contact(*a, r, t))) continue;
            struck.push_back(a);
        }
    }
    // Blows wait until both passes are done, because strike clears landed, which the second pass
    // compares. The id goes into hits even when strike then returns early.
    for (const AnimalPtr& a : struck) {
        s.hits.push_back(a->id);
        strike(s, *a);
    }

    if (!(y1 <= rest)) return;
    // Force is 1 for radius 31 at speed 575, giving a bruise of 0.29 and 9 particles; slower
    // landings count as at least 0.12 of that speed.
    const double e = std::pow(r / 31, 1.75) * std::max(std::abs(s.vy) / 575, 0.12);
    s.fade = 0.32;
    on.bruise(s.x, 1.65 * r, std::min(0.29 * e, 0.76), now);
    const int n = static_cast<int>(std::min<int64_t>(toInt(5 * e) + 4, 22));
    const double root = std::sqrt(e);
    const double scale = root >= 1.75 ? 1.75 : std::max(root, 0.55);
    burst(n, on.rock ? Spark::Style::chip : Spark::Style::dust, s.x, on.y + 2, scale);
    if (e > 0.48) scareWave(s.x, on, e);
}

void World::scareWave(double x, const Ledge& on, double e) {
    spark(Spark::Style::shock, x, on.y);
    const double reach = std::min(88 * e + 115, 505.0);
    const double seconds = std::min(e + 1.6, 4.0);
    for (const AnimalPtr& a : std::vector<AnimalPtr>(animals)) {
        if (std::hypot(a->x - x, 1.6 * (a->y - on.y)) < reach) scare(*a, x, seconds);
    }
}

Impact World::impact(double r, double v, const Animal& a) {
    const double hunger = a.food < 0.2 ? 0.78 : 1;
    // Radius 31 at speed 575 against toughness 1 and full stamina gives 1, a hurt; with food under
    // 0.2 it becomes 1 / 0.78 = 1.28, which is fatal.
    const double severity =
        (std::max(v / 575, 0.12) * std::pow(r / 31, 1.75)) / (a.toughness() * (0.38 * a.stamina + 0.62) * hunger);
    if (severity >= 1.18) return Impact::fatal;
    if (severity >= 0.4) return Impact::hurt;
    return Impact::bump;
}

// The heir of an open legacy, an animal with no stamina or food left and a hero being dragged take
// no blow. Others lose their flight, target and footing and are scared, whatever the impact.
void World::strike(Stone& s, Animal& a) {
    if (legacy && legacy->heir == a.id) return;
    if (a.stamina <= 0 || a.food <= 0) return;
    if (a.hero && dragging) return;
    const Impact kind = impact(s.r, std::abs(s.vy), a);
    const double dir = a.x < s.x ? -1 : +1;
    a.flight.reset();
    a.target.reset();
    a.wait = 0;
    a.flash = 0.28;
    switch (kind) {
        case Impact::bump:
            a.stun = 0.55;
            a.vx = 64 * dir;
            a.vy = 56;
            burst(4, Spark::Style::shine, a.x, a.y + a.top(), 0.6);
            break;
        case Impact::hurt:
            a.stamina = a.stamina - 0.49;
            a.stun = 1.1;
            a.vx = 160 * dir;
            a.vy = 118;
            burst(9, Spark::Style::feather, a.x, a.y + a.top() / 2, 1);
            break;
        case Impact::fatal:
            a.stamina = 0;
            burst(13, Spark::Style::glint, a.x, a.y + 20, 1.2);
            break;
    }
    a.pose = Pose::stun;
    a.landed.reset();
    scare(a, s.x, 2.7);
}

}  // namespace pq
