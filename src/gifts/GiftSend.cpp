// The two-phase send: the image is written under a part name and the egg
// leaves with a saved pending record; then the image takes its name and the
// record is cleared. Every failure puts the meadow back as it was.
#include <syslog.h>

#include <cerrno>
#include <cstdio>
#include <exception>

#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftTransfer.h"
#include "gifts/Sha256.h"
#include "gifts/GiftId.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq::GiftTransfer {
namespace {

[[noreturn]] void fail(GiftError::Case kind) { throw GiftError(kind); }

// The player sees only the package message; the log keeps why the build failed.
[[noreturn]] void packageFailed(const char* why) {
    syslog(LOG_ERR, "Pebblequill 安装包制作失败 %s", why);
    std::fprintf(stderr, "Pebblequill 安装包制作失败 %s\n", why);
    fail(GiftError::Case::package);
}

std::string targetPath(const std::string& target, Files& files) {
    if (!GiftFile::local(target)) fail(GiftError::Case::write);
    const std::string path = FileUrl::parse(target)->path;
    const size_t slash = path.find_last_of('/');
    if (path.empty() || path[0] != '/' || slash == path.size() - 1) fail(GiftError::Case::write);
    struct stat info;
    if (files.lstat(path, info) == 0) fail(GiftError::Case::exists);
    if (errno != ENOENT) fail(GiftError::Case::write);
    return path;
}

std::string folderUrl(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return FileUrl::of(slash == 0 ? "/" : path.substr(0, slash));
}

// Puts back the brood and ledger of before the send.
void restore(World& world, const std::shared_ptr<Brood>& snapshot, const std::optional<GiftLedger>& kept) {
    world.brood = snapshot;
    world.gifts = kept;
}

}  // namespace

Uuid commit(GiftMeadow& meadow, const std::string& target, const Package& package, Files& files) {
    World& world = meadow.world();
    if (!world.canGiveEgg() || !world.brood) fail(GiftError::Case::noEgg);
    const std::string path = targetPath(target, files);
    GiftLedger ledger = world.gifts.value_or(GiftLedger{});
    if (ledger.pending) fail(GiftError::Case::recovery);
    const Uuid id = world.brood->giftID.value_or(randomUuid());
    if (!GiftFile::valid(id)) fail(GiftError::Case::invalid);
    if (ledger.sent.contains(id)) fail(GiftError::Case::selfGift);

    const Bytes image = package(id, GiftFile::bytes(id));

    const std::optional<GiftLedger> kept = world.gifts;
    GiftLedger::Pending record;
    record.priorBrood = broodBytes(world.brood.get());
    const std::shared_ptr<Brood> snapshot = broodFromBytes(record.priorBrood);
    record.egg = id;
    record.directory = folderUrl(path);
    record.ticket = randomUuid();
    record.width = world.width;
    record.height = world.height;
    const Digest digest = sha256(image);
    record.fingerprint = std::vector<uint8_t>(digest.begin(), digest.end());

    GiftFile::prepare(record, image, files);
    if (!meadow.giveEgg()) {
        GiftFile::discard(record, files);
        fail(GiftError::Case::noEgg);
    }
    ledger.sent.insert(id);
    ledger.pending = record;
    world.gifts = ledger;
    try {
        meadow.persist();
    } catch (...) {
        restore(world, snapshot, kept);
        GiftFile::discard(record, files);
        fail(GiftError::Case::save);
    }

    try {
        GiftFile::publish(record, path, files);
    } catch (const GiftError&) {
        restore(world, snapshot, kept);
        try {
            meadow.persist();
        } catch (...) {
            fail(GiftError::Case::rollback);
        }
        GiftFile::discard(record, files);
        throw;
    }
    world.gifts->pending.reset();
    try {
        meadow.persist();
    } catch (...) {
        // The image has its name; the next start finds the part file gone and
        // clears the record that is still on disk.
    }
    return id;
}

Uuid sendInstaller(GiftMeadow& meadow, const std::string& target, const std::string& application,
                   const Maker& make, Files& files) {
    const Package package = [&](const Uuid& id, const Bytes& giftFile) {
        try {
            return make(id, giftFile, application);
        } catch (const GiftCancelled&) {
            throw GiftCancelled();
        } catch (const std::exception& error) {
            packageFailed(error.what());
        } catch (...) {
            packageFailed("an unknown error");
        }
    };
    return commit(meadow, target, package, files);
}

}  // namespace pq::GiftTransfer
