/*
 * Starts the meadow, rebuilds it around another world and shuts it down. start() settles the frame
 * first, then the world, scene, editor and panel, because later parts are sized by or built on
 * earlier ones, and runs the first tick near its end. The scene and the editor both work on w_, so
 * replacing it means replacing them too. A showcase takes the place of play: no save is read, no
 * gift opens and quitting writes nothing. open() and willTerminate() take an existing editor_ as
 * the sign that start-up has got past loading.
 */
#include "app/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app/Arguments.h"
#include "app/EditorHands.h"
#include "app/InstallerProgress.h"
#include "simulation/Editor.h"
#include "app/Gestures.h"
#include "app/MeadowView.h"
#include "app/MeadowWindow.h"
#include "app/StatusItem.h"
#include "platform/Clock.h"
#include "platform/RandomId.h"
#include "platform/Screens.h"
#include "platform/Session.h"
#include "platform/Pointer.h"
#include "platform/XConnection.h"
#include "platform/X11.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

namespace {

// The folder that holds the application folder (bin/ and share/ sit in it).
QString applicationBase() {
    // applicationDirPath() needs an application object; without one the current folder is used.
    if (!QCoreApplication::instance()) return QDir::currentPath();
    QDir folder(QCoreApplication::applicationDirPath());
    // Two steps up: from /opt/meadow/bin to /opt/meadow, then to /opt.
    folder.cdUp();
    folder.cdUp();
    return folder.absolutePath();
}

}  // namespace

// An empty uptime falls back to the platform's clock, written pq::uptime because the parameter
// hides the plain name.
Desktop::Desktop(QStringList arguments, ShowcaseMaker showcase, std::function<double()> uptime)
    : args_(std::move(arguments)),
      base_(applicationBase()),
      makeShowcase_(std::move(showcase)),
      uptime_(uptime ? std::move(uptime) : std::function<double()>(pq::uptime)) {}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
Desktop::~Desktop() = default;

void Desktop::setModal(bool on) {
    modal_ = on;
    lastTime_ = uptime();
    if (on) wantClicks(false);
}

bool Desktop::start() {
    std::optional<QRectF> visible = visibleFrame();
    if (!visible) {
        std::fprintf(stderr, "pebblequill: no screen to show the meadow on\n");
        return false;
    }
    if (!usable(*visible)) {
        std::fprintf(stderr, "pebblequill: the screen's visible area (%g x %g) is too small for the meadow\n",
                     visible->width(), visible->height());
        return false;
    }
    frame_ = *visible;

    if (std::optional<QString> mode = studioMode(args_)) {
        if (makeShowcase_) showcase_ = makeShowcase_(mode->toStdString(), frame_);
        if (!showcase_) {
            std::fprintf(stderr, "pebblequill: the studio is not part of this build\n");
            return false;
        }
        // Must come before makeWorld() and makePanel(), which take their size from frame_.
        frame_ = showcase_->stage();
    }

    std::optional<Save> saved = openSave();
    makeWorld(saved);
    letGo();  // a save written mid-gesture loads with nothing in the hand
    scene_ = std::make_unique<Scene>(w_);
    // The unsigned cast turns a negative brush into a huge number, so one comparison checks for 0
    // to 4; anything else loads as tool 0.
    const bool brushKnown = saved && static_cast<uint64_t>(saved->brush) <= 4;
    editor_ = makeEditor(w_, brushKnown ? saved->brush : 0);
    economical_ = saved && saved->economical;
    makePanel();

    // The studio too runs at the low rates in low-power mode; it only
    // follows no sleep or session change.
    session_ = std::make_unique<Session>();
    if (showcase_)
        startStudio();
    else
        startPlay(saved.has_value());
    firstTick();
    if (readOnly_)
        warnReadOnly();
    else if (!showcase_)
        offerGift();
    return true;
}

// The save file is read in play only; a world it holds is kept.
std::optional<Save> Desktop::openSave() {
    if (showcase_) return std::nullopt;
    SaveFile::Opened opened = saving_.open((base_ + "/Data/Meadow.json").toStdString());
    // Recorded before the return below, since quitting and opening gifts depend on it even when no
    // world was loaded.
    readOnly_ = opened.readOnly;
    // A save without a world counts as no save, so makeWorld() can use saved->world unchecked.
    if (!opened.save || !opened.save->world) return std::nullopt;
    return std::move(opened.save);
}

void Desktop::makeWorld(const std::optional<Save>& saved) {
    if (saved) {
        w_ = saved->world;
    } else {
        const uint64_t seed = showcase_ ? studioSeed : randomSeed();
        w_ = std::make_shared<World>(frame_.width(), frame_.height(), seed, true);
    }
    // A loaded world may have been saved at another screen size.
    w_->resize(frame_.width(), frame_.height());
}

void Desktop::makePanel() {
    panel_ = std::make_unique<MeadowWindow>(frame_.toRect());
    x_ = std::make_unique<XConnection>();
    pointerQuery_ = std::make_unique<Pointer>(*x_);
    panel_->game = this;
    view_ = new MeadowView(panel_.get());
    view_->game = this;
    auto* layout = new QVBoxLayout(panel_.get());  // the view follows the panel's size
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->attach(*x_);
    sprites_ = std::make_unique<Sprites>(Sprites::densityFor(view_->devicePixelRatioF()));
    if (onX11() && !compositing())
        std::fprintf(stderr, "pebblequill: no compositing manager is running, so the meadow's "
                             "transparent parts show black\n");
}

void Desktop::startStudio() { showcase_->setup(*this); }

void Desktop::startPlay(bool loaded) {
    if (!loaded) scene_->welcome = 8;
    createStatus();
    if (!readOnly_ && w_->gifts && w_->gifts->pending) recoverGift();
    screens_ = std::make_unique<ScreenWatch>();
    connect(screens_.get(), &ScreenWatch::changed, this, &Desktop::adapt);
    connect(session_.get(), &Session::slumber, this, &Desktop::slumber);
    connect(session_.get(), &Session::wake, this, &Desktop::wake);
}

void Desktop::firstTick() {
    fit();
    orderFront();
    // The clocks start only now, so the time spent starting up does not count as elapsed.
    lastTime_ = uptime();
    lastSave_ = lastTime_;
    adjustRate();
    tick();
    if (showcase_) showcase_->ready(*this);
}

void Desktop::offerGift() {
    std::optional<QUrl> gift = pendingGift_ ? pendingGift_ : welcomeGift();
    if (!gift) return;
    pendingGift_.reset();
    // Runs from the event loop, once start() has returned; the URL is captured by value because
    // gift is gone by then.
    QTimer::singleShot(0, this, [this, file = *gift] { openGift(file); });
}

void Desktop::open(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return;
    const QUrl& url = urls.first();
    if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).suffix().toLower() != "pquill") return;
    if (showcase_) return;
    // Too early to open anything: the file waits for offerGift(), and a later one replaces it.
    if (!editor_) {
        pendingGift_ = url;
        return;
    }
    if (modal_ || readOnly_) return;
    QTimer::singleShot(0, this, [this, url] { openGift(url); });
}

bool Desktop::reopen() {
    if (tucked_) toggleHidden();
    return true;
}

void Desktop::willTerminate() {
    // No tick may come in between once the last save begins.
    if (timer_) timer_->stop();
    if (w_) w_->dropEgg();
    if (!showcase_ && editor_ && !readOnly_) {
        try {
            persist();
        } catch (const std::exception& error) {
            logSaveFailure(error);
        }
    }
}

void Desktop::restage(WorldPtr world) {
    w_ = std::move(world);
    scene_ = std::make_unique<Scene>(w_);
    // The old editor is read before it is replaced, so the chosen tool carries over.
    if (editor_) editor_ = makeEditor(w_, toolOf(*editor_));
}

void Desktop::setEditingFlag() {
    editing_ = true;
    wantClicks(true);
}

void Desktop::raisePanel() {
    if (panel_) panel_->raise();
}

}  // namespace pq
