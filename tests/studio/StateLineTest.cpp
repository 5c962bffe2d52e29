/*
 * Checks the one-line JSON report that combines the world, the editor and facts about the panel.
 * The tests fill in the panel facts by hand, so no window is needed, then match either the whole
 * line or fragments of it. A line comes back as an optional, empty when the text cannot be written
 * as JSON. Panel placement is checked separately, as it only converts coordinates into those
 * facts.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "simulation/Brood.h"
#include "studio/MeadowScenes.h"
#include "studio/StateLine.h"

using namespace pq;

namespace {

// Fields not set here keep their defaults, so a test changes just what it is about.
PanelFacts panel() {
    PanelFacts facts;
    facts.left = 208;
    facts.top = 235;
    facts.width = 1024;
    facts.height = 456;
    facts.window = 4194307;
    facts.mode = "input";
    return facts;
}

}  // namespace

TEST(StateLine, WritesTheTwentyThreeKeysSortedAndCompact) {
    studio::Stage stage;
    clearStage(*stage.world);
    stageOpenMeadow(*stage.world, *stage.editor, "input");
    PanelFacts facts = panel();
    facts.caption = "青柚";
    facts.clicks = 2;
    // Compares the whole text, so a new key, a different order or added spaces all break it. The
    // caption must come out as plain UTF-8, not as escapes.
    EXPECT_EQ(stateLine(*stage.world, *stage.editor, facts),
              "{\"active\":false,\"caption\":\"青柚\",\"clicks\":2,\"drag\":false,\"drawing\":false,"
              "\"egg\":\"ground\",\"eggX\":744,\"eggY\":24,\"height\":456,\"heroX\":420,\"heroY\":24,"
              "\"key\":false,\"ledges\":1,\"left\":208,\"menus\":0,\"mode\":\"input\",\"pass\":true,"
              "\"rock\":false,\"stones\":0,\"tool\":0,\"top\":235,\"width\":1024,\"window\":4194307}");
}

TEST(StateLine, ReportsNoHeroNoEggAsZerosAndTruncatesTowardZero) {
    studio::Stage stage;
    clearStage(*stage.world);
    // A brood without an egg must read as none with zero coordinates, not be looked into for a
    // position.
    stage.world->brood = Brood::init();
    PanelFacts facts = panel();
    // Truncation and rounding down differ below zero: -0.5 becomes 0, not -1, while 12.9 becomes
    // 12.
    facts.left = -0.5;
    facts.top = 12.9;
    const std::string line = *stateLine(*stage.world, *stage.editor, facts);
    for (const char* part : {"\"egg\":\"none\",\"eggX\":0,\"eggY\":0", "\"heroX\":0,\"heroY\":0", "\"left\":0,",
                             "\"top\":12,", "\"caption\":\"\""})
        EXPECT_NE(line.find(part), std::string::npos) << part;
}

TEST(StateLine, EscapesSlashesAndRefusesTextThatIsNotUtf8) {
    studio::Stage stage;
    PanelFacts facts = panel();
    facts.mode = "a/b";
    EXPECT_NE(stateLine(*stage.world, *stage.editor, facts)->find("\"mode\":\"a\\/b\""), std::string::npos);
    // The byte 0xff cannot occur in UTF-8, so the whole line is withheld rather than written with
    // a damaged mode.
    facts.mode = "\xff";
    EXPECT_EQ(stateLine(*stage.world, *stage.editor, facts), std::nullopt);
}

TEST(StateLine, PlacesThePanelFromTheFirstScreensTopLeftCorner) {
    struct Case {
        QRect panel;
        std::optional<QRect> screen;
    };
    // The screen's corner is subtracted from the panel's: 2128 - 1920 = 208 and 1315 - 1080 = 235.
    // Without a screen the panel's own coordinates stand.
    for (const Case& c : std::vector<Case>{
             {{208, 235, 1024, 456}, QRect(0, 0, 1440, 900)},
             {{2128, 235, 1024, 456}, QRect(1920, 0, 1440, 900)},  // a screen to its left
             {{208, 1315, 1024, 456}, QRect(0, 1080, 1440, 900)},  // a screen above it
             {{208, 235, 1024, 456}, std::nullopt},
         }) {
        PanelFacts facts;
        placePanel(facts, c.panel, c.screen);
        EXPECT_EQ(facts.left, 208) << c.panel.x();
        EXPECT_EQ(facts.top, 235) << c.panel.y();
        EXPECT_EQ(facts.width, 1024);
        EXPECT_EQ(facts.height, 456);
    }
}

TEST(StateLine, FollowsTheLastLedgeTheStonesAndTheTool) {
    studio::Stage stage;
    clearStage(*stage.world);
    stageOpenMeadow(*stage.world, *stage.editor, "tools");
    const std::string line = *stateLine(*stage.world, *stage.editor, panel());
    // The closing comma is part of the match, so 4 cannot pass as the start of 40.
    EXPECT_NE(line.find("\"ledges\":4,"), std::string::npos);
    EXPECT_NE(line.find("\"rock\":true,"), std::string::npos);
    EXPECT_NE(line.find("\"tool\":2,"), std::string::npos);
}
