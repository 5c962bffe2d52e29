#pragma once
// The shell: start-up and quitting, the tick loop and its rate, panel
// sizing, pointer and key input, edit mode, screen and sleep changes. The
// entry point owns the one Desktop; the panel, view, studio and gifts read
// and write its fields. Everything runs on the main thread; no call here
// may block the tick beyond a file write.
#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/SaveFile.h"
#include "simulation/World.h"

class QKeyEvent;
class QTimer;

namespace pq {

class Editor;
class GuidePanel;
class HeroDisplay;
class MeadowView;
class MeadowWindow;
class Scene;
class Session;
class ScreenWatch;
class Sprites;
class StatusItem;
class Studio;

class Desktop : public QObject {
    Q_OBJECT
public:
    explicit Desktop(QStringList arguments);
    ~Desktop() override;

    std::unique_ptr<MeadowWindow> panel;
    MeadowView* view = nullptr;  // the panel's content, owned by it
    WorldPtr w;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Editor> editor;  // present exactly once start-up has finished
    std::shared_ptr<StatusItem> status;
    QTimer* timer = nullptr;
    std::shared_ptr<HeroDisplay> visibleProfile;
    std::shared_ptr<GuidePanel> guide;
    QRectF frame;     // the first screen's visible frame, global pixels, y down
    QPointF pointer;  // panel coordinates (world points, y up)
    bool editing = false;
    bool tucked = false;
    bool economical = false;
    QPointF dragOffset;
    double lastTime = 0;
    double debt = 0;
    double lastSave = 0;
    int hz = 0;
    bool wasSleeping = false;
    std::shared_ptr<Sprites> sprites;
    std::shared_ptr<Studio> lab;
    bool giftChosen = false;
    std::weak_ptr<HeroDisplay> profile;
    std::optional<QUrl> pendingGift;
    bool readOnly = false;
    QStringList args;
    QString base;  // the folder that holds the application folder

    // System uptime in seconds; replaceable so that the tick can be tested.
    std::function<double()> uptime;

    // A dialog or pop-up of ours is up. Every assignment restarts the tick
    // clock; true also makes the panel let every click through.
    bool modal() const { return modal_; }
    void setModal(bool on);

    // --- Start-up, documents, reopening, quitting ---
    // False when there is no usable screen (said on standard error).
    bool start();
    void open(const QList<QUrl>& urls);
    bool reopen();
    void willTerminate();

    // --- Tick loop ---
    void tick();
    void adjustRate();
    bool canvas() const;
    // The view draws the whole frame: on the canvas path, and always while
    // there is no layer renderer.
    bool fullFrame() const { return canvas() || !sprites; }
    void fit();

    // --- Pointer input (panel coordinates) ---
    void down(QPointF point, bool right);
    void drag(QPointF point);
    void up(QPointF point);
    bool overHero(QPointF point) const;

    // --- Edit mode, keys, tucking away, screens and sleep ---
    void setEdit(bool on);
    bool key(const QKeyEvent& event);
    void toggleHidden();
    void adapt();
    void slumber();
    void wake();

    // --- Save file ---
    // Writes the meadow; throws FileError when saving is refused or fails.
    void persist();
    // Saves when saving is allowed and logs a failure; never throws.
    void store();
    // The bytes of the save file as last read or written.
    const std::optional<std::string>& originalData() const { return saving_.originalData(); }

    // The panel takes every click, or lets them fall through.
    bool takesClicks() const { return takesClicks_; }

private:
    void follow();
    void settle();
    void startTimer();
    void markView();
    void updateSprites();
    void wantClicks(bool take);
    void orderFront();
    std::optional<bool> spritesHit(QPointF point) const;
    void warnReadOnly();
    void logSaveFailure(const std::exception& error);
    std::shared_ptr<Studio> makeStudio(const QString& mode);
    void openGift(const QUrl& file);
    std::optional<QUrl> welcomeGift() const;
    void recoverGift();
    void createStatus();
    void refreshProfile(bool force);
    void clearCardMorph();
    bool profileHolding() const;
    void showEggMenu(QPointF point, bool enabled);

    // The studio's part in the shell (it is absent in play).
    std::optional<QString> studioMode() const;
    bool studioFrozen() const;
    double playbackRate() const;
    void studioSetup();
    void studioReady();
    void studioTick();

    SaveFile saving_{SaveFile::location()};
    bool modal_ = false;
    bool takesClicks_ = false;
    std::unique_ptr<Session> session_;
    std::unique_ptr<ScreenWatch> screens_;
};

}  // namespace pq
