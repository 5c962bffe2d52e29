/*
 * Tests the small rules of the brood's own types without running the simulation: what Brood::begin
 * and Egg::setPlace clear, how Nest turns its counts into height and tufts, and which ledge
 * World::nestLedge accepts. Objects are built directly with the values at each limit.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

TEST(Brood, BeginForgetsWitnessesOnlyWhenGriefEnds) {
    struct Case {
        BroodAct from, to;
        bool keeps;
    };
    // Witnesses go only when a grieving act gives way to another kind, as from mourn to idle. From
    // shock to flare the grief goes on, and carry is not grief, so both keep them. recurringRage
    // follows the same rule.
    for (const Case& c : {Case{BroodAct::mourn, BroodAct::idle, false},
                          Case{BroodAct::rage, BroodAct::seek, false},
                          Case{BroodAct::shock, BroodAct::flare, true},
                          Case{BroodAct::flare, BroodAct::returnToShell, true},
                          Case{BroodAct::carry, BroodAct::idle, true}}) {
        Brood b;
        b.act = c.from;
        b.elapsed = 3;
        b.witnesses = {4, 9};
        b.recurringRage = true;
        b.begin(c.to);
        EXPECT_EQ(b.act, c.to);
        EXPECT_EQ(b.elapsed, 0);
        EXPECT_EQ(b.witnesses.size(), c.keeps ? 2u : 0u) << name(c.from) << " to " << name(c.to);
        EXPECT_EQ(b.recurringRage.has_value(), c.keeps);
    }
}

TEST(Brood, BeginningTheRunningActRestartsItsClock) {
    Brood b;
    b.begin(BroodAct::dig);
    b.elapsed = 0.8;
    b.begin(BroodAct::dig);
    EXPECT_EQ(b.elapsed, 0);
}

TEST(Brood, AFreshBroodIsIdleWithNothingBuiltOrLaid) {
    const auto b = Brood::init();
    EXPECT_EQ(b->act, BroodAct::idle);
    // These are pointers and optionals, so the test is for presence: an optional holding false or
    // 0 would fail too.
    EXPECT_FALSE(b->nest || b->fallingNest || b->egg || b->giftID || b->afterBuild ||
                 b->laidGeneration || b->brokenGeneration || b->nextRageCheck || b->recurringRage);
    EXPECT_FALSE(b->firstMeal || b->layingReady || b->returning);
    EXPECT_TRUE(b->witnesses.empty());
}

TEST(Brood, MovingTheEggElsewhereForgetsItsGuard) {
    Egg egg(0, 24, 0, true, Egg::Place::nest);
    // Setting the place it already has changes nothing; only a real move empties guarded.
    egg.setPlace(Egg::Place::nest);
    EXPECT_EQ(egg.guarded, true);
    egg.setPlace(Egg::Place::ground);
    EXPECT_FALSE(egg.guarded);
}

TEST(Brood, TheSeatRisesThreeAPieceUpToNineAndSurvivesWildCounts) {
    // Two pieces give 206, and from three on it stays 209. The count has to be limited before it
    // is multiplied, since three times INT64_MAX would overflow.
    for (auto [pieces, rise] : {std::pair<int64_t, double>{0, 0}, {1, 3}, {2, 6}, {3, 9}, {4, 9},
                                {-5, 0}, {INT64_MAX, 9}, {INT64_MIN, 0}}) {
        Nest n(100, 200, pieces, 0, 1);
        EXPECT_EQ(n.seat(), 200 + rise) << pieces;
    }
    EXPECT_EQ(Nest(0, 0, 0, -3, 0).tufts(), 0);
    EXPECT_EQ(Nest(0, 0, 0, 99, 0).tufts(), 12);
}

TEST(Brood, TheNestLedgeIsALongRockLedgeReaching46PastTheNest) {
    struct Case {
        const char* what;
        double x, end, y;
        bool rock;
        double nestX, nestY;
        bool holds;
    };
    for (const Case& c : {
             // The ledge must be at least 144 long and reach 46 to both sides of the nest. At
             // 143.9 the nest at 172 has about 71.9 on each side, so there the length alone fails.
             // The heights may differ by 1/128 but not by 1/64.
             Case{"46 from an end of a 144 ledge", 100, 244, 200, true, 146, 200, true},
             Case{"45 from an end", 100, 244, 200, true, 145, 200, false},
             Case{"143.9 long", 100, 243.9, 200, true, 172, 200, false},
             Case{"grass", 100, 400, 200, false, 250, 200, false},
             Case{"top 1/64 away", 100, 400, 200, true, 250, 200.015625, false},
             Case{"top 1/128 away", 100, 400, 200, true, 250, 200.0078125, true},
         }) {
        World w(1000, 600, 1, false);
        auto l = std::make_shared<Ledge>(++w.count, c.x, c.end, c.y, c.rock, std::vector<double>{1},
                                         std::vector<double>{1});
        w.ledges.push_back(l);
        // The nest's support is 0, not the ledge's id, so the match has to come from position.
        EXPECT_EQ(w.nestLedge(Nest(c.nestX, c.nestY, 4, 0, 0)) == l, c.holds) << c.what;
    }
    World w(1000, 600, 1, false);
    // Turned to rock so that being grass cannot be the reason for the refusal.
    w.ground()->rock = true;  // the ground never carries a nest
    EXPECT_FALSE(w.nestLedge(Nest(500, 24, 4, 0, 0)));
}
