/*
 * Takes a hero's talent turn from choice to result: a rabbit digs or walks to a burrow and dozes,
 * and a sheep sheds its fleece. Each job is held as timed work that later turns carry on until it
 * ends or is aborted. The fixture's tick moves the clock before the turns run, so results bear the
 * time of the tick that finished them. Several tests call talentTurn directly to see its answer
 * while the clock stands still.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TalentFixture.h"

using namespace pq;
using namespace pq::testing;
using Activity = Talents::Activity;

namespace {

// Runs the work to its end; answers the stream as it was before the last step.
Stream finish(Meadow& m) {
    // Keeping the stream from just before the last tick lets a test replay the draws of that tick.
    // The limit of 2000 ticks ends the loop even if the work never does.
    Stream before = m.w.rng;
    for (int i = 0; i < 2000 && m.talents().work; ++i) {
        before = m.w.rng;
        m.tick();
    }
    return before;
}

}  // namespace

TEST(TalentTurn, ARabbitDigsABurrowAheadAndGetsItAfterTwoPointThreeSeconds) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::rabbit, 500);
    m.talents().burrows = {{800, 24, 0, 0}};  // 300 away: too far to walk to
    m.tick();
    ASSERT_TRUE(m.talents().work);
    const Talents::Work work = *m.talents().work;
    EXPECT_EQ(work.kind, Activity::digging);
    // The spot lies 38 ahead in the direction the rabbit faces, while the rabbit itself stays at
    // 500.
    EXPECT_EQ(work.x, 538);
    EXPECT_EQ(work.y, 24);
    EXPECT_EQ(work.start, m.w.now);
    EXPECT_EQ(work.duration, 2.3);
    EXPECT_EQ(h->pose, Pose::eat);

    const Stream before = finish(m);
    EXPECT_GE(m.w.now - work.start, 2.3);
    // Work ends on the first tick at or past its duration, so it overruns by less than one dt.
    EXPECT_LT(m.w.now - work.start, 2.3 + dt);
    ASSERT_EQ(m.talents().burrows.size(), 2u);
    EXPECT_EQ(m.talents().burrows[1].x, 538);
    EXPECT_EQ(m.talents().burrows[1].born, m.w.now);
    EXPECT_EQ(m.talents().ready, m.w.now + 3.1);
    EXPECT_EQ(h->pose, Pose::idle);
    EXPECT_EQ(h->wait, 0.65);
    // The last step drew the dust chance, maybe its sparks, then the six leaves.
    Stream probe = before;
    // One draw decides on dust. Six leaves at three draws each make 19, and two dust sparks add
    // six more for 25.
    const uint64_t draws = probe.draw() < 4 * dt ? 25 : 19;
    EXPECT_EQ(m.w.rng.seed, Stream::ahead(before.seed, draws));
}

TEST(TalentTurn, ARabbitDigsOnlyWhereTheLedgeLeavesRoom) {
    struct Case {
        double from, to, x, face;
        std::optional<double> spot;
        double faceAfter;
    };
    // At 1390 the spot ahead would be 1428, just 12 from the end, so the rabbit turns round and
    // digs at 1352. On the two short ledges both sides leave 8 or 22, which is too little, and the
    // rabbit keeps its facing.
    for (const Case c : {Case{0, 1440, 500, 1, 538, 1}, Case{0, 1440, 1390, 1, 1352, -1},
                         Case{300, 392, 346, 1, std::nullopt, 1},
                         Case{300, 420, 360, 1, std::nullopt, 1}}) {
        Meadow m;
        const LedgePtr on = c.from == 0 ? m.w.ground() : m.raise(c.from, c.to, 224);
        const AnimalPtr h = m.hero(Species::rabbit, c.x, on);
        h->face = c.face;
        m.tick();
        ASSERT_EQ(m.talents().work.has_value(), c.spot.has_value()) << c.x;
        if (c.spot) {
            EXPECT_EQ(m.talents().work->x, *c.spot);
        }
        EXPECT_EQ(h->face, c.faceAfter);
    }
}

TEST(TalentTurn, DiggingOnGrassThatFailsMeanwhileLeavesNoBurrow) {
    Meadow m;
    m.hero(Species::rabbit, 500);
    m.tick();
    ASSERT_TRUE(m.talents().work);
    Ledge& g = *m.w.ground();
    // The grass is worn in the very cell that holds the dig spot, after the work has begun.
    g.health[g.bin(538)] = 0.2;
    finish(m);
    EXPECT_TRUE(m.talents().burrows.empty());
    // The failed dig still runs to its end and costs the full pause of 3.1, unlike an abort.
    EXPECT_EQ(m.talents().ready, m.w.now + 3.1);
}

TEST(TalentTurn, AFifthBurrowReplacesTheOldest) {
    Meadow m;
    m.hero(Species::rabbit, 500);
    // The list runs from oldest to newest, and each entry is too far from 500 to walk to, so the
    // rabbit digs instead.
    m.talents().burrows = {{100, 24, 0, 0}, {130, 24, 0, 0}, {160, 24, 0, 0}, {1300, 24, 0, 0}};
    m.tick();
    finish(m);
    ASSERT_EQ(m.talents().burrows.size(), 4u);
    EXPECT_EQ(m.talents().burrows[0].x, 130);
    EXPECT_EQ(m.talents().burrows[3].x, 538);
}

TEST(TalentTurn, ARabbitWalksToABurrowInReachAndDozesOnIt) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::rabbit, 500);
    m.talents().burrows = {{600, 24, 0, 0}};
    m.tick();
    EXPECT_FALSE(m.talents().work);
    EXPECT_EQ(h->x, 500 + 53 * dt);
    EXPECT_EQ(h->pose, Pose::walk);
    EXPECT_EQ(h->aim, 600);
    // The walk phase grows with the distance covered, 0.156 for each unit, and not with time.
    EXPECT_EQ(h->phase, 53 * dt * 0.156);
    for (int i = 0; i < 200 && !m.talents().work; ++i) m.tick();
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::dozing);
    EXPECT_EQ(m.talents().work->x, 600);
    // Being within 6 of the burrow counts as arrived, so the rabbit need not stand exactly on 600.
    EXPECT_GE(h->x, 594);
    EXPECT_EQ(h->pose, Pose::sleep);

    h->stamina = 0.5;
    m.tick();
    EXPECT_EQ(h->stamina, 0.5 + 0.095 * dt);
    const Stream before = finish(m);
    Stream probe = before;
    // The pause after a doze is drawn between 24 and 36 s, and it is the first draw of the final
    // tick.
    EXPECT_EQ(m.talents().ready, m.w.now + 24 + 12 * probe.draw());
    EXPECT_EQ(h->pose, Pose::idle);
}

TEST(TalentTurn, TheWalkToABurrowStopsAtTheLedgeInset) {
    // The walk ends near 230. From there 226 is within the arrival distance of 6, but 205 is 25
    // away and can never be dozed on.
    for (const double burrow : {205.0, 226.0}) {
        Meadow m;
        const LedgePtr on = m.raise(200, 400, 124);  // inset 30: walks no nearer than 230
        const AnimalPtr h = m.hero(Species::rabbit, 300, on);
        m.talents().burrows = {{burrow, 124, 0, 0}};
        m.run(3);
        EXPECT_NEAR(h->x, 230, 6.01);
        EXPECT_EQ(m.talents().work.has_value(), burrow == 226) << burrow;
        if (burrow == 205) {
            EXPECT_FALSE(m.w.talentTurn(*h, dt));
        }
    }
}

TEST(TalentTurn, DozingAbortsWhenTheBurrowGoes) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::rabbit, 600);
    m.talents().burrows = {{600, 24, 0, 0}};
    // The rabbit already stands on the burrow, so the first tick starts the doze without a walk.
    m.tick();
    ASSERT_TRUE(m.talents().work);
    m.talents().burrows.clear();
    m.tick();
    EXPECT_FALSE(m.talents().work);
    EXPECT_EQ(m.talents().ready, m.w.now + 0.8);
    EXPECT_EQ(h->pose, Pose::idle);
    // An aborted job adds no wait, whereas a finished dig leaves 0.65.
    EXPECT_EQ(h->wait, 0);
}

TEST(TalentTurn, WorkAbortsWhenTheHeroStrays) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::rabbit, 500);
    m.tick();
    ASSERT_TRUE(m.talents().work);
    // While digging the hero normally stands 38 from the spot, so the limit for straying must lie
    // above that; 62 is beyond it.
    h->x = 538 + 62;
    EXPECT_FALSE(m.w.talentTurn(*h, dt));
    EXPECT_FALSE(m.talents().work);
    EXPECT_EQ(m.talents().ready, m.w.now + 0.8);
    EXPECT_EQ(h->pose, Pose::idle);
}

TEST(TalentTurn, ASheepShedsItsGrownFleeceAsATuftBehindIt) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::sheep, 500);
    h->face = -1;
    m.talents().fleece = 0.99;
    // Seven tufts are already the most that are kept, so the new one pushes out the tuft at 1.
    m.talents().tufts = {{1, 29.5, 0, 0, true}, {2, 29.5, 0, 0, true}, {3, 29.5, 0, 0, true},
                         {4, 29.5, 0, 0, true}, {5, 29.5, 0, 0, true}, {6, 29.5, 0, 0, true},
                         {7, 29.5, 0, 0, true}};
    m.tick();
    EXPECT_FALSE(m.talents().work);  // the fleece is not full yet
    m.talents().fleece = 1;
    const double ready = m.talents().ready;
    m.tick();
    ASSERT_TRUE(m.talents().work);
    EXPECT_EQ(m.talents().work->kind, Activity::shedding);
    EXPECT_EQ(m.talents().work->duration, 1.3);
    EXPECT_EQ(h->pose, Pose::idle);
    finish(m);
    ASSERT_EQ(m.talents().tufts.size(), 7u);
    EXPECT_EQ(m.talents().tufts[0].x, 2);
    const Talents::Tuft& f = m.talents().tufts.back();
    // The sheep faces left, so behind it means 22 to the right, and the tuft drifts that way too.
    EXPECT_EQ(f.x, 522);
    EXPECT_EQ(f.y, 56);
    EXPECT_EQ(f.drift, 18);
    EXPECT_EQ(f.born, m.w.now);
    EXPECT_FALSE(f.tucked);
    EXPECT_EQ(m.talents().fleece, 0);
    // Shedding leaves ready untouched; the fleece, back at 0, has to grow full again before the
    // next time.
    EXPECT_EQ(m.talents().ready, ready);
}

TEST(TalentTurn, ARabbitRestingBesideABurrowRecovers) {
    for (const Pose pose : {Pose::sleep, Pose::idle, Pose::walk}) {
        Meadow m;
        m.hero(Species::deer, 1200);
        // The hero's own talents are put off, and the rabbit tested here is an ordinary one. The
        // recovery works for it too, at 0.055 rather than the 0.095 of a dozing hero.
        m.talents().ready = 1e9;
        m.talents().burrows = {{310, 24, 0, 0}};
        const AnimalPtr r = m.put(Species::rabbit, 300);
        r->pose = pose;
        r->stamina = 0.5;
        // Recovery is only a side effect: the turn answers false even when stamina rises.
        EXPECT_FALSE(m.w.talentTurn(*r, dt));
        EXPECT_EQ(r->stamina, pose == Pose::walk ? 0.5 : 0.5 + 0.055 * dt) << name(pose);
    }
}

TEST(TalentTurn, NothingActsForAHeroWhoseTalentsAreNotItsOwn) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::rabbit, 500);
    m.talents().species = Species::sheep;
    EXPECT_FALSE(m.w.talentTurn(*h, dt));
    EXPECT_FALSE(m.talents().work);
    // With the species matching again, the missing ledge alone must stop the second call.
    m.talents().species = Species::rabbit;
    h->landed.reset();
    EXPECT_FALSE(m.w.talentTurn(*h, dt));
}

TEST(TalentTurn, ThroughTheWorldStepARabbitHeroDigsAndLaterDozes) {
    Meadow m;
    m.w.spawns = false;
    const AnimalPtr h = m.put(Species::rabbit, 500, true);
    h->food = 0.9;
    // Trips are put off far beyond the 20 s of this run, so they cannot take the rabbit away from
    // its burrow.
    m.w.nextTrip = 1e9;
    bool dozed = false;
    for (int i = 0; i < 60 * 20; ++i) {
        m.w.step(dt);
        // Dozing is remembered as it happens, because the work may be over by the time the loop
        // ends.
        dozed = dozed || (m.w.talents->work && m.w.talents->work->kind == Activity::dozing);
    }
    ASSERT_TRUE(m.w.talents);
    EXPECT_FALSE(m.talents().burrows.empty());
    EXPECT_TRUE(dozed);
}
