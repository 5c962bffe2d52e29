#pragma once
// The two edges of a closed shape's stroke outline, taken apart where that is
// exact: the outlines cache calls it once per shape and pen. Pure; it draws
// nothing.
#include <QPainterPath>

#include <optional>

namespace pq {

struct Rings {
    QPainterPath outer;  // the outer edge, filled inside
    QPainterPath inner;  // the inner edge, filled inside
};

// The rings of region, the outline of path stroked half units either side
// and scaled by unit; none unless path is one closed subpath whose inner edge
// is a clean copy of it shrunk by half (no corner of a right angle or more,
// no bend tighter than half, no part thinner than the pen) so that the outer
// ring in the stroke's colour with the inner ring in the fill's over it paint
// the same pixels as the fill and the stroke.
std::optional<Rings> ringsOf(const QPainterPath& path, const QPainterPath& region, double half, double unit);

}  // namespace pq
