#include "painting/Outlines.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <bit>
#include <vector>

#include "painting/Cache.h"
#include "painting/OutlineRings.h"

namespace pq {

namespace {

// Room for the strokes of several pictures' still parts, while the outlines
// of moving parts, made anew each frame, pass through. An outline costs its
// key and its elements twice over: Qt keeps a converted copy of a painted path.
constexpr size_t maxOutlines = 1024;
constexpr size_t maxBytes = 1 << 20;

// The pen and every element of the path, into a buffer that keeps its room.
void keyOf(std::vector<double>& key, const QPainterPath& path, const QPen& pen, double unit, bool ringed) {
    key.clear();
    key.insert(key.end(),
               {pen.widthF(), double(pen.capStyle()), double(pen.joinStyle()), pen.miterLimit(), unit, double(ringed)});
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        key.insert(key.end(), {double(e.type), e.x, e.y});
    }
}

// FNV-1a over the numbers' bits.
uint64_t hashOf(const std::vector<double>& key) {
    uint64_t hash = 14695981039346656037ull;
    for (double number : key) {
        hash ^= std::bit_cast<uint64_t>(number);
        hash *= 1099511628211ull;
    }
    return hash;
}

size_t bytesOf(const QPainterPath& path) { return 2 * sizeof(QPainterPath::Element) * size_t(path.elementCount()); }

}  // namespace

QPainterPath outline(const QPainterPath& path, const QPen& pen, double unit) {
    const QPainterPathStroker stroker(pen);
    QPainterPath region = QTransform::fromScale(unit, unit).map(stroker.createStroke(path));
    region.setFillRule(Qt::WindingFill);
    return region;
}

Outline ringedOutline(const QPainterPath& path, const QPen& pen, double unit) {
    Outline made{.region = outline(path, pen, unit)};
    if (const std::optional<Rings> rings = ringsOf(path, made.region, pen.widthF() / 2, unit)) {
        made.outer = rings->outer;
        made.inner = rings->inner;
    }
    return made;
}

Outlines::Outlines() : outlines_(maxOutlines, maxBytes) {}

QPainterPath Outlines::find(const QPainterPath& path, const QPen& pen, double unit) {
    return lookup(path, pen, unit, false).region;
}

Outline Outlines::findRinged(const QPainterPath& path, const QPen& pen, double unit) {
    return lookup(path, pen, unit, true);
}

Outline Outlines::lookup(const QPainterPath& path, const QPen& pen, double unit, bool ringed) {
    uint64_t hash = 0;
    std::vector<double> key;  // the new entry's own, taken only on a miss
    {
        const std::lock_guard<std::mutex> held(lock_);
        keyOf(key_, path, pen, unit, ringed);
        hash = hashOf(key_);
        if (const Entry* found = outlines_.find(hash); found && found->key == key_) return found->outline;
        key = key_;
    }
    Outline made = ringed ? ringedOutline(path, pen, unit) : Outline{.region = outline(path, pen, unit)};
    const size_t bytes = sizeof(double) * key.size() + bytesOf(made.region) + bytesOf(made.outer) + bytesOf(made.inner);
    const std::lock_guard<std::mutex> held(lock_);
    // A colliding entry gives way to the newer one.
    outlines_.insert(hash, Entry{std::move(key), made}, bytes);
    return made;
}

}  // namespace pq
