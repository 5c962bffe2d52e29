/*
 * Runs the talents' upkeep once a step, before the animals move. talentTick first settles who owns
 * the record, then rescales, ages and moves the scenery, and last serves the owner's clocks, pack
 * and echoes. Rescaling comes before fading because grassUnder compares a site's height with its
 * ledge. An ownerless record lives on only while it has scenery.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

// The ledge a site lies on, when it is grass at the site's height.
const Ledge* grassUnder(const World& w, const Talents::Site& s) {
    const Ledge& below = *w.support(s.x, s.y);
    if (below.rock || std::abs(below.y - s.y) > 0.02) return nullptr;
    return &below;
}

// The time from which a new owner may start its first talent: a rabbit holds off 2.1 seconds, a
// wolf may act at once.
double ownerReady(Species species, double now) {
    if (species == Species::rabbit) return now + 2.1;
    if (species == Species::wolf) return now + 0;
    return now + 0.35;
}

bool adrift(const Animal& hero, bool dragging) {
    return dragging || hero.flight || !hero.landed || hero.stun > 0;
}

// The talents follow the hero: a changed or fallen owner retires them, a
// living non-dragon hero adopts them (a fresh record when there is none).
void followHero(World& w, const AnimalPtr& lead) {
    // Retiring comes first and clears the owner, so the test below finds a changed hero without a
    // record of its own and adopts it in the same tick.
    if (w.talents && w.talents->owner &&
        (!lead || *w.talents->owner != lead->id || w.talents->species != lead->species || !lead->living()))
        w.retireTalents();

    if (lead && lead->living() && lead->species != Species::dragon &&
        (!w.talents || w.talents->owner != lead->id)) {
        // An existing record is reused, so burrows, flowers and caches left by an earlier owner
        // stay.
        TalentsPtr adopted = w.talents ? w.talents : Talents::init();
        adopted->owner = lead->id;
        adopted->species = lead->species;
        adopted->ready = ownerReady(lead->species, w.now);
        if (lead->species == Species::sheep) adopted->fleece = 0.43;
        w.talents = adopted;
    }
}

// Scenery keeps its place on a resized meadow.
void followResize(const World& w, Talents& t) {
    // A lastWidth of 0 means no size has been noted yet. Heights scale only above a fixed 120:
    // going from 720 to 1020 gives 900 / 600 = 1.5.
    if (t.lastWidth > 0 && (w.width != t.lastWidth || w.height != t.lastHeight)) {
        const double a = w.width / t.lastWidth;
        const double b = (w.height - 120) / std::max(t.lastHeight - 120, 1.0);
        t.fit(a, b);
        t.lastFlower.reset();
    }
    t.lastWidth = w.width;
    t.lastHeight = w.height;
}

// Burrows go with their grass, flowers with age or bare ground.
void fadeScenery(const World& w, Talents& t) {
    std::erase_if(t.burrows, [&](const Talents::Site& s) {
        const Ledge* l = grassUnder(w, s);
        return !l || healthAt(*l, s.x) < 0.2;
    });
    std::erase_if(t.flowers, [&](const Talents::Site& s) {
        const Ledge* l = grassUnder(w, s);
        return !l || w.now - s.born > 68 || growthAt(*l, s.x) < 0.16;
    });
}

// A cache that fails gives its meat back, where it lay.
void spoilCaches(World& w, Talents& t) {
    // Runs backwards so an erase shifts only caches already visited, and s is a copy because the
    // erase would invalidate a reference.
    for (size_t i = t.caches.size(); i-- > 0;) {
        const Talents::Site s = t.caches[i];
        const Ledge* l = grassUnder(w, s);
        if (w.now - s.born < 165 && l && healthAt(*l, s.x) > 0.18) continue;
        t.caches.erase(t.caches.begin() + static_cast<ptrdiff_t>(i));
        w.count += 1;
        auto piece = std::make_shared<Food>(w.count, s.x, s.y);
        piece->vy = 0;
        piece->life = 16;
        w.meat.push_back(piece);
    }
}

// Wool tufts age away, drift into a nest that has room, or float down to rest.
void driftTufts(World& w, Talents& t, double dt) {
    const std::shared_ptr<Nest> nest = w.brood ? w.brood->nest : nullptr;
    for (size_t i = t.tufts.size(); i-- > 0;) {
        Talents::Tuft& f = t.tufts[i];
        const double age = w.now - f.born;
        if (age > 150) {
            t.tufts.erase(t.tufts.begin() + static_cast<ptrdiff_t>(i));
        } else if (age > 1.45 && nest && nest->pieces >= 1 && nest->wool <= 11) {
            const double dx = nest->x - f.x;
            const double dy = nest->y + 11 - f.y;
            const double d = std::hypot(dx, dy);
            if (d < 6) {
                // The room test runs again for each tuft, so several arriving in one tick cannot
                // overfill the nest.
                nest->wool += 1;
                t.tufts.erase(t.tufts.begin() + static_cast<ptrdiff_t>(i));
                w.burst(4, Spark::Style::shine, nest->x, nest->y + 14, 0.55);
            } else {
                // j is the share of the remaining way covered this tick. At d 100 the speed is
                // 105, so dt 0.1 gives 0.105. The cap of 1 prevents overshoot, and d is at least 6
                // here, so the division cannot meet zero.
                const double j = std::min(dt * std::max(0.78 * d, 105.0) / d, 1.0);
                f.x = f.x + dx * j;
                // An extra lift of 8 to 40 a second arcs the path and dies out over the last 80.
                f.y = f.y + (dt * (24 + 16 * std::sin(3 * age)) * std::min(d / 80, 1.0) + dy * j);
                f.tucked = false;
            }
        } else {
            const double rest = w.support(f.x, f.y)->y + 5.5;
            if (f.y > rest) {
                f.x = f.x + dt * (f.drift + 13 * std::sin(4 * age));
                f.x = within(f.x, 10, w.width - 10);
                // The tuft rises at 30 a second for its first 0.32 seconds, then sinks at 19 to
                // 27.
                const double rise = age < 0.32 ? 30 : 4 * std::sin(5 * age) - 23;
                f.y = std::max(f.y + dt * rise, rest);
            }
            f.tucked = f.y <= rest + 0.01;
        }
    }
}

// The owner's clocks, its work cut short while it is adrift, its pack kept.
void keepOwner(World& w, Talents& t, Animal& lead, double dt) {
    t.sprouting = std::max(t.sprouting - dt, 0.0);
    // A newly adopted sheep starts at 0.43, so its first full fleece takes 0.57 * 18 = 10.26
    // seconds without work.
    if (t.species == Species::sheep && !t.work) t.fleece = std::min(t.fleece + dt / 18, 1.0);

    if (adrift(lead, w.dragging)) {
        if (t.work) {
            t.work.reset();
            t.ready = w.now + 1.5;
            if (lead.pose == Pose::eat || lead.pose == Pose::sleep) {
                lead.pose = Pose::idle;
                lead.wait = 0;
            }
        }
        w.disband(t);
    }

    if (!t.pack.empty()) w.keepPack(lead, t);
}

// The pack answers a howl one after the other.
void echoHowl(const World& w, Talents& t) {
    // The list is rebuilt each tick, so an answer vanishes once its 0.62 seconds are over or the
    // howl ends.
    t.echoes.clear();
    if (!t.work || t.work->kind != Talents::Activity::howling) return;
    for (size_t i = 0; i < t.pack.size(); ++i) {
        const AnimalPtr member = w.resident(t.pack[i]);
        if (!member) continue;
        // The delay follows the position in the pack, so a missing member leaves a gap: the third
        // answers 0.8 seconds after the howl begins.
        const double u = t.work->start + 0.4 + 0.2 * static_cast<double>(i);
        if (u <= w.now && w.now < u + 0.62)
            t.echoes.push_back(Talents::Site{member->x + 28 * member->face, member->y + 34, u,
                                             member->face > 0 ? 1 : -1});
    }
}

}  // namespace

void World::talentTick(double dt) {
    const AnimalPtr lead = hero();
    followHero(*this, lead);
    if (!talents) return;
    const TalentsPtr keep = talents;
    Talents& t = *keep;
    followResize(*this, t);
    fadeScenery(*this, t);
    spoilCaches(*this, t);
    driftTufts(*this, t, dt);
    if (lead && t.owner == lead->id) {
        keepOwner(*this, t, *lead, dt);
        echoHowl(*this, t);
        return;
    }
    if (!t.hasScenery()) talents = nullptr;
}

}  // namespace pq
