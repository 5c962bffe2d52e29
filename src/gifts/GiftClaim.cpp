// Claiming a friend's gift file once: the egg is placed, its id remembered as
// received and the meadow saved at once. The gift file is only ever read.
#include <algorithm>

#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftTransfer.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq::GiftTransfer {
namespace {

[[noreturn]] void fail(GiftError::Case kind) { throw GiftError(kind); }

// Folds only A to Z, independent of the locale; the second argument must already be lower case.
bool lowerEquals(std::string text, std::string_view lower) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text == lower;
}

// A local file URL naming a file (no trailing slash) ending in ".pquill", any case.
bool giftFileUrl(const std::string& url) {
    if (!GiftFile::local(url)) return false;
    const std::string path = FileUrl::parse(url)->path;
    if (path.empty() || path.back() == '/') return false;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    // A name that is nothing but ".pquill" is refused, since its only dot is at 0; "a.PQUILL"
    // passes.
    if (dot == std::string::npos || dot == 0) return false;
    return lowerEquals(name.substr(dot + 1), GiftFile::extension);
}

}  // namespace

// Checks without changing the world. The state of the world and the form of the URL come first, so
// a claim that can't succeed is refused before the file is opened.
Uuid inspect(const World& world, const std::string& url, Files& files) {
    if (world.gifts && world.gifts->pending) fail(GiftError::Case::recovery);
    if (!canTakeEgg(world)) fail(world.brood && world.brood->egg ? GiftError::Case::occupied : GiftError::Case::busy);
    if (!giftFileUrl(url)) fail(GiftError::Case::invalid);
    const Uuid id = GiftFile::read(url, files);
    if (world.gifts && world.gifts->sent.contains(id)) fail(GiftError::Case::selfGift);
    if (world.gifts && world.gifts->received.contains(id)) fail(GiftError::Case::duplicate);
    return id;
}

void receive(GiftMeadow& meadow, const std::string& url, const std::optional<Uuid>& expected, Files& files) {
    World& world = meadow.world();
    const Uuid id = inspect(world, url, files);
    // The file is read afresh here, so a caller that passes the id it saw earlier is refused if
    // the file now holds another.
    if (expected && *expected != id) fail(GiftError::Case::invalid);
    // The brood is copied through its byte form because the claim writes into the brood; holding
    // on to the pointer alone might keep the changed state.
    const std::shared_ptr<Brood> snapshot = broodFromBytes(broodBytes(world.brood.get()));
    const std::optional<GiftLedger> kept = world.gifts;

    // A refusal here comes before the ledger is touched.
    if (!world.receiveEgg()) fail(GiftError::Case::busy);
    world.brood->giftID = id;
    GiftLedger ledger = world.gifts.value_or(GiftLedger{});
    ledger.received.insert(id);
    world.gifts = ledger;
    try {
        meadow.persist();
    } catch (...) {
        // Any exception from the save puts back both brood and ledger, so the gift isn't
        // remembered as received and can be claimed again. A world that had no ledger goes back to
        // having none.
        world.brood = snapshot;
        world.gifts = kept;
        fail(GiftError::Case::save);
    }
}

}  // namespace pq::GiftTransfer
