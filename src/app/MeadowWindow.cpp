#include "app/MeadowWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "app/Shell.h"
#include "platform/X11.h"

namespace pq {

MeadowWindow::MeadowWindow(const QRect& content)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Pebblequill");
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(content);
    winId();
    stick(*windowHandle());
    pq::takeClicks(*windowHandle(), false);
    framed_ = std::make_unique<ReparentWatch>(*windowHandle(), [this] { pq::takeClicks(*windowHandle(), takes_); });
}

void MeadowWindow::takeClicks(bool take) {
    takes_ = take;
    pq::takeClicks(*windowHandle(), take);
}

void MeadowWindow::orderFront() {
    show();
    raise();
    stick(*windowHandle());
}

void MeadowWindow::acceptKeys(bool accept) {
    QWindow* window = windowHandle();
    window->setFlag(Qt::WindowDoesNotAcceptFocus, !accept);
    const unsigned long own = static_cast<unsigned long>(window->winId());
    if (accept) {
        if (unsigned long active = activeWindow(); active != own) previous_ = active;
        window->requestActivate();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (isActiveWindow() || activeWindow() == own) {
        clearFocus();
        // The keyboard goes back to where it was, or the player's typing
        // would land on the meadow until they click elsewhere.
        activate(previous_);
    }
    previous_ = 0;
}

QPointF MeadowWindow::panelPoint(const QMouseEvent& event) const {
    return QPointF(event.position().x(), height() - event.position().y());
}

void MeadowWindow::mousePressEvent(QMouseEvent* event) {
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
    if (game && game->key(*event)) return event->accept();
    QWidget::keyPressEvent(event);
}

void MeadowWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    stick(*windowHandle());
}

}  // namespace pq
