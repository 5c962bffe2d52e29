/*
 * Tries the gift file beside the application first and looks at the mounts only when that one
 * cannot be claimed. Both ways build the file URL with giftIn and pass it to claimable, which
 * turns an exception of the inspection into an empty result, so one bad candidate does not end the
 * search.
 */
#include "gifts/WelcomeGift.h"

#include "gifts/FileUrl.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftInstaller.h"
#include "gifts/GiftTransfer.h"
#include "gifts/Mounts.h"

namespace pq {
namespace {

std::optional<Uuid> claimable(const World& world, const std::string& url, Files& files) {
    try {
        return GiftTransfer::inspect(world, url, files);
    } catch (...) {
        return std::nullopt;
    }
}

std::string giftIn(const std::string& folder) {
    return FileUrl::of(folder + (folder.ends_with('/') ? "" : "/") + std::string(GiftFile::name));
}

}  // namespace

std::optional<std::string> welcomeGift(const World& world, const std::string& base, std::string_view mounts,
                                       Files& files) {
    const std::string beside = giftIn(base);
    if (claimable(world, beside, files)) return beside;

    // Names and fields first: no file system is touched for a mount that fails them.
    std::optional<std::string> found;
    for (const Mount& mount : parseMounts(mounts)) {
        if (!mount.name().starts_with(GiftInstaller::volumePrefix) || !mount.local() || !mount.readOnly) continue;
        const std::string candidate = giftIn(mount.point);
        const std::optional<Uuid> id = claimable(world, candidate, files);
        // The volume must carry the name made from the id of the gift it holds.
        if (!id || mount.name() != GiftInstaller::volumeName(*id)) continue;
        // Two matches leave no single gift to offer, so the answer is nothing.
        if (found) return std::nullopt;
        found = candidate;
    }
    return found;
}

}  // namespace pq
