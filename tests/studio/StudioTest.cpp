#include <gtest/gtest.h>

#include "Stage.h"
#include "app/Desktop.h"
#include "app/MeadowWindow.h"
#include "scene/Scene.h"
#include "studio/Studio.h"

using namespace pq;

namespace {

// A studio run started the way main starts it, on the offscreen screen, with
// a clock and a quit of the test's own.
struct StudioRun {
    explicit StudioRun(const std::string& mode)
        : desktop({"pebblequill", "--studio", QString::fromStdString(mode)}, [this](const std::string& name,
                                                                                   const QRectF& frame) {
              auto made = std::make_unique<Studio>(name, frame);
              lab = made.get();
              return made;
          }, [this] { return clock; }) {
        studio::ensureApplication();
        testing::internal::CaptureStdout();
        started = desktop.start();
        startLines = lines();
        if (lab) lab->terminate = [this] { quits += 1; };
    }
    ~StudioRun() { testing::internal::GetCapturedStdout(); }

    // Standard output so far; capturing goes on.
    std::string lines() {
        printed += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return printed;
    }
    void tickAt(double seconds) {
        clock = 1000 + seconds;
        desktop.tick();
    }

    double clock = 1000;
    Studio* lab = nullptr;  // held by the desktop
    Desktop desktop;
    bool started = false;
    std::string startLines;
    std::string printed;
    int quits = 0;
};

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Studio, StartsOnTheNarrowedStageWithTheBackdropBelowThePanel) {
    StudioRun run("input");
    ASSERT_TRUE(run.started);
    const Studio& lab = *run.lab;
    EXPECT_LE(run.desktop.frame().width(), 1024);
    EXPECT_LE(run.desktop.frame().height(), 456);
    EXPECT_EQ(run.desktop.world()->width, run.desktop.frame().width());
    EXPECT_EQ(lab.backdrop->geometry(), run.desktop.frame().toRect());
    EXPECT_TRUE(lab.backdrop->takesClicks());
    EXPECT_EQ(lab.level, 118);
    EXPECT_EQ(lab.panelLevel, 119);
    EXPECT_EQ(run.desktop.panel()->height(), lab.backdrop->height());  // the panel keeps the full height
    EXPECT_EQ(lab.started, 1000);
    EXPECT_EQ(count(run.startLines, "\n"), 1u);
    EXPECT_EQ(run.startLines.rfind("{\"active\":", 0), 0u);
    EXPECT_NE(run.startLines.find("\"mode\":\"input\""), std::string::npos);

}

TEST(Studio, EveryOtherModeHasTheLowerLevels) {
    StudioRun run("meadow");
    EXPECT_EQ(run.lab->level, 26);
    EXPECT_EQ(run.lab->panelLevel, 27);
}

TEST(Studio, QuitsByItselfOnlyAfterItsTime) {
    StudioRun story("story");
    story.tickAt(30);
    EXPECT_EQ(story.quits, 0);
    story.tickAt(30.01);
    EXPECT_EQ(story.quits, 1);
}

TEST(Studio, TheInputStageRunsForTwoMinutes) {
    StudioRun input("input");
    input.tickAt(100);
    input.tickAt(120);
    EXPECT_EQ(input.quits, 0);
    input.tickAt(120.5);
    EXPECT_EQ(input.quits, 1);
}

TEST(Studio, NothingActsBeforeReady) {
    StudioRun run("story");
    Studio& lab = *run.lab;
    lab.started = 0;
    run.desktop.world()->generation = 2;
    run.tickAt(500);
    EXPECT_EQ(run.quits, 0);
    EXPECT_FALSE(lab.renewed);
}

TEST(Studio, TheStoryNamesTheNewHeroOnceAfterAGenerationChange) {
    StudioRun run("story");
    World& w = *run.desktop.world();
    EXPECT_FALSE(run.lab->freeze);
    run.tickAt(0.1);
    EXPECT_EQ(run.lines(), run.startLines);
    w.generation = 2;
    run.tickAt(0.2);
    const std::string hero = "新主角 小龙 ";
    EXPECT_EQ(count(run.lines(), hero), 1u);
    EXPECT_DOUBLE_EQ(w.nextTrip, w.now + 0.9);
    run.tickAt(0.3);
    EXPECT_EQ(count(run.lines(), hero), 1u);
}

TEST(Studio, TheStoryDropsAStoneOnceTheHeroHasLanded) {
    StudioRun run("story");
    Studio& lab = *run.lab;
    run.tickAt(0.1);
    EXPECT_FALSE(lab.dropped);  // still flying
    const AnimalPtr hero = run.desktop.world()->hero();
    hero->landed = 0;
    hero->y = 24;
    run.tickAt(0.2);
    EXPECT_TRUE(lab.dropped);
    EXPECT_EQ(run.desktop.world()->stones.size(), 1u);
    run.tickAt(0.3);
    EXPECT_EQ(run.desktop.world()->stones.size(), 1u);  // one drop per run
}

TEST(Studio, ToolsStartsInEditModeTakingClicks) {
    StudioRun run("tools");
    EXPECT_TRUE(run.desktop.editing());
    EXPECT_TRUE(run.desktop.panel()->takesClicks());
    EXPECT_NE(run.startLines.find("\"drawing\":true"), std::string::npos);
    EXPECT_NE(run.startLines.find("\"pass\":false"), std::string::npos);
    EXPECT_NE(run.startLines.find("\"tool\":2"), std::string::npos);
    EXPECT_TRUE(run.lab->freeze);
}

TEST(Studio, ReportsOnlyChangesAndPollsTheInputStage) {
    StudioRun run("input");
    Studio& lab = *run.lab;
    lab.report(run.desktop);
    EXPECT_EQ(count(run.lines(), "\n"), 1u);
    lab.menus += 1;  // as the egg's menu does before it shows
    lab.report(run.desktop);
    EXPECT_EQ(count(run.lines(), "\"menus\":1,"), 1u);

    // A change shows at the next poll, more than 0.075 s after the last one.
    run.tickAt(0.1);
    run.desktop.world()->hero()->x = 430;
    run.tickAt(0.15);
    EXPECT_EQ(count(run.lines(), "\"heroX\":430,"), 0u);
    run.tickAt(0.2);
    EXPECT_EQ(count(run.lines(), "\"heroX\":430,"), 1u);
}

TEST(Studio, FrozenScenesAreNeverStepped) {
    StudioRun run("meadow");
    const double now = run.desktop.world()->now;
    run.tickAt(0.1);
    run.tickAt(0.2);
    EXPECT_EQ(run.desktop.world()->now, now);
}

TEST(Studio, LiveScenesStepAndLetAnimalsArrive) {
    StudioRun live("live");
    const double before = live.desktop.world()->now;
    live.tickAt(0.1);
    EXPECT_GT(live.desktop.world()->now, before);
    EXPECT_TRUE(live.desktop.world()->spawns);
}
