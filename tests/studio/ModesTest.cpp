/*
 * Checks the studio's per-mode rules through plain calls: the stage cut from a screen rectangle,
 * the backdrop level, the run length, the shell's traits and the playback rate. The first four
 * need just a rectangle or a mode name. The rate also reads a world's brood and growth meals, so
 * its test builds a Stage and changes that one world step by step, each expectation resting on the
 * state left by the lines above it.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "simulation/Brood.h"
#include "studio/Modes.h"

using namespace pq;

TEST(Modes, TheStageIsAtMost1024By456CentredInTheFrame) {
    // Below a 25-pixel bar on a 900-pixel screen: 209 points up from the
    // visible bottom (y up), so 235 down from the screen's top.
    EXPECT_EQ(narrowStage(QRectF(0, 25, 1440, 875)), QRectF(208, 235, 1024, 456));
    // An odd margin rounds down: 875 - 456 leaves 419, so 209 go below and the top is 875 - 209 -
    // 456 = 210.
    EXPECT_EQ(narrowStage(QRectF(0, 0, 1440, 875)), QRectF(208, 210, 1024, 456));
    // A screen smaller than both limits is used whole, with its offset kept.
    EXPECT_EQ(narrowStage(QRectF(0, 25, 800, 400)), QRectF(0, 25, 800, 400));
    EXPECT_EQ(narrowStage(QRectF(0, 0, 1440, 900)), QRectF(208, 222, 1024, 456));
    EXPECT_EQ(narrowStage(QRectF(0, 0, 1441, 900)), QRectF(208, 222, 1024, 456));
}

TEST(Modes, InputRunsLongerOnHigherWindows) {
    EXPECT_EQ(backdropLevel("input"), 118);
    EXPECT_EQ(backdropLevel("story"), 26);
    EXPECT_EQ(runLength("input"), 120);
    EXPECT_EQ(runLength("meadow"), 30);
}

TEST(Modes, TheTableSaysHowTheShellTreatsEachMode) {
    for (const char* mode : {"weave", "growth", "nextlife"}) EXPECT_TRUE(traitsOf(mode).lively) << mode;
    EXPECT_FALSE(traitsOf("input").lively);
    EXPECT_TRUE(traitsOf("input").pointerActs);
    EXPECT_FALSE(traitsOf("story").pointerActs);
    EXPECT_TRUE(traitsOf("hover").heroHovered);
    EXPECT_FALSE(traitsOf("input").heroHovered);
}

TEST(Modes, PlaybackRateFirstMatchWins) {
    studio::Stage stage;
    World& w = *stage.world;
    w.brood.reset();
    w.growthMeals.reset();
    EXPECT_EQ(playbackRate("growth", w, 0), 1.5);
    w.growthMeals = 2;
    EXPECT_EQ(playbackRate("nextlife", w, 0), 3.3);
    EXPECT_EQ(playbackRate("weave", w, 0), 4);
    // The last argument is the reel's index, which matters to talents here and not to story.
    EXPECT_EQ(playbackRate("talents", w, 3), 2);
    EXPECT_EQ(playbackRate("talents", w, 2), 1);
    EXPECT_EQ(playbackRate("story", w, 3), 1);
    // An egg in the brood outranks the faster rates: growth drops from its faster rate and weave
    // from 4, both to 1.
    w.brood = Brood::init();
    w.brood->egg = std::make_shared<Egg>(100, 24, 0, std::nullopt, Egg::Place::ground);
    EXPECT_EQ(playbackRate("growth", w, 0), 1);
    EXPECT_EQ(playbackRate("weave", w, 0), 1);
}
