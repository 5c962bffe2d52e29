/*
 * Checks captionText() without a scene: first which rule wins when several apply, then the name
 * shown on hover. The caption state is passed in with each call, while hunger comes from the
 * hero's food and the world's clock.
 */
#include <gtest/gtest.h>

#include "scene/Caption.h"

using namespace pq;

namespace {

// A studio-sized world without its starting herd.
WorldPtr emptyWorld() { return std::make_shared<World>(1024, 456, studioSeed, false); }

}  // namespace

TEST(CaptionText, TheFirstRuleThatAppliesGivesTheText) {
    const WorldPtr world = emptyWorld();
    World& w = *world;
    const AnimalPtr hero = w.add(Species::dragon, 300, *w.ground(), true);
    hero->food = 0.1;
    w.now = 14.5;  // inside the 2 s of every 7 that show hunger
    struct Case {
        CaptionState state;
        std::optional<std::string> text;
    };
    // The hero is hungry in every row, and each row drops the state that decided the one before,
    // so the next rule shows through.
    for (const Case& c : std::vector<Case>{
             {{.morphing = true, .hover = true, .welcome = 5}, std::nullopt},
             {{.hover = true, .welcome = 5}, "小龙"},
             {{.welcome = 5}, "拖动我，右键画草地"},
             {{}, "肚子饿了…"},
         })
        EXPECT_EQ(captionText(w, *hero, c.state), c.text);

    // 16.5 is 2.5 s into its cycle of seven, past the hunger window; 21 starts a new cycle.
    w.now = 16.5;
    EXPECT_EQ(captionText(w, *hero, {}), std::nullopt);
    hero->species = Species::sheep;
    w.now = 21;
    EXPECT_EQ(captionText(w, *hero, {}), "想吃青草…");
    EXPECT_EQ(captionText(w, *hero, {.hover = true}), "绵羊");
}

TEST(CaptionText, HoverNamesTheLineOrTheEggWithoutAHero) {
    const WorldPtr world = emptyWorld();
    World& w = *world;
    const AnimalPtr hero = w.add(Species::dragon, 300, *w.ground(), true);
    w.lineage = "青柚";
    EXPECT_EQ(captionText(w, *hero, {.hover = true}), "青柚");
    // The lineage stays set, so only the hero flag changes the name.
    hero->hero = false;
    EXPECT_EQ(captionText(w, *hero, {.hover = true}), "龙蛋");
}
