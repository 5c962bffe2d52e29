/*
 * Checks the JSON form of the gift ledger, using one fully filled ledger as the common starting
 * point. It is encoded and decoded again, stripped of optional fields, or damaged in one place at
 * a time to see that decodeGifts throws RecordError.
 */
#include <gtest/gtest.h>

#include "simulation/Records.h"

using namespace pq;

namespace {

// The parse result is dereferenced unchecked, so pass only well-formed id text.
Uuid id(const char* text) { return *Uuid::parse(text); }

GiftLedger full() {
    GiftLedger g;
    // The second id is written in lower case, so the round trip also shows that ids come out in
    // upper case.
    g.sent = {id("00000000-0000-0000-0000-00000000000A"), id("ffffffff-0000-4000-8000-000000000001")};
    g.received = {id("12345678-9ABC-DEF0-1234-56789ABCDEF0")};
    GiftLedger::Pending p;
    p.egg = id("ffffffff-0000-4000-8000-000000000001");
    p.directory = "file:///home/me/Desktop/";
    p.ticket = id("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    // These two bytes encode to "e30=", the text expected in the round-trip test.
    p.priorBrood = {'{', '}'};
    p.width = 1440;
    p.height = 900;
    p.fingerprint = std::vector<uint8_t>(32, 0xAB);
    g.pending = p;
    return g;
}

}  // namespace

TEST(GiftLedgerRecord, RoundTripsWithUpperCaseIdsAndBase64Bytes) {
    const Json r = encodeGifts(full());
    EXPECT_EQ(r["pending"]["egg"], "FFFFFFFF-0000-4000-8000-000000000001");
    EXPECT_EQ(r["pending"]["priorBrood"], "e30=");
    EXPECT_EQ(r["sent"].size(), 2u);
    const GiftLedger back = decodeGifts(r);
    EXPECT_EQ(back.sent, full().sent);
    EXPECT_EQ(back.pending->fingerprint, full().pending->fingerprint);
    // Encoding the decoded ledger again covers the fields not compared one by one above.
    EXPECT_EQ(encodeGifts(back), r);
}

TEST(GiftLedgerRecord, AnEmptyLedgerIsTwoEmptyArraysAndOptionalsMayBeMissing) {
    // With nothing pending the key is left out altogether rather than written as null.
    EXPECT_EQ(encodeGifts(GiftLedger{}).dump(), R"({"sent":[],"received":[]})");
    Json r = encodeGifts(full());
    r["pending"].erase("height");
    r["pending"].erase("fingerprint");
    const GiftLedger back = decodeGifts(r);
    EXPECT_FALSE(back.pending->height);
    EXPECT_FALSE(back.pending->fingerprint);
    // An unknown key is ignored, not treated as an error.
    EXPECT_TRUE(decodeGifts(Json::parse(R"({"sent":[],"received":[],"x":1})")).sent.empty());
}

TEST(GiftLedgerRecord, WrongKindsMakeTheLedgerUnreadable) {
    const Json good = encodeGifts(full());
    std::vector<Json> bad;
    auto with = [&](auto change) {
        // Every change starts from a fresh copy, so each record has a single fault and one
        // rejection cannot hide another.
        Json r = good;
        change(r);
        bad.push_back(r);
    };
    with([](Json& r) { r.erase("received"); });
    with([](Json& r) { r["sent"] = {"nope"}; });
    with([](Json& r) { r["sent"] = {7}; });
    with([](Json& r) { r["pending"].erase("ticket"); });
    // Base64 without its padding is refused, not repaired.
    with([](Json& r) { r["pending"]["priorBrood"] = "e30"; });
    with([](Json& r) { r["pending"]["fingerprint"] = 3; });
    with([](Json& r) { r["pending"]["width"] = "1440"; });
    // The folder is written to later: only a local absolute file URL will do.
    with([](Json& r) { r["pending"]["directory"] = "/home/me/Desktop"; });
    with([](Json& r) { r["pending"]["directory"] = "smb://server/share/"; });
    // Even a file URL is refused when it names a host, since the folder is then not local.
    with([](Json& r) { r["pending"]["directory"] = "file://server/share/"; });
    for (const Json& r : bad) EXPECT_THROW(decodeGifts(r), RecordError) << r.dump();
}
