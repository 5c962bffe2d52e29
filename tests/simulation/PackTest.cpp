/*
 * Checks how a wolf hero gathers a pack, howls, keeps it in formation or leads it in a hunt, and
 * lets it go. A tick with the talent ready picks the members and starts the howl; what follows
 * depends on whether a prey was chosen. The pack, prey, work, echoes and the ready and
 * togetherUntil times all live in the shared talent state, while the effects on members show in
 * their own target, wait, pose and face. Tests set ready to the current time when they want
 * another attempt at once.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"

using namespace pq;
using namespace pq::testing;
using Activity = Talents::Activity;

namespace {

// Each test gets a new meadow with a fed leader at 600, so the distances in the tests are counted
// from there.
struct Pack : ::testing::Test {
    Meadow m;
    AnimalPtr lead;

    void SetUp() override {
        lead = m.hero(Species::wolf, 600);
        lead->food = 0.8;
    }

    AnimalPtr wolf(double x, double food = 0.8) {
        AnimalPtr w = m.put(Species::wolf, x);
        w->food = food;
        return w;
    }

    // The order of the arguments is kept, because the pack is compared as a ranked list and not as
    // a set.
    std::vector<int64_t> ids(std::initializer_list<AnimalPtr> animals) {
        std::vector<int64_t> out;
        for (const AnimalPtr& a : animals) out.push_back(a->id);
        return out;
    }
};

}  // namespace

TEST_F(Pack, ALoneWolfTriesEveryPointOneSecondAndNeverHowls) {
    wolf(1100);  // beyond 410
    m.tick();
    EXPECT_FALSE(m.talents().work);
    EXPECT_EQ(m.talents().ready, m.w.now + 1.1);
    const double next = m.talents().ready;
    // Longer than the 1.1 s between attempts, so a second attempt is sure to have been made and to
    // have set a later time.
    m.run(1.2);
    EXPECT_GT(m.talents().ready, next);
    EXPECT_TRUE(m.talents().pack.empty());
}

TEST_F(Pack, TheThreeNearestInXJoinEarlierFirstAmongEquals) {
    // The order of creation matters here: b and d are both 50 away and a and c both 100, and in
    // each pair the wolf made first ranks higher. The three places go to b, d and a, which leaves
    // c out.
    const AnimalPtr a = wolf(700), c = wolf(500), b = wolf(650), d = wolf(550);
    m.tick();
    EXPECT_EQ(m.talents().pack, ids({b, d, a}));
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::howling);
    EXPECT_EQ(m.talents().work->duration, 1.45);
    EXPECT_EQ(lead->pose, Pose::idle);
    EXPECT_TRUE(m.w.eligibleWolf(*c, *lead, 410));  // eligible, but the fourth
}

TEST_F(Pack, AFedPackKeepsStationBehindTheHeroForTenSeconds) {
    const AnimalPtr a = wolf(640), b = wolf(700), c = wolf(760);
    m.tick();
    const double formed = m.w.now;
    EXPECT_FALSE(m.talents().prey);
    EXPECT_EQ(m.talents().togetherUntil, formed + 10);
    m.run(1.5);
    EXPECT_FALSE(m.talents().work);
    // 17 s after the howl ends, in the first step whose clock reaches 1.45 s.
    EXPECT_GE(m.talents().ready, formed + 1.45 + 17);
    EXPECT_LE(m.talents().ready, formed + 1.45 + 17 + 1.01 * dt);
    // Time for the members to walk to their stations, which lie 67 behind the leader and then 54
    // further for each next one. At 5.5 s in all, the pack is still well within its ten seconds.
    m.run(4);
    EXPECT_NEAR(a->x, 600 - 67, 10);
    EXPECT_NEAR(b->x, 600 - 121, 10);
    EXPECT_NEAR(c->x, 600 - 175, 10);
    EXPECT_EQ(a->face, lead->face);
    EXPECT_EQ(a->pose, Pose::idle);
    ASSERT_EQ(m.talents().pack.size(), 3u);
    while (m.w.now < formed + 10 - dt) m.tick();
    EXPECT_EQ(m.talents().pack.size(), 3u);
    m.run(2 * dt);
    EXPECT_TRUE(m.talents().pack.empty());
    EXPECT_EQ(m.talents().togetherUntil, 0);
}

TEST_F(Pack, StationsBeyondTheLedgeEndMoveInFront) {
    lead->x = 100;
    const AnimalPtr a = wolf(150), b = wolf(200), c = wolf(250);
    // Behind a leader at 100 the stations would be 33, -21 and -75. The first fits on the ledge;
    // the other two are mirrored to 100 + 121 = 221 and 100 + 175 = 275.
    m.run(6);
    EXPECT_NEAR(a->x, 33, 10);
    EXPECT_NEAR(b->x, 221, 10);
    EXPECT_NEAR(c->x, 275, 10);
}

TEST_F(Pack, HungerGivesWayToMeatAndNeedsAPrey) {
    wolf(700);
    // A hungry leader goes for the meat on the ground and forms no pack, but the attempt still
    // sets the time of the next one.
    lead->food = 0.5;
    auto piece = std::make_shared<Food>(++m.w.count, 800, 24);
    m.w.meat.push_back(piece);
    m.tick();
    EXPECT_TRUE(m.talents().pack.empty());
    EXPECT_EQ(m.talents().ready, m.w.now + 1.1);

    m.w.meat.clear();
    lead->food = 0.2;
    m.talents().ready = m.w.now;
    m.tick();
    EXPECT_TRUE(m.talents().pack.empty());  // starving and nothing to hunt

    const AnimalPtr rabbit = m.put(Species::rabbit, 300);
    m.talents().ready = m.w.now;
    m.tick();
    ASSERT_EQ(m.talents().pack.size(), 1u);
    EXPECT_EQ(m.talents().prey, rabbit->id);
    // A hunting pack is given 8 s, against the 10 s of a fed one. The leader turns left at once,
    // as the rabbit at 300 is on that side.
    EXPECT_EQ(m.talents().togetherUntil, m.w.now + 8);
    EXPECT_EQ(lead->face, -1);
}

TEST_F(Pack, TheHuntEndsWhenThePreyLeavesTheLedge) {
    const AnimalPtr w = wolf(700, 0.5);  // a hungry member: the pack is not fed
    const AnimalPtr rabbit = m.put(Species::rabbit, 900);
    m.tick();
    ASSERT_EQ(m.talents().prey, rabbit->id);
    m.run(1.5);  // the howl is over: everyone chases
    EXPECT_EQ(w->target, rabbit->id);
    EXPECT_EQ(w->pose, Pose::run);
    EXPECT_EQ(w->wait, 0.36);
    EXPECT_EQ(lead->target, rabbit->id);

    const LedgePtr high = m.raise(800, 1000, 224);
    // The rabbit's position stays the same; the changed ledge alone ends the hunt. The members'
    // target and wait are cleared with it, so they are free to act at once.
    rabbit->landed = high->id;
    m.tick();
    EXPECT_TRUE(m.talents().pack.empty());
    EXPECT_FALSE(m.talents().prey);
    EXPECT_FALSE(w->target);
    EXPECT_EQ(w->wait, 0);
}

TEST_F(Pack, MembersThatStopBeingEligibleLeaveAndThePackBreaksWhenNoneIsLeft) {
    const AnimalPtr a = wolf(640), b = wolf(700);
    m.tick();
    ASSERT_EQ(m.talents().pack.size(), 2u);
    // Panic drops this one member and leaves the other in place, so the pack shrinks before it
    // breaks.
    a->panic = 1;
    m.tick();
    EXPECT_EQ(m.talents().pack, ids({b}));
    // Members may stray further than the 410 within which they are picked, but 571 is too far.
    b->x = 600 + 571;
    m.tick();
    EXPECT_TRUE(m.talents().pack.empty());
    EXPECT_FALSE(m.talents().work);  // the howl aborts with an empty pack
}

TEST_F(Pack, EchoesShowInTurnWhileTheHeroHowls) {
    const AnimalPtr a = wolf(533), b = wolf(479);  // at their stations: they stand still
    // Turned away from the leader's facing, so that the change in the first tick can be seen.
    a->face = -1;
    m.tick();
    EXPECT_EQ(a->face, 1);  // took the leader's facing
    const double start = m.talents().work->start;
    while (m.w.now < start + 0.4) m.tick();
    ASSERT_EQ(m.talents().echoes.size(), 1u);
    // The birth time is the exact moment 0.4 s into the howl, not the clock of the step that
    // reached it. The second echo follows 0.2 s later, and the end of the howl clears both.
    EXPECT_EQ(m.talents().echoes[0].born, start + 0.4);
    EXPECT_EQ(m.talents().echoes[0].tint, 1);
    EXPECT_EQ(m.talents().echoes[0].x, 533 + 28);
    EXPECT_EQ(m.talents().echoes[0].y, 24 + 34);
    while (m.w.now < start + 0.6) m.tick();
    ASSERT_EQ(m.talents().echoes.size(), 2u);
    EXPECT_EQ(m.talents().echoes[1].x, 479 + 28);
    while (m.w.now < start + 1.45) m.tick();
    EXPECT_TRUE(m.talents().echoes.empty());
}

TEST_F(Pack, AMemberBetweenLeaderAndPreyFacesThePreyDuringTheHowl) {
    const AnimalPtr w = wolf(300, 0.5);
    const AnimalPtr rabbit = m.put(Species::rabbit, 400);
    m.tick();
    ASSERT_EQ(m.talents().prey, rabbit->id);
    // The first tick forms the pack and this one moves its members. The wolf at 300 has the rabbit
    // at 400 on its right, so it faces right, and it gets no target while the howl lasts.
    m.tick();
    EXPECT_EQ(w->x, 300);
    EXPECT_EQ(w->face, 1);
    EXPECT_EQ(w->pose, Pose::idle);
    EXPECT_FALSE(w->target);
}

TEST_F(Pack, OnlyGrazersOnTheLedgeOnScreenAndNotTheHeirAreQuarry) {
    const AnimalPtr rabbit = m.put(Species::rabbit, 400);
    const auto on = lead->landed;
    EXPECT_TRUE(m.w.isQuarry(rabbit, on));
    EXPECT_FALSE(m.w.isQuarry(nullptr, on));
    EXPECT_FALSE(m.w.isQuarry(lead, on));
    EXPECT_FALSE(m.w.isQuarry(m.put(Species::fox, 400), on));
    // From here one condition is broken at a time and put back before the next, so each refusal
    // has a single cause.
    rabbit->x = -1;
    EXPECT_FALSE(m.w.isQuarry(rabbit, on));
    rabbit->x = 400;
    m.w.legacy = Legacy{0, 0, rabbit->id, 0};
    EXPECT_FALSE(m.w.isQuarry(rabbit, on));
    m.w.legacy.reset();
    rabbit->exiting = true;
    EXPECT_FALSE(m.w.isQuarry(rabbit, on));
}

TEST_F(Pack, ThroughTheWorldStepThePackHuntsItsPreyDown) {
    m.w.spawns = false;
    // With no spawns and the next trip far off, no other animals come in to disturb the hunt or
    // the count of kills.
    m.w.nextTrip = 1e9;
    const AnimalPtr w = wolf(700, 0.5);
    const AnimalPtr rabbit = m.put(Species::rabbit, 1000);
    bool hunted = false;
    for (int i = 0; i < 60 * 8 && rabbit->living(); ++i) {
        m.w.step(dt);
        // The sighting is kept once made, because a member's target is cleared when the hunt ends
        // and could not be read after the loop. The loop gives up after 480 steps if the rabbit is
        // still alive.
        hunted = hunted || w->target == rabbit->id;
    }
    EXPECT_TRUE(hunted);
    EXPECT_FALSE(rabbit->living());
    EXPECT_EQ(m.w.kills, 1);
}
