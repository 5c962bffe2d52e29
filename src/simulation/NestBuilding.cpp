/*
 * Runs the dragon's nest building as a chain of acts. From idle, startBuilding picks a rock and
 * enters seek, then dig, haul and build follow; addPiece loops back to seek until the fourth
 * piece, then returns to idle. A later start with layingReady goes through returnNest and lay to
 * the egg. buildStep advances the current act by one time step and answers whether it handled it.
 */
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/BroodFlight.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

// The end of a build: one more piece, and either the next dig or a finished nest.
void addPiece(World& w, Animal& hero, Brood& b, Nest& n) {
    n.pieces = n.pieces < 4 ? n.pieces + 1 : 4;
    // An egg already in the nest is moved to the seat for the new piece count, so it follows the
    // growing nest.
    if (b.egg && b.egg->place() == Egg::Place::nest) b.egg->y = n.seat();
    w.burst(5, Spark::Style::dust, n.x, n.y + 8, 0.55);
    if (n.pieces == 4) {
        // The food level at completion is the baseline talentMeal compares the next meals with.
        b.afterBuild = hero.food;
        b.layingReady = false;
        b.begin(BroodAct::idle);
        hero.wait = 0.65;
        hero.pose = Pose::idle;
        w.nextTrip = w.now + 3.5;
    } else {
        w.beginDig(hero, b, n);
    }
}

void lay(World& w, Animal& hero, Brood& b, const Nest& n) {
    if (b.laidGeneration == w.generation) return;  // one egg a generation
    b.egg = std::make_shared<Egg>(n.x, n.seat(), 0, std::nullopt, Egg::Place::nest);
    b.laidGeneration = w.generation;
    b.layingReady = false;
    b.afterBuild.reset();
    b.begin(BroodAct::idle);
    hero.face = 1;
    // nestLedge demands rock for 46 on both sides of the nest, so this spot is still on the ledge.
    hero.x = n.x - 46;
    hero.pose = Pose::idle;
    hero.wait = 2.2;
    w.nextTrip = w.now + 5;
    w.burst(9, Spark::Style::feather, n.x, n.y + 22, 0.7);
}

}  // namespace

LedgePtr World::bestRock(double x, double y) const {
    LedgePtr best;
    double nearest = 0;
    for (size_t i = 1; i < ledges.size(); ++i) {
        const LedgePtr& l = ledges[i];
        // Only rock at least 144 wide will do, the same width nestLedge requires later; otherwise
        // a new nest would be dropped at the next check.
        if (!l->rock || !(l->end - l->x >= 144)) continue;
        const double d = std::hypot((l->x + l->end) / 2 - x, l->y - y);
        if (!best || d < nearest) {
            best = l;
            nearest = d;
        }
    }
    return best;
}

void World::beginDig(Animal& hero, Brood& b, const Nest& nest) {
    // The digging spot moves 22 further out for each unit of built(), starting at 92, so the holes
    // do not fall on one place.
    const double e = 22 * static_cast<double>(nest.built()) + 92;
    // Toward the screen's middle; a nest right in the middle digs to the right.
    const double x = width / 2 < nest.x ? nest.x - e : nest.x + e;
    b.digX = within(x, 48, width - 48);
    launch(hero);
    b.begin(BroodAct::seek);
}

// Start rules of an idle adult dragon; true when a building act began.
bool World::startBuilding(Animal& hero, Brood& b) {
    if (hero.pose == Pose::eat && hero.wait > 0) return false;
    // Building needs a reason: an egg that exists, or a first full meal in a generation that has
    // not laid yet.
    if (!b.egg && !(b.firstMeal && b.laidGeneration != generation)) return false;
    if (!b.nest) {
        const LedgePtr rock = bestRock(hero.x, hero.y);
        if (!rock) return false;
        b.nest = std::make_shared<Nest>((rock->x + rock->end) / 2, rock->y, 0, 0, rock->id);
    }
    if (b.nest->pieces < 4) {
        // Food is tested only when a run of digs starts from idle; addPiece goes on to the next
        // dig without asking again.
        if (hero.food < 0.54) return false;
        beginDig(hero, b, *b.nest);
        return true;
    }
    if (b.layingReady && !b.egg) {
        launch(hero);
        b.begin(BroodAct::returnNest);
        return true;
    }
    return false;
}

bool World::buildStep(Animal& hero, Brood& b, double dt) {
    // The rock may have changed since the last step, so the nest's support is looked up anew and
    // the work ends if it is gone.
    const LedgePtr L = b.nest ? nestLedge(*b.nest) : nullptr;
    if (!L) {
        b.begin(BroodAct::idle);
        return false;
    }
    Nest& n = *b.nest;
    const Ledge& G = *ground();
    switch (b.act) {
        case BroodAct::seek:
            if (broodFlight(hero, bandX(b.digX, width), 24, 181, dt)) {
                landOn(hero, G);
                b.begin(BroodAct::dig);
            }
            return true;
        case BroodAct::dig:
            hero.pose = Pose::eat;
            // The whole part of 6 * elapsed changes six times a second, giving one dust puff at
            // each change whatever the frame length.
            if (toInt(6 * b.elapsed) != toInt(6 * (b.elapsed - dt)))
                burst(3, Spark::Style::dust, hero.x + 22 * hero.face, G.y + 3, 0.55);
            if (b.elapsed >= 1.05) {
                ground()->bruise(hero.x, 17, 0.085, now);
                // Each dig costs 0.015 food, so four pieces take 0.06 in all.
                hero.food = std::max(hero.food - 0.015, 0.0);
                launch(hero);
                b.begin(BroodAct::haul);
            }
            return true;
        case BroodAct::haul:
        case BroodAct::returnNest:
            if (broodFlight(hero, bandX(n.x - 27, width), bandY(n.y, height), 181, dt)) {
                landOn(hero, *L);
                hero.face = 1;
                // haul and returnNest share the flight, and the act that brought the dragon here
                // picks what follows.
                b.begin(b.act == BroodAct::haul ? BroodAct::build : BroodAct::lay);
            }
            return true;
        case BroodAct::build:
            hero.pose = Pose::eat;
            if (b.elapsed >= 0.71) addPiece(*this, hero, b, n);
            return true;
        case BroodAct::lay:
            hero.pose = Pose::sleep;
            if (b.elapsed >= 1.65 && !b.egg && b.layingReady) lay(*this, hero, b, n);
            return true;
        default:
            return false;
    }
}

}  // namespace pq
