/*
 * Turns a brood into a JSON record and back, and wraps that record as bytes for snapshots.
 * Optional parts are written only when set, and a missing key is read back as unset, so the two
 * directions must agree on every key and on which ones are optional. Decoding fills a new brood
 * and hands it over only once all fields were read; a failure on the way leaves by exception.
 */
#include <string>

#include "simulation/Brood.h"
#include "simulation/Records.h"

namespace pq {
namespace {

using record::finite;

// Never returns, so callers may use an optional right after a failed check has called this.
[[noreturn]] void fail(std::string_view key, const std::string& why) {
    throw RecordError("\"" + std::string(key) + "\": " + why);
}

std::optional<bool> optionalBoolean(const Json& r, std::string_view key) {
    // A missing key stays apart from a stored false, so all three states survive a save.
    if (!record::present(r, key)) return std::nullopt;
    return record::boolean(r, key);
}

Json encode(const Nest& n) {
    return Json{{"x", finite(n.x)}, {"y", finite(n.y)}, {"pieces", n.pieces},
                {"wool", n.wool},   {"support", n.support}};
}

std::shared_ptr<Nest> decodeNest(const Json& r) {
    // Pieces and wool are taken as saved, without limits; Nest::built and Nest::tufts clamp them
    // on use. The last three arguments are all integers, so a swap would compile unnoticed.
    return std::make_shared<Nest>(record::number(r, "x"), record::number(r, "y"),
                                  record::integer(r, "pieces"), record::integer(r, "wool"),
                                  record::integer(r, "support"));
}

Json encode(const Egg& e) {
    Json r{{"x", finite(e.x)}, {"y", finite(e.y)}, {"vy", finite(e.vy)}};
    if (e.guarded) r["guarded"] = *e.guarded;
    // Stored as a name, not a number, so the record does not depend on the enum's numbering.
    r["place"] = name(e.place());
    return r;
}

std::shared_ptr<Egg> decodeEgg(const Json& r) {
    const std::string place = record::text(r, "place");
    const auto where = eggPlaceNamed(place);
    if (!where) fail("place", "unknown name \"" + place + "\"");
    // Field by field: a saved egg keeps its saved guard whatever its place.
    return std::make_shared<Egg>(record::number(r, "x"), record::number(r, "y"),
                                 record::number(r, "vy"), optionalBoolean(r, "guarded"), *where);
}

}  // namespace

Json encodeBrood(const Brood& b) {
    Json r = Json::object();
    if (b.nest) r["nest"] = encode(*b.nest);
    if (b.fallingNest) {
        // The pointer in a falling nest can be null, and the next statement dereferences it.
        if (!b.fallingNest->nest) throw RecordError("\"fallingNest\": no nest");
        r["fallingNest"] = Json{{"nest", encode(*b.fallingNest->nest)},
                                {"vy", finite(b.fallingNest->vy)}};
    }
    if (b.egg) r["egg"] = encode(*b.egg);
    if (b.giftID) r["giftID"] = b.giftID->text();
    r["act"] = name(b.act);
    r["elapsed"] = finite(b.elapsed);
    r["firstMeal"] = b.firstMeal;
    r["layingReady"] = b.layingReady;
    if (b.afterBuild) r["afterBuild"] = finite(*b.afterBuild);
    if (b.laidGeneration) r["laidGeneration"] = *b.laidGeneration;
    if (b.brokenGeneration) r["brokenGeneration"] = *b.brokenGeneration;
    r["brokenX"] = finite(b.brokenX);
    r["brokenY"] = finite(b.brokenY);
    r["fragments"] = finite(b.fragments);
    r["witnesses"] = record::integers(b.witnesses);
    if (b.nextRageCheck) r["nextRageCheck"] = finite(*b.nextRageCheck);
    if (b.recurringRage) r["recurringRage"] = *b.recurringRage;
    r["digX"] = finite(b.digX);
    r["returning"] = b.returning;
    return r;
}

std::shared_ptr<Brood> decodeBrood(const Json& r) {
    record::requireObject(r);
    // Starts from the defaults, so the nest, falling nest, egg and gift stay empty when their keys
    // are missing.
    auto b = Brood::init();
    if (record::present(r, "nest")) b->nest = decodeNest(record::object(r, "nest"));
    if (record::present(r, "fallingNest")) {
        const Json& fall = record::object(r, "fallingNest");
        // Once a falling nest is present, its inner nest is read without a presence test, unlike
        // the outer key.
        b->fallingNest = Brood::NestFall{decodeNest(record::object(fall, "nest")),
                                         record::number(fall, "vy")};
    }
    if (record::present(r, "egg")) b->egg = decodeEgg(record::object(r, "egg"));
    if (auto text = record::optionalText(r, "giftID")) {
        b->giftID = Uuid::parse(*text);
        // Text that does not parse is an error and is not taken for a brood without a gift.
        if (!b->giftID) fail("giftID", "not a UUID");
    }
    const std::string act = record::text(r, "act");
    const auto named = broodActNamed(act);
    if (!named) fail("act", "unknown name \"" + act + "\"");
    // Set directly, not through begin, which would zero the clock and could clear the witnesses;
    // the record supplies both itself.
    b->act = *named;
    b->elapsed = record::number(r, "elapsed");
    b->firstMeal = record::boolean(r, "firstMeal");
    b->layingReady = record::boolean(r, "layingReady");
    b->afterBuild = record::optionalNumber(r, "afterBuild");
    b->laidGeneration = record::optionalInteger(r, "laidGeneration");
    b->brokenGeneration = record::optionalInteger(r, "brokenGeneration");
    b->brokenX = record::number(r, "brokenX");
    b->brokenY = record::number(r, "brokenY");
    b->fragments = record::number(r, "fragments");
    for (const Json& id : record::array(r, "witnesses")) {
        // Reading a lone element passes no key, so the error is caught and thrown again with
        // "witnesses" in front.
        try {
            b->witnesses.push_back(record::integer(id));
        } catch (const RecordError& e) {
            fail("witnesses", e.what());
        }
    }
    b->nextRageCheck = record::optionalNumber(r, "nextRageCheck");
    b->recurringRage = optionalBoolean(r, "recurringRage");
    b->digX = record::number(r, "digX");
    b->returning = record::boolean(r, "returning");
    return b;
}

std::vector<uint8_t> broodBytes(const Brood* brood) {
    // An absent brood becomes the four bytes of null, which keeps it distinct from a fresh, empty
    // one.
    const std::string text = brood ? encodeBrood(*brood).dump() : Json(nullptr).dump();
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::shared_ptr<Brood> broodFromBytes(std::span<const uint8_t> bytes) {
    // The last argument turns off the parser's exceptions; malformed input comes back as a
    // discarded value and is reported as a RecordError like other faults.
    const Json r = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (r.is_discarded()) throw RecordError("a brood snapshot is not JSON");
    // Tested before decodeBrood, which requires an object.
    if (r.is_null()) return nullptr;
    return decodeBrood(r);
}

}  // namespace pq
