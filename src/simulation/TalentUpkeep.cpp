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

double ownerReady(Species species, double now) {
    if (species == Species::rabbit) return now + 2.1;
    if (species == Species::wolf) return now + 0;
    return now + 0.35;
}

bool adrift(const Animal& hero, bool dragging) {
    return dragging || hero.flight || !hero.landed || hero.stun > 0;
}

}  // namespace

void World::talentTick(double dt) {
    const AnimalPtr lead = hero();

    if (talents && talents->owner &&
        (!lead || *talents->owner != lead->id || talents->species != lead->species ||
         !lead->living()))
        retireTalents();

    if (lead && lead->living() && lead->species != Species::dragon &&
        (!talents || talents->owner != lead->id)) {
        TalentsPtr adopted = talents ? talents : Talents::init();
        adopted->owner = lead->id;
        adopted->species = lead->species;
        adopted->ready = ownerReady(lead->species, now);
        if (lead->species == Species::sheep) adopted->fleece = 0.43;
        talents = adopted;
    }

    if (!talents) return;
    const TalentsPtr keep = talents;
    Talents& t = *keep;

    if (t.lastWidth > 0 && (width != t.lastWidth || height != t.lastHeight)) {
        const double a = width / t.lastWidth;
        const double b = (height - 120) / std::max(t.lastHeight - 120, 1.0);
        t.fit(a, b);
        t.lastFlower.reset();
    }
    t.lastWidth = width;
    t.lastHeight = height;

    std::erase_if(t.burrows, [&](const Talents::Site& s) {
        const Ledge* l = grassUnder(*this, s);
        return !l || healthAt(*l, s.x) < 0.2;
    });
    std::erase_if(t.flowers, [&](const Talents::Site& s) {
        const Ledge* l = grassUnder(*this, s);
        return !l || now - s.born > 68 || growthAt(*l, s.x) < 0.16;
    });

    // A cache that fails gives its meat back, where it lay.
    for (size_t i = t.caches.size(); i-- > 0;) {
        const Talents::Site s = t.caches[i];
        const Ledge* l = grassUnder(*this, s);
        if (now - s.born < 165 && l && healthAt(*l, s.x) > 0.18) continue;
        t.caches.erase(t.caches.begin() + static_cast<ptrdiff_t>(i));
        count += 1;
        auto piece = std::make_shared<Food>(count, s.x, s.y);
        piece->vy = 0;
        piece->life = 16;
        meat.push_back(piece);
    }

    const std::shared_ptr<Nest> nest = brood ? brood->nest : nullptr;
    for (size_t i = t.tufts.size(); i-- > 0;) {
        Talents::Tuft& f = t.tufts[i];
        const double age = now - f.born;
        if (age > 150) {
            t.tufts.erase(t.tufts.begin() + static_cast<ptrdiff_t>(i));
        } else if (age > 1.45 && nest && nest->pieces >= 1 && nest->wool <= 11) {
            const double dx = nest->x - f.x;
            const double dy = nest->y + 11 - f.y;
            const double d = std::hypot(dx, dy);
            if (d < 6) {
                nest->wool += 1;
                t.tufts.erase(t.tufts.begin() + static_cast<ptrdiff_t>(i));
                burst(4, Spark::Style::shine, nest->x, nest->y + 14, 0.55);
            } else {
                const double j = std::min(dt * std::max(0.78 * d, 105.0) / d, 1.0);
                f.x = f.x + dx * j;
                f.y = f.y + (dt * (24 + 16 * std::sin(3 * age)) * std::min(d / 80, 1.0) + dy * j);
                f.tucked = false;
            }
        } else {
            const double rest = support(f.x, f.y)->y + 5.5;
            if (f.y > rest) {
                f.x = f.x + dt * (f.drift + 13 * std::sin(4 * age));
                f.x = within(f.x, 10, width - 10);
                const double rise = age < 0.32 ? 30 : 4 * std::sin(5 * age) - 23;
                f.y = std::max(f.y + dt * rise, rest);
            }
            f.tucked = f.y <= rest + 0.01;
        }
    }

    if (lead && t.owner == lead->id) {
        t.sprouting = std::max(t.sprouting - dt, 0.0);
        if (t.species == Species::sheep && !t.work) t.fleece = std::min(t.fleece + dt / 18, 1.0);

        if (adrift(*lead, dragging)) {
            if (t.work) {
                t.work.reset();
                t.ready = now + 1.5;
                if (lead->pose == Pose::eat || lead->pose == Pose::sleep) {
                    lead->pose = Pose::idle;
                    lead->wait = 0;
                }
            }
            disband(t);
        }

        if (!t.pack.empty()) keepPack(*lead, t);

        t.echoes.clear();
        if (t.work && t.work->kind == Talents::Activity::howling) {
            for (size_t i = 0; i < t.pack.size(); ++i) {
                const AnimalPtr member = resident(t.pack[i]);
                if (!member) continue;
                const double u = t.work->start + 0.4 + 0.2 * static_cast<double>(i);
                if (u <= now && now < u + 0.62)
                    t.echoes.push_back(Talents::Site{member->x + 28 * member->face, member->y + 34,
                                                     u, member->face > 0 ? 1 : -1});
            }
        }
        return;
    }

    if (!t.hasScenery()) talents = nullptr;
}

}  // namespace pq
