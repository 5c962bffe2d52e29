/*
 * Checks the state that follows a dragon line through a world: the name it carries, the rebirth
 * that turns the hero into a dragon, and the grief over a broken egg. Tests stage a Meadow, set
 * fields of its world by hand, call nameDragon, rebirth or mournsEgg directly and read the fields
 * back, without running the clock. Rebirth and grief meet in the brood: rebirth idles its act, so
 * grief that began as an act must move into a recorded generation to last. The grief cases count
 * on a new world being in generation 1.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "simulation/Brood.h"

using namespace pq;
using namespace pq::testing;

namespace {

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

// Length is limited both in characters as a reader sees them and in bytes. Ten flags pass although
// they are 20 code points and 80 bytes, and eleven fail. Ten letters with five accents each take
// 10 * (1 + 5 * 2) = 110 bytes and pass; with six accents they take 130 and fail. A name that
// trims to nothing is accepted and clears the stored one.
TEST(Lineage, NamesTheLineByTheRenameRules) {
    struct Case {
        std::string proposed;
        bool accepted;
        std::optional<std::string> stored;
    };
    const std::string acute = "\xCC\x81";  // U+0301, a combining mark of 2 bytes
    const std::string flag = "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3";  // two code points, one character
    const Case cases[] = {
        {"  青石龙  ", true, "青石龙"},
        {"   ", true, std::nullopt},
        {"", true, std::nullopt},
        {"\xE3\x80\x80青石\n\r\xC2\x85\xE2\x80\xA8", true, "青石"},  // U+3000, breaks, U+0085, U+2028
        {"一二三四五六七八九十", true, "一二三四五六七八九十"},
        {"一二三四五六七八九十一", false, "old"},
        {times(flag, 10), true, times(flag, 10)},
        {times(flag, 11), false, "old"},
        {times("e" + times(acute, 5), 10), true, times("e" + times(acute, 5), 10)},  // 110 bytes
        {times("e" + times(acute, 6), 10), false, "old"},                             // 130 bytes
        {"青\t石", false, "old"},
        {"\t青石", false, "old"},  // a tab is not trimmed
        {"青\xE2\x80\x8D石", false, "old"},  // zero-width joiner
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", false, "old"},
        {"青\x7F", false, "old"},
        {"\xFF\xFE", false, "old"},  // not UTF-8
    };
    for (const Case& c : cases) {
        Meadow m;
        const AnimalPtr h = m.put(Species::dragon, 500, true);
        // The earlier name tells the outcomes apart: a refusal leaves "old", an accepted blank
        // leaves no name, and an accepted name replaces it.
        m.w.lineage = "old";
        EXPECT_EQ(m.w.nameDragon(c.proposed, h->id), c.accepted) << c.proposed;
        EXPECT_EQ(m.w.lineage, c.stored) << c.proposed;
    }
}

TEST(Lineage, OnlyTheLivingHeroDragonCanBeRenamed) {
    Meadow m;
    const AnimalPtr h = m.put(Species::dragon, 500, true);
    const AnimalPtr other = m.put(Species::dragon, 700);
    EXPECT_FALSE(m.w.nameDragon("青石", other->id));
    h->species = Species::fox;
    EXPECT_FALSE(m.w.nameDragon("青石", h->id));
    // Restoring the species first leaves the empty food as the one reason for the next refusal.
    h->species = Species::dragon;
    h->food = 0;
    EXPECT_FALSE(m.w.nameDragon("青石", h->id));
    EXPECT_FALSE(m.w.lineage);
    Meadow empty;
    EXPECT_FALSE(empty.w.nameDragon("青石", 1));
}

// Every field that rebirth must reset is first given a value it would not have after the reset, so
// a skipped reset shows up as a failed check.
TEST(Lineage, RebirthMakesAnAdultDragonAndEndsTheTalents) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::wolf, 500);
    const AnimalPtr w = m.put(Species::wolf, 560);
    m.talents().pack = {w->id};
    m.talents().burrows = {{300, 24, 0, 0}};
    h->target = w->id;
    h->wait = 3;
    h->rest = 2;
    h->pose = Pose::run;
    m.w.growthMeals.reset();
    m.w.nextGrowthMeal = 99;
    m.w.newborn = 4;
    m.w.brood = std::make_shared<Brood>();
    // The checks after rebirth read through this reference, so rebirth has to reset the brood in
    // place and not swap in a new one.
    Brood& b = *m.w.brood;
    b.act = BroodAct::seek;
    b.elapsed = 3;
    b.firstMeal = true;
    b.layingReady = true;
    b.afterBuild = 5;
    b.nextRageCheck = 7;
    b.returning = true;

    EXPECT_TRUE(m.w.rebirth(h->id));
    EXPECT_EQ(h->species, Species::dragon);
    EXPECT_EQ(h->pose, Pose::idle);
    EXPECT_EQ(h->wait, 0);
    EXPECT_EQ(h->rest, 0);
    EXPECT_FALSE(h->target);
    // Four meals is the count of a grown dragon, so the reborn hero skips the baby stage and needs
    // no meal clock.
    EXPECT_EQ(m.w.growthMeals, 4);
    EXPECT_EQ(m.w.growthStage(), 2);
    EXPECT_FALSE(m.w.nextGrowthMeal);
    EXPECT_EQ(m.w.newborn, 0);
    ASSERT_TRUE(m.w.talents);  // the burrow outlives the talents
    EXPECT_FALSE(m.talents().owner);
    EXPECT_TRUE(m.talents().pack.empty());
    EXPECT_EQ(b.act, BroodAct::idle);
    EXPECT_EQ(b.elapsed, 0);
    EXPECT_FALSE(b.firstMeal);
    EXPECT_FALSE(b.layingReady);
    EXPECT_FALSE(b.afterBuild);
    EXPECT_FALSE(b.nextRageCheck);
    EXPECT_FALSE(b.returning);
}

// Rebirth normally ends in the idle pose, with two exceptions: a hero still stunned is put in the
// stun pose even if it was walking, and one without a ledge keeps falling.
TEST(Lineage, ARebornHeroKeepsItsStunOrItsPoseInTheAir) {
    Meadow m;
    const AnimalPtr h = m.put(Species::deer, 500, true);
    h->stun = 0.4;
    h->pose = Pose::walk;
    EXPECT_TRUE(m.w.rebirth(h->id));
    EXPECT_EQ(h->pose, Pose::stun);

    Meadow air;
    const AnimalPtr a = air.put(Species::deer, 500, true);
    a->landed.reset();
    a->pose = Pose::fall;
    EXPECT_TRUE(air.w.rebirth(a->id));
    EXPECT_EQ(a->pose, Pose::fall);
}

TEST(Lineage, RebirthIsRefusedAndChangesNothing) {
    enum class Why { dragged, handOver, dragon, otherId, dead };
    for (const Why why : {Why::dragged, Why::handOver, Why::dragon, Why::otherId, Why::dead}) {
        Meadow m;
        const AnimalPtr h = m.hero(Species::sheep, 500);
        int64_t id = h->id;
        switch (why) {
        case Why::dragged: m.w.dragging = true; break;
        case Why::handOver: m.w.legacy = Legacy{}; break;
        case Why::dragon: h->species = Species::dragon; break;
        // The second sheep is alive and of the same species, so the refusal can come only from its
        // not being the hero.
        case Why::otherId: id = m.put(Species::sheep, 900)->id; break;
        case Why::dead: h->stamina = 0; break;
        }
        // The snapshot is taken after the switch because the setups change the world themselves.
        // Comparing the whole encoded state also catches a partial change made before the refusal.
        const std::string before = m.w.encode().dump();
        EXPECT_FALSE(m.w.rebirth(id));
        EXPECT_EQ(m.w.encode().dump(), before);
    }
}

// A recorded break decides alone: generation 1 mourns, generation 0 does not, whatever the act.
// Without a record, the mourn act is enough, and so are shell pieces if the egg was laid in this
// generation. Pieces of 0.5 with laid generation 1 give grief, with 0 they do not.
TEST(Lineage, TheHeroMournsItsBrokenEggForTheWholeGeneration) {
    struct Case {
        const char* what;
        BroodAct act;
        std::optional<int64_t> broken;
        double fragments;
        std::optional<int64_t> laid;
        bool mourns;
    };
    const Case cases[] = {
        {"grief act", BroodAct::mourn, std::nullopt, 0, std::nullopt, true},
        {"shell pieces of this generation", BroodAct::idle, std::nullopt, 0.5, 1, true},
        {"shell pieces of an earlier one", BroodAct::idle, std::nullopt, 0.5, 0, false},
        {"recorded break", BroodAct::idle, 1, 0, std::nullopt, true},
        {"a break recorded earlier outweighs the act", BroodAct::rage, 0, 0, std::nullopt, false},
        {"nothing", BroodAct::build, std::nullopt, 0, 1, false},
    };
    for (const Case& c : cases) {
        Meadow m;
        m.put(Species::dragon, 500, true);
        m.w.brood = std::make_shared<Brood>();
        m.w.brood->act = c.act;
        m.w.brood->brokenGeneration = c.broken;
        m.w.brood->fragments = c.fragments;
        m.w.brood->laidGeneration = c.laid;
        EXPECT_EQ(m.w.mournsEgg(), c.mourns) << c.what;
        // A pending legacy silences the grief in every one of these cases.
        m.w.legacy = Legacy{};
        EXPECT_FALSE(m.w.mournsEgg()) << c.what;
    }
    Meadow none;
    none.put(Species::dragon, 500, true);
    EXPECT_FALSE(none.w.mournsEgg());
}

TEST(Lineage, GriefOutlivesARebirthUntilTheNextGeneration) {
    Meadow m;
    const AnimalPtr h = m.put(Species::rabbit, 500, true);
    m.w.brood = std::make_shared<Brood>();
    m.w.brood->act = BroodAct::mourn;
    ASSERT_TRUE(m.w.mournsEgg());
    EXPECT_TRUE(m.w.rebirth(h->id));
    EXPECT_EQ(m.w.brood->act, BroodAct::idle);
    // Rebirth has just idled the act that carried the grief, so the current generation is written
    // down in its place. Without this record mournsEgg would turn false here.
    EXPECT_EQ(m.w.brood->brokenGeneration, 1);
    EXPECT_TRUE(m.w.mournsEgg());
    m.w.generation = 2;
    EXPECT_FALSE(m.w.mournsEgg());
}
