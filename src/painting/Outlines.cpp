#include "painting/Outlines.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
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

// What besides the path's elements tells outlines apart: the pen's shape,
// the unit and whether the edges are wanted apart.
using Head = std::array<double, 6>;

Head headOf(const PenShape& pen, double unit, bool ringed) {
    return {pen.width, double(pen.cap), double(pen.join), pen.miterLimit, unit, double(ringed)};
}

// A solid pen of the shape, all the stroker reads.
QPen penOf(const PenShape& shape) {
    QPen pen(Qt::black, shape.width, Qt::SolidLine, shape.cap, shape.join);
    pen.setMiterLimit(shape.miterLimit);
    return pen;
}

// FNV-1a over the numbers' bits: the head's, then each element's type and point.
class Hash {
public:
    void add(double number) {
        hash_ ^= std::bit_cast<uint64_t>(number);
        hash_ *= 1099511628211ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// Read straight from the path, so that a hit copies nothing.
uint64_t hashOf(const Head& head, const QPainterPath& path) {
    Hash hash;
    for (double number : head) hash.add(number);
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        hash.add(double(e.type));
        hash.add(e.x);
        hash.add(e.y);
    }
    return hash.value();
}

// The head and every element, as an entry keeps them.
std::vector<double> keyOf(const Head& head, const QPainterPath& path) {
    const int count = path.elementCount();
    std::vector<double> key;
    key.reserve(head.size() + 3 * size_t(count));
    key.insert(key.end(), head.begin(), head.end());
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        key.insert(key.end(), {double(e.type), e.x, e.y});
    }
    return key;
}

// Whether a stored key holds these numbers, compared as numbers.
bool matches(const std::vector<double>& key, const Head& head, const QPainterPath& path) {
    const int count = path.elementCount();
    if (key.size() != head.size() + 3 * size_t(count)) return false;
    if (!std::equal(head.begin(), head.end(), key.begin())) return false;
    const double* stored = key.data() + head.size();
    for (int i = 0; i < count; ++i, stored += 3) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (stored[0] != double(e.type) || stored[1] != e.x || stored[2] != e.y) return false;
    }
    return true;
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

PenShape shapeOf(const QPen& pen) { return {pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit()}; }

Outlines::Outlines() : outlines_(maxOutlines, maxBytes) {}

QPainterPath Outlines::find(const QPainterPath& path, const PenShape& pen, double unit) {
    return lookup(path, pen, unit, false).region;
}

Outline Outlines::findRinged(const QPainterPath& path, const PenShape& pen, double unit) {
    return lookup(path, pen, unit, true);
}

Outline Outlines::lookup(const QPainterPath& path, const PenShape& shape, double unit, bool ringed) {
    const Head head = headOf(shape, unit, ringed);
    const uint64_t hash = hashOf(head, path);
    {
        const std::lock_guard<std::mutex> held(lock_);
        if (const Entry* found = outlines_.find(hash); found && matches(found->key, head, path)) return found->outline;
    }
    std::vector<double> key = keyOf(head, path);
    const QPen pen = penOf(shape);
    Outline made = ringed ? ringedOutline(path, pen, unit) : Outline{.region = outline(path, pen, unit)};
    const size_t bytes = sizeof(double) * key.size() + bytesOf(made.region) + bytesOf(made.outer) + bytesOf(made.inner);
    const std::lock_guard<std::mutex> held(lock_);
    // A colliding entry gives way to the newer one.
    outlines_.insert(hash, Entry{std::move(key), made}, bytes);
    return made;
}

}  // namespace pq
