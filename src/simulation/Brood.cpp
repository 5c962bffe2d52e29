/*
 * Translates acts and egg places to and from their names and carries out changes of act. The
 * tables are indexed by enum value and the act groups are ranges of it, so the enums' order must
 * match both.
 */
#include "simulation/Brood.h"

#include <algorithm>
#include <array>

namespace pq {
namespace {

// Saved records hold these names, so renaming one makes older records with it unreadable.
constexpr std::array<std::string_view, 15> actNames{
    "idle", "seek", "dig", "haul", "build", "returnNest", "lay", "dive",
    "carry", "guardEgg", "shock", "flare", "rage", "returnToShell", "mourn"};
constexpr std::array<std::string_view, 6> placeNames{"nest", "ground", "falling",
                                                     "carried", "held", "perch"};

}  // namespace

bool grieving(BroodAct act) { return act >= BroodAct::shock; }

bool building(BroodAct act) { return act >= BroodAct::seek && act <= BroodAct::lay; }

std::string_view name(BroodAct act) { return actNames[static_cast<size_t>(act)]; }
std::string_view name(Egg::Place place) { return placeNames[static_cast<size_t>(place)]; }

std::optional<BroodAct> broodActNamed(std::string_view text) {
    for (size_t i = 0; i < actNames.size(); ++i)
        if (actNames[i] == text) return static_cast<BroodAct>(i);
    return std::nullopt;
}

std::optional<Egg::Place> eggPlaceNamed(std::string_view text) {
    for (size_t i = 0; i < placeNames.size(); ++i)
        if (placeNames[i] == text) return static_cast<Egg::Place>(i);
    return std::nullopt;
}

// Clamps at both ends: -2 counts as 0 and 7 as 4.
int64_t Nest::built() const { return std::max<int64_t>(std::min<int64_t>(pieces, 4), 0); }

int64_t Nest::tufts() const { return std::max<int64_t>(std::min<int64_t>(wool, 12), 0); }

// Each piece raises the seat by 3 up to 9, so the fourth piece adds no height.
double Nest::seat() const { return y + static_cast<double>(std::min<int64_t>(3 * built(), 9)); }

std::shared_ptr<Brood> Brood::init() { return std::make_shared<Brood>(); }

void Brood::restart() {
    firstMeal = false;
    layingReady = false;
    afterBuild.reset();
    nextRageCheck.reset();
    returning = false;
    begin(BroodAct::idle);
}

void Brood::begin(BroodAct next) {
    // Must look at the old act before it is overwritten. Going from shock to flare keeps the
    // witnesses; going from mourn to idle clears them.
    if (grieving(act) && !grieving(next)) {
        witnesses.clear();
        recurringRage.reset();
    }
    act = next;
    elapsed = 0;
}

}  // namespace pq
