#pragma once
// Stroke outlines made once per geometry: the region a solid pen covers along
// a path. A creature's parts keep their shapes from frame to frame while only
// their placement moves, so most strokes of a picture are outlined already.
// The owner of a picture series (the layer renderer) holds one bounded
// Outlines and hands it to its Contexts; a Context without one outlines
// every stroke afresh. It never draws.
#include <QPainterPath>
#include <QPen>

#include <cstdint>
#include <mutex>
#include <vector>

#include "painting/Cache.h"

namespace pq {

// The winding outline of the path stroked with the pen in the path's units,
// then scaled by unit. The pen must be solid.
QPainterPath outline(const QPainterPath& path, const QPen& pen, double unit);

// A closed shape's outline with its two edges apart. A shape filled and then
// stroked is its outer edge's inside in the stroke's colour with its inner
// edge's inside in the fill's over it: two fills in place of three edges.
struct Outline {
    QPainterPath region;
    // Empty unless the shape is one closed subpath whose inner edge is a
    // clean copy of it shrunk by half the pen: no bend tighter than that, no
    // part thinner than the pen, no corner of a right angle or more.
    QPainterPath outer{};
    QPainterPath inner{};

    bool ringed() const { return !inner.isEmpty(); }
};

// As outline(), with the edges apart where they are clean.
Outline ringedOutline(const QPainterPath& path, const QPen& pen, double unit);

// What of a solid pen shapes its outline; the colour plays no part.
struct PenShape {
    double width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    double miterLimit = 10;
};

// The shape of a solid pen.
PenShape shapeOf(const QPen& pen);

class Outlines {
public:
    Outlines();
    // As outline() for a solid pen of the shape, from the cache when the
    // same path and shape came before; a hit builds no pen.
    QPainterPath find(const QPainterPath& path, const PenShape& pen, double unit);
    // As ringedOutline(), from the cache likewise.
    Outline findRinged(const QPainterPath& path, const PenShape& pen, double unit);

private:
    // Entries are found by a hash of their numbers and told apart by the
    // numbers themselves; a lookup reads both from the path it is given.
    struct Entry {
        std::vector<double> key;
        Outline outline;
    };
    Outline lookup(const QPainterPath& path, const PenShape& pen, double unit, bool ringed);

    std::mutex lock_;  // pictures may be painted on a worker thread
    Cache<uint64_t, Entry> outlines_;
};

}  // namespace pq
