/*
 * Checks how a deer hero mends withered grass around it and plants flowers, by calling talentTurn
 * directly on a staged Meadow. The turn writes to the ledge's health and growth cells and to the
 * talent state: the time it is next ready, the flowers and the last spot tried. Sparks and flowers
 * draw from the world's random stream, so tests copy that stream first and replay the draws on the
 * copy. An equal seed at the end proves that the number of draws matches too, so a change in their
 * order or count breaks these tests.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"

using namespace pq;
using namespace pq::testing;

namespace {

// Both ends are included, and the range must lie within the ledge's cells, since nothing here
// checks it.
void wither(Ledge& l, size_t from, size_t to, double health, double growth) {
    for (size_t c = from; c <= to; ++c) {
        l.health[c] = health;
        l.growth[c] = growth;
    }
}

}  // namespace

TEST(MeadowHealing, HealsFiveCellsWeakerWithDistanceAndPlantsAFlowerBehind) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::deer, 500);  // cell 12
    Ledge& g = *m.w.ground();
    wither(g, 10, 14, 0.5, 0.2);
    const Stream before = m.w.rng;
    EXPECT_FALSE(m.w.talentTurn(*h, dt));  // healing never takes the deer's step
    EXPECT_EQ(m.talents().ready, m.w.now + 0.42);
    for (size_t c = 10; c <= 14; ++c) {
        // The subtraction is done in double on either side of cell 12, because 12 - c in size_t
        // would wrap around for cells 13 and 14. Cell 10 gives d = 2 and k = 0.36, so its health
        // rises from 0.5 to 0.554 and its growth from 0.2 to 0.2684.
        const double d = c < 12 ? 12.0 - static_cast<double>(c) : static_cast<double>(c) - 12;
        const double k = 1 - 0.32 * d;
        EXPECT_EQ(g.health[c], 0.5 + 0.15 * k) << c;
        EXPECT_EQ(g.growth[c], 0.2 + 0.19 * k) << c;
    }
    EXPECT_EQ(g.health[9], 1);
    EXPECT_EQ(g.health[15], 1);
    EXPECT_EQ(m.talents().sprouting, 0.78);

    Stream probe = before;
    const double x = 500 + 64 * probe.draw() - 32;
    ASSERT_EQ(m.w.sparks.size(), 2u);
    EXPECT_EQ(m.w.sparks[0].x, x);
    EXPECT_EQ(m.w.sparks[0].style, Spark::Style::leaf);
    // Six more draws belong to the sparks and come before the flower's tint, so they must be
    // skipped to read the right number.
    for (int i = 0; i < 6; ++i) probe.draw();
    const int64_t tint = probe.index(3);
    ASSERT_EQ(m.talents().flowers.size(), 1u);
    EXPECT_EQ(m.talents().flowers[0].x, 478);
    EXPECT_EQ(m.talents().flowers[0].tint, tint);
    EXPECT_EQ(m.talents().lastFlower->x, 478);
    EXPECT_EQ(m.w.rng.seed, probe.seed);
}

TEST(MeadowHealing, AtALedgeEndHealsOnlyTheCellsThatExist) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::deer, 10);
    Ledge& g = *m.w.ground();
    wither(g, 0, 4, 0.5, 0.5);
    m.w.talentTurn(*h, dt);
    EXPECT_EQ(g.health[0], 0.65);
    EXPECT_GT(g.health[2], 0.5);
    EXPECT_EQ(g.health[3], 0.5);
}

TEST(MeadowHealing, OnHealthyGrassTriesAFlowerOnlyAwayFromTheLastTry) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::deer, 500);
    m.w.talentTurn(*h, dt);  // nothing needed care, but there are no flowers yet
    ASSERT_EQ(m.talents().flowers.size(), 1u);
    EXPECT_EQ(m.talents().sprouting, 0.78);
    EXPECT_TRUE(m.w.sparks.empty());

    h->x = 550;  // 72 from the last try: no try at all
    m.talents().ready = m.w.now;
    const Stream quiet = m.w.rng;
    m.w.talentTurn(*h, dt);
    EXPECT_EQ(m.w.rng.seed, quiet.seed);
    EXPECT_EQ(m.talents().lastFlower->x, 478);

    // One unit further than 550 is enough for a try. The tint is drawn before the chance, and the
    // spot is remembered as the last try even when the chance fails and no flower is planted.
    h->x = 551;  // the spot 529 is 51 from the flower: a try with a chance
    m.talents().ready = m.w.now;
    Stream probe = m.w.rng;
    const int64_t tint = probe.index(3);
    const bool plants = probe.draw() <= 0.54;
    m.w.talentTurn(*h, dt);
    EXPECT_EQ(m.w.rng.seed, probe.seed);
    EXPECT_EQ(m.talents().lastFlower->x, 529);
    EXPECT_EQ(m.talents().lastFlower->tint, tint);
    EXPECT_EQ(m.talents().flowers.size(), plants ? 2u : 1u);
}

// A spot too close to a flower is not even noted as a try. On thin grass the healing of this same
// turn counts, but 0.05 + 0.1292 = 0.1792 is still too little.
TEST(MeadowHealing, NoFlowerNearAnotherOrOnThinGrass) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::deer, 500);
    m.talents().flowers = {{520, 24, 0, 0}};  // 42 from the spot 478
    m.w.talentTurn(*h, dt);
    EXPECT_EQ(m.talents().flowers.size(), 1u);
    EXPECT_FALSE(m.talents().lastFlower);

    Meadow thin;
    const AnimalPtr d = thin.hero(Species::deer, 500);
    wither(*thin.w.ground(), 11, 11, 0.05, 0.05);  // 0.05 + 0.19 * 0.68 stays below 0.24
    thin.w.talentTurn(*d, dt);
    EXPECT_TRUE(thin.talents().flowers.empty());
}

TEST(MeadowHealing, AFifteenthFlowerReplacesTheOldest) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::deer, 500);
    for (int i = 0; i < 14; ++i) m.talents().flowers.push_back({900.0 + 30 * i, 24, 0, 0});
    // A withered cell makes this a healing turn, which plants without the chance draw that healthy
    // grass would bring in.
    wither(*m.w.ground(), 12, 12, 0.5, 0.5);
    m.w.talentTurn(*h, dt);
    ASSERT_EQ(m.talents().flowers.size(), 14u);
    EXPECT_EQ(m.talents().flowers.front().x, 930);
    EXPECT_EQ(m.talents().flowers.back().x, 478);
}

TEST(MeadowHealing, ADeerOnRockOrAsleepHealsNothing) {
    for (const bool rock : {true, false}) {
        Meadow m;
        const LedgePtr on = m.raise(300, 700, 224, rock);
        const AnimalPtr h = m.hero(Species::deer, 500, on);
        if (!rock) h->pose = Pose::sleep;
        wither(*on, 0, on->health.size() - 1, 0.5, 0.5);
        const double ready = m.talents().ready;
        EXPECT_FALSE(m.w.talentTurn(*h, dt));
        EXPECT_EQ(on->health[5], 0.5);
        // An unchanged ready time shows that the idle turn does not start a new wait.
        EXPECT_EQ(m.talents().ready, ready);
        EXPECT_TRUE(m.talents().flowers.empty());
    }
}
