#pragma once
// The first screen's visible frame and the notice that screens changed.
// Used by the shell at start-up and by its screen-change handler; it never
// decides what a change means for the meadow.
#include <QObject>
#include <QRectF>
#include <optional>

class QScreen;

namespace pq {

// The primary screen's available geometry, in global device-independent
// pixels with y down; none when the platform lists no screen.
std::optional<QRectF> visibleFrame();

// A frame the meadow can live in: finite, wider than 0 and taller than 120
// points (the ground and the height rescaling need that much).
bool usable(const QRectF& frame);

// Emits changed() on screenAdded, screenRemoved, primaryScreenChanged and
// availableGeometryChanged of any screen, present or added later.
class ScreenWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenWatch(QObject* parent = nullptr);

signals:
    void changed();

private:
    void follow(QScreen* screen);
};

}  // namespace pq
