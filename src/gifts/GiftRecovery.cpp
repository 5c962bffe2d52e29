// Settling a send cut short between its two phases, at start-up: a part file
// that is gone means the image reached its name; one that still holds this
// send's image means it did not, and the egg comes back.
#include <syslog.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftTransfer.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq::GiftTransfer {
namespace {

constexpr double groundTop = 24;
constexpr double panelBase = 120;  // the part of the panel's height that never scales

// A record that cannot be settled now stays pending; say why at every start.
[[noreturn]] void refuse(const char* why) {
    syslog(LOG_WARNING, "Pebblequill 赠送恢复失败 %s", why);
    std::fprintf(stderr, "Pebblequill 赠送恢复失败 %s\n", why);
    throw GiftError(GiftError::Case::recovery);
}

bool folderReachable(const GiftLedger::Pending& record, Files& files) {
    if (!GiftFile::local(record.directory)) return false;
    struct stat info;
    return files.stat(FileUrl::parse(record.directory)->path, info) == 0 && S_ISDIR(info.st_mode);
}

void toGround(Egg& egg) {
    egg.setPlace(Egg::Place::ground);
    egg.guarded.reset();
    egg.y = groundTop;
}

// Seats the returned egg by its saved place, in the meadow as it is now.
void seat(const World& world, const Brood& brood, const GiftLedger::Pending& record, Egg& egg) {
    switch (egg.place()) {
    case Egg::Place::nest:
        if (brood.nest && world.nestLedge(*brood.nest)) {
            egg.x = brood.nest->x;
            egg.y = brood.nest->seat();
        } else {
            toGround(egg);
        }
        break;
    case Egg::Place::ground:
        egg.y = groundTop;
        break;
    case Egg::Place::perch: {
        const double h0 = record.height.value_or(world.height);
        const double y = groundTop + (egg.y - groundTop) * (world.height - panelBase) / std::max(h0 - panelBase, 1.0);
        const LedgePtr& ledge = world.support(egg.x, y);
        egg.y = ledge->y;
        if (ledge == world.ground()) {
            egg.setPlace(Egg::Place::ground);
            egg.guarded.reset();
        }
        break;
    }
    case Egg::Place::falling:
    case Egg::Place::carried:
    case Egg::Place::held:
        toGround(egg);
        break;
    }
}

bool undo(GiftMeadow& meadow, GiftLedger& ledger, Files& files) {
    World& world = meadow.world();
    const GiftLedger::Pending record = *ledger.pending;
    if (!canTakeEgg(world)) refuse("the meadow cannot take the egg back now");
    if (!(record.width > 0)) refuse("the pending send has no width");
    std::shared_ptr<Brood> snapshot;
    try {
        snapshot = broodFromBytes(record.priorBrood);
    } catch (const RecordError&) {
        refuse("the brood of the pending send cannot be read");
    }
    if (!snapshot || !snapshot->egg) refuse("the brood of the pending send holds no egg");

    if (!world.brood) world.brood = Brood::init();
    Brood& brood = *world.brood;
    std::shared_ptr<Egg> egg = snapshot->egg;
    egg->x = std::max(std::min(egg->x * world.width / record.width, world.width), 0.0);
    seat(world, brood, record, *egg);
    brood.egg = egg;
    brood.giftID = snapshot->giftID;
    brood.afterBuild = snapshot->afterBuild;
    brood.firstMeal = snapshot->firstMeal;
    brood.layingReady = snapshot->layingReady;
    if ((snapshot->act == BroodAct::seek || snapshot->act == BroodAct::guardEgg) && brood.act == BroodAct::idle) {
        brood.begin(snapshot->act);
        brood.elapsed = snapshot->elapsed;
    }
    ledger.sent.erase(record.egg);
    ledger.pending.reset();
    try {
        meadow.persist();
    } catch (...) {
        throw GiftError(GiftError::Case::rollback);
    }
    GiftFile::discard(record, files);
    return true;
}

}  // namespace

bool canTakeEgg(const World& world) {
    const AnimalPtr hero = world.hero();
    if (!hero || !(hero->stamina > 0) || !(hero->food > 0) || world.legacy) return false;
    return !world.brood || (!world.brood->egg && !grieving(world.brood->act));
}

bool recover(GiftMeadow& meadow, Files& files) {
    World& world = meadow.world();
    if (!world.gifts || !world.gifts->pending) return false;
    GiftLedger& ledger = *world.gifts;
    const GiftLedger::Pending& record = *ledger.pending;
    if (!GiftFile::local(record.directory)) refuse("the gift folder is not a local file URL");
    if (!ledger.sent.contains(record.egg)) refuse("the pending egg is not among the sent ones");
    if (!folderReachable(record, files)) refuse("the gift folder cannot be reached");

    struct stat info;
    if (files.lstat(GiftFile::partPath(record), info) != 0) {
        if (errno != ENOENT) refuse("the part file cannot be examined");
        ledger.pending.reset();
        try {
            meadow.persist();
        } catch (...) {
            // The record stays on disk; the next start clears it again.
        }
        return false;
    }
    if (!GiftFile::matches(record, files)) refuse("the part file does not hold this send's image");
    return undo(meadow, ledger, files);
}

}  // namespace pq::GiftTransfer
