/*
 * Follows eggs and nests as they lose their support, fall, break or are caught, and the dragon's
 * response to it. Most tests put the brood into a chosen state, often by removing the last ledge,
 * and call broodStep with the fixed step dt. One step can carry several effects, such as dropping
 * the egg, changing the act and launching the dragon. Sparks are counted by style to check how a
 * break or a crumbling nest looks.
 */
#include <gtest/gtest.h>

#include <map>

#include "BroodFixture.h"
#include "simulation/Gravity.h"

using namespace pq;
using namespace pq::test;

namespace {

// Asking the returned map for a style without sparks gives 0, since operator[] adds a missing key
// with that value.
std::map<Spark::Style, int> styles(const World& w) {
    std::map<Spark::Style, int> out;
    for (const Spark& s : w.sparks) ++out[s.style];
    return out;
}

uint64_t after(uint64_t seed, uint64_t draws) { return Stream::ahead(seed, draws); }

}  // namespace

TEST(EggPhysics, AnEggNobodyCatchesLandsExactlyOnTheFloorAndBreaksThere) {
    Meadow m;
    m.hero->species = Species::fox;  // no dragon to dive
    auto egg = m.egg(300, 124, Egg::Place::falling);
    int steps = 0;
    while (m.brood().egg && steps < 200) {
        const double y = egg->y, vy = egg->vy;
        m.w.broodStep(dt);
        ++steps;
        if (m.brood().egg) {
            EXPECT_GT(egg->y, 24);
        } else {
            EXPECT_GE(egg->y, 24);  // never past the floor
            EXPECT_NEAR(egg->y, 24, 1e-9);
            // The time needed to reach 24 from the position and speed before the last step, with
            // vy positive upwards. It must fit into one step, or the egg broke too early.
            const double T = (vy + std::sqrt(vy * vy + 2 * gravity * (y - 24))) / gravity;
            EXPECT_LE(T, dt + 0.00001);
        }
    }
    // A fall from rest at 124 to 24 covers 100, which takes sqrt(2 * 100 / gravity).
    EXPECT_NEAR(steps * dt, std::sqrt(200.0 / gravity), dt);
    const Brood& b = m.brood();
    EXPECT_EQ(b.brokenGeneration, 1);
    EXPECT_EQ(b.brokenX, 300);
    EXPECT_EQ(b.brokenY, 24);
    EXPECT_EQ(b.fragments, 24);
    EXPECT_EQ(b.act, BroodAct::idle);
    EXPECT_EQ(styles(m.w)[Spark::Style::chip], 17);
    EXPECT_EQ(styles(m.w)[Spark::Style::feather], 8);
}

TEST(EggPhysics, AnEggBelowTheGroundIsLiftedOntoItAndBreaksAtOnce) {
    Meadow m;
    m.hero->species = Species::wolf;
    auto egg = m.egg(300, 10, Egg::Place::falling);
    m.w.broodStep(dt);
    EXPECT_FALSE(m.brood().egg);
    // The test's own pointer keeps the egg alive after the brood has let go of it.
    EXPECT_EQ(egg->y, 24);
}

TEST(EggPhysics, AFallenNestCrumblesIntoDustClodsAndWool) {
    Meadow m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    auto nest = m.nestOn(*rock, 4);
    nest->wool = 5;
    m.brood().layingReady = true;
    m.brood().afterBuild = 0.7;
    // Removes the rock ledge, the last one added, from under the nest. The next step moves the
    // nest over to fallingNest and clears the plans tied to it.
    m.w.ledges.pop_back();
    m.w.broodStep(dt);
    ASSERT_TRUE(m.brood().fallingNest);
    EXPECT_FALSE(m.brood().nest);
    EXPECT_FALSE(m.brood().layingReady);
    EXPECT_FALSE(m.brood().afterBuild);
    while (m.brood().fallingNest) m.w.broodStep(dt);
    EXPECT_EQ(nest->y, 24);
    EXPECT_EQ(nest->pieces, 0);
    EXPECT_EQ(nest->wool, 0);
    auto count = styles(m.w);
    EXPECT_EQ(count[Spark::Style::dust], 12);
    EXPECT_EQ(count[Spark::Style::clod], 8);
    EXPECT_EQ(count[Spark::Style::wool], 5);
}

// The nest starts on the ground, so it crumbles in the first step. Counts have to be limited
// before sparks are made: INT64_MAX pieces must give the same 12 dust and 8 clods as 4 pieces, and
// -7 wool must give none.
TEST(EggPhysics, AWildPieceCountFromASaveCrumblesLikeACompleteNest) {
    Meadow m;
    m.brood().fallingNest = Brood::NestFall{std::make_shared<Nest>(300, 24, INT64_MAX, -7, 0), 0};
    m.w.broodStep(dt);
    auto count = styles(m.w);
    EXPECT_EQ(count[Spark::Style::dust], 12);
    EXPECT_EQ(count[Spark::Style::clod], 8);
    EXPECT_EQ(count[Spark::Style::wool], 0);
}

// Without any pieces there is nothing to fall, so the nest is dropped without passing through
// fallingNest.
TEST(EggPhysics, AnEmptyNestWhoseLedgeGoesSimplyVanishes) {
    Meadow m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    m.nestOn(*rock, 0);
    m.brood().act = BroodAct::haul;
    m.w.ledges.pop_back();
    m.w.broodStep(dt);
    EXPECT_FALSE(m.brood().nest);
    EXPECT_FALSE(m.brood().fallingNest);
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_EQ(m.hero->pose, Pose::fly);  // launched
}

TEST(EggPhysics, ErasingTheNestLedgeDropsNestAndEggInOneStepAndTheDragonDives) {
    Meadow m;
    auto rock = rockLedge(m.w, 200, 400, 200);
    auto nest = m.nestOn(*rock, 4);
    auto egg = m.egg(nest->x, nest->seat(), Egg::Place::nest);
    m.w.dragging = true;
    m.w.ledges.pop_back();
    m.w.broodStep(dt);
    EXPECT_TRUE(m.brood().fallingNest);
    EXPECT_EQ(egg->place(), Egg::Place::falling);
    EXPECT_EQ(m.brood().act, BroodAct::dive);
    // The drag ends in the same step, which matters because a dragged dragon doesn't dive.
    EXPECT_FALSE(m.w.dragging);
}

TEST(EggPhysics, APerchedEggFallsOnlyWhenMoreThanTwoHundredthsOffItsLedge) {
    for (auto [offset, falls] : {std::pair{0.0, false}, {0.019, false}, {0.021, true}, {-0.021, true}}) {
        Meadow m;
        auto rock = rockLedge(m.w, 600, 800, 200);
        auto egg = m.egg(700, 200 + offset, Egg::Place::perch);
        m.w.checkNest();
        EXPECT_EQ(egg->place() == Egg::Place::falling, falls) << offset;
    }
}

// The countdown stops at zero and doesn't go negative. During mourning the value is held at 2,
// even if it had already run out.
TEST(EggPhysics, FragmentsCountDownToZeroButStayDuringGrief) {
    Meadow m;
    m.brood().fragments = 0.02;
    m.w.broodStep(dt);
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().fragments, 0);
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().fragments, 0);

    auto rock = rockLedge(m.w, 100, 300, 150);
    m.brood().act = BroodAct::mourn;
    m.brood().brokenX = 200;
    m.brood().brokenY = 150;
    m.w.ledges.pop_back();  // the shell drops with its ledge
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().fragments, 2);
    EXPECT_EQ(m.brood().brokenY, 24);
    EXPECT_EQ(m.brood().brokenGeneration, 1);  // grief marks the generation
    // With this flag set the countdown runs again although the act is still mourn.
    m.brood().recurringRage = true;
    m.brood().fragments = 0.5;
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().fragments, 0.5 - dt);
}

TEST(EggPhysics, TheActClockStopsWhileTheHeroIsDragged) {
    Meadow m;
    m.brood().act = BroodAct::guardEgg;
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().elapsed, dt);
    m.w.dragging = true;
    m.w.broodStep(dt);
    EXPECT_EQ(m.brood().elapsed, dt);
}

TEST(EggPhysics, TheDivingDragonCatchesAFallingEgg) {
    Meadow m;
    auto egg = m.egg(560, 260, Egg::Place::falling);
    m.hero->y = 100;
    m.hero->landed.reset();
    int steps = 0;
    while (egg->place() == Egg::Place::falling && m.brood().egg && steps++ < 200) {
        m.w.broodStep(dt);
        if (egg->place() == Egg::Place::falling) {
            EXPECT_EQ(m.brood().act, BroodAct::dive);
        }
    }
    ASSERT_TRUE(m.brood().egg);
    EXPECT_EQ(egg->place(), Egg::Place::carried);
    EXPECT_EQ(m.brood().act, BroodAct::carry);
    EXPECT_EQ(egg->vy, 0);
    // The egg hangs 17 below the dragon, so a height of at least 24 + 17 = 41 keeps it from
    // sinking into the ground.
    EXPECT_GE(m.hero->y, 41);
    EXPECT_EQ(egg->x, m.hero->x + 24 * m.hero->face);
    EXPECT_EQ(egg->y, m.hero->y - 17);
    EXPECT_EQ(styles(m.w)[Spark::Style::feather], 7);
    EXPECT_FALSE(m.brood().brokenGeneration);
}

// Both cases lose the carried egg, but by different paths. The grab drops it at once and sets the
// act to idle. With a stun the next step drops it and sets the act to dive, yet the dragon still
// can't move.
TEST(EggPhysics, ADraggedOrStunnedDragonDoesNotDive) {
    for (bool dragged : {true, false}) {
        Meadow m;
        auto egg = m.egg(520, 60, Egg::Place::carried);
        m.brood().act = BroodAct::carry;
        m.brood().returning = true;
        if (dragged) {
            m.w.grab(500, 77);
            EXPECT_EQ(egg->place(), Egg::Place::falling);
            EXPECT_EQ(m.brood().act, BroodAct::idle);
        } else {
            m.hero->stun = 5;
            m.w.broodStep(dt);
            EXPECT_EQ(egg->place(), Egg::Place::falling);
            EXPECT_EQ(m.brood().act, BroodAct::dive);
        }
        EXPECT_FALSE(m.brood().returning);
        // Taken before the fall, so the comparison after the break shows that the dragon stayed
        // where it was.
        const double x = m.hero->x, y = m.hero->y;
        while (m.brood().egg) m.w.broodStep(dt);
        EXPECT_EQ(m.hero->x, x);
        EXPECT_EQ(m.hero->y, y);
        EXPECT_EQ(m.brood().act, BroodAct::shock);  // it broke, and the dragon grieves
    }
}

// Pins the number and order of draws: one for the chance, one for the count, then one for each
// target. A failed chance stops after the first draw, and an empty list makes none.
TEST(EggPhysics, RageTargetsDrawForChanceCountAndEachTarget) {
    Meadow m;
    const auto a = place(m.w, Species::deer, 100, *m.w.ground());
    const auto b = place(m.w, Species::sheep, 200, *m.w.ground());
    const auto c = place(m.w, Species::rabbit, 300, *m.w.ground());
    const uint64_t seed = m.w.rng.seed;

    EXPECT_TRUE(m.w.rageTargets({}, 1).empty());
    EXPECT_EQ(m.w.rng.seed, seed);  // no candidates, no draw

    EXPECT_TRUE(m.w.rageTargets({a, b}, 0).empty());
    EXPECT_EQ(m.w.rng.seed, after(seed, 1));

    m.w.rng.seed = seed;
    EXPECT_EQ(m.w.rageTargets({c}, 1), std::vector<int64_t>{c->id});
    // Chance, count and a single pick: the count is drawn even with one candidate.
    EXPECT_EQ(m.w.rng.seed, after(seed, 3));

    m.w.rng.seed = seed;
    Stream copy{seed};
    copy.draw();
    // index(2) gives 0 or 1, so two or three targets are chosen.
    const int64_t n = copy.index(2) + 2;
    std::vector<AnimalPtr> left{a, b, c};
    std::vector<int64_t> expected;
    for (int64_t i = 0; i < n; ++i) {
        const auto j = static_cast<size_t>(copy.index(static_cast<int64_t>(left.size())));
        expected.push_back(left[j]->id);
        // A chosen animal is removed so that it can't be picked twice. The rest must keep their
        // order, as the next index refers to the shortened list.
        left.erase(left.begin() + static_cast<long>(j));
    }
    EXPECT_EQ(m.w.rageTargets({a, b, c}, 1), expected);
    EXPECT_EQ(m.w.rng.seed, copy.seed);
}

// The limit of 230 is inclusive: the sheep at exactly 230 panics, the rabbit at 230.01 doesn't.
// Those that are scared also lose their incoming flag, while the rabbit keeps it.
TEST(EggPhysics, TheBreakScaresThoseWithin230AndStartsTheShock) {
    Meadow m;
    m.w.talents = nullptr;
    const auto near = place(m.w, Species::deer, 530, *m.w.ground());
    const auto edge = place(m.w, Species::sheep, 300 + 230, *m.w.ground());
    const auto far = place(m.w, Species::rabbit, 300 - 230.01, *m.w.ground());
    const auto off = place(m.w, Species::fox, -5, *m.w.ground());
    near->x = 300 + 100;
    near->incoming = edge->incoming = far->incoming = true;
    m.brood().giftID = Uuid{};
    m.brood().nextRageCheck = 5;
    // The egg starts on the floor, so it breaks in the first step.
    auto egg = m.egg(300, 24, Egg::Place::falling);
    m.hero->species = Species::dragon;
    m.hero->x = 900;
    m.hero->y = 500;  // too far to catch
    m.w.broodStep(dt);
    const Brood& b = m.brood();
    ASSERT_FALSE(b.egg);
    EXPECT_FALSE(b.giftID);
    EXPECT_FALSE(b.nextRageCheck);
    EXPECT_EQ(b.act, BroodAct::shock);
    // The shock starts with its clock at zero; the step that causes it adds no time.
    EXPECT_EQ(b.elapsed, 0);
    EXPECT_GT(near->panic, 0);
    EXPECT_GT(edge->panic, 0);
    EXPECT_FALSE(near->incoming || edge->incoming);
    EXPECT_EQ(far->panic, 0);
    EXPECT_TRUE(far->incoming);
    for (int64_t id : b.witnesses) EXPECT_NE(id, off->id);  // off screen, never a witness
    EXPECT_EQ(m.hero->pose, Pose::fly);
}
