/*
 * Checks how a talent record is turned into JSON and back, alone and inside a world record, and
 * what the record reports about its scenery and animation. The round trips encode, print, parse,
 * decode and encode again, then compare the two texts, so a lost field or a rounded number shows
 * up without a field-by-field comparison. The refusal cases start from one good record and damage
 * a single place each. The last test goes further and lets a decoded world run beside its source.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/Records.h"
#include "simulation/Talents.h"
#include "simulation/World.h"

using namespace pq;

namespace {

// Sets each of the 17 keys the record can have, with one or more entries in each list and a value
// in each optional. A test that needs something absent resets it on its own copy.
Talents full() {
    Talents t;
    t.burrows = {{100.5, 24, 1.25, 0}};
    t.flowers = {{200, 24, 2, 2}, {260, 24, 3, 1}};
    t.caches = {{300, 124, 4, 0}};
    t.tufts = {{310, 60.5, 5, -18, true}};
    t.owner = 9;
    t.species = Species::fox;
    t.work = Talents::Work{Talents::Activity::hiding, 301, 24, 6, 1.6, 44};
    t.ready = 7.5;
    t.fleece = 0.43;
    t.sprouting = 0.1;
    t.pack = {3, 5};
    t.prey = 12;
    t.togetherUntil = 18.25;
    t.echoes = {{330, 58, 6.4, -1}};
    t.lastFlower = Talents::Site{260, 24, 3, 1};
    t.lastWidth = 1440;
    t.lastHeight = 900;
    return t;
}

// Keeps the order of iteration, so comparing the result checks the order of the keys as well as
// their names. A Json type that sorted its keys would fail here, since burrows comes before caches
// but flowers stands between them.
std::vector<std::string> keys(const Json& r) {
    std::vector<std::string> out;
    for (auto it = r.begin(); it != r.end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace

TEST(TalentsRecord, WritesEveryFieldInOrderAndReadsBackTheSame) {
    const Json r = encodeTalents(full());
    EXPECT_EQ(keys(r), (std::vector<std::string>{
                           "burrows", "flowers", "caches", "tufts", "owner", "species", "work",
                           "ready", "fleece", "sprouting", "pack", "prey", "togetherUntil", "echoes",
                           "lastFlower", "lastWidth", "lastHeight"}));
    EXPECT_EQ(keys(r["work"]),
              (std::vector<std::string>{"kind", "x", "y", "start", "duration", "item"}));
    EXPECT_EQ(keys(r["tufts"][0]), (std::vector<std::string>{"x", "y", "born", "drift", "tucked"}));
    EXPECT_EQ(keys(r["burrows"][0]), (std::vector<std::string>{"x", "y", "born", "tint"}));
    EXPECT_EQ(r["work"]["kind"], "hiding");
    EXPECT_EQ(r["species"], "fox");

    // Going through text and not just through the Json value also covers how numbers are printed
    // and parsed.
    const auto back = decodeTalents(Json::parse(r.dump()));
    EXPECT_EQ(encodeTalents(*back).dump(), r.dump());
    // Equal texts could hide two mistakes that cancel out, so a few nested values are read
    // directly.
    EXPECT_EQ(back->work->item, 44);
    EXPECT_EQ(back->lastFlower->tint, 1);
    EXPECT_TRUE(back->tufts[0].tucked);
}

TEST(TalentsRecord, LeavesOutEmptyOptionalsAndReadsNullAsNone) {
    Talents t = full();
    t.owner.reset();
    t.work->item.reset();
    t.prey.reset();
    t.lastFlower.reset();
    Json r = encodeTalents(t);
    EXPECT_FALSE(r.contains("owner"));
    EXPECT_FALSE(r.contains("prey"));
    EXPECT_FALSE(r.contains("lastFlower"));
    EXPECT_FALSE(r["work"].contains("item"));
    // A null must read the same as a missing key, for a nested object as well as for a plain
    // number.
    r["work"] = nullptr;
    r["owner"] = nullptr;
    const auto back = decodeTalents(r);
    EXPECT_FALSE(back->work);
    EXPECT_FALSE(back->owner);
}

TEST(TalentsRecord, RefusesMissingKeysWrongKindsAndUnknownNames) {
    const Json good = encodeTalents(full());
    // These are the 13 required keys. The other four, owner, work, prey and lastFlower, are
    // optional and may be missing.
    for (const char* key : {"burrows", "flowers", "caches", "tufts", "species", "ready", "fleece",
                            "sprouting", "pack", "togetherUntil", "echoes", "lastWidth",
                            "lastHeight"}) {
        Json r = good;
        r.erase(key);
        EXPECT_THROW(decodeTalents(r), RecordError) << key;
    }
    // Each change gets its own copy of the good record, so the damage never adds up and a refusal
    // has one cause.
    auto refused = [&](auto change) {
        Json r = good;
        change(r);
        EXPECT_THROW(decodeTalents(r), RecordError) << r.dump();
    };
    refused([](Json& r) { r["work"]["kind"] = "napping"; });
    // Names are matched with their case, so Fox is not fox.
    refused([](Json& r) { r["species"] = "Fox"; });
    // A tint is an integer and a fraction is refused, not rounded. In the same way the next cases
    // do not take 1 for true or the text 3 for a number.
    refused([](Json& r) { r["burrows"][0]["tint"] = 0.5; });
    refused([](Json& r) { r["tufts"][0]["tucked"] = 1; });
    refused([](Json& r) { r["pack"][0] = "3"; });
    refused([](Json& r) { r["work"].erase("duration"); });
    refused([](Json& r) { r["echoes"][0] = 4; });
    refused([](Json& r) { r["ready"] = "soon"; });
}

TEST(TalentsRecord, CannotWriteANumberThatIsNotFinite) {
    Talents t = full();
    t.tufts[0].drift = NAN;
    EXPECT_THROW(encodeTalents(t), RecordError);
    // Starting again from a full record removes the NaN, so the second refusal can come only from
    // the infinite start. JSON has no notation for either value.
    t = full();
    t.work->start = INFINITY;
    EXPECT_THROW(encodeTalents(t), RecordError);
}

TEST(TalentsRecord, TravelsInsideTheWorldRecord) {
    World w(1440, 900, 3, false);
    // A world without a talent record leaves the key out and does not write a null.
    EXPECT_FALSE(w.encode().contains("talents"));
    w.talents = std::make_shared<Talents>(full());
    const Json r = w.encode();
    const auto back = World::decode(Json::parse(r.dump()));
    ASSERT_TRUE(back->talents);
    EXPECT_EQ(back->encode().dump(), r.dump());
}

TEST(Talents, BoundsEachPieceOfSceneryInListOrder) {
    Talents t;
    EXPECT_FALSE(t.hasScenery());
    EXPECT_TRUE(t.sceneryBounds().empty());
    // The lists are filled in the reverse of the expected order, so the order of the result cannot
    // come from the order of filling.
    t.echoes = {{50, 60, 0, 1}};
    t.tufts = {{40, 30, 0, 0, false}};
    t.caches = {{30, 24, 0, 0}};
    t.flowers = {{20, 24, 0, 0}};
    t.burrows = {{10, 24, 0, 0}};
    EXPECT_TRUE(t.hasScenery());
    const auto r = t.sceneryBounds();
    ASSERT_EQ(r.size(), 5u);
    // Each box is centred on its piece from left to right: the burrow at x 10 is 68 wide and
    // begins at 10 - 34 = -24. Downwards it begins 8 below the burrow's y, at 24 - 8 = 16. Tufts
    // and echoes are centred in height too.
    const double want[5][4] = {{-24, 16, 68, 46}, {4, 21, 32, 36}, {8, 18, 44, 32},
                               {26, 17, 28, 26},  {37, 48, 26, 24}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i].x, want[i][0]) << i;
        EXPECT_EQ(r[i].y, want[i][1]) << i;
        EXPECT_EQ(r[i].width, want[i][2]) << i;
        EXPECT_EQ(r[i].height, want[i][3]) << i;
    }
    Talents echoOnly;
    echoOnly.echoes = {{0, 0, 0, 1}};
    EXPECT_TRUE(echoOnly.hasScenery());
}

TEST(Talents, IsAnimatedWhileWorkingShearingOrSprouting) {
    Talents t;
    EXPECT_FALSE(t.animated());
    t.sprouting = 0.1;
    EXPECT_TRUE(t.animated());
    t.sprouting = 0;
    // The species alone is enough for a sheep. It is set to fox afterwards so that the last check
    // rests on the work, whose mere presence counts, even with default contents.
    t.species = Species::sheep;
    EXPECT_TRUE(t.animated());
    t.species = Species::fox;
    t.work = Talents::Work{};
    EXPECT_TRUE(t.animated());
}

TEST(TalentsRecord, AWorldReadBackMidActivityGoesOnTheSame) {
    World w(1440, 900, 11, false);
    w.spawns = false;
    auto hero = std::make_shared<Animal>();
    // Taking the id from the counter keeps it distinct from ids the world hands out later.
    hero->id = ++w.count;
    hero->species = Species::rabbit;
    hero->x = 500;
    hero->y = 24;
    hero->landed = w.ground()->id;
    hero->hero = true;
    w.animals.push_back(hero);
    // Three seconds in steps of 1/60 s. A rabbit's first delay is 2.1 s, so the record is written
    // while the digging is under way.
    for (int i = 0; i < 60 * 3; ++i) w.step(World::fixedStep);  // digging by now
    ASSERT_TRUE(w.talents && w.talents->work);
    const auto copy = World::decode(Json::parse(w.encode().dump()));
    for (int i = 0; i < 60 * 5; ++i) {
        w.step(World::fixedStep);
        copy->step(World::fixedStep);
    }
    // A burrow proves that the digging was finished during the shared steps, so the comparison
    // covers the end of the work and not just its middle.
    EXPECT_FALSE(w.talents->burrows.empty());
    EXPECT_EQ(copy->encode().dump(), w.encode().dump());
}
