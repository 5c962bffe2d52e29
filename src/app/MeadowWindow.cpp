#include "app/MeadowWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "app/Shell.h"
#include "platform/X11.h"

namespace pq {

namespace {

// How long a window manager gets to pick the next window once the panel let
// go of the keyboard.
constexpr int letGoWait = 250;  // ms

}  // namespace

MeadowWindow::MeadowWindow(const QRect& content)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Not WA_ShowWithoutActivating: Qt would stamp the window with user time
    // 0 as it maps it, which mutter and kwin count as a refused activation
    // (see stick). The panel refuses focus, so mapping it activates nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Pebblequill");
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(content);
    winId();
    stick(*windowHandle());
    acceptFocus(*windowHandle(), false);
    clicks_ = std::make_unique<ClickRegion>(*windowHandle());
}

void MeadowWindow::takeClicks(bool take) {
    clicks_->take(take);
    // Mutter routes presses by the input region it read when it last drew
    // the window, and a still meadow gives it nothing to draw.
    update(QRect(0, 0, 1, 1));
}

void MeadowWindow::orderFront() {
    show();
    raise();
    stick(*windowHandle());
}

void MeadowWindow::acceptKeys(bool accept) {
    QWindow* window = windowHandle();
    const unsigned long own = static_cast<unsigned long>(window->winId());
    acceptFocus(*window, accept);
    if (accept) {
        if (unsigned long active = activeWindow(); active != own) previous_ = active;
        // Managers that prevent focus stealing refuse an application's own
        // request; they grant one made for the player's press.
        if (onX11())
            activate(own, lastInput_);
        else
            window->requestActivate();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isActiveWindow() || activeWindow() == own) {
        clearFocus();
        // The keyboard goes back to where it was, or the player's typing
        // would land on the meadow until they click elsewhere.
        if (managed(previous_))
            activate(previous_, lastInput_);
        else
            letGo();
    }
    previous_ = 0;
}

void MeadowWindow::letGo() {
    QWindow* window = windowHandle();
    releaseFocus(*window, lastInput_);
    // Some managers (icewm) go on naming the panel active after it let go of
    // the keyboard; mapping it again makes them pick anew.
    QTimer::singleShot(letGoWait, this, [this] {
        QWindow* window = windowHandle();
        const bool editing = !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
        if (editing || !isVisible() || activeWindow() != static_cast<unsigned long>(window->winId())) return;
        hide();
        show();
    });
}

QPointF MeadowWindow::panelPoint(const QMouseEvent& event) const {
    return QPointF(event.position().x(), height() - event.position().y());
}

void MeadowWindow::mousePressEvent(QMouseEvent* event) {
    lastInput_ = static_cast<unsigned long>(event->timestamp());
    if (!game) return QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        game->down(panelPoint(*event), (event->modifiers() & Qt::ControlModifier) != 0);
    else if (event->button() == Qt::RightButton)
        game->down(panelPoint(*event), true);
    else
        return QWidget::mousePressEvent(event);
    event->accept();
}

void MeadowWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!game || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    game->drag(panelPoint(*event));
    event->accept();
}

void MeadowWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!game || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    game->up(panelPoint(*event));
    event->accept();
}

void MeadowWindow::keyPressEvent(QKeyEvent* event) {
    lastInput_ = static_cast<unsigned long>(event->timestamp());
    if (game && game->key(*event)) return event->accept();
    QWidget::keyPressEvent(event);
}

void MeadowWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    stick(*windowHandle());
}

void MeadowWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (clicks_) clicks_->resized();
}

void MeadowWindow::closeEvent(QCloseEvent* event) {
    // The panel has no close control: a close from the window manager
    // (Alt+F4, a pager, wmctrl -c) tucks the meadow away, and the next start
    // brings it back, instead of losing the window for good. Closes of our
    // own (quitting closes every window) go ahead.
    if (!event->spontaneous()) return QWidget::closeEvent(event);
    event->ignore();
    if (game) game->closeRequested();
}

}  // namespace pq
