#pragma once
// Stroke outlines made once per geometry: the region a solid pen covers along
// a path. A creature's parts keep their shapes from frame to frame while only
// their placement moves, so most strokes of a picture are outlined already.
// The owner of a picture series (the layer renderer) holds one bounded
// Outlines and hands it to its Contexts; a Context without one outlines
// every stroke afresh. It never draws.
#include <QPainterPath>
#include <QPen>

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

private:
    using Key = std::vector<double>;
    std::mutex lock_;  // pictures may be painted on a worker thread
    Cache<Key, QPainterPath> outlines_;
};

}  // namespace pq
