/*
 * Checks the story's two actions directly, without the studio's clock: dropping a stone over the
 * hero and wording the line that announces a new one. The scene opens with the hero in the air, so
 * the drop test must land it by hand first.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "studio/MeadowScenes.h"
#include "studio/Story.h"

using namespace pq;

TEST(Story, NoStoneFallsWhileTheHeroFlies) {
    studio::Stage stage;
    clearStage(*stage.world);
    stageOpenMeadow(*stage.world, *stage.editor, "story");
    EXPECT_FALSE(dropOnHero(*stage.world, *stage.editor));
    EXPECT_TRUE(stage.world->stones.empty());
    EXPECT_FALSE(stage.editor->start);
}

TEST(Story, ALandedHeroRestsWhileAStoneFallsOverIt) {
    studio::Stage stage;
    clearStage(*stage.world);
    stageOpenMeadow(*stage.world, *stage.editor, "story");
    const AnimalPtr hero = stage.world->hero();
    // Landing takes all three: a landing place, the ground's height of 24 and an idle pose.
    hero->landed = 0;
    hero->y = 24;
    hero->pose = Pose::idle;
    ASSERT_TRUE(dropOnHero(*stage.world, *stage.editor));
    EXPECT_EQ(hero->wait, 3);
    EXPECT_EQ(stage.editor->tool, Brush::drop);
    EXPECT_FALSE(stage.editor->start);  // the stroke was finished
    ASSERT_EQ(stage.world->stones.size(), 1u);
    EXPECT_GT(stage.world->stones[0]->y, 300);
}

TEST(Story, TheNewHeroLineNamesSpeciesAndPlace) {
    studio::Stage stage;
    clearStage(*stage.world);
    // With no hero the species is empty, hence two spaces, and the place is a bare 0.
    EXPECT_EQ(newHeroLine(*stage.world), "新主角  0");
    const AnimalPtr hero = stage.world->add(Species::dragon, 376, *stage.world->ground(), true);
    EXPECT_EQ(newHeroLine(*stage.world), "新主角 小龙 376.0");
    hero->species = Species::wolf;
    hero->x = 412.25;
    EXPECT_EQ(newHeroLine(*stage.world), "新主角 灰狼 412.25");
    // Numbers print with enough digits to read back unchanged, and a whole one keeps its .0.
    hero->x = 0.1 + 0.2;
    EXPECT_EQ(newHeroLine(*stage.world), "新主角 灰狼 0.30000000000000004");
}
