/*
 * Checks the open meadow scenes: how a stage is cleared, which ledges and animals each mode sets
 * out, and which of them stand still. Staging works on a cleared world and also receives the
 * editor, because one mode prepares a drawing there. The result carries the freeze flag and, for
 * one mode, a panel level. Scenes that are stepped ahead must come out identical each time, which
 * is checked by comparing whole world records.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "simulation/Brood.h"
#include "studio/MeadowScenes.h"

using namespace pq;

namespace {

// Keeps the stage alive together with the result, because the world and the editor that the tests
// read belong to it.
struct Staged {
    studio::Stage stage;
    Staging staging;
    World& world() { return *stage.world; }
};

std::unique_ptr<Staged> staged(const std::string& mode, double width = 1024) {
    // The staging starts empty and is filled in below, after the world has been cleared.
    auto s = std::make_unique<Staged>(Staged{studio::Stage(width, 456), {}});
    clearStage(s->world());
    s->staging = stageOpenMeadow(s->world(), *s->stage.editor, mode);
    return s;
}

}  // namespace

TEST(MeadowScenes, ClearingTheStageDropsTheHerdAndStopsArrivals) {
    studio::Stage stage;
    const int64_t count = stage.world->count;
    clearStage(*stage.world);
    EXPECT_TRUE(stage.world->animals.empty());
    EXPECT_FALSE(stage.world->spawns);
    EXPECT_EQ(stage.world->now, 3.1);
    EXPECT_EQ(stage.world->nextTrip, 99);
    // Four meals are enough for the last growth stage, so a dragon hero in a scene is fully grown.
    EXPECT_EQ(stage.world->growthMeals, 4);
    EXPECT_EQ(stage.world->newborn, 0);
    EXPECT_EQ(stage.world->count, count);  // ids go on from the dropped herd
}

TEST(MeadowScenes, AnUnknownNameGetsTheFrozenDefaultMeadow) {
    auto s = staged("meadow");
    World& w = s->world();
    ASSERT_EQ(w.ledges.size(), 4u);
    const Ledge& a = *w.ledges[1];
    const Ledge& b = *w.ledges[2];
    const Ledge& c = *w.ledges[3];
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.end, 296);
    EXPECT_EQ(a.y, 201);
    // The grass has about one cell for each 40 points, rounded: 296 / 40 = 7.4 gives 7, and for
    // the right ledge 225 / 40 = 5.6 gives 6.
    EXPECT_EQ(a.growth.size(), 7u);
    EXPECT_EQ(b.x, 799);
    EXPECT_EQ(b.end, 1024);
    EXPECT_EQ(b.growth.size(), 6u);
    EXPECT_TRUE(c.rock);
    EXPECT_EQ(c.end, 667);
    // Rock has cells like grass, but with no growth and full health.
    EXPECT_EQ(c.growth, std::vector<double>(4, 0.0));
    EXPECT_EQ(c.health, std::vector<double>(4, 1.0));
    EXPECT_EQ(c.lastHit, -100);
    // The ledges take their ids one after another in the order of the list, with no ledge made and
    // dropped between them.
    EXPECT_EQ(a.id + 1, b.id);
    EXPECT_EQ(b.id + 1, c.id);
    ASSERT_EQ(w.animals.size(), 13u);
    EXPECT_TRUE(s->staging.freeze);
    EXPECT_FALSE(s->staging.panelLevel);

    const Animal& hero = *w.hero();
    // The hero is not the first animal in this cast, so it is found by its flag.
    EXPECT_EQ(hero.id, w.animals[3]->id);
    EXPECT_EQ(hero.pose, Pose::fly);
    // In flight the goal ledge is held here while the landed ledge is empty. The aim of 206 lies
    // within that ledge, which runs from 0 to 296.
    EXPECT_EQ(hero.flight, a.id);
    EXPECT_FALSE(hero.landed);
    EXPECT_EQ(hero.y, 155);
    EXPECT_EQ(hero.aim, 206);
    for (const AnimalPtr& animal : w.animals) {
        EXPECT_EQ(animal->food, 0.9);
        EXPECT_EQ(animal->wait, 30);
    }
    EXPECT_EQ(w.animals[1]->face, -1);
    EXPECT_EQ(w.animals[1]->pose, Pose::eat);
    EXPECT_EQ(w.animals[1]->landed, a.id);
    EXPECT_EQ(w.animals[4]->landed, b.id);
    EXPECT_EQ(w.animals[9]->pose, Pose::run);
}

TEST(MeadowScenes, EachModeSetsItsLedgesCastAndMotion) {
    struct Case {
        std::string mode;
        size_t ledges;
        size_t animals;
        bool freeze;
        // Unused where the mode has no rock, as in the input case with its single ledge.
        double rockEnd;
    };
    for (const Case& c : std::vector<Case>{
             {"story", 4, 9, false, 623},
             {"tools", 4, 13, true, 667},
             {"live", 4, 13, false, 667},
             {"input", 1, 3, true, 0},
         }) {
        auto s = staged(c.mode);
        World& w = s->world();
        EXPECT_EQ(w.ledges.size(), c.ledges) << c.mode;
        EXPECT_EQ(w.animals.size(), c.animals) << c.mode;
        EXPECT_EQ(s->staging.freeze, c.freeze) << c.mode;
        if (c.ledges == 4) {
            EXPECT_EQ(w.ledges[3]->end, c.rockEnd) << c.mode;
        }
    }
}

TEST(MeadowScenes, TheStoryHeroFliesToTheGroundOverABusyMeadow) {
    auto s = staged("story");
    World& w = s->world();
    EXPECT_EQ(w.ledges[3]->growth.size(), 3u);
    const Animal& hero = *w.hero();
    EXPECT_EQ(hero.x, 376);
    EXPECT_EQ(hero.y, 205);
    // The goal is ledge 0, the ground, and so a real flight and not an empty value.
    EXPECT_EQ(hero.flight, 0);
    EXPECT_FALSE(hero.landed);
    EXPECT_EQ(hero.aim, 720);
    EXPECT_EQ(w.animals[4]->species, Species::fox);
    EXPECT_EQ(w.animals[4]->aim, 174);
    EXPECT_EQ(w.animals[4]->pose, Pose::walk);
    EXPECT_EQ(w.nextTrip, 90);
    EXPECT_FALSE(w.spawns);
}

TEST(MeadowScenes, TheInputStageHasAnEggOnTheGroundAndItsOwnPanelLevel) {
    auto s = staged("input");
    World& w = s->world();
    // This is the one mode tested here that sets its own level; the default meadow leaves it
    // empty.
    EXPECT_EQ(s->staging.panelLevel, 119);
    EXPECT_EQ(w.lineage, "青柚");
    ASSERT_TRUE(w.brood && w.brood->egg);
    EXPECT_EQ(w.brood->egg->x, 744);
    EXPECT_EQ(w.brood->egg->y, 24);
    EXPECT_EQ(w.brood->egg->place(), Egg::Place::ground);
    EXPECT_EQ(w.hero()->x, 420);
    EXPECT_EQ(w.animals[2]->species, Species::fox);
    EXPECT_EQ(w.animals[2]->face, 1);
}

TEST(MeadowScenes, ToolsPreviewsAStoneDropAndLiveLetsAnimalsArrive) {
    auto tools = staged("tools");
    const Editor& editor = *tools->stage.editor;
    EXPECT_EQ(editor.tool, Brush::drop);
    ASSERT_TRUE(editor.start);
    EXPECT_EQ(editor.start->x, 720);
    // The sketch is held by the editor until the drawing is finished, so the world has no stone
    // yet.
    ASSERT_TRUE(editor.sketch);
    EXPECT_EQ(editor.sketch->brush, Brush::drop);
    EXPECT_TRUE(tools->world().stones.empty());  // only planned

    // Clearing the stage turns arrivals off, so this mode has to turn them on again.
    EXPECT_TRUE(staged("live")->world().spawns);
}

TEST(MeadowScenes, SteppedScenesAdvanceTheWorldTheSameWayEveryTime) {
    // The numbers are whole steps of 1/60 s after the cleared clock: 1169 steps are about 19.48 s,
    // so the egg scene stands near 22.58.
    for (const auto& [mode, steps] : std::vector<std::pair<std::string, int>>{
             {"inherit", 82}, {"wing", 183}, {"egg", 1169}, {"hatch", 1373}}) {
        auto first = staged(mode);
        auto second = staged(mode);
        EXPECT_NEAR(first->world().now, 3.1 + steps / 60.0, 1e-9) << mode;
        // Both worlds are staged from scratch, so equal records mean that nothing outside the
        // stage, such as the real time, enters the scene.
        EXPECT_EQ(first->world().encode().dump(), second->world().encode().dump()) << mode;
        EXPECT_TRUE(first->staging.freeze) << mode;
    }
    // Arrivals are on in this scene, so its repeatability has to hold with them as well.
    EXPECT_TRUE(staged("egg")->world().spawns);
}
