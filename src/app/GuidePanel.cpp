#include "app/GuidePanel.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>

namespace pq {

namespace {

bool holds(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

// Half-open, as the pointer's screen is chosen.
bool within(const QRectF& frame, const QPointF& point) {
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
           point.y() < frame.bottom();
}

}  // namespace

GuidePanel::GuidePanel(const Appearance& appearance)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle("Pebblequill · 玩法说明");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(GuidePage::width + 2 * margin, GuidePage::height + 2 * margin);
    guide_ = new GuidePage(appearance, this);
    guide_->move(margin, margin);
    auto* shadow = new QGraphicsDropShadowEffect(guide_);
    shadow->setBlurRadius(margin);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    guide_->setGraphicsEffect(shadow);
    connect(guide_, &GuidePage::closeGuide, this, &QWidget::close);
}

std::optional<QPointF> GuidePanel::placement(bool visible, const QRectF& frame, const std::vector<Screen>& screens,
                                             const QPointF& mouse) {
    if (visible)
        for (const Screen& screen : screens)
            if (holds(screen.visible, frame)) return frame.topLeft();
    if (screens.empty()) return std::nullopt;
    const Screen* chosen = &screens.front();
    for (const Screen& screen : screens)
        if (within(screen.frame, mouse)) {
            chosen = &screen;
            break;
        }
    // Rounded as the desktop's y-up points, which rise from the main screen's bottom.
    const double base = screens.front().frame.bottom();
    const QRectF& v = chosen->visible;
    const double x = std::round(v.center().x() - frame.width() / 2);
    const double yUp = std::round((base - v.center().y()) - frame.height() / 2);
    return QPointF(x, base - yUp - frame.height());
}

void GuidePanel::present() {
    std::vector<Screen> screens;
    if (QScreen* main = QGuiApplication::primaryScreen()) screens.push_back({main->geometry(), main->availableGeometry()});
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) screens.push_back({screen->geometry(), screen->availableGeometry()});
    const QRectF page(geometry().topLeft() + QPointF(margin, margin), QSizeF(GuidePage::width, GuidePage::height));
    if (auto at = placement(isVisible(), page, screens, QCursor::pos()))
        move(at->toPoint() - QPoint(margin, margin));
    show();
    raise();
    activateWindow();
}

void GuidePanel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && onDismiss) onDismiss();
}

bool GuidePanel::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(event))) return true;
    // Ctrl+W must not be taken by a shortcut of some child first.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_W && (press->modifiers() & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool GuidePanel::key(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Left:
            guide_->select(guide_->page() - 1);
            return true;
        case Qt::Key_Right:
            guide_->select(guide_->page() + 1);
            return true;
        case Qt::Key_W:
            if (!(event->modifiers() & Qt::ControlModifier)) return false;
            close();
            return true;
        default:
            return false;
    }
}

}  // namespace pq
