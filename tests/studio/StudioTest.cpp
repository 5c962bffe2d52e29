/*
 * Runs the studio inside a real Desktop and moves it through time by setting a fake clock and
 * ticking. Each StudioRun starts one mode, captures what it prints and counts quits instead of
 * ending the process. The tests tick just before and just after a moment in the script, then read
 * the studio's flags, the world and the printed lines. Flags latch an action, so later ticks must
 * not repeat it. Ticks must go forward in time, and one run must end before the next begins.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "app/Desktop.h"
#include "app/MeadowWindow.h"
#include "scene/Scene.h"
#include "app/HeroDisplay.h"
#include "simulation/Brood.h"
#include "studio/Studio.h"

using namespace pq;

namespace {

// A studio run started the way main starts it, on the offscreen screen, with
// a clock and a quit of the test's own.
struct StudioRun {
    // The factory keeps a plain pointer to the Studio before giving up ownership, which is how the
    // tests reach inside it. Capture begins before start so that the opening report is caught, and
    // the quit is replaced once the Studio exists.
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
    // Ends the capture left open by lines(). GoogleTest allows one standard output capture at a
    // time, so a second run in the same test can begin only after this one is destroyed.
    ~StudioRun() { testing::internal::GetCapturedStdout(); }

    // Standard output so far; capturing goes on.
    std::string lines() {
        // Reading ends the capture, so the text is added to what came before and a new capture
        // starts. Callers therefore get everything since the start, not just the latest part.
        printed += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return printed;
    }
    void tickAt(double seconds) {
        // Times in the tests are seconds after the start, as the clock stands at 1000 when the
        // desktop starts.
        clock = 1000 + seconds;
        desktop.tick();
    }

    // Declared with lab before desktop, so both are initialised before the desktop receives the
    // lambdas that use them.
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
    // An upper limit, not an equality, as the offscreen screen may be smaller than the full stage.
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
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // starts with the key.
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
    // The limit itself does not quit: exactly 30 seconds is still within the run, and 30.01 is
    // past it.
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
    // A start time of 0 stands for not ready. The generation change and the 500 seconds below
    // would otherwise set off both the new hero line and the quit.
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
    // Read after the tick, so the 0.9 is counted from the time the world has reached by then.
    EXPECT_DOUBLE_EQ(w.nextTrip, w.now + 0.9);
    // The generation is still 2 here; the renewed flag keeps the line from being printed again.
    run.tickAt(0.3);
    EXPECT_EQ(count(run.lines(), hero), 1u);
}

TEST(Studio, TheStoryDropsAStoneOnceTheHeroHasLanded) {
    StudioRun run("story");
    Studio& lab = *run.lab;
    run.tickAt(0.1);
    EXPECT_FALSE(lab.dropped);  // still flying
    const AnimalPtr hero = run.desktop.world()->hero();
    // Puts the hero on the ground by hand, which is the condition the drop waits for on each tick.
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
    // The report's pass is the opposite of the panel taking clicks.
    EXPECT_NE(run.startLines.find("\"pass\":false"), std::string::npos);
    EXPECT_NE(run.startLines.find("\"tool\":2"), std::string::npos);
    EXPECT_TRUE(run.lab->freeze);
}

TEST(Studio, ReportsOnlyChangesAndPollsTheInputStage) {
    StudioRun run("input");
    Studio& lab = *run.lab;
    // Nothing has changed since the start line, so the count of lines stays at one.
    lab.report(run.desktop);
    EXPECT_EQ(count(run.lines(), "\n"), 1u);
    lab.menus += 1;  // as the egg's menu does before it shows
    lab.report(run.desktop);
    EXPECT_EQ(count(run.lines(), "\"menus\":1,"), 1u);

    // A change shows at the next poll, more than 0.075 s after the last one.
    run.tickAt(0.1);
    run.desktop.world()->hero()->x = 430;
    // Just 0.05 after the poll at 0.1, so the move is not reported yet; 0.2 is 0.1 after it.
    run.tickAt(0.15);
    EXPECT_EQ(count(run.lines(), "\"heroX\":430,"), 0u);
    run.tickAt(0.2);
    EXPECT_EQ(count(run.lines(), "\"heroX\":430,"), 1u);
}

TEST(Studio, FrozenScenesAreNeverStepped) {
    StudioRun run("meadow");
    // An exact comparison works because an unstepped world's time is not touched at all.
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

TEST(Studio, TheReelSwitchesToAFreshWorldAtEachCue) {
    StudioRun run("talents");
    Studio& lab = *run.lab;
    EXPECT_FALSE(lab.freeze);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::rabbit);
    // Kept for comparison and not dereferenced later, since a cue replaces the world. The lines
    // below ask the desktop for the current world each time for the same reason.
    const World* first = run.desktop.world();
    run.tickAt(4.49);
    EXPECT_EQ(run.desktop.world(), first);
    run.tickAt(4.5);
    EXPECT_EQ(lab.reelIndex, 1);
    EXPECT_NE(run.desktop.world(), first);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::deer);
    EXPECT_EQ(run.desktop.world()->now, 3.1);  // the bloom is shown unstepped
    // The scene must switch along with the desktop, or it would go on drawing the old world.
    EXPECT_EQ(run.desktop.scene()->w.get(), run.desktop.world());
    EXPECT_EQ(lab.playbackRate(*run.desktop.world()), 1);

    // A stall across two cues jumps straight to the pantry.
    run.tickAt(16.2);
    // The index goes from 1 to 3 in one tick, without building the scene between. At index 3 the
    // reel plays at double speed.
    EXPECT_EQ(lab.reelIndex, 3);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::fox);
    EXPECT_EQ(lab.playbackRate(*run.desktop.world()), 2);
    run.tickAt(21.5);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::wolf);
    EXPECT_FALSE(lab.freeze);
}

TEST(Studio, TheMorphTurnsTheDeerOnceItIsDue) {
    StudioRun run("morph");
    Studio& lab = *run.lab;
    ASSERT_TRUE(lab.card);
    // The card shares the desktop's world rather than holding a copy, so it shows the same hero.
    EXPECT_EQ(lab.card->world().get(), run.desktop.world());
    run.tickAt(1.6);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::deer);
    run.tickAt(1.7);
    EXPECT_TRUE(lab.startedAction);
    EXPECT_EQ(run.desktop.world()->hero()->species, Species::dragon);
    EXPECT_TRUE(run.desktop.scene()->morph);
    EXPECT_TRUE(lab.card->morph());  // the card plays the same morph
}

TEST(Studio, TheNextLifeStarvesTheHeroOnce) {
    StudioRun run("nextlife");
    Studio& lab = *run.lab;
    run.tickAt(1.7);
    // The hero starts with 0.96 food; the drop to almost nothing falls between 1.7 and 1.81.
    EXPECT_GT(run.desktop.world()->hero()->food, 0.5);
    run.tickAt(1.81);
    EXPECT_TRUE(lab.startedAction);
    EXPECT_LT(run.desktop.world()->hero()->food, 0.01);
}

TEST(Studio, TheScriptedHandCarriesTheEggOutOfTheNestAndLetsGo) {
    for (const auto& [mode, release] : {std::pair{"dragloss", 719.5}, std::pair{"dragrescue", 397.5}}) {
        StudioRun run(mode);
        const World& w = *run.desktop.world();
        run.tickAt(1.2);
        EXPECT_EQ(w.brood->egg->place(), Egg::Place::nest) << mode;
        run.tickAt(1.26);
        ASSERT_EQ(w.brood->egg->place(), Egg::Place::held) << mode;
        // Halfway through the drag, where the hand is at its middle height of 344 and the egg
        // hangs 26 below it.
        run.tickAt(1.925);
        EXPECT_EQ(w.brood->egg->place(), Egg::Place::held) << mode;
        EXPECT_NEAR(w.brood->egg->y, 344 - 26, 1.0) << mode;
        // After the release the egg need not have settled; it must exist, be out of the hand and
        // still be near the release point.
        run.tickAt(2.6);
        ASSERT_TRUE(w.brood->egg) << mode;
        EXPECT_NE(w.brood->egg->place(), Egg::Place::held) << mode;
        EXPECT_NEAR(w.brood->egg->x, release, 1.0) << mode;
    }
}

TEST(Studio, RescueErasesTheNestsLedgeThenDrawsARockLedge) {
    {
    StudioRun run("rescue");
    Studio& lab = *run.lab;
    const size_t ledges = run.desktop.world()->ledges.size();
    run.tickAt(1.6);
    EXPECT_FALSE(lab.dropped);
    run.tickAt(1.7);
    // The two flags mark steps that depend on the mode: here dropped means the ledge was erased
    // and renewed means the new one was drawn, while in the story they stand for the stone and the
    // hero line.
    EXPECT_TRUE(lab.dropped);
    EXPECT_EQ(run.desktop.world()->ledges.size(), ledges - 1);
    EXPECT_FALSE(lab.renewed);
    run.tickAt(5.5);
    EXPECT_TRUE(lab.renewed);
    const Ledge& drawn = *run.desktop.world()->ledges.back();
    // The ledge is cut off at the stage's edge: it ends at 885 on a 1024-wide stage, but at 800 on
    // one 800 wide.
    EXPECT_EQ(std::tuple(drawn.rock, drawn.x, drawn.end), std::tuple(true, 635.0, std::min(885.0, run.desktop.world()->width)));
    }
    // Wrath shares the erasing step but gets no new ledge, even at the time rescue draws one.
    StudioRun wrath("wrath");
    wrath.tickAt(1.7);
    wrath.tickAt(5.5);
    EXPECT_TRUE(wrath.lab->dropped);
    EXPECT_FALSE(wrath.lab->renewed);
}

TEST(Studio, TheGrowthStagesShowTheCardAndHoverKeepsTheHeroHovered) {
    {
        StudioRun cub("cub");
        ASSERT_TRUE(cub.lab->card);
        // The card's top is given 424 above the bottom, with y up; Qt counts from the top, so it
        // becomes 456 - 424 = 32.
        EXPECT_EQ(cub.lab->card->parentWidget()->geometry(), QRect(34, 456 - 424, 318, 116));
        EXPECT_TRUE(cub.lab->freeze);
    }
    StudioRun hover("hover");
    EXPECT_FALSE(hover.lab->card);
    // No pointer is over the hero; the mode itself keeps the hover on through a tick.
    hover.tickAt(0.1);
    EXPECT_TRUE(hover.desktop.scene()->hover);
}
