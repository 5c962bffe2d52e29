#pragma once
// The meadow panel: a frameless, transparent, always-on-top tool window on
// every workspace that lets clicks fall through except where the shell
// says. It routes mouse and key events to the shell and decides nothing.
#include <QWidget>
#include <memory>

#include "platform/ClickRegion.h"

namespace pq {

class Shell;

class MeadowWindow : public QWidget {
    Q_OBJECT
public:
    // A panel over the rectangle (global pixels), taking no clicks yet.
    explicit MeadowWindow(const QRect& content);

    Shell* game = nullptr;  // none for the studio's backdrop

    // Shown above the other windows, on every workspace, without taking focus.
    void orderFront();
    // Every click lands on the panel, or every click falls through.
    void takeClicks(bool take);
    bool takesClicks() const { return clicks_->takes(); }

    // Keyboard focus: only in edit mode. Taking it remembers the active
    // window; giving it up hands the keyboard back to that window, or to
    // none when it went.
    void acceptKeys(bool accept);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF panelPoint(const QMouseEvent& event) const;
    // Gives the keyboard to none, leaving the window manager to pick.
    void letGo();

    unsigned long previous_ = 0;   // the window active before edit mode
    unsigned long lastInput_ = 0;  // server time of the latest press or key
    std::unique_ptr<ClickRegion> clicks_;
};

}  // namespace pq
