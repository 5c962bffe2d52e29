/*
 * Checks how the panel's height follows what is in the meadow: contentHeight takes the highest
 * thing with its margin, and panelHeight brings that to a step of 180, capped by the frame.
 */
#include <gtest/gtest.h>

#include "app/Sizing.h"
#include "simulation/Brood.h"

namespace pq {
namespace {

World meadow() { return World(1440, 900, 7, false); }

TEST(PanelHeight, GrowsInStepsOf180AndNeverPastTheFrame) {
    struct Case {
        double ledgeTop;  // a platform's top, 0 for none
        double frame;
        double expected;
    };
    // A ledge at 220 fits the step of 360, while one at 300 needs 540 once its margin is added. A
    // ledge at 460 would need 540 too, but the frame stops it at 500.
    for (const Case& c : {Case{0, 900, 180}, Case{300, 900, 540}, Case{220, 900, 360}, Case{460, 500, 500},
                          Case{0, 150, 150}}) {
        World world = meadow();
        if (c.ledgeTop > 0)
            world.ledges.push_back(std::make_shared<Ledge>(1, 100, 400, c.ledgeTop, true, std::vector<double>{1},
                                                           std::vector<double>{1}));
        EXPECT_EQ(panelHeight(world, c.frame, false), c.expected) << "ledge top " << c.ledgeTop;
    }
}

TEST(PanelHeight, TakesTheWholeFrameWhenAskedWhateverTheContent) {
    World world = meadow();
    EXPECT_EQ(panelHeight(world, 900, true), 900);
}

TEST(PanelHeight, CountsEveryKindOfThingWithItsMargin) {
    World world = meadow();
    world.sparks.push_back(Spark{10, 400, 0, 0, 1, 1, Spark::Style::dust});
    // The spark counts 20 above its y of 400. Each later thing must reach higher than the last to
    // show, such as the fragments at 600 + 45 = 645.
    EXPECT_EQ(contentHeight(world), 420);
    world.stones.push_back(std::make_shared<Stone>(2, 10, 50, 500));
    EXPECT_EQ(contentHeight(world), 516);
    world.brood = std::make_shared<Brood>();
    world.brood->fragments = 0.5;
    world.brood->brokenY = 600;
    EXPECT_EQ(contentHeight(world), 645);
    world.legacy = Legacy{0, 24, 99, 0};  // an heir that is not in the world
    EXPECT_EQ(contentHeight(world), 645);
    world.legacy->y = 500;
    // The hand-over counts 195 above its y: 24 gave 219, hidden below 645, while 500 gives 695.
    EXPECT_EQ(contentHeight(world), 695);
}

}  // namespace
}  // namespace pq
