#include <QCoreApplication>
#include <QKeyEvent>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/MeadowWindow.h"
#include "app/WorldHands.h"
#include "platform/Screens.h"
#include "scene/Scene.h"

namespace pq {

void Desktop::setEdit(bool on) {
    if (w->dragging) {
        w->dragging = false;
        settle();
    }
    if (eggHeld(*w)) dropEgg(*w);
    if (editor) cancelStroke(*editor);
    editing = on;
    scene->welcome = 0;
    if (on && tucked) toggleHidden();
    fit();
    wantClicks(on);
    if (panel) {
        if (on) orderFront();
        panel->acceptKeys(on);
    }
    updateSprites();
    markView();
}

bool Desktop::key(const QKeyEvent& event) {
    if (!editing) return false;
    if (event.key() == Qt::Key_Escape) {
        setEdit(false);
        return true;
    }
    const bool command = (event.modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0;
    const int k = event.key();
    if (k == Qt::Key_Z && command) {
        if (editor) shift ? redo(*editor) : undo(*editor);
    } else if (k == Qt::Key_Q && command) {
        QCoreApplication::quit();
    } else if (k == Qt::Key_H && command) {
        toggleHidden();
    } else if (k >= Qt::Key_1 && k <= Qt::Key_5) {
        if (editor) {
            cancelStroke(*editor);
            chooseTool(*editor, k - Qt::Key_1);
        }
    } else {
        return false;
    }
    markView();
    return true;
}

void Desktop::toggleHidden() {
    if (tucked) {
        tucked = false;
        orderFront();
        markView();
        adjustRate();
    } else {
        setEdit(false);
        tucked = true;
        if (panel) panel->hide();
        store();
        adjustRate();
    }
}

void Desktop::adapt() {
    std::optional<QRectF> visible = visibleFrame();
    if (!visible || *visible == frame) return;
    // A frame the meadow cannot live in would flatten or flip it for good.
    if (!usable(*visible)) return;
    if (w->dragging) {
        w->dragging = false;
        settle();
    }
    if (eggHeld(*w)) dropEgg(*w);
    frame = *visible;
    w->resize(frame.width(), frame.height());
    if (editor) editor = makeEditor(w, toolOf(*editor));
    fit();
    markView();
}

void Desktop::slumber() {
    dropEgg(*w);
    wasSleeping = true;
    store();
    adjustRate();
}

void Desktop::wake() {
    wasSleeping = false;
    adapt();
    adjustRate();
}

void Desktop::orderFront() {
    if (panel) panel->orderFront();
}

}  // namespace pq
