/*
 * Runs one scripted mode from its backdrop to its own quit. The constructor picks the script and
 * opens the backdrop, setup stages the world, ready starts the clock, and tick plays the actions
 * by the seconds since then. Flags that are set once keep an action from running twice. State
 * lines are compared with the last one printed, so report can be called freely.
 */
#include "studio/Studio.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>

#include "app/HeroDisplay.h"
#include "app/MeadowWindow.h"
#include "platform/Appearance.h"
#include "app/Shell.h"
#include "scene/Caption.h"
#include "scene/Scene.h"
#include "simulation/World.h"
#include "simulation/Brood.h"
#include "studio/BackdropCard.h"
#include "studio/BroodScenes.h"
#include "studio/MeadowScenes.h"
#include "studio/NewLifeScenes.h"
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
    // Output to a pipe is buffered in blocks; without the flush a watching process would get the
    // lines late and in bunches.
    std::fflush(stdout);
}

// What the mode scripts, from the table of the builder that stages it.
Script scriptOf(const std::string& mode) {
    // The order matters at the end: meadowScript returns a script for whatever name it is given,
    // so it has to come after the two that can decline.
    if (const std::optional<Script> script = newLifeScript(mode)) return *script;
    if (const std::optional<Script> script = broodScript(mode)) return *script;
    return meadowScript(mode);
}

}  // namespace

// The name is moved into mode first, so everything after it, scriptOf included, must read mode and
// not name.
Studio::Studio(std::string name, const QRectF& frame)
    : mode(std::move(name)),
      terminate([] { QCoreApplication::quit(); }),
      stage_(narrowStage(frame)),
      script_(scriptOf(mode)) {
    backdrop = std::make_unique<MeadowWindow>(stage_.toRect());
    backdrop->setWindowTitle("Pebblequill Studio");
    paper = new Wallpaper(QRect(0, 0, static_cast<int>(stage_.width()), static_cast<int>(stage_.height())),
                          backdrop.get());
    auto* layout = new QVBoxLayout(backdrop.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paper);
    backdrop->takeClicks(true);
    level = backdropLevel(mode);
    panelLevel = level + 1;
    backdrop->orderFront();
}

// Defined here because the header only forward-declares the classes its unique pointers delete.
Studio::~Studio() = default;

const ModeTraits& Studio::traits() const { return traitsOf(mode); }

// Runs once per scene, so again for each new scene of the reel. It therefore resets what an
// earlier scene may have changed: the stage, the panel level and the press connection.
void Studio::setup(Shell& shell) {
    clearStage(*shell.world());
    panelLevel = level + 1;
    // A window manager raises a window that is clicked: the panel goes back
    // above the backdrop after every press that reached the sky.
    QObject::disconnect(paper, &Wallpaper::pressed, nullptr, nullptr);
    // The old connection is dropped first; otherwise each further reel scene would add one more
    // restack per press. The lambda keeps a reference to the shell, which must outlive the
    // presses.
    QObject::connect(paper, &Wallpaper::pressed, paper, [this, &shell] { restack(shell); });
    if (setupNewLife(shell, *paper) || setupBrood(shell)) {
        restack(shell);
        return;
    }
    // Reached only when neither of the two scene families claimed the mode. Freeze starts out
    // true, and staging can only clear it.
    const Staging staging = stageOpenMeadow(*shell.world(), *shell.editor(), mode);
    if (!staging.freeze) freeze = false;
    if (staging.panelLevel) panelLevel = *staging.panelLevel;
    restack(shell);
}

void Studio::ready(Shell& shell) {
    if (script_ == Script::edit) shell.setEditingFlag();
    started = shell.uptime();
    report(shell);
}

void Studio::tick(Shell& shell) {
    const double now = shell.uptime();
    // Started is 0 until ready has run, so earlier ticks neither act nor quit.
    if (started <= 0) return;
    const double elapsed = now - started;
    // Checked before the actions, so the tick that ends the run plays nothing more.
    if (elapsed > runLength(mode)) {
        terminate();
        return;
    }
    playNewLife(shell, elapsed);
    switch (script_) {
        case Script::reel:
            reel(shell, elapsed);
            break;
        case Script::erase:
        case Script::rescue:
            edits(shell, elapsed);
            break;
        case Script::story:
            story(shell);
            break;
        case Script::poll:
            // Measured on the uptime, not on the elapsed time. The report still prints only if the
            // line changed.
            if (now - lastPoll > pollInterval) {
                report(shell);
                lastPoll = now;
            }
            break;
        // Morph, starve and drag have already been handled by playNewLife, and edit took effect in
        // ready.
        default:
            break;
    }
}

// The qualifier is needed: inside the class the plain name finds this member and hides the free
// function.
double Studio::playbackRate(const World& world) const { return pq::playbackRate(mode, world, reelIndex); }
bool Studio::keepsLively() const { return traits().lively; }
bool Studio::pointerActs() const { return traits().pointerActs; }
bool Studio::heroAlwaysHovered() const { return traits().heroHovered; }

void Studio::menuOpening(Shell& shell) {
    menus += 1;
    report(shell);
}

bool Studio::setupNewLife(Shell& shell, Wallpaper& wallpaper) {
    const std::optional<NewLifeStaging> staging = stageNewLife(*shell.world(), mode);
    if (!staging) return false;
    if (!staging->freeze) freeze = false;
    shell.scene()->hover = staging->hover;
    if (staging->card) {
        // Kept across scenes, so a second card reuses the same appearance.
        if (!appearance) appearance = std::make_unique<Appearance>(std::nullopt, nullptr);
        card = showBackdropCard(wallpaper, shell.sharedWorld(), *appearance,
                                [&shell](int64_t id) { shell.transform(id); });
        shell.showProfile(card);
    }
    return true;
}

bool Studio::setupBrood(Shell& shell) {
    // Three answers in one: empty means the mode belongs to another builder, true keeps the world
    // frozen, false lets it run.
    const std::optional<bool> still = stageBrood(*shell.world(), mode, reelIndex);
    if (!still) return false;
    if (!*still) freeze = false;
    return true;
}

void Studio::playNewLife(Shell& shell, double elapsed) {
    World& world = *shell.world();
    if (script_ == Script::morph && !startedAction && elapsed >= morphAt) {
        // The flag is set only once a hero exists, so without one the morph is tried again on the
        // next tick. Starvation below spends its action either way.
        if (const AnimalPtr hero = world.hero()) {
            startedAction = true;
            shell.transform(hero->id);  // refused or not, the action is spent
        }
    }
    if (script_ == Script::starve && !startedAction && elapsed >= starveAt) {
        startedAction = true;
        if (const AnimalPtr hero = world.hero()) hero->food = 0;
    }
    if (script_ == Script::drag) dragEgg(shell, elapsed);
    if (card) card->refresh(shell.scene()->morph.has_value());
}

// The egg is pressed once, then carried on every tick while it is held.
void Studio::dragEgg(Shell& shell, double elapsed) {
    const World& world = *shell.world();
    // Waits for an egg as well as for the time; until both are there, each tick tries again.
    if (!startedAction && elapsed >= eggDrag::start && world.brood && world.brood->egg) {
        startedAction = true;
        const Egg& egg = *world.brood->egg;
        // The view's y points up, so the press lies above the egg: an egg at y 40 is pressed at
        // 66.
        shell.down(QPointF(egg.x, egg.y + eggDrag::grip), false);
    }
    if (!startedAction) return;
    const std::shared_ptr<Egg> egg = world.brood ? world.brood->egg : nullptr;
    // Ends the drag for good after the release, and also covers a press that did not pick the egg
    // up.
    if (!egg || egg->place() != Egg::Place::held) return;
    const eggDrag::Hand hand = eggDrag::hand(mode, elapsed);
    if (hand.release) shell.up(hand.point);
    else shell.drag(hand.point);
}

// Each scene of the reel on a fresh world of the studio's seed.
void Studio::reel(Shell& shell, double elapsed) {
    const int position = reelPosition(elapsed);
    // The index starts at 0, the scene that the first setup has already staged, so that one is not
    // built again.
    if (position == reelIndex) return;
    // Must be set before setup, because staging the brood scenes reads it.
    reelIndex = position;
    const QRectF frame = shell.frame();
    shell.restage(std::make_shared<World>(frame.width(), frame.height(), studioSeed, true));
    setup(shell);
}

void Studio::edits(Shell& shell, double elapsed) {
    if (elapsed > eraseAt && !dropped) {
        dropped = true;
        // Because of the else, the rebuilding comes at the earliest one tick after the erasing,
        // even if a late tick finds both times passed.
        eraseUnderNest(*shell.editor());
    } else if (script_ == Script::rescue && elapsed > rebuildAt && !renewed) {
        renewed = true;
        drawRescueLedge(*shell.editor());
    }
}

void Studio::story(Shell& shell) {
    World& world = *shell.world();
    // Tried on each tick until the hero has landed and the drop succeeds.
    if (!dropped && dropOnHero(world, *shell.editor())) dropped = true;
    if (!renewed && world.generation > 1) {
        world.nextTrip = world.now + 0.9;
        renewed = true;
        printLine(newHeroLine(world));
    }
}

void Studio::restack(Shell& shell) {
    const MeadowWindow* panel = shell.panel();
    if (!panel || !panel->isVisible() || level >= panelLevel) return;
    // The backdrop goes up first and the panel second; the other way round the backdrop would
    // cover the panel.
    backdrop->raise();
    shell.raisePanel();
}

PanelFacts Studio::facts(const Shell& shell) const {
    PanelFacts facts;
    const MeadowWindow& panel = *shell.panel();
    facts.active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    facts.key = panel.isActiveWindow();
    facts.pass = !panel.takesClicks();
    facts.drawing = shell.editing();
    const QScreen* screen = QGuiApplication::primaryScreen();
    placePanel(facts, panel.geometry(), screen ? std::optional<QRect>(screen->geometry()) : std::nullopt);
    facts.window = static_cast<int64_t>(panel.winId());
    facts.clicks = paper->clicks;
    facts.menus = menus;
    facts.mode = mode;
    if (const AnimalPtr hero = shell.world()->hero()) {
        const Scene& scene = *shell.scene();
        CaptionState state{scene.morph.has_value(), scene.hover, scene.welcome};
        // A hero without a caption and no hero at all both give an empty string.
        facts.caption = captionText(*shell.world(), *hero, state).value_or("");
    }
    return facts;
}

void Studio::report(Shell& shell) {
    const std::optional<std::string> line = stateLine(*shell.world(), *shell.editor(), facts(shell));
    // A line that cannot be encoded is skipped and leaves the last one standing for the next
    // comparison.
    if (!line || *line == last) return;
    last = *line;
    printLine(*line);
}

}  // namespace pq
