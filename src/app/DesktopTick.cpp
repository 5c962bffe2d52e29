#include <QTimer>
#include <cmath>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/MeadowView.h"
#include "app/MeadowWindow.h"
#include "app/Rate.h"
#include "app/Sizing.h"
#include "app/WorldHands.h"
#include "platform/Session.h"
#include "platform/X11.h"
#include "scene/Scene.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {
constexpr double fixedStep = 1.0 / 60;
constexpr double longestTick = 0.12;
constexpr double saveInterval = 15;
constexpr double morphLength = 2;
}  // namespace

void Desktop::tick() {
    if (tucked || wasSleeping || modal_) return;
    const double now = uptime();
    const double dt = within(now - lastTime, 0, longestTick);
    lastTime = now;

    const QPointF previousPointer = pointer;
    const bool previousHover = scene->hover;
    follow();

    if (scene->morph) {
        scene->morph->elapsed += dt;
        if (scene->morph->elapsed >= morphLength) {
            scene->morph.reset();
            clearCardMorph();
            if (AnimalPtr hero = w->hero()) w->burst(8, Spark::Style::feather, hero->x, hero->y + 28, 0.8);
        }
        if (fullFrame()) markView();
    } else if (lab && studioFrozen()) {
        if (scene->hover != previousHover || (editing && pointer != previousPointer)) markView();
    } else {
        const double rate = lab ? playbackRate() : 1;
        debt += dt * rate;
        while (debt >= fixedStep) {
            w->step(fixedStep);
            debt -= fixedStep;
        }
        scene->welcome = std::max(scene->welcome - dt, 0.0);
        fit();
        if (fullFrame()) markView();
    }

    updateSprites();
    if (visibleProfile) refreshProfile(scene->morph.has_value());
    if (now - lastSave >= saveInterval && !lab && !w->dragging && !eggHeld(*w)) {
        store();
        lastSave = now;
    }
    if (lab) studioTick();
    adjustRate();
}

void Desktop::adjustRate() {
    Liveliness extra;
    extra.morphing = scene && scene->morph.has_value();
    extra.holding = profileHolding();
    extra.stroke = editor && drawingStroke(*editor);
    extra.studio = studioMode();
    const bool low = economical || (session_ && session_->lowPower());
    const int rate = tickRate(w && lively(*w, extra), low, tucked || wasSleeping);
    if (rate == hz) return;
    if (timer) timer->stop();
    hz = rate;
    if (rate == 0) return;
    lastTime = uptime();
    if (timer) timer->deleteLater();
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(static_cast<int>(std::lround(1000.0 / rate)));
    connect(timer, &QTimer::timeout, this, [this] { tick(); });
    timer->start();
}

bool Desktop::canvas() const {
    return editing || (w && (w->legacy.has_value() || !w->stones.empty()));
}

void Desktop::fit() {
    if (!w) return;
    const bool full = editing || lab || w->dragging || eggHeld(*w);
    const double h = panelHeight(*w, frame.height(), full);
    const QRect wanted(qRound(frame.x()), qRound(frame.y() + frame.height() - h), qRound(frame.width()),
                       qRound(h));
    if (!panel || panel->geometry() == wanted) return;
    panel->setGeometry(wanted);
    panel->update();
}

// Hover and click-through, once a tick: where the pointer is and whether
// the panel takes the clicks there.
void Desktop::follow() {
    bool buttonDown = true;
    if (panel) {
        const PointerSample sample = pq::pointer();
        const QPoint local = sample.position - panel->pos();
        pointer = QPointF(local.x(), panel->height() - local.y());
        buttonDown = sample.leftDown;
    }
    // A release that never reached us (another window grabbed the pointer)
    // must still end the gesture, or the panel would keep every click.
    if (!buttonDown && (w->dragging || eggHeld(*w))) up(pointer);

    const std::optional<QString> mode = studioMode();
    const bool active = !lab || mode == "input";
    const bool held = eggHeld(*w);
    const bool blocked = !active || scene->morph || editing || w->dragging || held;
    const bool overEgg = !blocked && touchesEgg(*w, pointer);
    bool hover = false;
    if (lab && mode == "hover")
        hover = true;
    else if (!blocked && !overEgg)
        hover = overHero(pointer);
    scene->hover = hover;
    wantClicks(editing || w->dragging || held || overEgg || hover);
}

void Desktop::wantClicks(bool take) {
    if (take == takesClicks_) return;
    takesClicks_ = take;
    if (panel) panel->takeClicks(take);
}

// On the layer path the layers mark what changed themselves.
void Desktop::markView() {
    if (view && fullFrame()) view->update();
}

}  // namespace pq
