/*
 * Exercises how a hero fox buries spare meat while fed and digs it up again when hungry. A test
 * sets food, meat and caches by hand, then calls talentTurn once to see whether the fox acts, or
 * ticks the world until an activity starts and lets it run out. Results are read from shared
 * talent state: work is the activity in hand, caches the buried meat, ready a time set when an
 * activity ends or breaks off.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"

using namespace pq;
using namespace pq::testing;
using Activity = Talents::Activity;

namespace {

// The world and the caller share one object, so a test can still read the piece's life after the
// world has dropped it from meat.
FoodPtr drop(Meadow& m, double x, double y = 24, double life = 52) {
    auto piece = std::make_shared<Food>(++m.w.count, x, y);
    piece->life = life;
    m.w.meat.push_back(piece);
    return piece;
}

void finish(Meadow& m) {
    // The loop stops in the very tick that clears work, so callers can compare ready with the
    // current time exactly. The cap keeps an activity that never ends from hanging the test.
    for (int i = 0; i < 2000 && m.talents().work; ++i) m.tick();
}

}  // namespace

TEST(Caches, AFedFoxWalksToMeatAndBuriesIt) {
    Meadow m;
    const AnimalPtr fox = m.hero(Species::fox, 500);
    fox->food = 0.8;
    const FoodPtr piece = drop(m, 600);
    m.tick();
    EXPECT_EQ(fox->x, 500 + 65 * dt);
    EXPECT_EQ(fox->pose, Pose::walk);
    for (int i = 0; i < 200 && !m.talents().work; ++i) m.tick();
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::hiding);
    EXPECT_EQ(m.talents().work->item, piece->id);
    EXPECT_EQ(m.talents().work->duration, 1.6);
    EXPECT_GE(fox->x, 600 - 34);
    EXPECT_EQ(fox->face, 1);
    finish(m);
    EXPECT_EQ(piece->life, 0);
    EXPECT_TRUE(m.w.meat.empty());
    ASSERT_EQ(m.talents().caches.size(), 1u);
    EXPECT_EQ(m.talents().caches[0].x, 600);
    EXPECT_EQ(m.talents().caches[0].born, m.w.now);
    EXPECT_EQ(m.talents().ready, m.w.now + 2.4);
}

TEST(Caches, HidingAbortsWhenTheMeatIsGoneFirst) {
    Meadow m;
    const AnimalPtr fox = m.hero(Species::fox, 500);
    const FoodPtr piece = drop(m, 520);
    m.tick();
    // The meat is 20 away, near enough for the first tick to start the activity without a walk.
    ASSERT_TRUE(m.talents().work);
    piece->life = 0;  // eaten by another
    m.tick();
    EXPECT_FALSE(m.talents().work);
    EXPECT_TRUE(m.talents().caches.empty());
    EXPECT_EQ(m.talents().ready, m.w.now + 0.8);
    EXPECT_EQ(fox->pose, Pose::idle);
}

TEST(Caches, AHungryFoxDigsUpItsNearestCache) {
    Meadow m;
    const AnimalPtr fox = m.hero(Species::fox, 500);
    fox->food = 0.5;
    // The nearer cache is second in the list, 60 away against 700, so a fox that took the first
    // entry would fail here.
    m.talents().caches = {{1200, 24, 0, 0}, {560, 24, 0, 0}};
    drop(m, 520);  // a hungry fox with caches hides nothing
    m.tick();
    EXPECT_EQ(fox->x, 500 + 79 * dt);
    for (int i = 0; i < 200 && !m.talents().work; ++i) m.tick();
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::uncovering);
    EXPECT_EQ(m.talents().work->x, 560);
    EXPECT_EQ(m.talents().work->duration, 1.1);
    finish(m);
    ASSERT_EQ(m.talents().caches.size(), 1u);
    EXPECT_EQ(m.talents().caches[0].x, 1200);
    EXPECT_EQ(fox->pose, Pose::eat);
    EXPECT_EQ(fox->wait, 1.55);
    // The meal would lift 0.5 to about 1.12, but food is capped at 1.
    EXPECT_EQ(fox->food, 1);  // a meal of 0.62
    EXPECT_EQ(m.w.meals, 1);
    EXPECT_EQ(m.talents().ready, m.w.now + 2.5);
}

TEST(Caches, AHungryFoxFliesToANearerCacheOnAnotherLedge) {
    Meadow m;
    const LedgePtr high = m.raise(700, 1000, 124);
    const AnimalPtr fox = m.hero(Species::fox, 500);
    fox->food = 0.5;
    // Height counts in the distance: 300 across and 100 up make about 316, less than 350 along the
    // ground.
    m.talents().caches = {{150, 24, 0, 0}, {800, 124, 0, 0}};  // 350 and 316 away
    EXPECT_TRUE(m.w.talentTurn(*fox, dt));
    EXPECT_FALSE(m.talents().work);
    EXPECT_EQ(fox->flight, high->id);
    EXPECT_EQ(fox->aim, 800);
    EXPECT_FALSE(fox->landed);
}

TEST(Caches, NothingIsHiddenOrDugOutsideTheirLimits) {
    struct Case {
        const char* what;
        double food;
        size_t caches;
        double life;
        double health;
    };
    for (const Case c : {Case{"three caches", 0.61, 3, 52, 1}, Case{"stale meat", 0.8, 0, 17, 1},
                         Case{"between hungry and fed", 0.58, 1, 52, 1},
                         Case{"bare grass", 0.8, 0, 52, 0.32}}) {
        Meadow m;
        const AnimalPtr fox = m.hero(Species::fox, 500);
        fox->food = c.food;
        // Three caches lie at 100, 160 and 220, at least 480 from the meat, so closeness to a
        // cache is not what stops the fox.
        for (size_t i = 0; i < c.caches; ++i) m.talents().caches.push_back({100.0 + 60 * i, 24, 0, 0});
        drop(m, 700, 24, c.life);
        Ledge& g = *m.w.ground();
        g.health[g.bin(700)] = c.health;
        EXPECT_FALSE(m.w.talentTurn(*fox, dt)) << c.what;
        EXPECT_EQ(fox->x, 500) << c.what;
        EXPECT_FALSE(m.talents().work) << c.what;
    }
}

TEST(Caches, MeatBesideACacheOrOffTheLedgeIsLeft) {
    Meadow m;
    const AnimalPtr fox = m.hero(Species::fox, 500);
    m.talents().caches = {{640, 24, 0, 0}};
    drop(m, 600);       // 40 from the cache
    drop(m, 400, 124);  // not on this ledge
    EXPECT_FALSE(m.w.talentTurn(*fox, dt));
    // This piece is 220 from the cache and on the fox's own ledge, so it passes both limits and
    // draws the fox left.
    drop(m, 420);
    EXPECT_TRUE(m.w.talentTurn(*fox, dt));
    EXPECT_EQ(fox->x, 500 - 65 * dt);
}

// The uncovering does not depend on the cache still being there: a cache that
// turns back into meat during the dig leaves its meat and the fox still eats.
TEST(Caches, ACacheThatSpoilsDuringTheDigLeavesMeatAndTheMealStill) {
    Meadow m;
    const AnimalPtr fox = m.hero(Species::fox, 500);
    fox->food = 0.5;
    // At 164.5 old when a dig of 1.1 begins, the cache passes its age limit before the dig is
    // done.
    m.talents().caches = {{520, 24, m.w.now - 164.5, 0}};
    m.tick();
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::uncovering);
    finish(m);
    EXPECT_TRUE(m.talents().caches.empty());
    ASSERT_EQ(m.w.meat.size(), 1u);
    EXPECT_EQ(m.w.meat[0]->x, 520);
    EXPECT_GT(m.w.meat[0]->life, 15);
    EXPECT_EQ(fox->food, 1);
    EXPECT_EQ(m.w.meals, 1);
    EXPECT_EQ(fox->pose, Pose::eat);
    EXPECT_EQ(m.talents().ready, m.w.now + 2.5);
}
