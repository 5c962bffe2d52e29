/*
 * Tests how a Brood is saved: encodeBrood and decodeBrood go through a JSON record, broodBytes and
 * broodFromBytes through a snapshot in bytes, and Base64 turns bytes into text. One fully filled
 * brood serves as the good record, which the tests then damage one key at a time. Round trips are
 * judged by encoding again and comparing the results, and an unreadable record must throw
 * RecordError.
 */
#include <gtest/gtest.h>

#include "simulation/Base64.h"
#include "simulation/Brood.h"
#include "simulation/Records.h"

using namespace pq;

namespace {

// Sets each optional field, so that its key is written too; left unset, an optional leaves no key
// in the record.
std::shared_ptr<Brood> everyField() {
    auto b = Brood::init();
    b->nest = std::make_shared<Nest>(300.5, 200, 3, 2, 7);
    b->fallingNest = Brood::NestFall{std::make_shared<Nest>(100, 150.25, 4, 5, 3), -12.5};
    b->egg = std::make_shared<Egg>(301, 209, -3.5, true, Egg::Place::ground);
    b->giftID = Uuid::parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    b->act = BroodAct::returnToShell;
    b->elapsed = 0.1;
    b->firstMeal = true;
    b->afterBuild = 0.7;
    b->laidGeneration = 2;
    b->brokenGeneration = 3;
    b->brokenX = 44;
    b->brokenY = 24;
    b->fragments = 23.5;
    b->witnesses = {5, 2, 9};
    b->nextRageCheck = 130;
    b->recurringRage = true;
    b->digX = 512;
    b->returning = true;
    return b;
}

// Lists the keys in the record's own order, so comparing with a vector checks the order as well as
// the names.
std::vector<std::string> keys(const Json& r) {
    std::vector<std::string> out;
    for (auto it = r.begin(); it != r.end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace

TEST(BroodRecord, AnEmptyBroodWritesOnlyItsRequiredKeysInOrder) {
    const Json r = encodeBrood(*Brood::init());
    EXPECT_EQ(keys(r), (std::vector<std::string>{"act", "elapsed", "firstMeal", "layingReady",
                                                 "brokenX", "brokenY", "fragments", "witnesses",
                                                 "digX", "returning"}));
    EXPECT_EQ(encodeBrood(*decodeBrood(r)), r);
}

TEST(BroodRecord, EveryFieldRoundTripsAndAGuardIsReadAsSaved) {
    const Json r = encodeBrood(*everyField());
    EXPECT_EQ(r["giftID"], "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    EXPECT_EQ(keys(r["egg"]), (std::vector<std::string>{"x", "y", "vy", "guarded", "place"}));
    EXPECT_EQ(keys(r["fallingNest"]), (std::vector<std::string>{"nest", "vy"}));
    const auto back = decodeBrood(r);
    EXPECT_EQ(back->egg->guarded, true);
    EXPECT_EQ(back->egg->place(), Egg::Place::ground);
    EXPECT_EQ(encodeBrood(*back), r);
}

TEST(BroodRecord, BadValuesMakeTheRecordUnreadable) {
    const Json good = encodeBrood(*everyField());
    // One wrong value each: an unknown act, one in the wrong case, a fraction where whole numbers
    // belong, even as a single entry of a list, or another type. Nothing is converted, so 1 does
    // not pass for true.
    const std::vector<std::pair<std::string, Json>> bad{
        {"act", "sleep"},           {"act", "Idle"},
        {"witnesses", {1, 2.5}},    {"giftID", "not-a-uuid"},
        {"elapsed", "0"},           {"firstMeal", 1},
        {"laidGeneration", 1.5},    {"recurringRage", "yes"},
    };
    for (const auto& [key, value] : bad) {
        Json r = good;
        r[key] = value;
        EXPECT_THROW(decodeBrood(r), RecordError) << key << " " << value.dump();
    }
    // These keys are required, unlike the optionals, which may be absent or null.
    for (const char* key : {"digX", "returning", "witnesses", "fragments"}) {
        Json r = good;
        r.erase(key);
        EXPECT_THROW(decodeBrood(r), RecordError) << key;
    }
    // A fault inside a nested egg or nest spoils the whole record.
    Json r = good;
    r["egg"]["place"] = "pocket";
    EXPECT_THROW(decodeBrood(r), RecordError);
    r = good;
    r["nest"].erase("wool");
    EXPECT_THROW(decodeBrood(r), RecordError);
}

TEST(BroodRecord, NullOptionalsAndUnknownKeysReadAsNone) {
    Json r = encodeBrood(*Brood::init());
    r["nest"] = nullptr;
    r["afterBuild"] = nullptr;
    r["somethingElse"] = 3;
    const auto b = decodeBrood(r);
    EXPECT_FALSE(b->nest);
    EXPECT_FALSE(b->afterBuild);
}

TEST(BroodRecord, ASnapshotDecodesIntoAnIndependentBrood) {
    const auto b = everyField();
    const std::vector<uint8_t> bytes = broodBytes(b.get());
    const auto copy = broodFromBytes(bytes);
    ASSERT_TRUE(copy);
    // These compare pointers: nest and egg are held by shared_ptr, so a shallow copy would let the
    // edits below reach the original.
    EXPECT_NE(copy->nest, b->nest);
    EXPECT_NE(copy->egg, b->egg);
    copy->nest->pieces = 4;
    copy->egg->x = 0;
    copy->witnesses.push_back(1);
    EXPECT_EQ(b->nest->pieces, 3);
    EXPECT_EQ(b->egg->x, 301);
    EXPECT_EQ(broodBytes(b.get()), bytes);

    // Having no brood is a valid snapshot and comes back as null, not as an error.
    EXPECT_EQ(broodFromBytes(broodBytes(nullptr)), nullptr);
    const std::string junk = "{\"act\":";
    EXPECT_THROW(broodFromBytes(std::vector<uint8_t>(junk.begin(), junk.end())), RecordError);
    // Valid JSON, but an array where a brood needs an object.
    const std::string notBrood = "[1,2]";
    EXPECT_THROW(broodFromBytes(std::vector<uint8_t>(notBrood.begin(), notBrood.end())),
                 RecordError);
}

TEST(BroodRecord, ANonFiniteNumberFailsTheWrite) {
    auto b = Brood::init();
    // JSON has no NaN. Written as null it would read back as no value at all, so the write has to
    // fail instead.
    b->afterBuild = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(encodeBrood(*b), RecordError);
}

TEST(Base64, WritesStandardTextWithFill) {
    // Covers the three lengths of the last group, with two, one or no fill signs, and bytes above
    // 127. Empty text must decode to an empty list, not to a failure.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"\xff\xfe\xfd", "//79"}};
    for (const auto& [plain, text] : cases) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(base64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes) << text;
    }
    // Fill must be complete and stand only at the end. "Zh==" has the right shape, but h is 100001
    // in bits and its last four, which belong to no byte, must be zero, as in the g of "Zg==".
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zh==", "Zm9v!A==", "Zg==Zg==", "=Zg="})
        EXPECT_FALSE(fromBase64(bad)) << bad;
}
