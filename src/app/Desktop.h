#pragma once
// The shell: start-up and quitting, the tick loop and its rate, panel
// sizing, pointer and key input, edit mode, screen and sleep changes. The
// entry point owns the one Desktop; the panel, the view, the studio and the
// shell's features reach it through the Shell interface. Everything runs on
// the main thread; no call here may block the tick beyond a file write.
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
#include "app/Shell.h"
#include "app/Showcase.h"
#include "simulation/Uuid.h"
#include "simulation/World.h"

class QMenu;
class QTimer;

namespace pq {

class Egg;
class InstallerProgress;
class HeroDisplay;
class StatusItem;
class MeadowView;
class Pointer;
class XConnection;
class Session;
class ScreenWatch;
class Sprites;

class Desktop : public QObject, public Shell {
    Q_OBJECT
public:
    // showcase makes the studio when the arguments ask for one; uptime
    // replaces the system's clock (tests).
    explicit Desktop(QStringList arguments, ShowcaseMaker showcase = {}, std::function<double()> uptime = {});
    ~Desktop() override;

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
    void fit();

    // --- Pointer input (panel coordinates) ---
    void down(QPointF point, bool right) override;
    void drag(QPointF point) override;
    void up(QPointF point) override;
    bool overHero(QPointF point) const;

    // --- Edit mode, keys, tucking away, screens and sleep ---
    void setEdit(bool on);
    bool key(const QKeyEvent& event) override;
    void toggleHidden();
    void closeRequested() override;
    void adapt();
    void slumber();
    void wake();

    // --- Save file ---
    // Writes the meadow; throws FileError when saving is refused or fails.
    void persist();
    // Saves when saving is allowed and logs a failure; never throws.
    void store() override;
    // The bytes of the save file as last read or written.
    const std::optional<std::string>& originalData() const { return saving_.originalData(); }
    // The low tick rates, as a loaded save asks.
    void setEconomical(bool on) { economical_ = on; }

    // --- Dialogs: every assignment restarts the tick clock; true also makes
    // the panel let every click through ---
    bool modal() const override { return modal_; }
    void setModal(bool on) override;

    // --- The Shell ---
    World* world() const override { return w_.get(); }
    WorldPtr sharedWorld() const override { return w_; }
    Scene* scene() const override { return scene_.get(); }
    Editor* editor() const override { return editor_.get(); }
    const MeadowWindow* panel() const override { return panel_.get(); }
    QRectF frame() const override { return frame_; }
    QPointF pointer() const override { return pointer_; }
    bool editing() const override { return editing_; }
    // On the canvas path, and always while there is no layer renderer.
    bool fullFrame() const override { return canvas() || !sprites_; }
    const Sprites* sprites() const override { return sprites_.get(); }
    double uptime() const override { return uptime_(); }
    void restage(WorldPtr world) override;
    void setEditingFlag() override;
    void raisePanel() override;
    bool transform(int64_t id) override;  // DesktopTransform.cpp
    void showProfile(std::weak_ptr<HeroDisplay> card) override { profile_ = std::move(card); }

    // --- State others may read ---
    bool takesClicks() const { return takesClicks_; }
    bool tucked() const { return tucked_; }
    bool sleeping() const { return wasSleeping_; }
    int hz() const { return hz_; }
    double lastTime() const { return lastTime_; }
    double debt() const { return debt_; }
    const std::optional<QUrl>& pendingGift() const { return pendingGift_; }

    // --- The egg's menu and the gift dialogs ---
    // The menu for an egg: its header, a separator and "赠送龙蛋…" (enabled or not).
    std::unique_ptr<QMenu> eggMenu(const Egg& egg, bool enabled);
    // The gift item's action: remembered until the menu has closed.
    void chooseGift() { giftChosen_ = true; }
    // Gives the egg away as a gift image, inside the gift frame.
    void exportGift();
    // The image builder of a send: the build behind a cancellable progress dialog.
    using Bytes = std::vector<uint8_t>;
    Bytes makeInstaller(const Uuid& id, const Bytes& bytes, const std::string& application);
    // Runs one gift flow modally: the panel drops among ordinary windows and
    // takes no clicks, the meadow stands still, an error shows one alert.
    void withGiftPanel(const std::function<void()>& body);

private:
    // Start-up, in its order.
    std::optional<Save> openSave();
    void makeWorld(const std::optional<Save>& saved);
    void makePanel();
    void startStudio();
    void startPlay(bool loaded);
    void firstTick();
    void offerGift();

    void follow();
    void settle();
    void letGo();
    void stepWorld(double dt);
    void advanceMorph(double dt);
    void startTimer();
    void markView();
    void wantClicks(bool take);
    void orderFront();
    void pressEgg(QPointF point, bool right);
    void pressToolbar(QPointF point);
    void warnReadOnly();
    void logSaveFailure(const std::exception& error);

    // Where the shell's features join; each lives in its own file.
    // The features own their parts (status item, guide), held by
    // std::unique_ptr here once they exist.
    void updateSprites();                                  // DesktopSprites.cpp
    std::optional<bool> spritesHit(QPointF point) const;   // DesktopSprites.cpp
    void createStatus();                                   // DesktopStatus.cpp
    void refreshProfile(bool force);                       // DesktopStatus.cpp
    void clearCardMorph();                                 // DesktopStatus.cpp
    void shareMorph();                                     // DesktopTransform.cpp
    bool profileHolding() const;                           // DesktopStatus.cpp
    void showEggMenu(QPointF point, bool enabled);         // DesktopEggMenu.cpp
    void openGift(const QUrl& file);                       // DesktopGifts.cpp
    std::optional<QUrl> welcomeGift() const;               // DesktopGifts.cpp
    void recoverGift();                                    // DesktopGifts.cpp
    void giveGift();                                       // DesktopGifts.cpp
    void acceptGift(const QUrl& file);                     // DesktopGifts.cpp
    void giftNotice(const QString& title, const QString& text);  // DesktopGifts.cpp

    std::unique_ptr<XConnection> x_;  // the pointer's and the view's, outlives both
    std::unique_ptr<MeadowWindow> panel_;
    std::unique_ptr<Pointer> pointerQuery_;  // made with the panel, which it follows
    MeadowView* view_ = nullptr;  // the panel's content, owned by it
    WorldPtr w_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Editor> editor_;
    QTimer* timer_ = nullptr;
    QRectF frame_;
    QPointF pointer_;
    bool editing_ = false;
    bool tucked_ = false;
    bool economical_ = false;
    QPointF dragOffset_;  // pointer minus the hero's or egg's position at the press
    double lastTime_ = 0;
    double debt_ = 0;  // world seconds elapsed but not yet simulated
    double lastSave_ = 0;
    int hz_ = 0;
    bool wasSleeping_ = false;
    std::unique_ptr<Sprites> sprites_;  // the layer renderer
    std::unique_ptr<Showcase> showcase_;
    bool giftChosen_ = false;
    std::unique_ptr<StatusItem> status_;  // the tray icon, its menu and the card
    std::weak_ptr<HeroDisplay> profile_;  // a card shown elsewhere, as on the studio's backdrop
    bool modal_ = false;
    std::optional<QUrl> pendingGift_;
    bool readOnly_ = false;
    QStringList args_;
    QString base_;  // the folder that holds the application folder

    ShowcaseMaker makeShowcase_;
    std::function<double()> uptime_;
    SaveFile saving_{SaveFile::location()};
    bool takesClicks_ = false;
    std::unique_ptr<Session> session_;
    std::unique_ptr<ScreenWatch> screens_;
    std::unique_ptr<InstallerProgress> installers_;  // destroyed first: waits for a build still running
};

}  // namespace pq
