/*
 * Drives the egg's gift menu, the guard around gift flows and the progress dialog of the installer
 * build through a real Qt event loop. Menus and dialogs block their caller, so a test first queues
 * a polling step and then makes the blocking call, whose inner loop runs that step. Builds run
 * beside the main loop, and promises decide when they end, which makes the order of their outcomes
 * repeatable.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidgetAction>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "app/Desktop.h"
#include "app/EggMenuHeader.h"
#include "app/InstallerProgress.h"
#include "gifts/GiftError.h"
#include "simulation/Brood.h"

namespace pq {
namespace {

struct Gifts : ::testing::Test {
    static void SetUpTestSuite() {
        // QApplication keeps referring to argc and argv for as long as it lives, hence the static
        // storage. The application is created only if there is none yet, as a process may have
        // just one.
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    // Runs f on the main loop as soon as the condition holds.
    static void when(std::function<bool()> ready, std::function<void()> f) {
        // Polling every 5 ms needs a running event loop, which the blocking menu or dialog
        // supplies. The timer is stopped before f runs, because f may let events through and must
        // not be started twice. deleteLater is used since the timer is still inside its own signal
        // at that point.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, ready, f] {
            if (!ready()) return;
            timer->deleteLater();
            timer->stop();
            f();
        });
        timer->start(5);
    }
};

TEST_F(Gifts, TheMenuTellsWhereTheEggLiesAndDisablesTheGiftWhenAsked) {
    Desktop desktop{{"pebblequill"}};
    const std::vector<std::pair<Egg::Place, QString>> places{
        {Egg::Place::nest, "安放在巢里"}, {Egg::Place::perch, "安放在平台上"}, {Egg::Place::ground, "安放在草原上"}};
    for (const auto& [place, text] : places) {
        for (const bool enabled : {true, false}) {
            const Egg egg(100, 24, 0, std::nullopt, place);
            std::unique_ptr<QMenu> menu = desktop.eggMenu(egg, enabled);
            const QList<QAction*> items = menu->actions();
            ASSERT_EQ(items.size(), 3);
            // The header is a custom widget wrapped in a QWidgetAction, so it is reached through
            // the action's default widget and not as menu text.
            auto* header = qobject_cast<EggMenuHeader*>(qobject_cast<QWidgetAction*>(items[0])->defaultWidget());
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->place, text);
            EXPECT_EQ(header->accessibleName(), "龙蛋，" + text);
            EXPECT_EQ(header->size(), QSize(202, 64));
            EXPECT_TRUE(items[1]->isSeparator());
            EXPECT_EQ(items[2]->text(), "赠送龙蛋…");
            EXPECT_EQ(items[2]->isEnabled(), enabled);
            EXPECT_FALSE(items[2]->icon().isNull());
        }
    }
}

TEST_F(Gifts, TheMeadowStandsStillWhileTheMenuIsUp) {
    // Time comes from this variable, so ten seconds can pass without waiting.
    double clock = 1000;
    Desktop desktop{{"pebblequill"}, {}, [&clock] { return clock; }};
    desktop.restage(std::make_shared<World>(1440, 900, 7, false));
    World& w = *desktop.world();
    auto hero = std::make_shared<Animal>();
    hero->hero = true;
    hero->x = 500;
    hero->y = 24;
    w.animals.push_back(hero);
    w.brood = Brood::init();
    w.brood->egg = std::make_shared<Egg>(800, 24, 0, std::nullopt, Egg::Place::ground);
    desktop.setModal(false);
    // Both conditions must hold before the press; otherwise no menu would open and the checks
    // after it would say nothing about time.
    ASSERT_TRUE(w.canGiveEgg());
    ASSERT_TRUE(w.touchesEgg(800, 30));

    bool sawModal = false;
    // Queued before the press, because down returns only once the menu has closed.
    when([] { return QApplication::activePopupWidget() != nullptr; },
         [&] {
             sawModal = desktop.modal();
             clock += 10;  // ten seconds with the menu up
             QApplication::activePopupWidget()->close();
         });
    desktop.down(QPointF(800, 30), true);
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(desktop.modal());
    // The clock went from 1000 to 1010, and the last time follows it, so the next step does not
    // catch up on ten seconds.
    EXPECT_EQ(desktop.lastTime(), clock);  // the time the menu was up is not simulated
    EXPECT_FALSE(desktop.editing());

    // An egg that cannot be given opens no menu.
    w.brood->egg->setPlace(Egg::Place::falling);
    desktop.down(QPointF(800, 30), true);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Gifts, AGiftFlowIsDroppedWhileAnotherDialogIsUpOrBeforeStartUp) {
    Desktop desktop{{"pebblequill"}};
    bool ran = false;
    desktop.withGiftPanel([&] { ran = true; });  // no editor and no world yet
    EXPECT_FALSE(ran);
    desktop.restage(std::make_shared<World>(1440, 900, 7, false));
    desktop.setModal(true);
    desktop.withGiftPanel([&] { ran = true; });
    EXPECT_FALSE(ran);
    // A refused flow must leave the flag of the dialog already up as it was.
    EXPECT_TRUE(desktop.modal());
}

using Bytes = InstallerProgress::Bytes;

TEST_F(Gifts, TheProgressDialogGivesTheBuildsOutcome) {
    InstallerProgress progress;
    EXPECT_EQ(progress.run({}, [] { return Bytes{1, 2, 3}; }), (Bytes{1, 2, 3}));
    // An exception thrown inside the build comes out of run in the caller, with its type kept.
    EXPECT_THROW(progress.run({}, []() -> Bytes { throw std::runtime_error("xorriso failed"); }), std::runtime_error);
    EXPECT_EQ(progress.dialog(), nullptr);
}

TEST_F(Gifts, CancellingLeavesTheBuildRunningAndItsLateOutcomeReachesNoOtherDialog) {
    for (const bool byEscape : {false, true}) {
        InstallerProgress progress;
        // The first build blocks on this promise, so it is certain to be still running when its
        // dialog is cancelled.
        std::promise<void> release;
        // A shared future can be copied into the build's closure, which goes on after the run that
        // started it has thrown.
        std::shared_future<void> released = release.get_future().share();
        // Written by the build and polled from the main loop, hence atomic. It is captured by
        // reference, so it has to outlive the first build; the second run cannot return before it
        // is set.
        std::atomic<bool> oldEnded = false;

        when([&] { return progress.dialog() && progress.dialog()->isVisible(); },
             [&] {
                 QMessageBox* box = progress.dialog();
                 EXPECT_EQ(box->text(), "正在制作龙蛋安装包…");
                 if (byEscape) {
                     QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                     QApplication::sendEvent(box, &escape);
                 } else {
                     box->buttons().first()->click();
                 }
             });
        EXPECT_THROW(progress.run({},
                                  [released, &oldEnded] {
                                      released.wait();
                                      oldEnded = true;
                                      return Bytes{9};
                                  }),
                     GiftCancelled);

        // A second export while the first build still runs: the first outcome
        // arrives during the second dialog and is dropped.
        std::promise<void> releaseNew;
        std::shared_future<void> newReleased = releaseNew.get_future().share();
        bool freed = false;
        when([&] { return progress.dialog() && progress.dialog()->isVisible(); },
             [&] {
                 // The first build is let go only when the second dialog is visible, so its
                 // outcome arrives while another run is waiting.
                 release.set_value();
                 freed = true;
             });
        when([&] { return freed && oldEnded; },
             [&] {
                 // Let the first build's posted outcome be delivered before the second ends.
                 QTimer::singleShot(50, [&] { releaseNew.set_value(); });
             });
        // A result of {9} here would mean that the cancelled build had answered for the new one.
        EXPECT_EQ(progress.run({},
                               [newReleased] {
                                   newReleased.wait();
                                   return Bytes{7, 7};
                               }),
                  (Bytes{7, 7}));
    }
}

}  // namespace
}  // namespace pq
