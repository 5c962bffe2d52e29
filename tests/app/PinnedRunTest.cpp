#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include "app/EditorHands.h"
#include "app/Gestures.h"
#include "app/Save.h"
#include "simulation/Brood.h"
#include "simulation/Brush.h"
#include "simulation/Editor.h"

namespace pq {
namespace {

// Two minutes of a seed-142 meadow with the player's hand and the editor at
// fixed steps. Any change to the simulation's numbers changes the saved
// record; when such a change is meant, run this test and pin the new digest.
constexpr int runSteps = 7200;
constexpr char pinnedDigest[] = "3694cf54599442a1edb060ec13dcdb41d8a253bfbbb2473e5cbaf3e3b0c9f63c";

void draw(Editor& editor, Brush brush, QPointF from, QPointF to) {
    chooseTool(editor, number(brush));
    startStroke(editor, from);
    sketchStroke(editor, to);
    finishStroke(editor, to);
}

// The script's action before the step, if any.
void act(World& world, Editor& editor, int step, QPointF& grip) {
    const AnimalPtr hero = world.hero();
    if (step == 600 && hero) {
        grip = QPointF(hero->x, hero->y);
        world.grab(hero->x, hero->y);
    } else if (step > 600 && step < 660 && world.dragging) {
        carryHero(world, grip.x() + 3 * (step - 600), grip.y() + 2 * (step - 600));
    } else if (step == 660 && world.dragging) {
        world.dragging = false;
        settle(world);
    } else if (step == 1200) {
        draw(editor, Brush::grass, {300, 200}, {620, 200});
    } else if (step == 1800 && hero) {
        draw(editor, Brush::drop, {hero->x, 380}, {hero->x + 62, 380});
    } else if (step == 2400) {
        draw(editor, Brush::stone, {900, 220}, {1180, 220});
    } else if (step == 3000 && world.brood && world.brood->egg) {
        world.liftEgg();
    } else if (step > 3000 && step < 3030 && world.holdingEgg()) {
        world.carryEgg(700 + step - 3000, 300);
    } else if (step == 3030) {
        world.dropEgg();
    } else if (step == 3600) {
        draw(editor, Brush::erase, {460, 200}, {460, 200});
    } else if (step == 4200) {
        undo(editor);
    } else if (step == 4300) {
        redo(editor);
    }
}

TEST(PinnedRun, TheSavedRecordOfAScriptedRunKeepsItsDigest) {
    auto world = std::make_shared<World>(1440, 900, studioSeed, true);
    std::unique_ptr<Editor> editor = makeEditor(world, number(Brush::grass));
    QPointF grip;
    for (int step = 0; step < runSteps; ++step) {
        act(*world, *editor, step, grip);
        world->step(World::fixedStep);
    }
    Save save;
    save.world = world;
    save.brush = toolOf(*editor);
    const std::string bytes = save.encode();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), pinnedDigest);
}

}  // namespace
}  // namespace pq
