#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/Gestures.h"
#include "app/WorldHands.h"
#include "simulation/Brood.h"
#include "scene/Scene.h"

namespace pq {

void Desktop::down(QPointF point, bool right) {
    pointer = point;
    if (modal_ || scene->morph) return;

    if (!editing && touchesEgg(*w, point) && w->brood && w->brood->egg) {
        if (right) {
            // The menu would swallow the release of a hero drag.
            if (!w->dragging) showEggMenu(point, !readOnly);
            return;
        }
        dragOffset = point - QPointF(w->brood->egg->x, w->brood->egg->y);
        if (liftEgg(*w)) {
            scene->hover = false;
            fit();
            updateSprites();
        }
        return;
    }

    if (right) {
        setEdit(!editing);
        return;
    }

    if (editing) {
        if (editor) {
            const std::optional<int> button = toolbarHit(*w, *editor, pointer, point);
            if (!button)
                startStroke(*editor, point);
            else if (*button >= 0 && *button <= 4)
                chooseTool(*editor, *button);
            else if (*button == 5)
                undo(*editor);
            else if (*button == 6)
                redo(*editor);
            else if (*button == 7)
                setEdit(false);
        }
    } else if (AnimalPtr hero = w->hero(); hero && overHero(point)) {
        dragOffset = point - QPointF(hero->x, hero->y);
        grab(*w, hero->x, hero->y);
        scene->welcome = 0;
        scene->hover = false;
        fit();
    }
    markView();
}

void Desktop::drag(QPointF point) {
    pointer = point;
    if (eggHeld(*w)) {
        carryEgg(*w, point - dragOffset);
        markView();
        return;
    }
    if (w->dragging)
        carryHero(*w, point.x() - dragOffset.x(), point.y() - dragOffset.y());
    else if (editing && editor && drawingStroke(*editor))
        sketchStroke(*editor, point);
    markView();
}

void Desktop::up(QPointF point) {
    if (eggHeld(*w)) {
        drag(point);
        dropEgg(*w);
        updateSprites();
        markView();
        return;
    }
    if (w->dragging) {
        drag(point);
        w->dragging = false;
        settle();
    } else if (editing && editor && drawingStroke(*editor)) {
        finishStroke(*editor, point);
    }
    markView();
}

void Desktop::settle() { pq::settle(*w); }

bool Desktop::overHero(QPointF point) const {
    AnimalPtr hero = w->hero();
    if (!hero) return false;
    if (std::optional<bool> hit = spritesHit(point)) return *hit;
    return overHeroShape(*w, *hero, point);
}

}  // namespace pq
