#include "painting/Outlines.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <vector>

#include "painting/Cache.h"

namespace pq {

namespace {

// Room for the strokes of several pictures' still parts, while the outlines
// of moving parts, made anew each frame, pass through. An outline costs its
// key and its elements twice over: Qt keeps a converted copy of a painted path.
constexpr size_t maxOutlines = 1024;
constexpr size_t maxBytes = 1 << 20;

// The pen and every element of the path (QPainterPath refuses numbers that
// are not finite, so keys always order).
std::vector<double> keyOf(const QPainterPath& path, const QPen& pen, double unit) {
    std::vector<double> key;
    key.reserve(5 + 3 * static_cast<size_t>(path.elementCount()));
    key.insert(key.end(), {pen.widthF(), double(pen.capStyle()), double(pen.joinStyle()), pen.miterLimit(), unit});
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        key.insert(key.end(), {double(e.type), e.x, e.y});
    }
    return key;
}

}  // namespace

QPainterPath outline(const QPainterPath& path, const QPen& pen, double unit) {
    const QPainterPathStroker stroker(pen);
    QPainterPath region = QTransform::fromScale(unit, unit).map(stroker.createStroke(path));
    region.setFillRule(Qt::WindingFill);
    return region;
}

Outlines::Outlines() : outlines_(maxOutlines, maxBytes) {}

QPainterPath Outlines::find(const QPainterPath& path, const QPen& pen, double unit) {
    const Key key = keyOf(path, pen, unit);
    {
        const std::lock_guard<std::mutex> held(lock_);
        if (const QPainterPath* found = outlines_.find(key)) return *found;
    }
    QPainterPath region = outline(path, pen, unit);
    const size_t bytes = sizeof(double) * key.size() + 2 * sizeof(QPainterPath::Element) * size_t(region.elementCount());
    const std::lock_guard<std::mutex> held(lock_);
    outlines_.insert(key, region, bytes);
    return region;
}

}  // namespace pq
