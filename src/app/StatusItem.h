#pragma once
// The program's one permanent control besides the meadow: the dragon-head
// icon in the tray (or, while there is no tray, in a small button at the top
// right of the screen) and its menu of the hero's profile card, the
// how-to-play panel and quitting. The Desktop makes it once at start-up, outside the studio;
// it reaches the shell only through the Shell and the callbacks it is given.
#include <QIcon>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

#include "app/GuidePanel.h"
#include "app/HeroDisplay.h"
#include "platform/Appearance.h"
#include "platform/TrayWatch.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace pq {

class Shell;

class StatusItem : public QObject {
    Q_OBJECT
public:
    // What the menu asks of the shell beyond the Shell.
    struct Actions {
        std::function<void()> focusMeadow;  // hand the keyboard back to the panel in edit mode
        std::function<void()> quit;
    };

    StatusItem(Shell& shell, std::shared_ptr<World> world, Actions actions);
    ~StatusItem() override;

    // The icon: a 23 by 19 point dragon head with its eyes and mouth punched
    // out, at pixels per point scale, in the given colour on transparency.
    static QImage badge(double scale, const QColor& ink = Qt::black);

    HeroDisplay& profile() { return *profile_; }
    // The card while the menu is open, none otherwise.
    HeroDisplay* visibleProfile() const { return visible_; }
    QMenu& menu() { return *menu_; }
    // The fallback button, while the desktop has no tray.
    QWidget* button() const { return button_.get(); }
    GuidePanel* guide() const { return guide_.get(); }

    void popUp();
    void menuWillOpen();
    void menuDidClose();
    void help();
    void quit();
    // The card's rename request: the dialog loop, its guards and the save.
    void rename(int64_t id);

    // The name dialog's texts.
    static constexpr const char* askText = "名字会代代相传。最多 10 个字，留空恢复“小龙”。";
    static constexpr const char* correctionText = "请填写 10 个字以内的单行名字。";
    // One run of the dialog: the typed text, or none when it was cancelled.
    // Replaced by tests.
    std::function<std::optional<QString>(const QString& current, const QString& informative)> ask;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dock(bool tray);
    void place();
    std::optional<QString> runDialog(const QString& current, const QString& informative);

    Shell& shell_;
    Actions actions_;
    Appearance appearance_;
    std::unique_ptr<QMenu> menu_;
    QAction* leave_ = nullptr;  // owned by the menu
    QIcon badgeIcon_;
    TrayWatch watch_;
    HeroDisplay* profile_ = nullptr;  // owned by the menu's widget action
    HeroDisplay* visible_ = nullptr;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QWidget> button_;
    std::unique_ptr<GuidePanel> guide_;
};

}  // namespace pq
