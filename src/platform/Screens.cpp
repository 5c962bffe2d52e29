/*
 * Reports the primary screen's available area and merges several Qt screen notices into one
 * signal.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pq {

std::optional<QRectF> visibleFrame() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::screens().isEmpty()) return std::nullopt;
    return QRectF(screen->availableGeometry());
}

bool usable(const QRectF& frame) {
    // The finite checks matter for infinity, which would pass the size comparisons; NaN fails them
    // anyway.
    return std::isfinite(frame.x()) && std::isfinite(frame.y()) && std::isfinite(frame.width()) &&
           std::isfinite(frame.height()) && frame.width() > 0 && frame.height() > 120;
}

ScreenWatch::ScreenWatch(QObject* parent) : QObject(parent) {
    auto* app = qGuiApp;
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        follow(screen);
        emit changed();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenWatch::changed);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenWatch::changed);
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
}

// Called once for each screen present at construction and once for each added later, so no screen
// is connected twice. Qt drops the connection when the screen is destroyed.
void ScreenWatch::follow(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::changed);
}

}  // namespace pq
