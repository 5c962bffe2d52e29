/*
 * Gathers wolves around the hero wolf to howl, hunt or travel together. formPack picks up to three
 * members and perhaps a prey and starts the howl; accompany then steers one wolf per call, and
 * keepPack drops unfit members and calls disband when time, prey or members run out. Members and
 * prey are held as ids in the talent state and looked up on each use, so an animal that has gone
 * is simply not found.
 */
#include <algorithm>
#include <cmath>

#include "simulation/TalentWalk.h"
#include "simulation/World.h"

namespace pq {
namespace {

using Activity = Talents::Activity;

bool howling(const Talents& t) { return t.work && t.work->kind == Activity::howling; }

// Meat the creature step would go for: the hungry hero eats before it hunts.
bool meatInReach(const World& w, const Animal& hero) {
    for (const FoodPtr& m : w.meat)
        if (m->life > 0 && std::abs(m->y - hero.y) <= 1 && std::abs(m->x - hero.x) <= 220)
            return true;
    return false;
}

}  // namespace

bool World::eligibleWolf(const Animal& w, const Animal& lead, double range) const {
    return &w != &lead && w.species == Species::wolf && w.living() && !w.incoming && !w.exiting &&
           w.panic <= 0 && w.stun <= 0 && w.landed == lead.landed && w.food > 0.16 &&
           w.pose != Pose::eat && std::abs(w.x - lead.x) <= range;
}

// The landing must equal on, so the prey shares the hunters' ledge. An heir in a hand-over is
// spared, as is anything beyond the world's sides.
bool World::isQuarry(const AnimalPtr& q, std::optional<int64_t> on) const {
    if (!q || q == hero()) return false;
    const bool heir = legacy && legacy->heir == q->id;
    return grazes(q->species) && q->living() && !q->incoming && !q->exiting && q->landed == on &&
           !heir && 0 <= q->x && q->x <= width;
}

bool World::formPack(Animal& lead, const Ledge& ledge, Talents& t, double dt) {
    if (lead.pose == Pose::eat || lead.pose == Pose::sleep || !t.pack.empty()) return false;

    std::vector<AnimalPtr> wolves;
    for (const AnimalPtr& a : animals)
        if (eligibleWolf(*a, lead, 410)) wolves.push_back(a);
    // Nearest wolves come first, since only the first three join; equal distances keep their order
    // in animals.
    std::stable_sort(wolves.begin(), wolves.end(), [&](const AnimalPtr& p, const AnimalPtr& q) {
        return std::abs(p->x - lead.x) < std::abs(q->x - lead.x);
    });

    // Set before the refusals below, so an unsuccessful try also waits 1.1 seconds.
    t.ready = now + 1.1;
    if (wolves.empty()) return false;
    if (lead.food < 0.58 && meatInReach(*this, lead)) return false;

    AnimalPtr quarry;
    for (const AnimalPtr& q : animals) {
        if (std::abs(q->x - lead.x) >= 490 || !isQuarry(q, lead.landed)) continue;
        if (!quarry || std::abs(q->x - lead.x) < std::abs(quarry->x - lead.x)) quarry = q;
    }
    // When the lead and all the wolves in range are well fed, the prey is left alone and the pack
    // just keeps company for 10 seconds instead of 8.
    const bool fed = lead.food >= 0.72 && std::all_of(wolves.begin(), wolves.end(), [](const AnimalPtr& w) {
                         return w->food >= 0.56;
                     });
    if (lead.food < 0.25 && !quarry) return false;

    t.prey.reset();
    if (quarry && !fed) t.prey = quarry->id;
    t.pack.clear();
    for (size_t i = 0; i < wolves.size() && i < 3; ++i) t.pack.push_back(wolves[i]->id);
    t.togetherUntil = t.prey ? now + 8 : now + 10;
    if (t.prey) lead.face = lead.x < quarry->x ? 1 : -1;
    t.work = Talents::Work{Activity::howling, lead.x, ledge.y, now, 1.45, std::nullopt};
    return perform(*t.work, lead, ledge, t, dt);
}

bool World::accompany(Animal& a, const Animal& leader, const Ledge& ledge, Talents& t, double dt) {
    const AnimalPtr prey = resident(t.prey);
    // While the howl lasts nobody chases. Afterwards the target is refreshed on each call, for the
    // leader as well as the members.
    if (!howling(t) && prey && isQuarry(prey, ledge.id)) {
        a.target = prey->id;
        a.pose = Pose::run;
        a.wait = 0.36;
        return false;  // the creature step's hunting chases and kills it
    }
    if (&a == &leader) return false;

    const auto at = std::find(t.pack.begin(), t.pack.end(), a.id);
    if (at == t.pack.end()) return false;
    const double i = static_cast<double>(at - t.pack.begin());

    // The product is negative only when the prey stands between this wolf and the leader: wolf
    // 100, prey 150, leader 200 gives 50 * -50. The wolf then holds its place facing the prey.
    if (prey && (prey->x - a.x) * (prey->x - leader.x) < 0) {
        a.face = a.x < prey->x ? 1 : -1;
        a.pose = Pose::idle;
        a.target.reset();
        a.wait = 0;
        return true;
    }

    // The places trail the leader at 67, 121 and 175 by order in the pack; one that falls off the
    // ledge is mirrored to the leader's front.
    double s = leader.x - leader.face * (67 + 54 * i);
    if (s < ledge.x || s > ledge.end) s = leader.x + leader.face * (67 + 54 * i);
    const double m = std::abs(a.x - s);
    if (m <= 10) {
        a.face = leader.face;
        a.pose = Pose::idle;
        a.target.reset();
        a.wait = 0;
        return true;
    }
    // A wolf more than 135 from its place runs to catch up; nearer ones walk.
    if (m > 135) return talentWalk(a, ledge, s, 109, dt, Pose::run);
    return talentWalk(a, ledge, s, 68, dt, Pose::walk);
}

void World::disband(Talents& t) {
    for (int64_t id : t.pack) {
        const AnimalPtr member = resident(id);
        // Only members still after the shared prey are stopped, so this must compare before t.prey
        // is cleared below.
        if (member && member->target == t.prey) {
            member->target.reset();
            member->wait = 0;
        }
    }
    t.pack.clear();
    t.echoes.clear();
    t.prey.reset();
    t.togetherUntil = 0;
}

void World::keepPack(const Animal& lead, Talents& t) {
    if (now >= t.togetherUntil || (t.prey && !isQuarry(resident(t.prey), lead.landed))) {
        disband(t);
        return;
    }
    std::erase_if(t.pack, [&](int64_t id) {
        // The range to stay, 570, is wider than the 410 to join, so a wolf near the edge does not
        // drop out at once. Removing one moves those behind it up a place in the trail.
        const AnimalPtr member = resident(id);
        return !member || !eligibleWolf(*member, lead, 570);
    });
    if (t.pack.empty()) {
        disband(t);
        return;
    }
    // A pack without prey takes on the leader's own target once that is valid quarry.
    if (!t.prey && lead.target && isQuarry(resident(lead.target), lead.landed)) t.prey = lead.target;
}

}  // namespace pq
