/*
 * Steps two worlds with equal arguments side by side and compares their encoded text, so state or
 * randomness outside the world would show up as a difference. A world saved after 4000 steps and
 * reloaded must carry everything the remaining 5000 steps depend on.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

namespace {

void run(World& w, int steps) {
    for (int i = 0; i < steps; ++i) w.step(dt);
}

}  // namespace

TEST(Reproducibility, SameSizeAndSeedUnfoldTheSameWay) {
    World a(1440, 900, 2024, true);
    World b(1440, 900, 2024, true);
    run(a, 6000);
    run(b, 6000);
    EXPECT_EQ(a.encode().dump(), b.encode().dump());
    EXPECT_GT(a.rng.seed, 0u);
}

TEST(Reproducibility, AWorldSavedAndReloadedMidwayEndsIdentical) {
    World straight(1280, 720, 77, true);
    run(straight, 9000);

    World first(1280, 720, 77, true);
    run(first, 4000);
    const WorldPtr reloaded = World::decode(Json::parse(first.encode().dump()));
    run(*reloaded, 5000);
    EXPECT_EQ(reloaded->encode().dump(), straight.encode().dump());
}

TEST(Reproducibility, AnHourOfMeadowStaysFiniteAndAlive) {
    for (const uint64_t seed : {1ULL, 142ULL, 0xDEADBEEFULL}) {
        World w(1440, 900, seed, true);
        addLedge(w, 200, 500, 260);
        addLedge(w, 900, 1100, 420, true);
        addLedge(w, 1240, 1440, 330);
        bool finite = true;
        for (int i = 0; i < 60 * 60 * 60 && finite; ++i) {
            w.step(dt);
            // Sampling each 600th step keeps the long run cheap. The last sample falls at step
            // 215400, so the check after the loop covers the final 599 steps.
            if (i % 600 == 0) finite = allFinite(w);
        }
        EXPECT_TRUE(finite && allFinite(w)) << seed << " at " << w.now;
        EXPECT_NO_THROW(w.encode()) << seed;
        EXPECT_LE(w.animals.size(), 40u);
        EXPECT_GT(w.migrations, 0) << seed;
    }
}
