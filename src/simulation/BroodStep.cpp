/*
 * Moves the nest, the egg and the hero's rescue of that egg on by one time step. World::broodStep
 * first lets a loose nest fall and crumble, then runs the timers and makes a stunned hero drop its
 * egg. The falling egg comes last, so an egg dropped by a stun already falls in the same step, and
 * it ends the step falling, caught or broken.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/Gravity.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

// A nest that reached the ledge below crumbles into dust, clods and wool.
void crumble(World& w, Nest& nest) {
    const int64_t n = nest.built();
    const int64_t m = nest.tufts();
    w.burst(static_cast<int>(3 * n), Spark::Style::dust, nest.x, nest.y + 3, 1.1);
    // Twice as many clods as built pieces, 9 apart and centred on the nest: n = 2 gives offsets
    // -13.5, -4.5, 4.5 and 13.5.
    for (int64_t i = 0; i < 2 * n; ++i) {
        const double at = nest.x + (static_cast<double>(i) - static_cast<double>(n) + 0.5) * 9;
        w.burst(1, Spark::Style::clod, at, nest.y + 7, 1);
    }
    for (int64_t i = 0; i < m; ++i) {
        const double o = (static_cast<double>(i) + 0.5) / static_cast<double>(m) - 0.5;
        w.burst(1, Spark::Style::wool, nest.x + o * 72, nest.y + 14, 1.15);
    }
    nest.pieces = 0;
    nest.wool = 0;
}

void dropNest(World& w, Brood& b, double dt) {
    Nest& nest = *b.fallingNest->nest;
    const double vy = b.fallingNest->vy;
    // Looked up from the height before the move, so a long step cannot skip past the ledge.
    const Ledge& floor = *w.support(nest.x, nest.y);
    nest.y = nest.y + vy * dt - gravity / 2 * (dt * dt);
    if (nest.y > floor.y) {
        b.fallingNest->vy = vy - gravity * dt;
        return;
    }
    nest.y = floor.y;
    // This copy keeps the nest alive once the reset destroys the record that held it.
    const std::shared_ptr<Nest> landed = b.fallingNest->nest;
    b.fallingNest.reset();
    crumble(w, *landed);
}

}  // namespace

void World::broodStep(double dt) {
    if (!brood) return;
    Brood& b = *brood;
    const AnimalPtr h = hero();

    if (!b.brokenGeneration && !legacy && h && h->living() &&
        (grieving(b.act) || (b.fragments > 0 && b.laidGeneration == generation)))
        b.brokenGeneration = generation;

    checkNest();

    if (b.fallingNest && b.fallingNest->nest) dropNest(*this, b, dt);

    b.fragments = std::max(b.fragments - dt, 0.0);

    if (b.act != BroodAct::idle) {
        if (!dragging) b.elapsed += dt;
        if (grieving(b.act) && !b.raging()) {
            // Grief without rage holds the timer at 2 or more, so it can run out only afterwards.
            b.fragments = std::max(b.fragments, 2.0);
            b.brokenY = support(b.brokenX, b.brokenY)->y;
        }
    }

    if (h && h->stun > 0) {
        if (building(b.act)) b.begin(BroodAct::idle);
        if (b.egg && b.egg->place() == Egg::Place::carried) {
            b.egg->setPlace(Egg::Place::falling);
            b.egg->vy = 0;
            b.returning = false;
            b.begin(BroodAct::dive);
        }
    }

    const std::shared_ptr<Egg> egg = b.egg;
    if (!egg || egg->place() != Egg::Place::falling) return;

    const LedgePtr floor = support(egg->x, egg->y);
    const double y0 = egg->y;
    const double vy0 = egg->vy;
    const double drop = std::max(y0 - floor->y, 0.0);
    // Time until the egg meets the ledge; from rest it is sqrt(2 * drop / gravity). Motion is cut
    // to s, so a landing within the step ends at the ledge.
    const double T = (vy0 + std::sqrt(vy0 * vy0 + 2 * gravity * drop)) / gravity;
    const double s = std::min(std::max(T, 0.0), dt);
    egg->y = std::max(y0 + vy0 * s - gravity / 2 * (s * s), floor->y);
    egg->vy = vy0 - gravity * s;

    if (h && h->species == Species::dragon && h->living() && !dragging && !(h->stun > 0)) {
        if (b.act != BroodAct::dive) {
            launch(*h);
            b.begin(BroodAct::dive);
        }
        const double hx = h->x, hy = h->y;
        const double dir = egg->x >= hx ? 1 : -1;
        const double d = std::hypot(egg->x - hx, y0 - hy);
        // The hero steers for where the egg will be, at most 0.19 s ahead: d = 21.72 gives 0.1 s,
        // or T if the egg lands sooner.
        const double tau = std::min({d / 217.2, 0.19, T});
        const double yp = std::max(egg->y + egg->vy * tau - gravity / 2 * (tau * tau), floor->y);
        const double ox = egg->x - 17 * dir - hx;
        const double oy = yp + 10 - hy;
        const double k = std::min(217.2 * s / std::max(std::hypot(ox, oy), 0.001), 1.0);
        h->x = within(hx + ox * k, 28, width - 28);
        h->y = within(hy + oy * k, 24, height - 74);
        h->face = dir;
        h->pose = Pose::fly;

        // Swept test: the grip's path against the egg's over this step.
        const double px = hx + 17 * dir - egg->x;
        const double py = hy + 12 - (y0 + 25);
        const double Dx = h->x - hx;
        const double Dy = (h->y - hy) - (egg->y - y0);
        // The share of the step at which grip and egg are closest. The 0.0001 avoids dividing by
        // zero when they do not move relative to each other.
        const double t = within(-(px * Dx + py * Dy) / std::max(Dx * Dx + Dy * Dy, 0.0001), 0, 1);
        if (std::hypot(px + t * Dx, py + t * Dy) <= 33) {
            h->y = std::max(h->y, 41.0);
            egg->setPlace(Egg::Place::carried);
            egg->vy = 0;
            egg->x = h->x + 24 * dir;
            egg->y = h->y - 17;
            b.begin(BroodAct::carry);
            burst(7, Spark::Style::feather, egg->x, egg->y + 20, 0.7);
            return;
        }
    }
    // A catch has already returned, so catching the egg in its landing step wins over breaking it.
    if (T <= dt + 0.00001) breakEgg(b, *egg, *floor);
}

}  // namespace pq
