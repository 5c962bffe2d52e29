#pragma once
// Stroke outlines made once per geometry: the region a solid pen covers along
// a path, kept in one small bounded cache that every painting thread shares.
// A creature's parts keep their shapes from frame to frame while only their
// placement moves, so most strokes of a picture are outlined already. Called
// by Context; it never draws. Outlines are shared between the pictures that
// use them, which only read them; pictures are painted one at a time.
#include <QPainterPath>
#include <QPen>

namespace pq {

// The winding outline of the path stroked with the pen in the path's units,
// then scaled by unit. The pen must be solid.
QPainterPath outline(const QPainterPath& path, const QPen& pen, double unit);

}  // namespace pq
