/*
 * Moves the meadow between watching, editing and hidden, handles the editing keys, and adapts the
 * world to a changed screen or to sleep. Hiding goes through setEdit(false), so a held hero or egg
 * is released and an unfinished stroke cancelled before the state is stored. The tick timer
 * follows the tucked and sleeping flags, so these are changed before adjustRate() runs.
 */
#include <QCoreApplication>
#include <QKeyEvent>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "simulation/Editor.h"
#include "app/MeadowWindow.h"
#include "platform/Screens.h"
#include "scene/Scene.h"

namespace pq {

void Desktop::setEdit(bool on) {
    letGo();
    if (editor_) cancelStroke(*editor_);
    editing_ = on;
    scene_->welcome = 0;
    // toggleHidden() takes its showing branch here, which does not call setEdit() again, so the
    // two cannot recurse.
    if (on && tucked_) toggleHidden();
    fit();
    wantClicks(on);
    if (panel_) {
        if (on) orderFront();
        panel_->acceptKeys(on);
    }
    updateSprites();
    markView();
}

bool Desktop::key(const QKeyEvent& event) {
    if (!editing_) return false;
    if (event.key() == Qt::Key_Escape) {
        setEdit(false);
        return true;
    }
    const bool command = (event.modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0;
    const int k = event.key();
    if (k == Qt::Key_Z && command) {
        if (editor_) shift ? redo(*editor_) : undo(*editor_);
    } else if (k == Qt::Key_Q && command) {
        QCoreApplication::quit();
    } else if (k == Qt::Key_H && command) {
        toggleHidden();
    } else if (k >= Qt::Key_1 && k <= Qt::Key_5) {
        if (editor_) {
            cancelStroke(*editor_);
            // Key 1 picks tool 0 and key 5 picks tool 4.
            chooseTool(*editor_, k - Qt::Key_1);
        }
    } else {
        return false;
    }
    markView();
    return true;
}

void Desktop::closeRequested() {
    if (!tucked_) toggleHidden();
}

void Desktop::toggleHidden() {
    if (tucked_) {
        tucked_ = false;
        orderFront();
        markView();
        adjustRate();
    } else {
        setEdit(false);
        tucked_ = true;
        if (panel_) panel_->hide();
        store();
        adjustRate();
    }
}

void Desktop::adapt() {
    std::optional<QRectF> visible = visibleFrame();
    if (!visible || *visible == frame_) return;
    // A frame the meadow cannot live in would flatten or flip it for good.
    if (!usable(*visible)) return;
    letGo();
    frame_ = *visible;
    w_->resize(frame_.width(), frame_.height());
    // The editor is rebuilt for the resized world; the chosen tool is carried over from the old
    // one.
    if (editor_) editor_ = makeEditor(w_, toolOf(*editor_));
    fit();
    markView();
}

void Desktop::slumber() {
    w_->dropEgg();
    wasSleeping_ = true;
    store();
    adjustRate();
}

void Desktop::wake() {
    wasSleeping_ = false;
    adapt();
    adjustRate();
}

void Desktop::orderFront() {
    if (panel_) panel_->orderFront();
}

}  // namespace pq
