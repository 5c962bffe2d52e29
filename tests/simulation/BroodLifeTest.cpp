/*
 * Runs whole worlds step by step, without placing the dragon or its food by hand, until an egg is
 * laid or 600 seconds of world time have passed. It notes when the dragon was grown and when the
 * nest was complete, then checks the order, the egg's place and that the saved world survives a
 * round trip.
 */
#include <gtest/gtest.h>

#include "Meadow.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

using namespace pq;

// Left alone on a meadow with one rock ledge, the baby dragon eats its way
// to adulthood, builds its nest and lays its egg.
TEST(BroodLife, TheDragonGrowsUpBuildsItsNestAndLays) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        World w(1440, 900, seed, true);
        meadow::addLedge(w, 620, 820, 210, true);
        const double dt = World::fixedStep;
        double grown = -1, built = -1;
        while (w.now < 600 && !(w.brood && w.brood->laidGeneration)) {
            w.step(dt);
            if (grown < 0 && !w.growthMeals.has_value()) grown = w.now;
            // Counts as grown at the fourth meal even if the counter has not been cleared yet; -1
            // means not seen so far.
            if (grown < 0 && w.growthMeals && *w.growthMeals >= 4) grown = w.now;
            if (built < 0 && w.brood && w.brood->nest && w.brood->nest->pieces == 4) built = w.now;
        }
        ASSERT_TRUE(w.brood) << seed;
        EXPECT_EQ(w.generation, 1) << seed;
        EXPECT_EQ(w.brood->laidGeneration, 1) << "seed " << seed << " grown " << grown
                                              << " built " << built << " at " << w.now;
        ASSERT_TRUE(w.brood->egg);
        EXPECT_EQ(w.brood->egg->place(), Egg::Place::nest);
        EXPECT_EQ(w.brood->nest->support, w.ledges.back()->id);
        // The ledge top at 210 plus the 9 points by which a full nest raises its seat.
        EXPECT_EQ(w.brood->egg->y, 219);
        EXPECT_LT(grown, built);
        EXPECT_EQ(World::decode(w.encode())->encode(), w.encode());
    }
}
