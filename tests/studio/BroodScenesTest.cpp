/*
 * Checks the prepared scenes about talents and broods, both those staged under their own name and
 * those shown as parts of the talents reel. A scene is laid out on a cleared stage, may be stepped
 * ahead, and reports whether it should stand still. The tests read back ledges, cast, food and
 * clock, since those fix the picture a scene shows. An empty report means the name belongs to some
 * other set of scenes.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "simulation/Brood.h"
#include "studio/BroodScenes.h"
#include "studio/MeadowScenes.h"

using namespace pq;

namespace {

// The flag has three states: empty for a name that is not handled here, true for a still scene and
// false for a running one.
struct Staged {
    studio::Stage stage;
    std::optional<bool> frozen;
    World& world() { return *stage.world; }
};

// The stage has to be cleared before staging, because the scene adds its own animals and counts
// its time from the cleared clock at 3.1. The reel index matters only for the talents mode.
std::unique_ptr<Staged> staged(const std::string& mode, int reelIndex = 0) {
    auto s = std::make_unique<Staged>();
    clearStage(s->world());
    s->frozen = stageBrood(s->world(), mode, reelIndex);
    return s;
}

// Keeps the order of the animals, which the tests rely on when they pick an animal by index.
std::vector<Species> species(const World& w) {
    std::vector<Species> out;
    for (const AnimalPtr& a : w.animals) out.push_back(a->species);
    return out;
}

}  // namespace

TEST(BroodScenes, OtherNamesAreLeftToTheOpenMeadow) {
    // The last name differs from a real scene only in its capital letter and is not recognised. A
    // name that is not handled must leave the bare ground untouched.
    for (const char* mode : {"meadow", "cradle", "story", "Burrow"}) {
        auto s = staged(mode);
        EXPECT_FALSE(s->frozen) << mode;
        EXPECT_EQ(s->world().ledges.size(), 1u) << mode;
    }
}

TEST(BroodScenes, TalentScenesMoveTheRockAndWidenTheGrass) {
    // A separate stage tells how far the ids had run before staging. The rock must get a later
    // one, so it is a new ledge and not the old one moved in place.
    const int64_t before = studio::Stage().world->count;
    auto s = staged("pantry");
    World& w = s->world();
    ASSERT_EQ(w.ledges.size(), 3u);
    const Ledge& rock = *w.ledges[1];
    const Ledge& wide = *w.ledges[2];
    // The cell counts fit a width of about 40 each, rounded to the nearest whole cell: 222 / 40 =
    // 5.55 gives 6, and for the grass 534 / 40 = 13.35 gives 13.
    EXPECT_EQ(std::tuple(rock.x, rock.end, rock.y, rock.rock, rock.growth.size()),
              std::tuple(590.0, 812.0, 202.0, true, size_t{6}));
    EXPECT_EQ(std::tuple(wide.x, wide.end, wide.y, wide.rock, wide.growth.size()),
              std::tuple(0.0, 534.0, 149.0, false, size_t{13}));
    EXPECT_EQ(wide.id, rock.id + 2);  // the dropped grass ledge took the id between
    EXPECT_GT(rock.id, before);
    EXPECT_EQ(w.generation, 2);
}

TEST(BroodScenes, EachTalentHeroStandsOnTheWideGrassWithItsHerd) {
    struct Case {
        const char* scene;
        Species hero;
        size_t animals;
    };
    for (const Case& c : {Case{"burrow", Species::rabbit, 7}, Case{"bloom", Species::deer, 7},
                          Case{"fleece", Species::sheep, 7}, Case{"pantry", Species::fox, 7},
                          Case{"pack", Species::wolf, 9}}) {
        for (int reel = 0; reel < 5; ++reel) {
            // The reel position is found by name, so the test does not depend on the order of the
            // scenes in the reel.
            const bool inReel = std::string(reelScenes[static_cast<size_t>(reel)]) == c.scene;
            if (!inReel) continue;
            auto own = staged(c.scene);
            auto shown = staged("talents", reel);
            EXPECT_EQ(own->frozen, std::optional<bool>(true)) << c.scene;
            EXPECT_EQ(shown->frozen, std::optional<bool>(false)) << c.scene;  // the reel always runs
            // The scene's own version and its reel version must agree on the cast, even where they
            // differ in time and motion.
            for (World* w : {&own->world(), &shown->world()}) {
                EXPECT_EQ(w->animals.front()->species, c.hero) << c.scene;
                EXPECT_TRUE(w->animals.front()->hero) << c.scene;
                EXPECT_EQ(w->animals.size(), c.animals) << c.scene;
            }
        }
    }
}

TEST(BroodScenes, TheReelPantryAndPackAreUnsteppedVariants) {
    auto pantry = staged("talents", 3);
    World& w = pantry->world();
    const AnimalPtr fox = w.hero();
    EXPECT_EQ(std::tuple(fox->x, fox->y, fox->food), std::tuple(308.0, 149.0, 0.617));
    ASSERT_EQ(w.meat.size(), 1u);
    EXPECT_EQ(std::tuple(w.meat[0]->x, w.meat[0]->y, w.meat[0]->life), std::tuple(340.0, 149.0, 52.0));
    // The clock still shows the time set by clearing the stage.
    EXPECT_EQ(w.now, 3.1);  // no steps

    auto pack = staged("talents", 4);
    const World& p = pack->world();
    // The order matters for the indexes below: 7 is the second of the two wolves standing next to
    // each other in the list and 8 is the rabbit after it.
    EXPECT_EQ(species(p), (std::vector<Species>{Species::wolf, Species::sheep, Species::rabbit, Species::deer,
                                                Species::rabbit, Species::fox, Species::wolf, Species::wolf,
                                                Species::rabbit}));
    EXPECT_EQ(std::tuple(p.animals[7]->x, p.animals[7]->face), std::tuple(490.0, -1.0));
    EXPECT_EQ(p.animals[8]->x, 405);
    EXPECT_EQ(p.hero()->food, 0.45);
}

TEST(BroodScenes, StepsAheadByTheWholeStepsOfEachScene) {
    struct Case {
        const char* mode;
        int reel;
        int64_t steps;
    };
    // The same scene can start at another moment in the reel. Burrow alone runs 318 steps, or 5.3
    // s, and stands at 8.4, while in the reel it runs 90 steps, or 1.5 s, and stands at 4.6.
    for (const Case& c : {Case{"burrow", 0, 318}, Case{"talents", 0, 90}, Case{"bloom", 0, 198},
                          Case{"talents", 1, 0}, Case{"fleece", 0, 676}, Case{"talents", 2, 576},
                          Case{"pantry", 0, 162}, Case{"pack", 0, 76}, Case{"nest", 0, 0}, Case{"shelter", 0, 252},
                          Case{"loss", 0, 94}, Case{"dig", 0, 852}, Case{"weave", 0, 0}, Case{"rescue", 0, 0}}) {
        auto s = staged(c.mode, c.reel);
        // The clock is a sum of many small steps, so it is compared with a tolerance.
        EXPECT_NEAR(s->world().now, 3.1 + static_cast<double>(c.steps) * World::fixedStep, 1e-9)
            << c.mode << " " << c.reel;
    }
}

TEST(BroodScenes, TheNestScenesPutAnEggInAFinishedNestOnTheRock) {
    for (const char* mode : {"nest", "rescue", "wrath"}) {
        auto s = staged(mode);
        World& w = s->world();
        ASSERT_EQ(w.ledges.size(), 3u) << mode;
        const Ledge& rock = *w.ledges[1];
        EXPECT_EQ(std::tuple(rock.x, rock.end, rock.y), std::tuple(414.0, 660.0, 295.0)) << mode;
        const Brood& brood = *w.brood;
        // The nest sits in the middle of the rock, (414 + 660) / 2 = 537, and names the rock as
        // its support. The egg lies 9 above the nest's base, at 304.
        EXPECT_EQ(std::tuple(brood.nest->x, brood.nest->y, brood.nest->pieces, brood.nest->wool, brood.nest->support),
                  std::tuple(537.0, 295.0, int64_t{4}, int64_t{0}, rock.id))
            << mode;
        EXPECT_EQ(std::tuple(brood.egg->x, brood.egg->y, brood.egg->place()), std::tuple(537.0, 304.0, Egg::Place::nest));
        EXPECT_EQ(brood.laidGeneration, 1);
        // In the wrath scene the hero starts on the ground away from the rock, while in the other
        // two it stands beside the nest. Of the three scenes just the nest one is still.
        const bool below = std::string(mode) == "wrath";
        EXPECT_EQ(w.hero()->x, below ? 227 : 448) << mode;
        EXPECT_EQ(w.hero()->y, below ? 24 : 295) << mode;
        EXPECT_EQ(w.animals[4]->x, below ? 552 : 638) << mode;
        EXPECT_EQ(s->frozen, std::optional<bool>(std::string(mode) == "nest")) << mode;
    }
}

TEST(BroodScenes, ShelterAndLossTakeTheRockAway) {
    for (const char* mode : {"shelter", "loss"}) {
        auto s = staged(mode);
        const World& w = s->world();
        // The ground and one grass ledge remain, so checking the last ledge is enough to see that
        // the rock is gone.
        EXPECT_EQ(w.ledges.size(), 2u) << mode;
        EXPECT_FALSE(w.ledges.back()->rock) << mode;
        EXPECT_EQ(s->frozen, std::optional<bool>(true)) << mode;
    }
}

TEST(BroodScenes, TheBuilderHasMealsAndWovenStopsOnceAnEggIsLaid) {
    auto weave = staged("weave");
    const World& w = weave->world();
    EXPECT_EQ(weave->frozen, std::optional<bool>(false));
    EXPECT_EQ(std::tuple(w.hero()->x, w.hero()->food, w.hero()->wait), std::tuple(347.0, 0.49, 0.0));
    ASSERT_EQ(w.meat.size(), 2u);
    EXPECT_EQ(std::tuple(w.meat[0]->x, w.meat[1]->x, w.meat[1]->y), std::tuple(377.0, 585.0, 24.0));
    EXPECT_EQ(species(w), (std::vector<Species>{Species::sheep, Species::rabbit, Species::dragon, Species::deer,
                                                Species::rabbit, Species::sheep}));

    auto woven = staged("woven");
    const World& v = woven->world();
    // The number of steps is recovered from the clock. Rounding absorbs the small error of the
    // summed steps, which plain truncation could turn into one step too few.
    const int64_t steps = std::lround((v.now - 3.1) / World::fixedStep);
    EXPECT_LE(steps, 3600);
    // Two endings are accepted: the scene stopped at the step that brought the egg, or it used up
    // its limit of 3600 steps, which is 60 s, without one.
    if (v.brood && v.brood->egg) {
        // One step fewer has no egg yet.
        auto again = std::make_unique<Staged>();
        clearStage(again->world());
        stageBrood(again->world(), "weave", 0);
        // Runs steps - 1 times, so the world stops just before the step that should bring the egg.
        // This relies on weave and woven beginning from the same layout.
        for (int64_t i = 0; i + 1 < steps; ++i) again->world().step(World::fixedStep);
        EXPECT_FALSE(again->world().brood && again->world().brood->egg);
    } else {
        EXPECT_EQ(steps, 3600);
    }
}

TEST(BroodScenes, TheReelPositionCountsTheCuesReached) {
    // A cue counts from its exact time, so 4.49 is still position 0 and 4.5 is already 1. After
    // the last cue at 21.5 the position stays at 4, the fifth and last scene.
    for (const auto& [elapsed, position] : std::initializer_list<std::pair<double, int>>{
             {0, 0}, {4.49, 0}, {4.5, 1}, {8.99, 1}, {9, 2}, {16, 3}, {21.49, 3}, {21.5, 4}, {29, 4}})
        EXPECT_EQ(reelPosition(elapsed), position) << elapsed;
}
