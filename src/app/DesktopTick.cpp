#include <QTimer>
#include <cmath>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/MeadowView.h"
#include "app/MeadowWindow.h"
#include "app/Rate.h"
#include "app/Sizing.h"
#include "platform/Session.h"
#include "platform/Pointer.h"
#include "platform/X11.h"
#include "scene/Scene.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {
constexpr double longestTick = 0.12;
constexpr double saveInterval = 15;
constexpr double morphLength = 2;
}  // namespace

void Desktop::tick() {
    if (tucked_ || wasSleeping_ || modal_) return;
    const double now = uptime();
    const double dt = within(now - lastTime_, 0, longestTick);
    lastTime_ = now;

    const QPointF previousPointer = pointer_;
    const bool previousHover = scene_->hover;
    follow();

    if (scene_->morph) {
        advanceMorph(dt);
    } else if (showcase_ && showcase_->frozen()) {
        if (scene_->hover != previousHover || (editing_ && pointer_ != previousPointer)) markView();
    } else {
        stepWorld(dt);
    }

    updateSprites();
    refreshProfile(scene_->morph.has_value());
    if (now - lastSave_ >= saveInterval && !showcase_ && !w_->dragging && !w_->holdingEgg()) {
        store();
        lastSave_ = now;
    }
    if (showcase_) showcase_->tick(*this);
    adjustRate();
}

// A running species change holds the world still; its end bursts feathers.
void Desktop::advanceMorph(double dt) {
    scene_->morph->elapsed += dt;
    if (scene_->morph->elapsed >= morphLength) {
        scene_->morph.reset();
        clearCardMorph();
        if (AnimalPtr hero = w_->hero()) w_->burst(8, Spark::Style::feather, hero->x, hero->y + 28, 0.8);
    } else {
        shareMorph();
    }
    if (fullFrame()) markView();
}

// Real time, times the studio's rate, simulated in fixed steps; the rest
// waits in the debt for the next tick.
void Desktop::stepWorld(double dt) {
    const double rate = showcase_ ? showcase_->playbackRate(*w_) : 1;
    debt_ += dt * rate;
    while (debt_ >= World::fixedStep) {
        w_->step(World::fixedStep);
        debt_ -= World::fixedStep;
    }
    scene_->welcome = std::max(scene_->welcome - dt, 0.0);
    fit();
    if (fullFrame()) markView();
}

void Desktop::adjustRate() {
    Liveliness extra;
    extra.morphing = scene_ && scene_->morph.has_value();
    extra.holding = profileHolding();
    extra.stroke = editor_ && drawingStroke(*editor_);
    extra.studio = showcase_ && showcase_->keepsLively();
    const bool low = economical_ || (session_ && session_->lowPower());
    const int rate = tickRate(w_ && lively(*w_, extra), low, tucked_ || wasSleeping_);
    if (rate == hz_) return;
    if (timer_) timer_->stop();
    hz_ = rate;
    if (rate == 0) return;
    lastTime_ = uptime();
    if (timer_) timer_->deleteLater();
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(static_cast<int>(std::lround(1000.0 / rate)));
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_->start();
}

bool Desktop::canvas() const {
    return editing_ || (w_ && (w_->legacy.has_value() || !w_->stones.empty()));
}

void Desktop::fit() {
    if (!w_) return;
    const bool full = editing_ || showcase_ || w_->dragging || w_->holdingEgg();
    const double h = panelHeight(*w_, frame_.height(), full);
    const QRect wanted(qRound(frame_.x()), qRound(frame_.y() + frame_.height() - h), qRound(frame_.width()),
                       qRound(h));
    if (!panel_ || panel_->geometry() == wanted) return;
    panel_->setGeometry(wanted);
    panel_->update();
}

// Hover and click-through, once a tick: where the pointer is and whether
// the panel takes the clicks there.
void Desktop::follow() {
    bool buttonDown = true;
    bool anyDown = false;
    if (panel_) {
        const PointerSample sample = pointerQuery_->sample();
        const QPoint local = sample.position - panel_->pos();
        pointer_ = QPointF(local.x(), panel_->height() - local.y());
        buttonDown = sample.leftDown;
        anyDown = sample.anyDown;
    }
    // A release that never reached us (another window grabbed the pointer)
    // must still end the gesture, or the panel would keep every click. Where
    // the pointer does not act, a hold is the studio's own scripted hand.
    const bool active = !showcase_ || showcase_->pointerActs();
    if (active && !buttonDown && (w_->dragging || w_->holdingEgg())) up(pointer_);

    const bool held = w_->holdingEgg();
    const bool blocked = !active || scene_->morph || editing_ || w_->dragging || held;
    const bool overEgg = !blocked && w_->touchesEgg(pointer_.x(), pointer_.y());
    bool hover = false;
    if (showcase_ && showcase_->heroAlwaysHovered())
        hover = true;
    else if (!blocked && !overEgg)
        hover = overHero(pointer_);
    scene_->hover = hover;
    // While a button is down the clicks stay where they were: a window
    // manager that grabs every press first (openbox, mutter) hands it back
    // only later, and a press it hands back to a panel that let go in the
    // meantime is lost to every window.
    if (anyDown) return;
    wantClicks(editing_ || w_->dragging || held || overEgg || hover);
}

void Desktop::wantClicks(bool take) {
    if (take == takesClicks_) return;
    takesClicks_ = take;
    if (panel_) panel_->takeClicks(take);
}

// On the layer path the layers mark what changed themselves.
void Desktop::markView() {
    if (view_ && fullFrame()) view_->refresh();
}

}  // namespace pq
