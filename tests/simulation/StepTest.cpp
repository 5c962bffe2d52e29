/*
 * Runs single steps on hand-set sparks, grass and meat, and compares most results exactly. The
 * order of arithmetic inside a step is therefore part of what is pinned, not just the rates.
 */
#include <gtest/gtest.h>

#include "simulation/World.h"

using namespace pq;

namespace {
constexpr double dt = World::fixedStep;
}

TEST(Step, SparksMoveWithTheirOldSpeedAndOnlySidewaysOnesFall) {
    World w(1440, 900, 1, false);
    w.spark(Spark::Style::heart, 0, 0);
    w.sparks.push_back(Spark{0, 0, 10, 50, 1, 1, Spark::Style::dust});
    w.sparks.push_back(Spark{0, 0, 0, 0, 0.01, 1, Spark::Style::dust});
    w.step(dt);
    ASSERT_EQ(w.sparks.size(), 2u);  // ttl 0.01 expires in one step
    EXPECT_EQ(w.sparks[0].y, dt * 23);
    EXPECT_EQ(w.sparks[0].vy, 23);
    // The move uses the speed from before the step, so gravity shows in vy now and in y one step
    // later.
    EXPECT_EQ(w.sparks[1].y, dt * 50);
    EXPECT_EQ(w.sparks[1].vy, 50 - 340 * dt);
}

TEST(Step, GrassRegainsHealthOnlyFiveSecondsAfterABruise) {
    World w(400, 600, 1, false);
    Ledge& g = *w.ground();
    g.health[0] = 0.5;
    g.growth[0] = 0.2;
    g.growth[1] = 0.9;
    g.health[1] = 0.6;  // growth above health drops to it
    g.lastHit = 0;
    w.step(dt);
    EXPECT_EQ(g.health[0], 0.5);
    // Growth is scaled by the cell's health, so at 0.5 it regrows at half rate, even during the
    // healing pause.
    EXPECT_EQ(g.growth[0], 0.2 + 0.063 * dt * 0.5);
    EXPECT_EQ(g.growth[1], 0.6);
    while (w.now <= 5) w.step(dt);
    EXPECT_GT(g.health[0], 0.5);
    // The loop stops at the first step past 5, so one step of healing fits under this bound and
    // two would not.
    EXPECT_LT(g.health[0], 0.5 + 0.051 * dt * 1.5);
}

TEST(Step, MeatFallsOntoTheLedgeBelowAndThenLiesStill) {
    World w(1440, 900, 1, false);
    auto piece = std::make_shared<Food>(++w.count, 500, 124);
    w.meat.push_back(piece);
    int steps = 0;
    while (piece->y > 24 && steps < 600) {
        w.step(dt);
        ++steps;
    }
    EXPECT_EQ(piece->y, 24);
    // A drop of 100 takes sqrt(2 * 100 / 970), about 0.454 s.
    EXPECT_NEAR(steps * dt, 0.45, 0.03);
    EXPECT_LT(piece->vy, 0);  // keeps its last speed for one step
    w.step(dt);
    EXPECT_EQ(piece->vy, 0);
    EXPECT_DOUBLE_EQ(piece->life, 52 - (steps + 1) * dt);
}

TEST(Step, SpoiltMeatIsRemovedAndTheClockAdvances) {
    World w(1440, 900, 1, false);
    auto piece = std::make_shared<Food>(++w.count, 500, 24);
    piece->life = 0.01;
    w.meat.push_back(piece);
    w.newborn = 0.01;
    w.step(dt);
    EXPECT_TRUE(w.meat.empty());
    EXPECT_EQ(w.now, dt);
    EXPECT_EQ(w.newborn, 0);
}
