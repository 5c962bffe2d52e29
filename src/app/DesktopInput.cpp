/*
 * Turns presses, moves and releases into egg lifts, hero drags, brush strokes or toolbar actions.
 * down() decides what a gesture is; drag() and up() then go by the world's holding and dragging
 * state and the editor's open stroke, so the three depend on that shared state being kept right.
 * letGo() ends a hold without a release.
 */
#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/Gestures.h"
#include "simulation/Brood.h"
#include "scene/Palette.h"
#include "scene/Scene.h"

namespace pq {

void Desktop::down(QPointF point, bool right) {
    pointer_ = point;
    if (modal_ || scene_->morph) return;

    // Comes before the right-button switch, so outside edit mode a right press on the egg does not
    // start editing.
    if (!editing_ && w_->touchesEgg(point.x(), point.y()) && w_->brood && w_->brood->egg) {
        pressEgg(point, right);
        return;
    }
    if (right) {
        setEdit(!editing_);
        return;
    }
    if (editing_) {
        if (editor_) pressToolbar(point);
    } else if (AnimalPtr hero = w_->hero(); hero && overHero(point)) {
        // The offset keeps the hero from jumping to the pointer: pressed at x 105 with the hero at
        // 100, it is 5, and drag() subtracts it again.
        dragOffset_ = point - QPointF(hero->x, hero->y);
        w_->grab(hero->x, hero->y);
        scene_->welcome = 0;
        scene_->hover = false;
        fit();
    }
    markView();
}

void Desktop::pressEgg(QPointF point, bool right) {
    if (right) {
        // The menu would swallow the release of a hero drag.
        if (!w_->dragging) showEggMenu(point, !readOnly_);
        return;
    }
    dragOffset_ = point - QPointF(w_->brood->egg->x, w_->brood->egg->y);
    if (w_->liftEgg()) {
        scene_->hover = false;
        fit();
        updateSprites();
    }
}

void Desktop::pressToolbar(QPointF point) {
    const std::optional<int> button = toolbarHit(*w_, *editor_, pointer_, point);
    if (!button) {
        startStroke(*editor_, point);
        return;
    }
    const std::optional<edit::Slot> slot = edit::slotNumbered(*button);
    if (!slot) return;  // inside the bar, between buttons
    switch (*slot) {
        case edit::Slot::undo: undo(*editor_); break;
        case edit::Slot::redo: redo(*editor_); break;
        case edit::Slot::done: setEdit(false); break;
        default: chooseTool(*editor_, edit::index(*slot)); break;
    }
}

void Desktop::drag(QPointF point) {
    pointer_ = point;
    if (w_->holdingEgg()) {
        const QPointF at = point - dragOffset_;
        w_->carryEgg(at.x(), at.y());
        markView();
        return;
    }
    if (w_->dragging)
        carryHero(*w_, point.x() - dragOffset_.x(), point.y() - dragOffset_.y());
    else if (editing_ && editor_ && drawingStroke(*editor_))
        sketchStroke(*editor_, point);
    markView();
}

void Desktop::up(QPointF point) {
    if (w_->holdingEgg()) {
        // Carries the egg to the release point first, since drag() moves it only while it is still
        // held.
        drag(point);
        w_->dropEgg();
        updateSprites();
        markView();
        return;
    }
    if (w_->dragging) {
        drag(point);
        w_->dragging = false;
        settle();
    } else if (editing_ && editor_ && drawingStroke(*editor_)) {
        finishStroke(*editor_, point);
    }
    markView();
}

// Without pq:: this would call itself.
void Desktop::settle() { pq::settle(*w_); }

// Whatever the hand holds is let go where it is: a dragged hero settles, a
// held egg drops.
void Desktop::letGo() {
    if (w_->dragging) {
        w_->dragging = false;
        settle();
    }
    if (w_->holdingEgg()) w_->dropEgg();
}

bool Desktop::overHero(QPointF point) const {
    AnimalPtr hero = w_->hero();
    if (!hero) return false;
    // A sprite answer is final even when false; the shape test is for when there is none.
    if (std::optional<bool> hit = spritesHit(point)) return *hit;
    return overHeroShape(*w_, *hero, point);
}

}  // namespace pq
