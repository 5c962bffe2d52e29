/*
 * Checks where a caption floats, what it says, how wide it is and what is really painted. The
 * tests share a fixture with one hero dragon in a 400 by 300 world; they change the hero, the
 * world or the scene directly, then ask the scene again or render into a picture and count pixels.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "Picture.h"
#include "scene/Caption.h"
#include "scene/Scene.h"

namespace pq {
namespace {

struct Captions : ::testing::Test {
    // Declared first because the scene and the hero below are built from it, and members
    // initialise in order of declaration.
    WorldPtr world = std::make_shared<World>(400, 300, 7, false);
    Scene scene{world};
    test::Picture picture{400, 300};
    AnimalPtr hero = world->add(Species::dragon, 200, *world->ground(), true);
};

TEST_F(Captions, TheCaptionFloatsByTheFiguresHeightBelowTheTop) {
    struct Case {
        Species species;
        std::optional<int64_t> meals;
        double y;
        double centre;
    };
    // The caption sits a fixed height above y: a dragon without a meal count gets 100 (24 gives
    // 124), as with 4 meals, while -1, 0 and 1 give 74, and 2 and 3 give 88. Near the top the
    // view's height limits it: 250 + 100 would be 350, so the cap applies.
    for (const Case& c : std::vector<Case>{
             {Species::dragon, std::nullopt, 24, 124},
             {Species::dragon, 0, 24, 98},
             {Species::dragon, 1, 24, 98},
             {Species::dragon, 2, 24, 112},
             {Species::dragon, 3, 24, 112},
             {Species::dragon, 4, 24, 124},
             {Species::dragon, -1, 24, 98},
             {Species::rabbit, 0, 24, 126},
             {Species::wolf, std::nullopt, 150, 252},
             {Species::dragon, std::nullopt, 250, 300 - captionTopGap},
             {Species::fox, std::nullopt, 290, 300 - captionTopGap},
         }) {
        hero->species = c.species;
        hero->y = c.y;
        world->growthMeals = c.meals;
        EXPECT_EQ(scene.captionY(*hero), c.centre) << static_cast<int>(c.species) << " at " << c.y;
    }
}

TEST_F(Captions, AHungryHeroSaysSoForTwoSecondsOfEverySeven) {
    struct Case {
        double now;
        double food;
        Species species;
        std::optional<std::string> text;
    };
    // The text shows while now modulo 7 is below 2: 8.99 leaves 1.99 and shows, 9 leaves 2 and
    // does not. The last row is inside that window, so its food of 0.18 alone silences it.
    for (const Case& c : std::vector<Case>{
             {7, 0.1, Species::dragon, "肚子饿了…"},
             {8.99, 0.1, Species::fox, "肚子饿了…"},
             {9, 0.1, Species::wolf, std::nullopt},
             {13.99, 0.1, Species::dragon, std::nullopt},
             {14, 0.1, Species::deer, "想吃青草…"},
             {0.5, 0.1, Species::rabbit, "想吃青草…"},
             {0.5, 0.18, Species::sheep, std::nullopt},
         }) {
        world->now = c.now;
        hero->food = c.food;
        hero->species = c.species;
        EXPECT_EQ(scene.captionText(*hero), c.text) << c.now << " " << c.food;
    }
}

TEST_F(Captions, ThePillKeepsClearOfBothSidesAndHasAMinimumWidth) {
    test::Picture ready(1, 1);  // fonts need the application
    EXPECT_EQ(captionWidth("龙"), captionMinimumWidth);
    const std::string longName = "星光下最勇敢的小青柚子龙";
    const QFontMetricsF metrics(captionFont());
    EXPECT_EQ(captionWidth(longName), std::ceil(metrics.horizontalAdvance(QString::fromStdString(longName))) + 24);
    EXPECT_GT(captionWidth(longName), 120);

    struct Case {
        double width;
        double x;
        double w;
        double centre;
    };
    // The centre stays half the pill plus 6 from either side: 24 + 6 = 30 on the left, 400 - 63 -
    // 6 = 331 for the wide pill on the right. In a view of 40, too narrow for the pill, the left
    // limit wins.
    for (const Case& c : {Case{400, 3, 48, 30}, Case{400, 200, 48, 200}, Case{400, 398, 48, 370},
                          Case{400, 398, 126, 331}, Case{40, 20, 48, 30}, Case{40, 0, 48, 30}}) {
        world->width = c.width;
        EXPECT_EQ(captionX(*world, c.x, c.w), c.centre) << c.width << " " << c.x;
    }
}

TEST_F(Captions, NoCaptionIsDrawnWhileAMorphRunsEvenOnHover) {
    scene.hover = true;
    scene.welcome = 5;
    picture.render([&](Context& ctx) { scene.caption(ctx, *hero); });
    const int shown = picture.painted();
    // Proves that this setup does draw a caption, so the zero after the morph starts means
    // something.
    EXPECT_GT(shown, 48 * 28 / 2);
    scene.morph = MorphSequence{Species::rabbit, 1};
    EXPECT_EQ(scene.captionText(*hero), std::nullopt);
    picture.render([&](Context& ctx) { scene.caption(ctx, *hero); });
    EXPECT_EQ(picture.painted(), 0);
}

TEST_F(Captions, TextWiderThanAFixedPillIsClippedToIt) {
    picture.render([&](Context& ctx) { pill(ctx, std::string(60, 'W'), 181, 200, 150); });
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            // A pill 181 wide centred on 200 spans 109.5 to 290.5; the bounds leave a little over
            // a pixel for soft edges.
            if (x < 200 - 92 || x > 200 + 92 || y < 150 - 16 || y > 150 + 16) {
                ASSERT_EQ(picture.alphaAt(x, y), 0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(picture.near(0xFFF7D9), 0);
}

}  // namespace
}  // namespace pq
