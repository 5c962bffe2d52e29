/*
 * Lets residents leave over the sides of the world and newcomers walk in there. Each step, migrate
 * first runs the one exit timer through depart, then offers each side of the world touched by a
 * ledge without rock to admit, which runs that side's own timer. Both draw from the world's random
 * generator, so adding, dropping or reordering a draw changes all later results.
 */
#include <algorithm>
#include <array>

#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

// Rabbit stands twice, so an even pick among the four gives it half the time.
constexpr std::array<Species, 4> arrivals{Species::rabbit, Species::sheep, Species::deer,
                                          Species::rabbit};

bool reachesEdge(const Ledge& ledge, double width) { return ledge.x == 0 || ledge.end == width; }

bool isHeir(const std::optional<Legacy>& legacy, const Animal& animal) {
    return legacy && legacy->heir && *legacy->heir == animal.id;
}

// The grass next to the edge must be healthy for the gate to open.
bool gateOpen(const Ledge& ledge, bool left) {
    const size_t n = ledge.health.size();
    const size_t outer = std::min<size_t>(n, 3);
    // The negated >= also closes the gate on NaN. With ten cells the right side reads 9, 8 and 7;
    // a ledge without cells passes.
    for (size_t k = 0; k < outer; ++k)
        if (!(ledge.health[left ? k : n - 1 - k] >= 0.32)) return false;
    return true;
}

void depart(World& w, double dt) {
    w.nextExit = w.nextExit - dt;
    if (w.nextExit >= 0) return;

    std::vector<std::pair<AnimalPtr, LedgePtr>> candidates;
    for (const AnimalPtr& a : w.animals) {
        if (!a->landed || a->hero || a->incoming || isHeir(w.legacy, *a)) continue;
        const LedgePtr on = w.ledge(a->landed);
        if (on && reachesEdge(*on, w.width)) candidates.emplace_back(a, on);
    }
    // With fewer than five candidates nobody leaves, yet the timer below is still drawn anew, for
    // 24 to 44 seconds.
    if (candidates.size() >= 5) {
        const int64_t pick = w.rng.index(static_cast<int64_t>(candidates.size()));
        const auto& [a, on] = candidates[static_cast<size_t>(pick)];
        a->exiting = true;
        a->wait = 0;
        // A ledge touching one side sends the animal that way; one spanning the world sends it to
        // the nearer side, so at width 1000 an animal at 400 turns left.
        if (on->x != 0)
            a->face = 1;
        else if (on->end < w.width)
            a->face = -1;
        else
            a->face = a->x < w.width / 2 ? -1 : 1;
    }
    const double u = w.rng.draw();
    w.nextExit = 24 + 20 * u;
}

int64_t capacity(const World& w, const Ledge& ledge) {
    // The ground is recognised by address, so callers must pass the world's own ledge, not a copy.
    // A width of 1450 gives room for 10.
    if (&ledge == w.ground().get()) return std::max<int64_t>(toInt(w.width / 145), 6);
    return std::max<int64_t>(toInt((ledge.end - ledge.x) / 146), 1);
}

void admit(World& w, Ledge& ledge, bool left, double dt) {
    if (!gateOpen(ledge, left)) return;  // a closed gate's timer does not run
    // A reference, so the new wait set at the end lands in the ledge itself.
    double& timer = left ? ledge.leftWait : ledge.rightWait;
    timer = timer - dt;
    if (timer > 0) return;

    int64_t residents = 0;
    int64_t hunters = 0;
    bool blocked = false;
    for (const AnimalPtr& a : w.animals) {
        if (a->hero || a->landed != ledge.id) continue;
        residents += 1;
        if (!grazes(a->species)) hunters += 1;
        // One resident within 63 of the side is enough to hold back the next arrival.
        if (left ? a->x < 63 : a->x > w.width - 63) blocked = true;
    }
    // A refusing gate stays due and tries again on every later step.
    if (residents >= capacity(w, ledge) || w.animals.size() > 29 || blocked) return;

    Species species = Species::rabbit;
    bool chosen = false;
    // Hunters need at least four residents and fewer than two hunters among them. Then a fox comes
    // with a chance of 0.32 * 0.55 = 0.176 and a wolf with 0.144.
    if (residents >= 4 && hunters < 2) {
        const double u = w.rng.draw();
        if (u < 0.32) {
            const double u2 = w.rng.draw();
            species = u2 < 0.55 ? Species::fox : Species::wolf;
            chosen = true;
        }
    }
    if (!chosen) species = arrivals[static_cast<size_t>(w.rng.index(4))];

    const AnimalPtr newcomer = w.add(species, left ? -22 : w.width + 22, ledge, false);
    // This flag also keeps depart from choosing the newcomer while it is set.
    newcomer->incoming = true;
    newcomer->face = left ? 1 : -1;
    const double u = w.rng.draw();
    newcomer->food = 0.55 + 0.38 * u;
    w.migrations += 1;
    const double v = w.rng.draw();
    timer = 7 + 8 * v;
}

}  // namespace

void World::migrate(double dt) {
    depart(*this, dt);
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping.
    for (size_t i = ledges.size(); i-- > 0;) {
        const LedgePtr ledge = ledges[i];
        if (ledge->rock) continue;
        if (ledge->x == 0) admit(*this, *ledge, true, dt);
        if (ledge->end == width) admit(*this, *ledge, false, dt);
    }
}

}  // namespace pq
