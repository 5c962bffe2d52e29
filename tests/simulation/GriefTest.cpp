/*
 * Follows the dragon's behaviour after its egg breaks, from shock to mourning, with a flare and a
 * rage in between when animals saw it. Mourner steps the clock and the brood together and records
 * the acts passed through. Random chances are steered by searching for a seed with the wanted
 * draw, so the tests depend on how many numbers are drawn before each chance. Later rages are
 * timed by nextRageCheck against the world's clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

namespace {

struct Mourner : Meadow {
    // One frame: the clock moves first, so both brood calls see the new time. The result tells
    // whether the brood took over the hero's movement in this frame.
    bool tick() {
        w.now += dt;
        w.broodStep(dt);
        return w.broodMove(*hero, dt);
    }
    // The acts passed through until the brood is idle again.
    std::vector<BroodAct> run(int limit = 6000) {
        // The starting act is listed first and a new entry is added only on a change, so an act
        // lasting many frames appears once.
        std::vector<BroodAct> seen{brood().act};
        // The limit ends a run that never reaches idle; the list then simply lacks the final idle
        // and the comparison fails.
        for (int i = 0; i < limit && brood().act != BroodAct::idle; ++i) {
            tick();
            if (brood().act != seen.back()) seen.push_back(brood().act);
        }
        return seen;
    }
    // Puts the brood in the state just after a break on the ground in the current generation. It
    // adds no witnesses, so the path without a rage follows unless a test sets some.
    void broke(double x) {
        brood().act = BroodAct::shock;
        brood().brokenGeneration = w.generation;
        brood().brokenX = x;
        brood().brokenY = 24;
        brood().fragments = 24;
    }
};

// A seed whose draw after the skipped ones passes the given chance.
uint64_t lucky(double chance, uint64_t skip = 0) {
    for (uint64_t seed = 1;; ++seed) {
        // The stream is moved past the draws made before the chance, but the seed returned is the
        // starting one, as the world will make those draws itself.
        Stream s{Stream::ahead(seed, skip)};
        if (chance > s.draw()) return seed;
    }
}

}  // namespace

TEST(Grief, WithoutWitnessesTheDragonGoesStraightToTheShellAndMourns) {
    Mourner m;
    m.broke(300);
    // The dragon starts in the air, so reaching the shell includes coming down to the ground.
    m.hero->y = 200;
    m.hero->landed.reset();
    const auto acts = m.run();
    EXPECT_EQ(acts, (std::vector<BroodAct>{BroodAct::shock, BroodAct::returnToShell,
                                           BroodAct::mourn, BroodAct::idle}));
    EXPECT_EQ(m.w.kills, 0);
    EXPECT_EQ(m.hero->x, 331);  // beside the shell, toward the ledge's middle
    EXPECT_EQ(m.hero->face, -1);
    EXPECT_EQ(m.hero->landed, 0);
    EXPECT_EQ(m.hero->pose, Pose::idle);
    EXPECT_EQ(m.hero->wait, 1.6);
    // The clock is a running sum of many small steps, hence the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(*m.brood().nextRageCheck, m.w.now + 30);
    EXPECT_DOUBLE_EQ(m.w.nextTrip, m.w.now + 7);
}

TEST(Grief, TheRageHuntsTheNearestWitnessAndKillsIt) {
    Mourner m;
    const auto a = place(m.w, Species::sheep, 400, *m.w.ground());
    const auto b = place(m.w, Species::deer, 600, *m.w.ground());
    const auto c = place(m.w, Species::rabbit, 550, *m.w.ground());
    m.brood().act = BroodAct::rage;
    // The list names b first, yet a is killed first, so the tie is not settled by the order of the
    // witnesses.
    m.brood().witnesses = {b->id, a->id};  // c saw nothing
    m.brood().brokenX = 100;
    m.brood().brokenY = 24;
    int steps = 0;
    while (a->stamina > 0 && b->stamina > 0 && steps++ < 600) m.tick();
    EXPECT_EQ(a->stamina, 0);  // same distance: the earlier animal goes first
    EXPECT_EQ(b->stamina, 1);
    EXPECT_EQ(c->stamina, 1);
    EXPECT_EQ(m.w.kills, 1);
    EXPECT_EQ(m.hero->pose, Pose::run);  // level with its prey it runs
}

TEST(Grief, AWitnessThatLeavesTheScreenIsNotChased) {
    Mourner m;
    // One point outside the left edge is enough to drop the animal as prey. With nobody left to
    // hunt, the rage ends in the first frame.
    const auto a = place(m.w, Species::sheep, -1, *m.w.ground());
    m.brood().act = BroodAct::rage;
    m.brood().witnesses = {a->id};
    m.tick();
    EXPECT_EQ(m.brood().act, BroodAct::returnToShell);
    EXPECT_EQ(m.brood().witnesses.size(), 1u);
}

TEST(Grief, TheBreakLeadsThroughFlareAndRageWhenAnimalsSawIt) {
    Mourner m;
    // The break uses 75 draws before the 0.35 chance of a rage. If the number of particles or
    // their draws changes, this skip must change with it.
    m.w.rng.seed = lucky(0.35, 25 * 3);  // after the chips and feathers
    place(m.w, Species::sheep, 200, *m.w.ground());
    place(m.w, Species::rabbit, 800, *m.w.ground());
    m.egg(300, 24, Egg::Place::falling);
    // High up and far to the right, the dragon is out of reach while the egg breaks in the first
    // frame.
    m.hero->y = 500;
    m.hero->x = 990;
    m.tick();
    ASSERT_EQ(m.brood().act, BroodAct::shock);
    ASSERT_EQ(m.brood().witnesses.size(), 2u);
    const auto acts = m.run();
    EXPECT_EQ(acts, (std::vector<BroodAct>{BroodAct::shock, BroodAct::flare, BroodAct::rage,
                                           BroodAct::returnToShell, BroodAct::mourn,
                                           BroodAct::idle}));
    EXPECT_EQ(m.w.kills, 2);
    EXPECT_TRUE(m.brood().witnesses.empty());
}

TEST(Grief, ARecurringRageComesEvery30SecondsAndSettlesOnTheLedgeBelow) {
    Mourner m;
    m.brood().brokenGeneration = 1;
    const auto sheep = place(m.w, Species::sheep, 300, *m.w.ground());
    // Calls broodMove directly, so the clock stands still and the test can set it. This first call
    // only schedules the check for 30 seconds later.
    m.w.broodMove(*m.hero, dt);
    ASSERT_TRUE(m.brood().nextRageCheck);
    EXPECT_EQ(*m.brood().nextRageCheck, m.w.now + 30);

    // Due, but the dragon sleeps, or its egg is out of the nest: the check waits.
    m.w.now = 40;
    m.hero->pose = Pose::sleep;
    m.w.broodMove(*m.hero, dt);
    EXPECT_EQ(m.brood().nextRageCheck, 30);
    m.hero->pose = Pose::idle;
    m.egg(600, 24, Egg::Place::held);
    m.w.broodMove(*m.hero, dt);
    EXPECT_EQ(m.brood().nextRageCheck, 30);
    m.brood().egg = nullptr;

    // A failing chance waits another 30 s.
    for (uint64_t seed = 1;; ++seed) {
        // The opposite of lucky: it looks for a first draw that fails the 0.25 chance.
        if (!(0.25 > Stream{seed}.draw())) {
            m.w.rng.seed = seed;
            break;
        }
    }
    m.w.broodMove(*m.hero, dt);
    // Counted from the present time, 40 + 30, not from the missed check at 30.
    EXPECT_EQ(m.brood().nextRageCheck, 70);
    EXPECT_EQ(m.brood().act, BroodAct::idle);

    m.w.now = 70;
    m.w.rng.seed = lucky(0.25);
    EXPECT_TRUE(m.w.broodMove(*m.hero, dt));
    EXPECT_EQ(m.brood().act, BroodAct::flare);
    EXPECT_EQ(m.brood().recurringRage, true);
    // No check is scheduled while the rage runs; a new one is set when it ends.
    EXPECT_FALSE(m.brood().nextRageCheck);
    EXPECT_EQ(m.brood().witnesses, std::vector<int64_t>{sheep->id});
    const auto acts = m.run();
    EXPECT_EQ(acts, (std::vector<BroodAct>{BroodAct::flare, BroodAct::rage, BroodAct::idle}));
    EXPECT_EQ(sheep->stamina, 0);
    EXPECT_EQ(m.hero->landed, 0);  // came down within 4 of the ground
    EXPECT_FALSE(m.brood().recurringRage);
    EXPECT_DOUBLE_EQ(*m.brood().nextRageCheck, m.w.now + 30);
    EXPECT_EQ(m.brood().fragments, 0);  // the shell is not shown again
}

TEST(Grief, ARageEndingHighUpTakesOffTowardTheLedgeBelow) {
    Mourner m;
    m.brood().act = BroodAct::rage;
    m.brood().recurringRage = true;
    // Far more than 4 above the ground, so the dragon cannot just settle and has to fly down.
    m.hero->y = 150;
    m.hero->landed.reset();
    m.tick();
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_EQ(m.hero->flight, 0);
    EXPECT_EQ(m.hero->vy, 100);
    EXPECT_EQ(m.hero->pose, Pose::fly);
}

TEST(Grief, AStunnedDragonTakesNoGriefStepButTheClockRuns) {
    Mourner m;
    m.broke(300);
    m.hero->stun = 1;
    for (int i = 0; i < 40; ++i) {
        // Renewed in every frame so that the stun cannot wear off during the loop.
        m.hero->stun = 1;
        EXPECT_FALSE(m.tick());
    }
    EXPECT_EQ(m.brood().act, BroodAct::shock);
    m.hero->stun = 0;
    m.tick();
    // A single frame without the stun ends the shock, which shows that its time ran on during the
    // 40 stunned frames.
    EXPECT_EQ(m.brood().act, BroodAct::returnToShell);
}
