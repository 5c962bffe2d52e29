/*
 * Claims gifts for a meadow whose egg has been taken out, with the gift file and the save both on
 * disk. A claim goes from a file URL through GiftTransfer::inspect, which gives the id, to
 * GiftTransfer::receive, which puts the egg in the brood, notes the id as received and saves. The
 * helpers turn a GiftError into its kind, and nullopt stands for success. Egg, ledger and save
 * must change together, or stay as they were when a claim is refused or cannot be saved.
 */
#include <gtest/gtest.h>

#include "GiftFixture.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftId.h"
#include "gifts/GiftTransfer.h"

using namespace pq;
using namespace pq::test;
using C = GiftError::Case;

namespace {

// A friend's meadow: the fixture's meadow without an egg, the nest empty.
struct Friend {
    // Members are initialised in this order, and meadow and gift build their paths from the
    // folder, so it stays first.
    Folder folder;
    Meadow meadow{folder.path / "Meadow.json"};
    Uuid id = randomUuid();
    fs::path gift = folder.path / "龙蛋礼物.pquill";

    // Takes out the egg but keeps the brood and its nest. Nothing is saved here, so the save count
    // still stands at 0.
    Friend() {
        meadow.w->brood->egg.reset();
        writeBytes(gift, GiftFile::bytes(id));
    }
    std::string url() const { return FileUrl::of(gift.string()); }

    // Exceptions other than GiftError pass through and fail the test. With an expected id, receive
    // insists on that gift; without one it takes the id in the file.
    std::optional<C> claim(const std::string& at, std::optional<Uuid> expected = std::nullopt) {
        Files files;
        try {
            GiftTransfer::receive(meadow, at, expected, files);
        } catch (const GiftError& e) {
            return e.kind();
        }
        return std::nullopt;
    }
    std::optional<C> inspectError(const std::string& at) {
        Files files;
        try {
            GiftTransfer::inspect(*meadow.w, at, files);
        } catch (const GiftError& e) {
            return e.kind();
        }
        return std::nullopt;
    }
};

}  // namespace

TEST(GiftClaim, TheEggArrivesInTheNestWithItsIdAndIsSaved) {
    Friend f;
    Files files;
    EXPECT_EQ(GiftTransfer::inspect(*f.meadow.w, f.url(), files), f.id);
    EXPECT_EQ(f.claim(f.url(), f.id), std::nullopt);
    ASSERT_TRUE(f.meadow.hasEgg());
    EXPECT_EQ(f.meadow.w->brood->egg->place(), Egg::Place::nest);
    EXPECT_EQ(f.meadow.w->brood->giftID, f.id);
    EXPECT_TRUE(f.meadow.w->gifts->received.contains(f.id));
    auto saved = Meadow::load(f.meadow.saveFile);
    EXPECT_TRUE(saved->hasEgg());
    EXPECT_TRUE(saved->w->gifts->received.contains(f.id));
    EXPECT_EQ(bytesOf(f.gift), GiftFile::bytes(f.id));  // the file is only read

    // The same file again, once the egg has hatched and gone.
    f.meadow.w->brood->egg.reset();
    // The emptied nest matters: with the egg still there the answer would be occupied.
    EXPECT_EQ(f.claim(f.url()), C::duplicate);
}

// Some rows break two rules at once to pin which answer wins: a pending send beats a bad URL, and
// an egg already there beats a missing hero and a wrong file.
TEST(GiftClaim, RefusesByTheFirstRuleThatFails) {
    struct Case {
        const char* what;
        std::function<void(Friend&)> arrange;
        std::function<std::string(Friend&)> url;
        std::optional<C> expected;
    };
    const auto plain = [](Friend& f) { return f.url(); };
    // Writes a valid gift under another name, so that the extension alone decides. The name
    // "pquill" has no dot and therefore no extension.
    const auto named = [](const char* name) {
        return [name](Friend& f) {
            const fs::path other = f.folder.path / name;
            writeBytes(other, GiftFile::bytes(f.id));
            return FileUrl::of(other.string());
        };
    };
    const std::vector<Case> cases{
        {"a send is pending, whatever the file",
         [](Friend& f) { f.meadow.w->gifts = GiftLedger{{}, {}, GiftLedger::Pending{}}; },
         [](Friend&) { return std::string("not a url"); }, C::recovery},
        {"no hero and no brood",
         [](Friend& f) {
             f.meadow.w->animals.clear();
             f.meadow.w->brood.reset();
         },
         plain, C::busy},
        {"no hero, an egg in the brood",
         [](Friend& f) {
             f.meadow.w->animals.clear();
             f.meadow.w->brood->egg = std::make_shared<Egg>(100, 24, 0, std::nullopt, Egg::Place::ground);
         },
         plain, C::occupied},
        {"an egg already there, any file",
         [](Friend& f) {
             f.meadow.w->brood->egg = std::make_shared<Egg>(100, 24, 0, std::nullopt, Egg::Place::ground);
         },
         [](Friend&) { return std::string("file:///nowhere.txt"); }, C::occupied},
        {"a starving hero", [](Friend& f) { f.meadow.w->hero()->food = 0; }, plain, C::busy},
        {"a grieving brood", [](Friend& f) { f.meadow.w->brood->begin(BroodAct::mourn); }, plain, C::busy},
        {"a hand-over", [](Friend& f) { f.meadow.w->legacy = Legacy{}; }, plain, C::busy},
        {"capital extension", {}, named("礼物.PQUILL"), std::nullopt},
        {"another extension", {}, named("礼物.iso"), C::invalid},
        {"no extension", {}, named("pquill"), C::invalid},
        {"a folder URL", {}, [](Friend& f) { return FileUrl::of(f.folder.path.string()) + "/x.pquill/"; },
         C::invalid},
        {"not a local file", {}, [](Friend&) { return std::string("https://example.com/a.pquill"); },
         C::invalid},
        {"a missing file", {}, [](Friend& f) { return FileUrl::of((f.folder.path / "no.pquill").string()); },
         C::read},
        {"a gift this meadow sent", [](Friend& f) { f.meadow.w->gifts = GiftLedger{{f.id}, {}, std::nullopt}; },
         plain, C::selfGift},
        {"a gift already claimed", [](Friend& f) { f.meadow.w->gifts = GiftLedger{{}, {f.id}, std::nullopt}; },
         plain, C::duplicate},
    };
    for (const Case& c : cases) {
        Friend f;
        if (c.arrange) c.arrange(f);
        // Built once and after arrange, since making the URL may write the file that both calls
        // below must see.
        const std::string url = c.url(f);
        // Inspecting must leave no trace: had it noted the id as received, the accepted row's
        // claim would answer duplicate.
        EXPECT_EQ(f.inspectError(url), c.expected) << c.what;
        const bool hadEgg = f.meadow.hasEgg();
        EXPECT_EQ(f.claim(url), c.expected) << c.what;
        if (!c.expected) continue;
        EXPECT_EQ(f.meadow.hasEgg(), hadEgg) << c.what;
        EXPECT_EQ(f.meadow.saves, 0) << c.what;
    }
}

TEST(GiftClaim, AFileSwappedAfterTheConfirmationChangesNothing) {
    Friend f;
    const Uuid confirmed = f.id;
    // A complete gift with a different id, so it is the comparison with the confirmed id that
    // refuses it.
    writeBytes(f.gift, GiftFile::bytes(randomUuid()));
    EXPECT_EQ(f.claim(f.url(), confirmed), C::invalid);
    EXPECT_FALSE(f.meadow.hasEgg());
    EXPECT_FALSE(f.meadow.w->gifts);
    EXPECT_EQ(f.meadow.saves, 0);
}

TEST(GiftClaim, AFailedSaveLeavesBroodAndLedgerAsBefore) {
    // Without a brood the claim has to make one, so undoing it means removing the whole brood, not
    // just the egg.
    for (const bool withBrood : {true, false}) {
        Friend f;
        if (!withBrood) f.meadow.w->brood.reset();
        // One sent id makes a restored ledger different from an emptied one.
        const GiftLedger ledger{{randomUuid()}, {}, std::nullopt};
        f.meadow.w->gifts = ledger;
        const std::vector<uint8_t> before = broodBytes(f.meadow.w->brood.get());
        f.meadow.failingSaves = {1};
        EXPECT_EQ(f.claim(f.url(), f.id), C::save);
        EXPECT_FALSE(f.meadow.hasEgg());
        EXPECT_EQ(f.meadow.w->brood != nullptr, withBrood);
        EXPECT_EQ(broodBytes(f.meadow.w->brood.get()), before);
        EXPECT_EQ(f.meadow.w->gifts->sent, ledger.sent);
        EXPECT_FALSE(f.meadow.w->gifts->received.contains(f.id));
        // The file can be claimed once the save works again.
        f.meadow.failingSaves.clear();
        // Success also shows that the failed try left no received id behind, which would answer
        // duplicate.
        EXPECT_EQ(f.claim(f.url(), f.id), std::nullopt);
    }
}

TEST(GiftClaim, WithoutANestTheEggLiesBesideTheHero) {
    Friend f;
    // The nest goes with the brood, so the claim makes a new brood and lays the egg on the ground.
    f.meadow.w->brood.reset();
    EXPECT_EQ(f.claim(f.url()), std::nullopt);
    EXPECT_EQ(f.meadow.w->brood->egg->place(), Egg::Place::ground);
    EXPECT_EQ(f.meadow.w->brood->giftID, f.id);
}
