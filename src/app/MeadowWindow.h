#pragma once
// The meadow panel: a frameless, transparent, always-on-top tool window on
// every workspace that lets clicks fall through except where the shell
// says. It routes mouse and key events to the shell and decides nothing.
#include <QWidget>
#include <memory>

#include "platform/X11.h"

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
    bool takesClicks() const { return takes_; }

    // Keyboard focus: only in edit mode. Taking it remembers the active
    // window; giving it up hands the keyboard back to that window.
    void acceptKeys(bool accept);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointF panelPoint(const QMouseEvent& event) const;

    bool takes_ = false;
    unsigned long previous_ = 0;  // the window active before edit mode
    std::unique_ptr<ReparentWatch> framed_;
};

}  // namespace pq
