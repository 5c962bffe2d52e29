/*
 * Converts the gift ledger to JSON and back. The encoding and decoding halves mirror each other
 * key by key, so a key added to one needs its partner in the other. Optional values are left out
 * when unset, and a malformed id, Base64 text or folder throws a RecordError naming its key, so no
 * half-read ledger is returned.
 */
#include <string>

#include "simulation/Base64.h"
#include "simulation/Records.h"

namespace pq {
namespace {

using record::finite;

// Being noreturn, it lets callers use an optional right after the check without an else branch.
[[noreturn]] void fail(std::string_view key, std::string_view why) {
    throw RecordError("\"" + std::string(key) + "\": " + std::string(why));
}

Uuid uuid(const Json& value, std::string_view key) {
    if (!value.is_string()) fail(key, "not a string");
    const auto id = Uuid::parse(value.get<std::string>());
    if (!id) fail(key, "not a UUID");
    return *id;
}

// One bad entry rejects the whole list, while a repeated id simply merges into the set.
std::set<Uuid> uuids(const Json& r, std::string_view key) {
    std::set<Uuid> out;
    for (const Json& v : record::array(r, key)) out.insert(uuid(v, key));
    return out;
}

Json texts(const std::set<Uuid>& ids) {
    Json out = Json::array();
    for (const Uuid& id : ids) out.push_back(id.text());
    return out;
}

std::vector<uint8_t> bytes(const Json& r, std::string_view key) {
    auto out = fromBase64(record::text(r, key));
    if (!out) fail(key, "not Base64");
    return *out;
}

// The folder is written to by the gift rules, so only an absolute local
// file URL is accepted: no other scheme, no remote host.
std::string folder(const Json& r, std::string_view key) {
    std::string url = record::text(r, key);
    // The third slash leaves the host part empty; a URL that names a host has another character
    // there and fails.
    if (!url.starts_with("file:///")) fail(key, "not an absolute file URL");
    return url;
}

Json encode(const GiftLedger::Pending& p) {
    // JSON has no form for NaN or infinity, so numbers go through finite first.
    Json r{{"egg", p.egg.text()},
           {"directory", p.directory},
           {"ticket", p.ticket.text()},
           {"priorBrood", base64(p.priorBrood)},
           {"width", finite(p.width)}};
    if (p.height) r["height"] = finite(*p.height);
    if (p.fingerprint) r["fingerprint"] = base64(*p.fingerprint);
    return r;
}

GiftLedger::Pending decodePending(const Json& r) {
    GiftLedger::Pending p;
    p.egg = uuid(record::field(r, "egg"), "egg");
    p.directory = folder(r, "directory");
    p.ticket = uuid(record::field(r, "ticket"), "ticket");
    p.priorBrood = bytes(r, "priorBrood");
    p.width = record::number(r, "width");
    p.height = record::optionalNumber(r, "height");
    // An absent key leaves the fingerprint unset, which is how encode writes a send that has none.
    if (record::present(r, "fingerprint")) p.fingerprint = bytes(r, "fingerprint");
    return p;
}

}  // namespace

Json encodeGifts(const GiftLedger& gifts) {
    Json r{{"sent", texts(gifts.sent)}, {"received", texts(gifts.received)}};
    if (gifts.pending) r["pending"] = encode(*gifts.pending);
    return r;
}

GiftLedger decodeGifts(const Json& r) {
    record::requireObject(r);
    GiftLedger gifts;
    gifts.sent = uuids(r, "sent");
    gifts.received = uuids(r, "received");
    if (record::present(r, "pending")) gifts.pending = decodePending(record::object(r, "pending"));
    return gifts;
}

}  // namespace pq
