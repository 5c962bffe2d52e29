#include "app/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app/EditorHands.h"
#include "app/Gestures.h"
#include "app/MeadowView.h"
#include "app/MeadowWindow.h"
#include "app/WorldHands.h"
#include "platform/Clock.h"
#include "platform/RandomId.h"
#include "platform/Screens.h"
#include "platform/Session.h"
#include "platform/X11.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

namespace {

// The folder that holds the application folder (bin/ and share/ sit in it).
QString applicationBase() {
    if (!QCoreApplication::instance()) return QDir::currentPath();
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.cdUp();
    return folder.absolutePath();
}

std::optional<QString> studioArgument(const QStringList& args) {
    const qsizetype at = args.indexOf("--studio");
    if (at < 0 || at + 1 >= args.size()) return std::nullopt;
    return args[at + 1];
}

}  // namespace

Desktop::Desktop(QStringList arguments) : args(std::move(arguments)), base(applicationBase()), uptime(pq::uptime) {}

Desktop::~Desktop() = default;

void Desktop::setModal(bool on) {
    modal_ = on;
    lastTime = uptime();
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
    frame = *visible;

    if (std::optional<QString> mode = studioArgument(args)) {
        lab = makeStudio(*mode);
        if (!lab) {
            std::fprintf(stderr, "pebblequill: the studio is not part of this build\n");
            return false;
        }
    }

    std::optional<Save> saved;
    if (!lab) {
        SaveFile::Opened opened = saving_.open((base + "/Data/Meadow.json").toStdString());
        saved = std::move(opened.save);
        readOnly = opened.readOnly;
    }

    if (saved && saved->world) {
        w = saved->world;
    } else {
        saved.reset();
        uint64_t seed = 142;
        if (!lab) seed = randomSeed();
        w = std::make_shared<World>(frame.width(), frame.height(), seed, true);
    }
    w->resize(frame.width(), frame.height());

    if (w->dragging) {
        w->dragging = false;
        pq::settle(*w);
    }
    if (eggHeld(*w)) dropEgg(*w);

    scene = std::make_shared<Scene>(w);
    const bool brushKnown = saved && static_cast<uint64_t>(saved->brush) <= 4;
    editor = makeEditor(w, brushKnown ? saved->brush : 0);
    economical = saved && saved->economical;

    panel = std::make_unique<MeadowWindow>(frame.toRect());
    panel->game = this;
    view = new MeadowView(panel.get());
    view->game = this;
    auto* layout = new QVBoxLayout(panel.get());  // the view follows the panel's size
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    sprites = std::make_shared<Sprites>();
    if (onX11() && !compositing())
        std::fprintf(stderr, "pebblequill: no compositing manager is running, so the meadow's "
                             "transparent parts show black\n");

    // The studio too runs at the low rates in low-power mode; it only
    // follows no sleep or session change.
    session_ = std::make_unique<Session>();
    if (lab) {
        studioSetup();
    } else {
        if (!saved) scene->welcome = 8;
        createStatus();
        if (!readOnly && w->gifts && w->gifts->pending) recoverGift();
        screens_ = std::make_unique<ScreenWatch>();
        connect(screens_.get(), &ScreenWatch::changed, this, &Desktop::adapt);
        connect(session_.get(), &Session::slumber, this, &Desktop::slumber);
        connect(session_.get(), &Session::wake, this, &Desktop::wake);
    }

    fit();
    orderFront();
    lastTime = uptime();
    lastSave = lastTime;
    adjustRate();
    tick();
    if (lab) studioReady();

    if (readOnly) {
        warnReadOnly();
    } else if (!lab) {
        std::optional<QUrl> gift = pendingGift ? pendingGift : welcomeGift();
        if (gift) {
            pendingGift.reset();
            QTimer::singleShot(0, this, [this, file = *gift] { openGift(file); });
        }
    }
    return true;
}

void Desktop::open(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return;
    const QUrl& url = urls.first();
    if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).suffix().toLower() != "pquill") return;
    if (lab) return;
    if (!editor) {
        pendingGift = url;
        return;
    }
    if (modal_ || readOnly) return;
    QTimer::singleShot(0, this, [this, url] { openGift(url); });
}

bool Desktop::reopen() {
    if (tucked) toggleHidden();
    return true;
}

void Desktop::willTerminate() {
    if (timer) timer->stop();
    if (w) dropEgg(*w);
    if (!lab && editor && !readOnly) {
        try {
            persist();
        } catch (const std::exception& error) {
            logSaveFailure(error);
        }
    }
}

}  // namespace pq
