/*
 * Runs whole sends with failures placed at chosen steps and compares what is left in memory, in
 * the folder and in the save file. Send sets up the folder, a saved world and the recorded file
 * calls; a test changes its maker, hooks or world and then calls run, through outcome where an
 * exception is expected. A full send writes a part file, stores a pending record in save 1,
 * renames the part file to the target and clears the record in save 2. What must be left over
 * depends on how far it got.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GiftFixture.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftTransfer.h"
#include "gifts/Sha256.h"
#include "gifts/GiftId.h"

using namespace pq;
using namespace pq::test;
using C = GiftError::Case;

namespace {

using Bytes = std::vector<uint8_t>;

// One send in a fresh folder, with the save file written before it starts.
struct Send {
    // The order of these members matters: the paths are built from folder, and meadow is built
    // from save.
    Folder folder;
    fs::path target = folder.path / "gift.iso";
    fs::path save = folder.path / "Meadow.json";
    Meadow meadow{save};
    RecordingFiles files;
    GiftTransfer::Maker make = [](const Uuid&, const Bytes& giftFile, const std::string&) {
        return imageFor(giftFile);
    };
    Bytes image;

    Send() {
        durable::write(save, meadow.w->encode().dump());
        // Puts the saves into the same list as the file calls, so their order can be compared. The
        // hook captures this, so a Send has to stay where it was built.
        meadow.beforeSave = [this](int n) { files.calls.push_back("save " + std::to_string(n)); };
    }
    Uuid run() {
        const Uuid id = GiftTransfer::sendInstaller(meadow, FileUrl::of(target.string()), "/app", make, files);
        // Reached only when the send returned; after a throw image stays empty. The bytes are
        // rebuilt from the returned id, so a target equal to them carries that id's gift file.
        image = imageFor(GiftFile::bytes(id));
        return id;
    }
    int partFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder.path))
            if (e.path().filename().string().ends_with(".part")) ++n;
        return n;
    }
    // Decodes the file afresh, so a test sees what a restart would load and not the world in
    // memory.
    std::shared_ptr<World> onDisk() const { return World::decode(Json::parse(durable::read(save))); }
};

// Turns the ways a send can end into strings that a table can compare. An exception type not
// caught here passes through and fails the test.
std::string outcome(const std::function<void()>& run) {
    try {
        run();
    } catch (const GiftError& e) {
        return "GiftError " + std::to_string(static_cast<int>(e.kind()));
    } catch (const GiftCancelled&) {
        return "cancelled";
    } catch (const RecordError&) {
        return "record";
    }
    return "sent";
}

// Has to build the same text as outcome does for a GiftError, or no expected error would match.
std::string error(C kind) { return "GiftError " + std::to_string(static_cast<int>(kind)); }

}  // namespace

TEST(GiftSend, EveryWayOutLeavesMemoryAndDiskAsTheProtocolSays) {
    struct Case {
        const char* what;
        std::function<void(Send&)> arrange;
        std::string result;
        // This column is about memory, while diskEgg and diskPending are about the save file. They
        // part when the restoring save fails: the egg is back in memory, but the file holds no egg
        // and a pending record.
        bool egg;        // in the meadow afterwards
        bool part;       // a part file left in the folder
        bool image;      // the image at the target
        bool diskEgg;    // the save file holds the egg
        bool diskPending;
    };
    // A runtime_error and a GiftError from the maker both come out as package, while GiftCancelled
    // stays a cancellation. For the folder flush the error number decides: EIO ends the send with
    // write, but EINVAL, which fsync gives where flushing is not supported, lets it go on.
    const std::vector<Case> cases{
        {"the build fails",
         [](Send& s) { s.make = [](const Uuid&, const Bytes&, const std::string&) -> Bytes { throw std::runtime_error("no"); }; },
         error(C::package), true, false, false, true, false},
        {"the build is cancelled",
         [](Send& s) { s.make = [](const Uuid&, const Bytes&, const std::string&) -> Bytes { throw GiftCancelled(); }; },
         "cancelled", true, false, false, true, false},
        {"a failing build that says it was a gift error still is package",
         [](Send& s) { s.make = [](const Uuid&, const Bytes&, const std::string&) -> Bytes { throw GiftError(C::write); }; },
         error(C::package), true, false, false, true, false},
        {"the brood cannot be encoded", [](Send& s) { s.meadow.w->brood->elapsed = NAN; },
         "record", true, false, false, true, false},
        {"the part file cannot be opened", [](Send& s) { s.files.failures["open part"] = EACCES; },
         error(C::write), true, false, false, true, false},
        {"the disk is full", [](Send& s) { s.files.failures["write part"] = ENOSPC; },
         error(C::write), true, false, false, true, false},
        {"the part file cannot be flushed", [](Send& s) { s.files.failures["fsync part"] = EIO; },
         error(C::write), true, false, false, true, false},
        {"the part file cannot be closed", [](Send& s) { s.files.failures["close part"] = EIO; },
         error(C::write), true, false, false, true, false},
        {"its folder cannot be flushed", [](Send& s) { s.files.failures["fsync folder"] = EIO; },
         error(C::write), true, false, false, true, false},
        {"a folder that cannot be flushed at all counts as flushed",
         [](Send& s) { s.files.failures["fsync folder"] = EINVAL; },
         "sent", false, false, true, false, false},
        {"the world keeps the egg", [](Send& s) { s.meadow.refuseEgg = true; },
         error(C::noEgg), true, false, false, true, false},
        {"the first save fails", [](Send& s) { s.meadow.failingSaves = {1}; },
         error(C::save), true, false, false, true, false},
        {"the part file is replaced before the rename",
         [](Send& s) {
             s.meadow.afterSave = [&s](int n) {
                 // The restoring save calls this hook too, as save 2, and must not swap the file
                 // again.
                 if (n != 1) return;
                 // The record is already stored when the bytes change. The send then reports write
                 // and restores the egg, but leaves the part file, which no longer holds what it
                 // wrote.
                 for (const auto& e : fs::directory_iterator(s.folder.path))
                     if (e.path().extension() == ".part") writeBytes(e.path(), {'x'});
             };
         },
         error(C::write), true, true, false, true, false},
        {"the target appears before the rename",
         [](Send& s) {
             // The file turns up after the early check of the target, so the step that renames has
             // to notice it and report exists.
             s.files.before = [&s](const std::string& call) {
                 if (call.starts_with("rename part") && !fs::exists(s.target)) writeBytes(s.target, {'t'});
             };
         },
         error(C::exists), true, false, false, true, false},
        {"the rename and the restoring save both fail",
         [](Send& s) {
             // The disk keeps the record from save 1, and the part file stays with it, since the
             // next start needs both to put the egg back.
             s.files.failures["rename part gift.iso"] = EIO;
             s.meadow.failingSaves = {2};
         },
         error(C::rollback), true, true, false, false, true},
        {"the rename fails and the restoring save works",
         [](Send& s) { s.files.failures["rename part gift.iso"] = EIO; },
         error(C::write), true, false, false, true, false},
        {"the target's folder cannot be flushed after the rename",
         [](Send& s) {
             // The folder is also flushed before the rename, so the failure is armed once the
             // rename is done and hits the flush that follows it.
             s.files.after = [&s](const std::string& call) {
                 if (call.starts_with("rename part")) s.files.failures["fsync folder"] = EIO;
             };
         },
         error(C::write), true, false, false, true, false},
        {"the last save fails", [](Send& s) { s.meadow.failingSaves = {2}; },
         "sent", false, false, true, false, true},
        {"everything works", [](Send&) {}, "sent", false, false, true, false, false},
    };
    for (const auto& c : cases) {
        Send s;
        c.arrange(s);
        // The NAN makes the brood impossible to encode, so no bytes can be taken for that case and
        // the comparison below is skipped.
        const auto broodBefore = c.result == "record" ? Bytes{} : broodBytes(s.meadow.w->brood.get());
        std::optional<Uuid> id;
        EXPECT_EQ(outcome([&] { id = s.run(); }), c.result) << c.what;
        EXPECT_EQ(s.meadow.hasEgg(), c.egg) << c.what;
        if (c.egg) {
            if (c.result != "record") {
                EXPECT_EQ(broodBytes(s.meadow.w->brood.get()), broodBefore) << c.what;
            }
            // This world had no ledger before the send, so undoing has to remove it again and not
            // leave an empty one.
            EXPECT_FALSE(s.meadow.w->gifts) << c.what;
        } else {
            ASSERT_TRUE(s.meadow.w->gifts) << c.what;
            // id is set only if run returned. The rows without an egg are the ones that end in
            // "sent", so it can be read here.
            EXPECT_TRUE(s.meadow.w->gifts->sent.contains(*id)) << c.what;
            // The record leaves memory even when the last save fails; the file is then the one
            // place that still has it.
            EXPECT_FALSE(s.meadow.w->gifts->pending) << c.what;
        }
        EXPECT_EQ(s.partFiles(), c.part ? 1 : 0) << c.what;
        EXPECT_EQ(fs::exists(s.target) && bytesOf(s.target) == s.image, c.image) << c.what;
        const auto disk = s.onDisk();
        EXPECT_EQ(disk->brood && disk->brood->egg, c.diskEgg) << c.what;
        EXPECT_EQ(disk->gifts && disk->gifts->pending, c.diskPending) << c.what;
    }
}

TEST(GiftSend, AFailedBuildIsLoggedWithWhyAndNothingElseIs) {
    using Make = GiftTransfer::Maker;
    struct Case {
        const char* what;
        Make make;
        std::string logged;  // empty: nothing reaches standard error
    };
    const std::vector<Case> cases{
        {"a failed build",
         [](const Uuid&, const Bytes&, const std::string&) -> Bytes {
             // The exception's own text has to come out whole in the log line, between the fixed
             // words and one newline.
             throw std::runtime_error("/usr/bin/xorriso failed with status 5: no room");
         },
         "Pebblequill 安装包制作失败 /usr/bin/xorriso failed with status 5: no room\n"},
        {"a cancelled build", [](const Uuid&, const Bytes&, const std::string&) -> Bytes { throw GiftCancelled(); }, ""},
        {"a build that works", [](const Uuid&, const Bytes& giftFile, const std::string&) { return imageFor(giftFile); },
         ""},
    };
    for (const auto& c : cases) {
        Send s;
        s.make = c.make;
        // Capturing starts after the Send is built, so just the output of the run is compared.
        testing::internal::CaptureStderr();
        outcome([&] { s.run(); });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.logged) << c.what;
    }
}

TEST(GiftSend, FlushesThePartFileAndFoldersAroundBothSaves) {
    Send s;
    const Uuid id = s.run();
    std::vector<std::string> order;
    for (const auto& c : s.files.calls)
        if (c.starts_with("fsync") || c.starts_with("rename") || c.starts_with("save")) order.push_back(c);
    // The part file and its folder are flushed before save 1, so a stored record can count on the
    // file after a power cut. The rename is flushed before save 2, because once the record is
    // cleared recovery has nothing left to act on.
    EXPECT_EQ(order, (std::vector<std::string>{"fsync part", "fsync folder", "save 1", "rename part gift.iso",
                                               "fsync folder", "save 2"}));
    EXPECT_EQ(bytesOf(s.target), imageFor(GiftFile::bytes(id)));
    // Owner read and write, and nothing for group or others.
    EXPECT_EQ(fs::status(s.target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(GiftSend, RefusesBeforeBuildingAnything) {
    struct Case {
        const char* what;
        std::function<void(Send&)> arrange;
        C error;
    };
    // fs::exists follows links and returns false for a dangling one, so the target check has to
    // see the link itself. For a pending send, a default record is enough to block the next one.
    const std::vector<Case> cases{
        {"a file at the target", [](Send& s) { writeBytes(s.target, {'a'}); }, C::exists},
        {"a folder at the target", [](Send& s) { fs::create_directory(s.target); }, C::exists},
        {"a dangling link at the target", [](Send& s) { fs::create_symlink(s.folder.path / "none", s.target); },
         C::exists},
        {"a send still pending",
         [](Send& s) {
             s.meadow.w->gifts = GiftLedger{};
             s.meadow.w->gifts->pending = GiftLedger::Pending{};
         },
         C::recovery},
        {"a falling egg", [](Send& s) { s.meadow.w->brood->egg->setPlace(Egg::Place::falling); }, C::noEgg},
        {"no egg", [](Send& s) { s.meadow.w->brood->egg.reset(); }, C::noEgg},
        {"a dead hero", [](Send& s) { s.meadow.w->hero()->stamina = 0; }, C::noEgg},
        {"an egg this meadow sent before",
         [](Send& s) {
             const Uuid id = randomUuid();
             s.meadow.w->brood->giftID = id;
             // The id has to be on the brood and among the sent ones. On the brood alone it marks
             // a received egg, which may be sent on.
             s.meadow.w->gifts = GiftLedger{{id}, {}, std::nullopt};
         },
         C::selfGift},
        {"an id that is not version 4",
         [](Send& s) {
             Uuid id = randomUuid();
             // The high half of byte 6 holds the UUID version, so 0x11 turns version 4 into
             // version 1.
             id.bytes[6] = 0x11;
             s.meadow.w->brood->giftID = id;
         },
         C::invalid},
    };
    for (const auto& c : cases) {
        Send s;
        c.arrange(s);
        bool built = false;
        // Set after arrange, so a refusal that came too late would show up as built being true.
        s.make = [&](const Uuid&, const Bytes& g, const std::string&) {
            built = true;
            return imageFor(g);
        };
        EXPECT_EQ(outcome([&] { s.run(); }), error(c.error)) << c.what;
        EXPECT_FALSE(built) << c.what;
        EXPECT_EQ(s.partFiles(), 0) << c.what;
    }
}

TEST(GiftSend, AReceivedEggKeepsItsIdAndALaidOneGetsANewOneEachTime) {
    Send s;
    const Uuid received = randomUuid();
    s.meadow.w->brood->giftID = received;
    EXPECT_EQ(s.run(), received);

    std::set<Uuid> ids;
    for (int i = 0; i < 3; ++i) {
        Send laid;
        std::optional<Uuid> seen;
        // Cancelling once the id is noted ends the send before anything is stored, and the brood
        // must still have no id afterwards. That is why the next attempt draws a new one.
        laid.make = [&](const Uuid& id, const Bytes&, const std::string&) -> Bytes {
            seen = id;
            throw GiftCancelled();
        };
        EXPECT_EQ(outcome([&] { laid.run(); }), "cancelled");
        ASSERT_TRUE(seen);
        EXPECT_TRUE(GiftFile::valid(*seen));
        EXPECT_FALSE(laid.meadow.w->brood->giftID);
        ids.insert(*seen);
    }
    // A set drops duplicates, so three entries mean three different ids.
    EXPECT_EQ(ids.size(), 3u);
}

TEST(GiftSend, ThePendingRecordDescribesTheSend) {
    Send s;
    // With save 2 failing, the file still holds what save 1 wrote, so the record can be read after
    // a send that succeeded.
    s.meadow.failingSaves = {2};
    const auto before = broodBytes(s.meadow.w->brood.get());
    const Uuid id = s.run();
    const auto disk = s.onDisk();
    ASSERT_TRUE(disk->gifts && disk->gifts->pending);
    const auto& p = *disk->gifts->pending;
    EXPECT_EQ(p.egg, id);
    EXPECT_EQ(p.directory, FileUrl::of(s.folder.path.string()));
    EXPECT_TRUE(GiftFile::valid(p.ticket));
    // The ticket is a second valid id and must not repeat the egg's.
    EXPECT_NE(p.ticket, id);
    EXPECT_EQ(p.priorBrood, before);
    EXPECT_EQ(p.width, 1000);
    EXPECT_EQ(p.height, 600);
    // The fingerprint covers the whole image and not just the gift file in it. The digest is
    // copied into a vector because the record stores one.
    const Digest d = sha256(s.image);
    EXPECT_EQ(p.fingerprint, std::vector<uint8_t>(d.begin(), d.end()));
}

TEST(GiftSend, AFolderOfAnyNameIsKeptInTheLedgerAndFoundAgain) {
    Send s;
    // The name has non-ASCII characters, spaces, a # that would start a fragment in a URL, and the
    // byte 0xff, which is not valid UTF-8. The save file is JSON text, so the path has to survive
    // as a file URL.
    const fs::path folder = s.folder.path / "礼物 #1 \xff";
    fs::create_directory(folder);
    // run reads target when it is called, so changing it here is enough. The save file stays in
    // the outer folder.
    s.target = folder / "gift.iso";
    s.meadow.failingSaves = {2};
    s.run();
    const auto disk = s.onDisk();
    ASSERT_TRUE(disk->gifts && disk->gifts->pending);
    // Parsing the stored URL has to give back the exact bytes of the path, or recovery would look
    // in another folder.
    EXPECT_EQ(FileUrl::parse(disk->gifts->pending->directory)->path, folder.string());
    EXPECT_EQ(bytesOf(s.target), s.image);
}
