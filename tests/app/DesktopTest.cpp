/*
 * Drives the desktop with a clock that moves only when a test moves it, and a hero placed by hand
 * at (500, 24). A test typically changes the clock or the state, calls tick or an input method,
 * and checks what the desktop and the world hold afterwards. The fixture is built anew for each
 * test, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/Desktop.h"
#include "scene/Scene.h"
#include "TestApplication.h"

namespace pq {
namespace {

// The shell's logic without a panel: a fake clock, a small world, no display.
struct Shell : ::testing::Test {
    // Runs once before the suite's first test, ahead of any desktop.
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
    }

    // Declared before the desktop, whose clock function reads it: members are built in this order,
    // so the value is set even if the constructor asks for the time.
    double clock = 1000;
    Desktop desktop{{"pebblequill"}, {}, [this] { return clock; }};
    AnimalPtr hero = std::make_shared<Animal>();

    Shell() {
        desktop.restage(std::make_shared<World>(1440, 900, 7, false));
        hero->hero = true;
        hero->x = 500;
        hero->y = 24;
        // Pushed straight into the list and not through World.add, so fields not set above keep
        // the defaults of Animal.
        desktop.world()->animals.push_back(hero);
        desktop.setModal(false);  // the tick clock starts now
    }

    // Sends one key press and returns whether the desktop took it.
    bool key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        return desktop.key(event);
    }
};

TEST_F(Shell, TicksSimulateFixedStepsAndCarryTheRemainder) {
    clock += 0.06;  // three steps, 0.01 s left over
    desktop.tick();
    // A step is a sixtieth of a second, so 0.06 s holds three (0.05 s) and 0.01 s is carried to
    // the next tick.
    EXPECT_NEAR(desktop.debt(), 0.01, 1e-9);
    EXPECT_EQ(desktop.lastTime(), clock);

    clock += 600;  // ten minutes asleep in the debugger: only 0.12 s counts
    desktop.tick();
    // However long the gap, less than one whole step may be left over; otherwise later ticks would
    // have to catch up.
    EXPECT_LT(desktop.debt(), World::fixedStep);
    EXPECT_GE(desktop.debt(), 0);

    const double before = desktop.debt();
    clock -= 5;  // the clock went backwards: nothing is simulated
    desktop.tick();
    EXPECT_EQ(desktop.debt(), before);
}

TEST_F(Shell, TheWelcomeCaptionCountsDownInRealTime) {
    desktop.scene()->welcome = 0.1;
    clock += 0.05;
    desktop.tick();
    EXPECT_NEAR(desktop.scene()->welcome, 0.05, 1e-12);
    // Only 0.05 s is left, so this tick overshoots; the countdown must stop at exactly 0 and not
    // go negative.
    clock += 0.1;
    desktop.tick();
    EXPECT_EQ(desktop.scene()->welcome, 0);
}

TEST_F(Shell, NoTickRunsWhileTuckedAsleepOrModal) {
    // One desktop passes through the three states in turn. Each round first leaves the state
    // before it, by showing the meadow again or waking up, and the asserts make sure that exactly
    // one state holds.
    for (int which = 0; which < 3; ++which) {
        if (which == 0) desktop.toggleHidden();  // tucked away
        if (which == 1) {
            desktop.toggleHidden();
            desktop.slumber();
        }
        if (which == 2) {
            desktop.wake();
            desktop.setModal(true);
        }
        ASSERT_EQ(desktop.tucked(), which == 0);
        ASSERT_EQ(desktop.sleeping(), which == 1);
        ASSERT_EQ(desktop.modal(), which == 2);
        const double last = desktop.lastTime();
        clock += 0.1;
        desktop.tick();
        // The clock moved by 0.1 s, yet neither the tick time nor the debt may follow.
        EXPECT_EQ(desktop.lastTime(), last);
        EXPECT_EQ(desktop.debt(), 0);
    }
}

TEST_F(Shell, AModalDialogRestartsTheTickClock) {
    clock += 30;
    desktop.setModal(true);
    desktop.setModal(false);
    // The 30 s before the dialog must not be simulated once it closes, so closing takes the
    // present as the last tick.
    EXPECT_EQ(desktop.lastTime(), clock);
}

TEST_F(Shell, AMorphFreezesTheWorldAndEndsWithEightFeathers) {
    desktop.scene()->morph = MorphSequence{Species::sheep, 0};
    hero->x = 300;
    // Nineteen ticks of 0.1 s bring the morph to 1.9 s, where it still runs; the twentieth, at
    // about 2 s, ends it.
    for (int i = 0; i < 19; ++i) {
        clock += 0.1;
        desktop.tick();
    }
    EXPECT_TRUE(desktop.scene()->morph);
    // No time piles up during the morph, so the world does not jump ahead when it ends.
    EXPECT_EQ(desktop.debt(), 0);
    EXPECT_TRUE(desktop.world()->sparks.empty());
    clock += 0.1;
    desktop.tick();
    EXPECT_FALSE(desktop.scene()->morph);
    ASSERT_EQ(desktop.world()->sparks.size(), 8u);
    for (const Spark& spark : desktop.world()->sparks) {
        EXPECT_EQ(spark.style, Spark::Style::feather);
        EXPECT_EQ(spark.x, 300);
        // The feathers start 28 above the hero's y of 24, at 52.
        EXPECT_EQ(spark.y, 24 + 28);
    }
}

TEST_F(Shell, TheRateFollowsTheMeadow) {
    desktop.adjustRate();
    // The quiet rate is 20 and dragging raises it to 40. The economical setting brings that down
    // to 26 while the drag goes on, and a tucked meadow has no rate at all.
    EXPECT_EQ(desktop.hz(), 20);
    desktop.world()->dragging = true;
    desktop.adjustRate();
    EXPECT_EQ(desktop.hz(), 40);
    desktop.setEconomical(true);
    desktop.adjustRate();
    EXPECT_EQ(desktop.hz(), 26);
    desktop.toggleHidden();  // tucked away
    EXPECT_EQ(desktop.hz(), 0);
    clock += 3;
    desktop.toggleHidden();
    EXPECT_EQ(desktop.lastTime(), clock);  // a new timer measures from now
}

TEST_F(Shell, KeysActOnlyInEditMode) {
    // Outside edit mode even Escape is left alone.
    EXPECT_FALSE(key(Qt::Key_Escape));
    desktop.setEdit(true);
    EXPECT_FALSE(key(Qt::Key_Z));  // without Ctrl it goes to the panel
    EXPECT_FALSE(key(Qt::Key_H, Qt::ShiftModifier));
    EXPECT_FALSE(key(Qt::Key_A, Qt::ControlModifier));
    // Undo and redo count as handled even with nothing edited so far.
    EXPECT_TRUE(key(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_TRUE(key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    // The digits work with and without Ctrl, but 6 is not among them.
    EXPECT_TRUE(key(Qt::Key_3));
    EXPECT_TRUE(key(Qt::Key_5, Qt::ControlModifier));
    EXPECT_FALSE(key(Qt::Key_6));
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_FALSE(desktop.editing());
}

TEST_F(Shell, CtrlHInEditModeTucksTheMeadowAwayAndReopeningBringsItBack) {
    desktop.setEdit(true);
    EXPECT_TRUE(key(Qt::Key_H, Qt::ControlModifier));
    EXPECT_TRUE(desktop.tucked());
    EXPECT_FALSE(desktop.editing());
    EXPECT_EQ(desktop.hz(), 0);
    EXPECT_TRUE(desktop.reopen());
    EXPECT_FALSE(desktop.tucked());
    // Edit mode ended with the tucking and does not come back on reopening.
    EXPECT_FALSE(desktop.editing());
    EXPECT_GT(desktop.hz(), 0);
}

TEST_F(Shell, SwitchingEditModeSettlesADraggedHero) {
    desktop.world()->dragging = true;
    // Lifted 6 above the ground line of 24, to which it must return when edit mode begins.
    hero->y = 30;
    desktop.scene()->welcome = 5;
    desktop.setEdit(true);
    EXPECT_FALSE(desktop.world()->dragging);
    EXPECT_EQ(hero->y, 24);
    EXPECT_EQ(hero->landed, 0);
    EXPECT_EQ(desktop.scene()->welcome, 0);
    EXPECT_TRUE(desktop.editing());
    EXPECT_TRUE(desktop.canvas());
}

TEST_F(Shell, ARightPressTogglesEditModeButNotDuringAMorphOrADialog) {
    desktop.down({500, 50}, true);
    EXPECT_TRUE(desktop.editing());
    desktop.down({10, 800}, true);  // anywhere on the panel leaves it
    EXPECT_FALSE(desktop.editing());
    desktop.setModal(true);
    desktop.down({500, 50}, true);
    EXPECT_FALSE(desktop.editing());
    // The press is refused, but its position is still recorded.
    EXPECT_EQ(desktop.pointer(), QPointF(500, 50));
    desktop.setModal(false);
    desktop.scene()->morph = MorphSequence{};
    desktop.down({500, 50}, true);
    EXPECT_FALSE(desktop.editing());
}

TEST_F(Shell, DraggingMovesTheHeroAndReleasingSettlesIt) {
    desktop.down({505, 44}, false);  // grabs the hero 5 points right of it and 20 up
    ASSERT_TRUE(desktop.world()->dragging);
    desktop.drag({705, 320});
    // The grip offset is kept for the whole drag: 705 - 5 is 700 and 320 - 20 is 300. Moving right
    // turns the face to 1, moving left on release to -1.
    EXPECT_EQ(hero->x, 700);
    EXPECT_EQ(hero->y, 300);
    EXPECT_EQ(hero->face, 1);
    desktop.up({305, 44});
    EXPECT_FALSE(desktop.world()->dragging);
    EXPECT_EQ(hero->x, 300);
    EXPECT_EQ(hero->y, 24);
    EXPECT_EQ(hero->face, -1);
    EXPECT_EQ(hero->pose, Pose::idle);
}

TEST_F(Shell, OverHeroUsesTheShapeOnTheFullFramePath) {
    // This point is 10 right of the hero and 42 above it, inside its shape; the next is 176 above
    // it and misses.
    EXPECT_TRUE(desktop.overHero({510, 66}));
    EXPECT_FALSE(desktop.overHero({510, 200}));
    desktop.world()->animals.clear();
    EXPECT_FALSE(desktop.overHero({510, 66}));
}

TEST_F(Shell, TheCanvasPathRunsWhileEditingStonesOrAHandOver) {
    EXPECT_FALSE(desktop.canvas());
    desktop.world()->stones.push_back(std::make_shared<Stone>(1, 10, 100, 300));
    EXPECT_TRUE(desktop.canvas());
    // Cleared so that the legacy alone has to bring the canvas path back.
    desktop.world()->stones.clear();
    desktop.world()->legacy = Legacy{};
    EXPECT_TRUE(desktop.canvas());
}

TEST_F(Shell, OnlyGiftFilesAreTakenAndBeforeStartUpTheyWait) {
    // The right ending on a web address is not enough; the file must be local. The second case is
    // local but has the wrong ending.
    desktop.open({QUrl("https://example.org/a.pquill")});
    EXPECT_FALSE(desktop.pendingGift());
    desktop.open({QUrl::fromLocalFile("/tmp/a.txt")});
    EXPECT_FALSE(desktop.pendingGift());
    desktop.open({QUrl::fromLocalFile("/tmp/Egg.PQUILL"), QUrl::fromLocalFile("/tmp/b.pquill")});
    // The ending matches in capitals too, and of two gifts in one call the first is kept.
    EXPECT_EQ(desktop.pendingGift(), QUrl::fromLocalFile("/tmp/Egg.PQUILL"));
}

}  // namespace
}  // namespace pq
