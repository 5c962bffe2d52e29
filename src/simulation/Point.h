#pragma once
// A point in world coordinates: points, origin bottom left, y up.

namespace pq {

struct Point {
    double x = 0;
    double y = 0;
};

}  // namespace pq
