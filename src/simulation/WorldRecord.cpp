/*
 * Saves a whole World as one JSON record and rebuilds it from such a record. World::encode writes
 * the plain fields itself and hands lists and nested parts to an encoder for their type;
 * World::decode reads the same keys with the matching decoders. The two halves must stay in step:
 * a key added, renamed or made optional on one side needs the same change on the other.
 */
#include <string>

#include "simulation/Records.h"
#include "simulation/World.h"

namespace pq {
namespace {

using record::finite;

Json numbers(const std::vector<double>& values) {
    Json out = Json::array();
    for (double v : values) out.push_back(finite(v));
    return out;
}

std::vector<double> numbers(const Json& object, std::string_view key) {
    std::vector<double> out;
    for (const Json& v : record::array(object, key)) out.push_back(record::number(v));
    return out;
}

// Reads a name and turns it into an enum value through the given lookup. A name the lookup does
// not know throws a RecordError that quotes both key and text, so a misspelt pose stops the load
// instead of becoming some default.
template <typename Enum>
Enum named(const Json& object, std::string_view key, std::optional<Enum> (*lookup)(std::string_view)) {
    const std::string text = record::text(object, key);
    if (auto value = lookup(text)) return *value;
    throw RecordError("\"" + std::string(key) + "\": unknown name \"" + text + "\"");
}

Json encode(const Ledge& l) {
    return Json{{"id", l.id},           {"x", finite(l.x)},
                {"end", finite(l.end)}, {"y", finite(l.y)},
                {"rock", l.rock},       {"growth", numbers(l.growth)},
                {"health", numbers(l.health)}, {"lastHit", finite(l.lastHit)},
                {"leftWait", finite(l.leftWait)}, {"rightWait", finite(l.rightWait)}};
}

// The constructor takes the first seven values; lastHit and the two waits are not among its
// arguments, so they are assigned afterwards.
LedgePtr decodeLedge(const Json& r) {
    auto l = std::make_shared<Ledge>(record::integer(r, "id"), record::number(r, "x"),
                                     record::number(r, "end"), record::number(r, "y"),
                                     record::boolean(r, "rock"), numbers(r, "growth"),
                                     numbers(r, "health"));
    l->lastHit = record::number(r, "lastHit");
    l->leftWait = record::number(r, "leftWait");
    l->rightWait = record::number(r, "rightWait");
    return l;
}

Json encode(const Animal& a) {
    Json r{{"id", a.id},
           {"species", name(a.species)},
           {"x", finite(a.x)},
           {"y", finite(a.y)},
           {"face", finite(a.face)},
           {"vx", finite(a.vx)},
           {"vy", finite(a.vy)},
           {"phase", finite(a.phase)},
           {"stamina", finite(a.stamina)},
           {"food", finite(a.food)},
           {"wait", finite(a.wait)},
           {"panic", finite(a.panic)},
           {"stun", finite(a.stun)},
           {"flash", finite(a.flash)},
           {"pose", name(a.pose)}};
    // These three are optional ids and get a key only when set. The test is on the optional, not
    // on the number, so a target of 0 is still written.
    if (a.landed) r["landed"] = *a.landed;
    if (a.flight) r["flight"] = *a.flight;
    if (a.target) r["target"] = *a.target;
    r["aim"] = finite(a.aim);
    r["rest"] = finite(a.rest);
    r["incoming"] = a.incoming;
    r["exiting"] = a.exiting;
    r["hero"] = a.hero;
    return r;
}

AnimalPtr decodeAnimal(const Json& r) {
    auto a = std::make_shared<Animal>();
    a->id = record::integer(r, "id");
    a->species = named<Species>(r, "species", speciesNamed);
    a->x = record::number(r, "x");
    a->y = record::number(r, "y");
    a->face = record::number(r, "face");
    a->vx = record::number(r, "vx");
    a->vy = record::number(r, "vy");
    a->phase = record::number(r, "phase");
    a->stamina = record::number(r, "stamina");
    a->food = record::number(r, "food");
    a->wait = record::number(r, "wait");
    a->panic = record::number(r, "panic");
    a->stun = record::number(r, "stun");
    a->flash = record::number(r, "flash");
    a->pose = named<Pose>(r, "pose", poseNamed);
    // Optional on reading, because encode leaves out the keys of empty ids.
    a->landed = record::optionalInteger(r, "landed");
    a->flight = record::optionalInteger(r, "flight");
    a->target = record::optionalInteger(r, "target");
    a->aim = record::number(r, "aim");
    a->rest = record::number(r, "rest");
    a->incoming = record::boolean(r, "incoming");
    a->exiting = record::boolean(r, "exiting");
    a->hero = record::boolean(r, "hero");
    return a;
}

Json encode(const Food& f) {
    return Json{{"id", f.id}, {"x", finite(f.x)}, {"y", finite(f.y)},
                {"vy", finite(f.vy)}, {"life", finite(f.life)}};
}

FoodPtr decodeFood(const Json& r) {
    auto f = std::make_shared<Food>(record::integer(r, "id"), record::number(r, "x"),
                                    record::number(r, "y"));
    f->vy = record::number(r, "vy");
    f->life = record::number(r, "life");
    return f;
}

Json encode(const Stone& s) {
    return Json{{"id", s.id},         {"r", finite(s.r)},       {"x", finite(s.x)},
                {"y", finite(s.y)},   {"vy", finite(s.vy)},     {"angle", finite(s.angle)},
                {"fade", finite(s.fade)}, {"hits", record::integers(s.hits)}};
}

StonePtr decodeStone(const Json& r) {
    auto s = std::make_shared<Stone>(record::integer(r, "id"), record::number(r, "r"),
                                     record::number(r, "x"), record::number(r, "y"));
    s->vy = record::number(r, "vy");
    s->angle = record::number(r, "angle");
    s->fade = record::number(r, "fade");
    // hits holds bare ids, so it is read directly; decodeList below would demand an object for
    // each entry.
    for (const Json& id : record::array(r, "hits")) s->hits.push_back(record::integer(id));
    return s;
}

Json encode(const Spark& s) {
    return Json{{"x", finite(s.x)},   {"y", finite(s.y)},     {"vx", finite(s.vx)},
                {"vy", finite(s.vy)}, {"ttl", finite(s.ttl)}, {"total", finite(s.total)},
                {"style", name(s.style)}};
}

Spark decodeSpark(const Json& r) {
    // The arguments follow the order of Spark's members; swapping two of the numbers, such as ttl
    // and total, would still compile.
    return Spark{record::number(r, "x"),   record::number(r, "y"),
                 record::number(r, "vx"),  record::number(r, "vy"),
                 record::number(r, "ttl"), record::number(r, "total"),
                 named<Spark::Style>(r, "style", sparkStyleNamed)};
}

Json encode(const Legacy& l) {
    Json r{{"x", finite(l.x)}, {"y", finite(l.y)}};
    if (l.heir) r["heir"] = *l.heir;
    r["elapsed"] = finite(l.elapsed);
    return r;
}

Legacy decodeLegacy(const Json& r) {
    return Legacy{record::number(r, "x"), record::number(r, "y"),
                  record::optionalInteger(r, "heir"), record::number(r, "elapsed")};
}

// Appends to out without clearing it, so the caller passes an empty list. The order of the array
// is kept, which the ledges rely on: the ground has to stay first. requireObject runs here for
// each element, which is why decodeLedge, decodeAnimal and the other element decoders do not
// repeat it.
template <typename T, typename Decode>
void decodeList(const Json& r, std::string_view key, std::vector<T>& out, Decode decode) {
    for (const Json& element : record::array(r, key)) {
        record::requireObject(element);
        out.push_back(decode(element));
    }
}

template <typename T>
Json encodeList(const std::vector<T>& list) {
    Json out = Json::array();
    for (const auto& element : list) {
        // Ledges, animals, meat and stones are held by pointer, sparks by value. If an element can
        // be dereferenced, what it points to is encoded, so those pointers must not be null;
        // otherwise the element itself is encoded.
        if constexpr (requires { *element; })
            out.push_back(encode(*element));
        else
            out.push_back(encode(element));
    }
    return out;
}

}  // namespace

Json World::encode() const {
    Json r;
    r["width"] = finite(width);
    r["height"] = finite(height);
    // The seed is the only part of the stream that is stored, and decode puts it back the same
    // way.
    r["rng"] = Json{{"seed", rng.seed}};
    r["now"] = finite(now);
    r["count"] = count;
    r["generation"] = generation;
    r["meals"] = meals;
    r["kills"] = kills;
    r["migrations"] = migrations;
    r["departed"] = departed;
    r["ledges"] = encodeList(ledges);
    r["animals"] = encodeList(animals);
    r["meat"] = encodeList(meat);
    r["stones"] = encodeList(stones);
    r["sparks"] = encodeList(sparks);
    // The pq:: is needed: inside this member the bare name encode finds World::encode, which takes
    // no arguments, and hides the free overloads.
    if (legacy) r["legacy"] = pq::encode(*legacy);
    // Like legacy, the parts down to nextGrowthMeal are written only when they exist. An empty
    // growthMeals must stay distinct from 0: growthStage gives 2 for the first and 0 for the
    // second.
    if (brood) r["brood"] = encodeBrood(*brood);
    if (talents) r["talents"] = encodeTalents(*talents);
    if (gifts) r["gifts"] = encodeGifts(*gifts);
    if (lineage) r["lineage"] = *lineage;
    if (growthMeals) r["growthMeals"] = *growthMeals;
    if (nextGrowthMeal) r["nextGrowthMeal"] = finite(*nextGrowthMeal);
    r["dragging"] = dragging;
    r["newborn"] = finite(newborn);
    r["spawns"] = spawns;
    r["nextTrip"] = finite(nextTrip);
    r["nextExit"] = finite(nextExit);
    return r;
}

std::shared_ptr<World> World::decode(const Json& r) {
    record::requireObject(r);
    // The default constructor is private, so make_shared could not call it, while a member may use
    // new. It also leaves the ledges empty; the public constructor would add a ground of its own
    // ahead of the saved one.
    std::shared_ptr<World> w(new World());
    w->width = record::number(r, "width");
    w->height = record::number(r, "height");
    w->rng.seed = record::unsignedInteger(record::object(r, "rng"), "seed");
    w->now = record::number(r, "now");
    w->count = record::integer(r, "count");
    w->generation = record::integer(r, "generation");
    w->meals = record::integer(r, "meals");
    w->kills = record::integer(r, "kills");
    w->migrations = record::integer(r, "migrations");
    w->departed = record::integer(r, "departed");
    decodeList(r, "ledges", w->ledges, decodeLedge);
    decodeList(r, "animals", w->animals, decodeAnimal);
    decodeList(r, "meat", w->meat, decodeFood);
    decodeList(r, "stones", w->stones, decodeStone);
    decodeList(r, "sparks", w->sparks, decodeSpark);
    // Each nested part is read only if its key is there; otherwise the empty default of the member
    // stays.
    if (record::present(r, "legacy")) w->legacy = decodeLegacy(record::object(r, "legacy"));
    if (record::present(r, "brood")) w->brood = decodeBrood(record::object(r, "brood"));
    if (record::present(r, "talents")) w->talents = decodeTalents(record::object(r, "talents"));
    if (record::present(r, "gifts")) w->gifts = decodeGifts(record::object(r, "gifts"));
    w->lineage = record::optionalText(r, "lineage");
    w->growthMeals = record::optionalInteger(r, "growthMeals");
    w->nextGrowthMeal = record::optionalNumber(r, "nextGrowthMeal");
    w->dragging = record::boolean(r, "dragging");
    w->newborn = record::number(r, "newborn");
    w->spawns = record::boolean(r, "spawns");
    w->nextTrip = record::number(r, "nextTrip");
    w->nextExit = record::number(r, "nextExit");
    // Reached only when the reads above have succeeded. An exception on the way destroys w, so no
    // partly loaded world gets out.
    return w;
}

}  // namespace pq
