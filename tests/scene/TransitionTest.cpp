/*
 * Tests the scene that follows a hero's death, in two layers. The first tests call the pure
 * functions that turn a Legacy's elapsed time into progress, positions and caption text. The later
 * ones render Scene::transition into a picture and measure it by counting pixels of a known
 * colour, once for the hatching egg and once for the hand-over to an heir.
 */
#include <gtest/gtest.h>

#include "Picture.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace pq {
namespace {

using namespace Transition;

TEST(Transition, TheTimelineRunsOnTheLegacysClock) {
    // Without an heir the egg takes 22 seconds, so 11 is half and 44 gives 2. With an heir the
    // span is 3.6 seconds; progress() stops at 1 where 9 / 3.6 would give 2.5.
    EXPECT_DOUBLE_EQ(hatchProgress(Legacy{0, 24, std::nullopt, 11}), 0.5);
    EXPECT_DOUBLE_EQ(hatchProgress(Legacy{0, 24, 5, 1.8}), 0.5);   // an heir that left: timed on 3.6 s
    EXPECT_DOUBLE_EQ(hatchProgress(Legacy{0, 24, std::nullopt, 44}), 2);  // capped only where drawn
    EXPECT_DOUBLE_EQ(progress(Legacy{0, 24, 5, 1.8}), 0.5);
    EXPECT_DOUBLE_EQ(progress(Legacy{0, 24, 5, 9}), 1);

    EXPECT_DOUBLE_EQ(swell(0.5), 1);
    EXPECT_NEAR(swell(1), 0, 1e-15);
    EXPECT_DOUBLE_EQ(cometTravel(0.1), 0);
    EXPECT_DOUBLE_EQ(cometTravel(0.345), 0.5);
    EXPECT_DOUBLE_EQ(cometTravel(0.56), 1);
    EXPECT_DOUBLE_EQ(cometTravel(0.59), 1);
    EXPECT_DOUBLE_EQ(flash(change), 1);
    EXPECT_DOUBLE_EQ(flash(change + 0.1), 0);
    EXPECT_NEAR(flash(change - 1.0 / 24), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(ascend(change), 0);
    EXPECT_DOUBLE_EQ(ascend(1), 1);
}

TEST(Transition, TheCometArcsHigherTheFartherItFlies) {
    // The heights fit 45 plus 0.16 per point of distance, in either direction: 200 apart gives 77
    // and 475 gives 121, where the growth stops, as 1000 apart shows.
    EXPECT_DOUBLE_EQ(arcHeight(100, 100), 45);
    EXPECT_DOUBLE_EQ(arcHeight(300, 100), 77);
    EXPECT_DOUBLE_EQ(arcHeight(0, 475), 121);
    EXPECT_DOUBLE_EQ(arcHeight(1000, 0), 121);

    // The flight starts 20 above the first point and ends 30 above the second, 44 and 54 here.
    // Halfway, the arc height of 77 is added to their mean, 49.
    EXPECT_EQ(cometPoint(100, 24, 300, 24, 0), QPointF(100, 44));
    EXPECT_EQ(cometPoint(100, 24, 300, 24, 1), QPointF(300, 54));
    const QPointF top = cometPoint(100, 24, 300, 24, 0.5);
    EXPECT_DOUBLE_EQ(top.x(), 200);
    EXPECT_DOUBLE_EQ(top.y(), 49 + 77);
}

TEST(Transition, TheCaptionNamesTheHeirThenTheNewGeneration) {
    struct Case {
        double c;
        int64_t generation;
        Species heir;
        std::string text;
        double width;
    };
    // The caption changes at exactly 0.58, and the generation shown is one above the one passed
    // in. The width depends on the phase, not on the length of the text.
    for (const Case& c : std::vector<Case>{
             {0.2, 3, Species::rabbit, "星光选中了白兔", 126},
             {0.5799, 1, Species::wolf, "星光选中了灰狼", 126},
             {0.58, 3, Species::rabbit, "第4代 · 白兔长出了翅膀", 181},
             {1, 11, Species::deer, "第12代 · 花鹿长出了翅膀", 181},
             {1, 1, Species::dragon, "第2代 · 小龙长出了翅膀", 181},
         }) {
        EXPECT_EQ(captionText(c.c, c.generation, c.heir), c.text);
        EXPECT_EQ(captionWidth(c.c), c.width);
    }
}

TEST(Transition, TheHatchingEggsBarFillsOnlyPastItsStart) {
    auto world = std::make_shared<World>(400, 300, 7, false);
    Scene scene(world);
    test::Picture picture(400, 300);
    auto fill = [&](double elapsed) {
        world->legacy = Legacy{200, 24, std::nullopt, elapsed};
        picture.render([&](Context& ctx) { scene.transition(ctx, *world->legacy); });
        return picture.near(0xFFDA79);
    };
    EXPECT_EQ(fill(0.5), 0);
    // 0.88 of 22 seconds is 4 percent, where the bar is still empty; 1.2 seconds is just past its
    // start.
    EXPECT_EQ(fill(0.88), 0);
    const int early = fill(1.2);
    EXPECT_GT(early, 0);
    EXPECT_GT(fill(22), early * 10);
    // Progress at 30 seconds is about 1.36, but the drawn bar stops at full.
    EXPECT_EQ(fill(30), fill(22));
}

TEST(Transition, TheHeirIsDrawnByTheHandOverAsASpriteThenPainted) {
    auto world = std::make_shared<World>(400, 300, 7, false);
    Scene scene(world);
    test::Picture picture(400, 300);
    const AnimalPtr heir = world->add(Species::rabbit, 300, *world->ground(), false);
    world->legacy = Legacy{100, 24, heir->id, 0};
    // The pill's width, as the columns its dark fill reaches.
    auto pillWidth = [&](double elapsed) {
        world->legacy->elapsed = elapsed;
        picture.render([&](Context& ctx) { scene.transition(ctx, *world->legacy); });
        // Image rows run down while the scene's y runs up, so a pill centred 115 above the heir's
        // ground line at 24 lies on row 300 - 1 - 139 = 160.
        const int centre = 300 - 1 - (24 + 115);
        int n = 0;
        for (int x = 0; x < 400; ++x) {
            bool dark = false;
            for (int y = centre - 12; y <= centre + 12; ++y) {
                const QColor c = picture.image.pixelColor(x, y);
                dark = dark || (c.alpha() > 200 && c.red() < 0x40 && c.green() > 0x30 && c.green() < 0x58);
            }
            n += dark;
        }
        return n;
    };
    // (its stroked ends are not counted)
    EXPECT_NEAR(pillWidth(0.5), 126, 4);
    EXPECT_NEAR(pillWidth(3.6), 181, 4);
    // The heir's id stays in the legacy but no animal has it any more, and elapsed is still 3.6
    // from the last call, so the bar is drawn full.
    world->animals.clear();  // the heir left: the egg hatches where the hero died
    picture.render([&](Context& ctx) { scene.transition(ctx, *world->legacy); });
    EXPECT_GT(picture.near(0xFFDA79), 0);
}

}  // namespace
}  // namespace pq
