/*
 * Drives World::migrate by hand to test animals leaving and arriving. Departures run on the
 * world's nextExit timer, arrivals on the leftWait and rightWait of each ledge; a test makes one
 * timer due and sets the others far off or shuts their gates with sick grass. Where the outcome is
 * random, a copy of the world's Stream taken before the call repeats its draws, so the order of
 * draws is part of what is checked.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

namespace {

// A meadow whose gates are all shut by sick grass at the edges.
void closeGates(World& w) {
    // Only ledges that exist at the time of the call are changed; those a test adds later keep
    // their health.
    for (const LedgePtr& l : w.ledges) {
        l->health.front() = 0.1;
        l->health.back() = 0.1;
    }
}

}  // namespace

TEST(Departures, OneOfFiveOrMoreLeavesTowardItsEdge) {
    // Four is one too few for a departure and five is just enough. The hero fox is not counted, or
    // the herd of four would lose one too.
    for (const int herd : {4, 5}) {
        World w(1000, 600, 3, false);
        closeGates(w);
        for (int i = 0; i < herd; ++i) put(w, Species::sheep, 200 + 150 * i, w.ground());
        put(w, Species::fox, 300, w.ground(), true);  // the hero never leaves
        w.nextExit = 0.001;
        w.migrate(dt);
        int leaving = 0;
        for (const auto& a : w.animals) {
            if (!a->exiting) continue;
            ++leaving;
            EXPECT_FALSE(a->hero);
            EXPECT_EQ(a->face, a->x < 500 ? -1 : 1);
        }
        EXPECT_EQ(leaving, herd >= 5 ? 1 : 0);
        // The timer is drawn anew even when the herd was too small for anyone to leave.
        EXPECT_GE(w.nextExit, 24);
        EXPECT_LT(w.nextExit, 44);
    }
}

TEST(Departures, ALedgeReachingOneEdgeSendsItsAnimalsOffThatEdge) {
    World w(1000, 600, 3, false);
    closeGates(w);
    auto left = addLedge(w, 0, 400, 300, true);
    auto right = addLedge(w, 600, 1000, 300, true);
    for (int i = 0; i < 5; ++i) put(w, Species::rabbit, 50 + 60 * i, left);
    for (int i = 0; i < 5; ++i) put(w, Species::rabbit, 650 + 60 * i, right);
    for (int round = 0; round < 30; ++round) {
        w.nextExit = 0.001;
        w.migrate(dt);
    }
    int leaving = 0;
    for (const auto& a : w.animals) {
        if (!a->exiting) continue;
        ++leaving;
        EXPECT_EQ(a->face, a->landed == left->id ? -1 : 1);
    }
    // Without this the loop above could pass with no animal leaving at all.
    EXPECT_GT(leaving, 1);
}

TEST(Arrivals, AnOpenGateAdmitsAGrazerWalkingIn) {
    World w(1000, 600, 12, false);
    w.nextExit = 1e9;
    w.ground()->rightWait = 1;
    // The copy must be taken before migrate. From here the draws are species, three whose results
    // are not checked, food, then the next wait; equal seeds at the end show that nothing else was
    // drawn.
    Stream replay = w.rng;
    w.migrate(dt);
    ASSERT_EQ(w.animals.size(), 1u);  // only the left gate was due
    const Animal& a = *w.animals[0];
    constexpr Species list[] = {Species::rabbit, Species::sheep, Species::deer, Species::rabbit};
    EXPECT_EQ(a.species, list[replay.index(4)]);
    for (int k = 0; k < 3; ++k) replay.draw();
    EXPECT_EQ(a.food, 0.55 + 0.38 * replay.draw());
    EXPECT_EQ(w.ground()->leftWait, 7 + 8 * replay.draw());
    EXPECT_EQ(w.rng.seed, replay.seed);
    EXPECT_EQ(a.x, -22);
    EXPECT_EQ(a.face, 1);
    EXPECT_TRUE(a.incoming);
    EXPECT_EQ(w.migrations, 1);
    EXPECT_EQ(w.ground()->rightWait, 1 - dt);
}

TEST(Arrivals, ASickEdgeHoldsItsGateTimer) {
    World w(1000, 600, 12, false);
    w.nextExit = 1e9;
    Ledge& g = *w.ground();
    g.leftWait = 2;
    // A sick edge stops the timer where it is and does not reset it: leftWait stays at 2 while
    // rightWait goes on falling. Health of 0.32 is already enough to let it run again.
    g.health[2] = 0.31;  // one of the three outermost cells
    g.rightWait = 2;
    w.migrate(dt);
    EXPECT_EQ(g.leftWait, 2);
    EXPECT_EQ(g.rightWait, 2 - dt);
    g.health[2] = 0.32;
    w.migrate(dt);
    EXPECT_EQ(g.leftWait, 2 - dt);
}

TEST(Arrivals, ARefusingGateStaysDueUntilTheObstacleIsGone) {
    struct Case {
        const char* what;
        std::function<void(World&)> block;
        std::function<void(World&)> clear;
    };
    // Each case breaks one condition and then just restores it: a deer at 62 blocks the left gate
    // and one at 63 does not; six fill a ground 700 wide; thirty on a perch crowd the world
    // although the ground is empty.
    const Case cases[] = {
        {"a resident at the edge",
         [](World& w) { put(w, Species::deer, 62, w.ground()); },
         [](World& w) { w.animals.back()->x = 63; }},
        {"a full ground",
         [](World& w) { for (int i = 0; i < 6; ++i) put(w, Species::deer, 200 + 100 * i, w.ground()); },
         [](World& w) { w.animals.pop_back(); }},
        {"a crowded world",
         [](World& w) {
             auto perch = addLedge(w, 300, 400, 300, true);
             for (int i = 0; i < 30; ++i) put(w, Species::deer, 350, perch);
         },
         [](World& w) { w.animals.pop_back(); }},
    };
    for (const Case& c : cases) {
        World w(700, 600, 12, false);
        // Five or more deer would be enough for a departure, which would spoil the counts below.
        w.nextExit = 1e9;
        w.ground()->rightWait = 1e9;
        c.block(w);
        const size_t before = w.animals.size();
        for (int i = 0; i < 3; ++i) w.migrate(dt);
        EXPECT_EQ(w.animals.size(), before) << c.what;
        // A refused gate keeps counting below zero instead of drawing a new wait, so the first
        // call after the obstacle goes lets an animal in.
        EXPECT_EQ(w.ground()->leftWait, -3 * dt) << c.what;
        c.clear(w);
        w.migrate(dt);
        EXPECT_EQ(w.migrations, 1) << c.what;
        EXPECT_GT(w.ground()->leftWait, 0) << c.what;
    }
}

TEST(Arrivals, CapacityFollowsTheLedgeLength) {
    struct Case {
        double width;
        double length;  // 0 for the ground
        int capacity;
    };
    const Case cases[] = {{700, 0, 6}, {1600, 0, 11}, {1000, 120, 1}, {1000, 300, 2}};
    for (const Case& c : cases) {
        World w(c.width, 600, 12, false);
        w.nextExit = 1e9;
        LedgePtr gate = w.ground();
        if (c.length > 0) {
            w.ground()->leftWait = w.ground()->rightWait = 1e9;
            gate = addLedge(w, 0, c.length, 300);
        }
        gate->rightWait = 1e9;
        // Leaves room for exactly one: the first migrate fills the last place and the second,
        // though due, must be refused.
        for (int i = 0; i < c.capacity - 1; ++i) put(w, Species::sheep, 70, gate);
        w.migrate(dt);
        EXPECT_EQ(w.migrations, 1) << c.width << " " << c.length;
        // Moved clear of the edge because an animal at 62 or less would block the gate by itself,
        // and the refusal has to come from capacity.
        w.animals.back()->x = 70;  // the newcomer has walked in
        gate->leftWait = 0;
        w.migrate(dt);
        EXPECT_EQ(w.migrations, 1) << c.width << " " << c.length;
    }
}

TEST(Arrivals, APredatorComesOnlyToAGrazingHerd) {
    int predators = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        for (const int grazers : {2, 4}) {
            World w(1600, 600, seed, false);
            w.nextExit = 1e9;
            w.ground()->rightWait = 1e9;
            for (int i = 0; i < grazers; ++i) put(w, Species::sheep, 300 + 100 * i, w.ground());
            put(w, Species::wolf, 900, w.ground());
            Stream replay = w.rng;
            w.migrate(dt);
            const Species got = w.animals.back()->species;
            // Two grazers make 3, so the test stops before drawing. Four make 5: one draw below
            // 0.32 means a predator, and the next picks a fox below 0.55 or else a wolf.
            if (grazers + 1 >= 4 && replay.draw() < 0.32) {
                EXPECT_EQ(got, replay.draw() < 0.55 ? Species::fox : Species::wolf);
                ++predators;
            } else {
                EXPECT_TRUE(grazes(got)) << seed;
            }
        }
    }
    // Makes sure that the predator branch was reached at all over the 200 seeds.
    EXPECT_GT(predators, 0);
}
