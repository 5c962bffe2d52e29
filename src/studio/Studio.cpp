#include "studio/Studio.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>

#include "app/Desktop.h"
#include "app/MeadowWindow.h"
#include "scene/Caption.h"
#include "scene/Scene.h"
#include "simulation/World.h"
#include "studio/MeadowScenes.h"
#include "studio/Modes.h"
#include "studio/StateLine.h"
#include "studio/Story.h"
#include "studio/Wallpaper.h"

namespace pq {

namespace {

constexpr double pollInterval = 0.075;

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

Studio::Studio(std::string name, QRectF& frame)
    : mode(std::move(name)), terminate([] { QCoreApplication::quit(); }) {
    frame = narrowStage(frame);
    backdrop = std::make_unique<MeadowWindow>(frame.toRect());
    backdrop->setWindowTitle("Pebblequill Studio");
    paper = new Wallpaper(QRect(0, 0, static_cast<int>(frame.width()), static_cast<int>(frame.height())),
                          backdrop.get());
    auto* layout = new QVBoxLayout(backdrop.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paper);
    backdrop->takeClicks(true);
    level = backdropLevel(mode);
    panelLevel = level + 1;
    backdrop->orderFront();
}

Studio::~Studio() = default;

void Studio::setup(Desktop& desktop) {
    clearStage(*desktop.w);
    panelLevel = level + 1;
    // A window manager raises a window that is clicked: the panel goes back
    // above the backdrop after every press that reached the sky.
    QObject::disconnect(paper, &Wallpaper::pressed, nullptr, nullptr);
    QObject::connect(paper, &Wallpaper::pressed, paper, [this, &desktop] { restack(desktop); });
    if (setupNewLife(desktop, *paper)) return;
    if (setupBrood(desktop)) return;
    const Staging staging = stageOpenMeadow(*desktop.w, *desktop.editor, mode);
    if (!staging.freeze) freeze = false;
    if (staging.panelLevel) panelLevel = *staging.panelLevel;
    restack(desktop);
}

void Studio::ready(Desktop& desktop) {
    if (mode == "tools") {
        desktop.editing = true;
        if (desktop.panel) desktop.panel->takeClicks(true);
    }
    started = desktop.uptime();
    report(desktop);
}

void Studio::tick(Desktop& desktop) {
    const double now = desktop.uptime();
    if (started <= 0) return;
    const double elapsed = now - started;
    if (elapsed > runLength(mode)) {
        terminate();
        return;
    }
    playNewLife(desktop, elapsed);
    if (mode == "story") story(desktop);
    if (mode == "input" && now - lastPoll > pollInterval) {
        report(desktop);
        lastPoll = now;
    }
}

double Studio::playbackRate(const World& world) const { return pq::playbackRate(mode, world, reelIndex); }

// The scenes of growth, new life, talents and brood come with their own
// builders; until then their names get the default meadow.
bool Studio::setupNewLife(Desktop&, Wallpaper&) { return false; }
bool Studio::setupBrood(Desktop&) { return false; }
void Studio::playNewLife(Desktop&, double) {}

void Studio::story(Desktop& desktop) {
    World& world = *desktop.w;
    if (!dropped && dropOnHero(world, *desktop.editor)) dropped = true;
    if (!renewed && world.generation > 1) {
        world.nextTrip = world.now + 0.9;
        renewed = true;
        printLine(newHeroLine(world));
    }
}

void Studio::restack(Desktop& desktop) {
    if (!desktop.panel || !desktop.panel->isVisible() || level >= panelLevel) return;
    backdrop->raise();
    desktop.panel->raise();
}

PanelFacts Studio::facts(const Desktop& desktop) const {
    PanelFacts facts;
    const MeadowWindow& panel = *desktop.panel;
    facts.active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    facts.key = panel.isActiveWindow();
    facts.pass = !panel.takesClicks();
    facts.drawing = desktop.editing;
    const QScreen* screen = QGuiApplication::primaryScreen();
    placePanel(facts, panel.geometry(), screen ? std::optional<QRect>(screen->geometry()) : std::nullopt);
    facts.window = static_cast<int64_t>(panel.winId());
    facts.clicks = paper->clicks;
    facts.menus = menus;
    facts.mode = mode;
    if (const AnimalPtr hero = desktop.w->hero()) {
        const Scene& scene = *desktop.scene;
        CaptionState state{scene.morph.has_value(), scene.hover, scene.welcome};
        facts.caption = captionText(*desktop.w, *hero, state).value_or("");
    }
    return facts;
}

void Studio::report(Desktop& desktop) {
    const std::optional<std::string> line = stateLine(*desktop.w, *desktop.editor, facts(desktop));
    if (!line || *line == last) return;
    last = *line;
    printLine(*line);
}

}  // namespace pq
