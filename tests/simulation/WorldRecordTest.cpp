/*
 * Checks the JSON record of a whole world: what is written, what is accepted on reading and what
 * is refused. A sample world with an animal, food, a stone, sparks and a legacy feeds the tests,
 * which compare printed texts or damage one key at a time. Reading either yields a complete world
 * or throws RecordError. The last test steps a world and its decoded copy side by side to show
 * that the random generator's state travels with the record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "simulation/World.h"

using namespace pq;

namespace {

// A small world touching every record kind.
std::shared_ptr<World> sample() {
    // The seed is 2^64 - 1, the largest 64-bit value. It fits neither a signed 64-bit integer nor,
    // exactly, a double.
    auto w = std::make_shared<World>(1440, 900, 18446744073709551615ULL, false);
    auto a = std::make_shared<Animal>();
    a->id = ++w->count;
    a->species = Species::fox;
    a->x = 300.25;
    a->y = 24;
    // Ledge 0 is the ground, so this is a present value and must not be taken for an empty
    // optional.
    a->landed = 0;
    a->target = 7;
    a->pose = Pose::walk;
    w->animals.push_back(a);
    auto f = std::make_shared<Food>(++w->count, 10, 24);
    w->meat.push_back(f);
    auto s = std::make_shared<Stone>(++w->count, 9.5, 40, 300);
    s->hits = {1};
    w->stones.push_back(s);
    w->burst(3, Spark::Style::wool, 5, 6, 1);
    w->legacy = Legacy{25, 24, std::nullopt, 0.5};
    // Text outside ASCII has to survive the round trip as well.
    w->lineage = "小青";
    // One growth field is empty and the next one is filled, so both forms of an optional pass
    // through the record.
    w->growthMeals = std::nullopt;
    w->nextGrowthMeal = 12.5;
    // Set again after the burst, so the seed that is written is the largest one whatever the burst
    // did to the generator.
    w->rng.seed = 18446744073709551615ULL;
    return w;
}

Json parse(const std::string& text) { return Json::parse(text); }

}  // namespace

TEST(WorldRecord, RoundTripWritesIdenticalBytes) {
    const std::string first = sample()->encode().dump();
    const std::string second = World::decode(parse(first))->encode().dump();
    EXPECT_EQ(first, second);
    // Equal texts alone would not show a seed that was rounded the same way on both sides. As a
    // double it would end in 616 instead of 615.
    EXPECT_NE(first.find("\"seed\":18446744073709551615"), std::string::npos);
}

TEST(WorldRecord, KeysComeInDeclarationOrderAndEmptyOptionalsAreLeftOut) {
    World w(1440, 900, 1, false);
    // A new world starts with 0 growth meals, which is a value and is written, as the last check
    // shows. It has to be emptied before its key disappears.
    w.growthMeals = std::nullopt;
    const Json r = w.encode();
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected{
        "width", "height", "rng", "now", "count", "generation", "meals", "kills",
        "migrations", "departed", "ledges", "animals", "meat", "stones", "sparks",
        "dragging", "newborn", "spawns", "nextTrip", "nextExit"};
    EXPECT_EQ(keys, expected);
    World baby(1440, 900, 1, false);
    EXPECT_EQ(baby.encode()["growthMeals"], 0);
}

TEST(WorldRecord, NullOptionalsAndUnknownKeysReadAsNone) {
    Json r = sample()->encode();
    r["legacy"] = nullptr;
    r["lineage"] = nullptr;
    // Unknown keys are ignored, here at the top level and below inside an animal.
    r["surprise"] = 3;
    r["animals"][0]["landed"] = nullptr;
    r["animals"][0]["extra"] = "x";
    auto w = World::decode(r);
    EXPECT_FALSE(w->legacy);
    EXPECT_FALSE(w->lineage);
    EXPECT_FALSE(w->animals[0]->landed);
    // The neighbour of the nulled field keeps its value, so a null clears just its own field.
    EXPECT_EQ(w->animals[0]->target, 7);
}

TEST(WorldRecord, ReadingFailsAsAWhole) {
    const Json good = sample()->encode();
    using Edit = std::function<void(Json&)>;
    // The numeric cases differ in reason. A seed of 1e19 would fit in 64 bits but is a float. 2^64
    // is too large for a C++ integer literal, so it has to come from parsed text. The count is a
    // signed 64-bit number, so 2^64 - 1 is too large for it although the same value is a valid
    // seed.
    const std::pair<const char*, Edit> cases[] = {
        {"missing nextExit", [](Json& r) { r.erase("nextExit"); }},
        {"missing animal key", [](Json& r) { r["animals"][0].erase("rest"); }},
        {"missing ledge key", [](Json& r) { r["ledges"][0].erase("rightWait"); }},
        {"food without vy", [](Json& r) { r["meat"][0].erase("vy"); }},
        {"food without life", [](Json& r) { r["meat"][0].erase("life"); }},
        {"stone without hits", [](Json& r) { r["stones"][0].erase("hits"); }},
        {"spark without style", [](Json& r) { r["sparks"][0].erase("style"); }},
        {"legacy without elapsed", [](Json& r) { r["legacy"].erase("elapsed"); }},
        {"fraction for an integer", [](Json& r) { r["count"] = 1.5; }},
        {"string for a number", [](Json& r) { r["width"] = "1440"; }},
        {"number for a Boolean", [](Json& r) { r["dragging"] = 0; }},
        {"fraction in hits", [](Json& r) { r["stones"][0]["hits"][0] = 1.5; }},
        {"unknown species", [](Json& r) { r["animals"][0]["species"] = "cat"; }},
        {"species in other case", [](Json& r) { r["animals"][0]["species"] = "Fox"; }},
        {"unknown pose", [](Json& r) { r["animals"][0]["pose"] = "swim"; }},
        {"unknown spark style", [](Json& r) { r["sparks"][0]["style"] = "Wool"; }},
        {"negative seed", [](Json& r) { r["rng"]["seed"] = -1; }},
        {"seed as a float", [](Json& r) { r["rng"]["seed"] = 1e19; }},
        {"seed beyond 64 bits", [](Json& r) { r["rng"] = parse(R"({"seed":18446744073709551616})"); }},
        {"ledges not an array", [](Json& r) { r["ledges"] = Json::object(); }},
        {"animal not an object", [](Json& r) { r["animals"][0] = 3; }},
        {"integer beyond int64", [](Json& r) { r["count"] = 18446744073709551615ULL; }},
    };
    for (const auto& [what, edit] : cases) {
        Json r = good;
        edit(r);
        EXPECT_THROW(World::decode(r), RecordError) << what;
    }
    EXPECT_THROW(World::decode(Json::array()), RecordError);
}

TEST(WorldRecord, NonFiniteNumberFailsTheWrite) {
    // INFINITY is a float, so it is converted to give the list a single element type.
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        auto w = sample();
        w->animals[0]->vx = bad;
        EXPECT_THROW(w->encode(), RecordError);
        // A second sample keeps the first bad value out of this check, which is about numbers
        // inside a ledge's array and not in a plain field.
        auto v = sample();
        v->ground()->growth[3] = bad;
        EXPECT_THROW(v->encode(), RecordError);
    }
}

TEST(WorldRecord, AReadWorldContinuesWithTheSameDraws) {
    // The shift binds before the or, which gives 2^60 + 12345. A double near 2^60 has steps of 256
    // and could not hold it, so a seed passed through a double would change the draws.
    auto w = std::make_shared<World>(1440, 900, 1ULL << 60 | 12345, false);
    w->burst(5, Spark::Style::dust, 100, 100, 1);
    for (int i = 0; i < 30; ++i) w->step(World::fixedStep);
    auto copy = World::decode(parse(w->encode().dump()));
    // Both generators are drawn from equally often, so they are still level when the stepping goes
    // on.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(w->rng.draw(), copy->rng.draw());
    for (int i = 0; i < 30; ++i) {
        w->step(World::fixedStep);
        copy->step(World::fixedStep);
    }
    EXPECT_EQ(w->encode().dump(), copy->encode().dump());
}
