#pragma once
// The regions a Context fills, made once per geometry: stroke outlines (the
// region a solid pen covers along a path) and shapes with their curves
// already flattened. A creature's parts keep their shapes from frame to frame
// while only their placement moves, so most of a picture's shapes are made
// already. The owner of a picture series (the layer renderer) holds one
// bounded Outlines and hands it to its Contexts; a Context without one makes
// every region afresh. It never draws.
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

class Outlines {
public:
    Outlines();
    // As outline(), from the cache when the same path and pen came before.
    QPainterPath find(const QPainterPath& path, const QPen& pen, double unit);
    // The path scaled by unit, its curves flattened at the tolerance (see
    // Flattening.h), filling with the winding rule; the first time it comes,
    // still curved (the engine fills both alike).
    QPainterPath flat(const QPainterPath& path, double unit, double tolerance);
    // The outline find() gives, its curves flattened at the tolerance once it
    // comes again.
    QPainterPath flat(const QPainterPath& path, const QPen& pen, double unit, double tolerance);

private:
    enum class Kind { outline, flatFill, flatOutline };
    struct Query {
        Kind kind;
        const QPainterPath& path;
        const QPen* pen;  // none for a fill
        double unit;
        double tolerance;
    };
    // Entries are found by a hash of their numbers and told apart by the
    // numbers themselves, so a lookup builds its key in a reused buffer.
    struct Entry {
        std::vector<double> key;
        QPainterPath region;
        bool done = true;  // false while a flat region still has its curves
    };
    QPainterPath remembered(Cache<uint64_t, Entry>& cache, const Query& query);
    QPainterPath make(const Query& query);
    void keyOf(const Query& query);

    std::mutex lock_;  // pictures may be painted on a worker thread
    std::vector<double> key_;  // the key being looked up, under the lock
    Cache<uint64_t, Entry> outlines_;
    Cache<uint64_t, Entry> flat_;
};

}  // namespace pq
