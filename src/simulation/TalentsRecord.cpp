/*
 * Turns a Talents into a JSON record and back. encodeTalents writes optional fields only when they
 * hold a value, and decodeTalents reads the same keys into a fresh object, with small helpers for
 * sites, tufts and work. An unknown activity or species name throws, and since the object is
 * returned only at the end, the caller never receives a half-filled one.
 */
#include <string>

#include "simulation/Records.h"
#include "simulation/Talents.h"

namespace pq {
namespace {

using record::finite;

Json encode(const Talents::Site& s) {
    return Json{{"x", finite(s.x)}, {"y", finite(s.y)}, {"born", finite(s.born)}, {"tint", s.tint}};
}

Talents::Site decodeSite(const Json& r) {
    record::requireObject(r);
    return Talents::Site{record::number(r, "x"), record::number(r, "y"), record::number(r, "born"),
                         record::integer(r, "tint")};
}

Json encode(const Talents::Tuft& t) {
    return Json{{"x", finite(t.x)},         {"y", finite(t.y)},
                {"born", finite(t.born)},   {"drift", finite(t.drift)},
                {"tucked", t.tucked}};
}

Talents::Tuft decodeTuft(const Json& r) {
    record::requireObject(r);
    return Talents::Tuft{record::number(r, "x"), record::number(r, "y"), record::number(r, "born"),
                         record::number(r, "drift"), record::boolean(r, "tucked")};
}

Json encode(const Talents::Work& w) {
    Json r{{"kind", name(w.kind)},
           {"x", finite(w.x)},
           {"y", finite(w.y)},
           {"start", finite(w.start)},
           {"duration", finite(w.duration)}};
    // A work without meat gets no item key at all; decodeWork reads the key as optional to match.
    if (w.item) r["item"] = *w.item;
    return r;
}

// Does not return, so the callers may dereference their optional right after the check that leads
// here.
[[noreturn]] void unknown(std::string_view key, const std::string& text) {
    throw RecordError("\"" + std::string(key) + "\": unknown name \"" + text + "\"");
}

Talents::Work decodeWork(const Json& r) {
    Talents::Work w;
    const std::string kind = record::text(r, "kind");
    auto activity = activityNamed(kind);
    // activityNamed compares exactly, so "Digging" is refused while "digging" passes.
    if (!activity) unknown("kind", kind);
    w.kind = *activity;
    w.x = record::number(r, "x");
    w.y = record::number(r, "y");
    w.start = record::number(r, "start");
    w.duration = record::number(r, "duration");
    w.item = record::optionalInteger(r, "item");
    return w;
}

template <typename T>
Json encodeList(const std::vector<T>& list) {
    Json out = Json::array();
    // The element type picks the encode overload: Site for burrows, flowers, caches and echoes,
    // Tuft for tufts.
    for (const T& element : list) out.push_back(encode(element));
    return out;
}

// Keeps the order of the array, which matters because burrows, flowers and tufts are held oldest
// first and the pack nearest first.
template <typename T, typename Decode>
std::vector<T> decodeList(const Json& r, std::string_view key, Decode decode) {
    std::vector<T> out;
    for (const Json& element : record::array(r, key)) out.push_back(decode(element));
    return out;
}

}  // namespace

Json encodeTalents(const Talents& t) {
    Json r;
    r["burrows"] = encodeList(t.burrows);
    r["flowers"] = encodeList(t.flowers);
    r["caches"] = encodeList(t.caches);
    r["tufts"] = encodeList(t.tufts);
    if (t.owner) r["owner"] = *t.owner;
    r["species"] = name(t.species);
    if (t.work) r["work"] = encode(*t.work);
    r["ready"] = finite(t.ready);
    r["fleece"] = finite(t.fleece);
    r["sprouting"] = finite(t.sprouting);
    // Plain ids, so they bypass encodeList, which has no encode overload for int64_t here.
    r["pack"] = record::integers(t.pack);
    if (t.prey) r["prey"] = *t.prey;
    r["togetherUntil"] = finite(t.togetherUntil);
    r["echoes"] = encodeList(t.echoes);
    if (t.lastFlower) r["lastFlower"] = encode(*t.lastFlower);
    r["lastWidth"] = finite(t.lastWidth);
    r["lastHeight"] = finite(t.lastHeight);
    return r;
}

std::shared_ptr<Talents> decodeTalents(const Json& r) {
    record::requireObject(r);
    auto t = Talents::init();
    t->burrows = decodeList<Talents::Site>(r, "burrows", decodeSite);
    t->flowers = decodeList<Talents::Site>(r, "flowers", decodeSite);
    t->caches = decodeList<Talents::Site>(r, "caches", decodeSite);
    t->tufts = decodeList<Talents::Tuft>(r, "tufts", decodeTuft);
    t->owner = record::optionalInteger(r, "owner");
    const std::string species = record::text(r, "species");
    auto kind = speciesNamed(species);
    if (!kind) unknown("species", species);
    t->species = *kind;
    // With no work key the optional keeps its empty default, which mirrors encodeTalents leaving
    // the key out.
    if (record::present(r, "work")) t->work = decodeWork(record::object(r, "work"));
    t->ready = record::number(r, "ready");
    t->fleece = record::number(r, "fleece");
    t->sprouting = record::number(r, "sprouting");
    // The entries are bare integers, so this decoder has no object to require, unlike decodeSite
    // and decodeTuft.
    t->pack = decodeList<int64_t>(r, "pack", [](const Json& v) { return record::integer(v); });
    t->prey = record::optionalInteger(r, "prey");
    t->togetherUntil = record::number(r, "togetherUntil");
    t->echoes = decodeList<Talents::Site>(r, "echoes", decodeSite);
    if (record::present(r, "lastFlower"))
        t->lastFlower = decodeSite(record::object(r, "lastFlower"));
    t->lastWidth = record::number(r, "lastWidth");
    t->lastHeight = record::number(r, "lastHeight");
    return t;
}

}  // namespace pq
