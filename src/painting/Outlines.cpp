#include "painting/Outlines.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <bit>
#include <vector>

#include "painting/Cache.h"
#include "painting/Flattening.h"

namespace pq {

namespace {

// Room for the strokes of several pictures' still parts, while the outlines
// of moving parts, made anew each frame, pass through. An outline costs its
// key and its elements twice over: Qt keeps a converted copy of a painted path.
constexpr size_t maxOutlines = 1024;
constexpr size_t maxBytes = 1 << 20;
// Flattened regions hold more elements: every shape of a few pictures.
constexpr size_t maxFlat = 2048;
constexpr size_t maxFlatBytes = 2 << 20;

// FNV-1a over the numbers' bits.
uint64_t hashOf(const std::vector<double>& key) {
    uint64_t hash = 14695981039346656037ull;
    for (double number : key) {
        hash ^= std::bit_cast<uint64_t>(number);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

QPainterPath outline(const QPainterPath& path, const QPen& pen, double unit) {
    const QPainterPathStroker stroker(pen);
    QPainterPath region = QTransform::fromScale(unit, unit).map(stroker.createStroke(path));
    region.setFillRule(Qt::WindingFill);
    return region;
}

Outlines::Outlines() : outlines_(maxOutlines, maxBytes), flat_(maxFlat, maxFlatBytes) {}

QPainterPath Outlines::find(const QPainterPath& path, const QPen& pen, double unit) {
    return remembered(outlines_, {Kind::outline, path, &pen, unit, 0});
}

QPainterPath Outlines::flat(const QPainterPath& path, double unit, double tolerance) {
    return remembered(flat_, {Kind::flatFill, path, nullptr, unit, tolerance});
}

QPainterPath Outlines::flat(const QPainterPath& path, const QPen& pen, double unit, double tolerance) {
    return remembered(flat_, {Kind::flatOutline, path, &pen, unit, tolerance});
}

// The kind, the pen, the unit, the tolerance and every element of the path,
// written in place: the buffer only grows.
void Outlines::keyOf(const Query& query) {
    const QPainterPath& path = query.path;
    const size_t head = query.pen ? 7 : 3;
    key_.resize(head + 3 * size_t(path.elementCount()));
    double* k = key_.data();
    *k++ = double(query.kind);
    *k++ = query.unit;
    *k++ = query.tolerance;
    if (const QPen* pen = query.pen) {
        *k++ = pen->widthF();
        *k++ = double(pen->capStyle());
        *k++ = double(pen->joinStyle());
        *k++ = pen->miterLimit();
    }
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        *k++ = double(e.type);
        *k++ = e.x;
        *k++ = e.y;
    }
}

QPainterPath Outlines::make(const Query& query) {
    switch (query.kind) {
    case Kind::outline:
        return outline(query.path, *query.pen, query.unit);
    case Kind::flatFill: {
        QPainterPath region = QTransform::fromScale(query.unit, query.unit).map(query.path);
        region.setFillRule(Qt::WindingFill);
        return region;
    }
    case Kind::flatOutline:
        return find(query.path, *query.pen, query.unit);
    }
    return {};
}

QPainterPath Outlines::remembered(Cache<uint64_t, Entry>& cache, const Query& query) {
    uint64_t hash = 0;
    std::optional<QPainterPath> seen;  // its curves, made once before
    {
        const std::lock_guard<std::mutex> held(lock_);
        keyOf(query);
        hash = hashOf(key_);
        if (const Entry* found = cache.find(hash); found && found->key == key_) {
            if (found->done) return found->region;
            seen = found->region;
        }
    }
    // A shape is flattened when it comes a second time: the moving parts of a
    // picture, new every frame, are left for the engine to flatten.
    QPainterPath region = seen ? flattened(*seen, query.tolerance) : make(query);
    const bool done = seen || query.kind == Kind::outline;
    const std::lock_guard<std::mutex> held(lock_);
    // Built again: another thread may have used the buffer meanwhile.
    keyOf(query);
    const size_t bytes = sizeof(double) * key_.size() + 2 * sizeof(QPainterPath::Element) * size_t(region.elementCount());
    // A colliding entry gives way to the newer one.
    cache.insert(hash, Entry{key_, region, done}, bytes);
    return region;
}

}  // namespace pq
