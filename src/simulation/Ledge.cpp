#include "simulation/Ledge.h"

#include <algorithm>

#include "simulation/Numbers.h"

namespace pq {

Ledge::Ledge(int64_t id, double x, double end, double y, bool rock, std::vector<double> growth,
             std::vector<double> health)
    : id(id), x(x), end(end), y(y), rock(rock), growth(std::move(growth)), health(std::move(health)) {}

int64_t Ledge::cells(double length) {
    return std::max<int64_t>(toInt(length / 40 + 0.5), 1);
}

size_t Ledge::bin(double at) const {
    const int64_t n = static_cast<int64_t>(growth.size());
    if (n == 0) return 0;
    const int64_t i = toInt((at - x) / std::max(end - x, 1.0) * static_cast<double>(n));
    return static_cast<size_t>(std::max<int64_t>(std::min<int64_t>(i, n - 1), 0));
}

}  // namespace pq
