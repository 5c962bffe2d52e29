#pragma once
// The gift protocol: the two-phase send of the egg, at the next start the
// recovery of a send that was cut short, and claiming a friend's gift file.
// Main thread only; the shell's gift dialogs call it with their GiftMeadow
// and Files.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gifts/Files.h"
#include "gifts/GiftMeadow.h"
#include "simulation/Uuid.h"

namespace pq {

class World;

namespace GiftTransfer {

using Bytes = std::vector<uint8_t>;
// Gives the image bytes for a gift id and its gift file, or throws.
using Package = std::function<Bytes(const Uuid& id, const Bytes& giftFile)>;
// The image builder: gift id, gift file and the application folder.
using Maker = std::function<Bytes(const Uuid& id, const Bytes& giftFile, const std::string& application)>;

// Sends the egg into an image written at the target (a file URL); gives the
// gift id. Throws GiftError, GiftCancelled, or the brood coder's RecordError.
Uuid commit(GiftMeadow& meadow, const std::string& target, const Package& package, Files& files);
// commit with the image builder as its package step; a failed build is package.
Uuid sendInstaller(GiftMeadow& meadow, const std::string& target, const std::string& application,
                   const Maker& make, Files& files);

// Settles a pending send: true when the egg came back into the meadow.
// Throws GiftError recovery or rollback.
bool recover(GiftMeadow& meadow, Files& files);

// Whether the meadow can take an egg now: a living hero, no hand-over, and a
// brood without an egg that is not grieving.
bool canTakeEgg(const World& world);

// The gift id of a gift file (a file URL) this meadow may claim now; changes
// nothing. Throws GiftError.
Uuid inspect(const World& world, const std::string& url, Files& files);
// Claims the gift: the egg arrives, its id is remembered as received and the
// meadow is saved. Throws GiftError (invalid when the file no longer holds the
// expected id) and leaves the world as it was.
void receive(GiftMeadow& meadow, const std::string& url, const std::optional<Uuid>& expected, Files& files);

}  // namespace GiftTransfer
}  // namespace pq
