/*
 * Builds ledges and wears down their grass. The length is split into equal cells: cells decides
 * how many the full ground gets, and bin and bruise work out cell positions from the vector sizes,
 * so any count works.
 */
#include "simulation/Ledge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "simulation/Numbers.h"

namespace pq {

Ledge::Ledge(int64_t id, double x, double end, double y, bool rock, std::vector<double> growth,
             std::vector<double> health)
    : id(id), x(x), end(end), y(y), rock(rock), growth(std::move(growth)), health(std::move(health)) {}

std::shared_ptr<Ledge> Ledge::ground(double width) {
    const auto n = static_cast<size_t>(cells(width));
    return ground(width, std::vector<double>(n, 1.0), std::vector<double>(n, 1.0));
}

std::shared_ptr<Ledge> Ledge::ground(double width, std::vector<double> growth, std::vector<double> health) {
    return std::make_shared<Ledge>(0, 0, width, 24, false, std::move(growth), std::move(health));
}

int64_t Ledge::cells(double length) {
    // Rounds to the nearest 40 points, at least one cell: 100 gives 3, 10 still gives 1.
    return std::max<int64_t>(toInt(length / 40 + 0.5), 1);
}

size_t Ledge::bin(double at) const {
    const int64_t n = static_cast<int64_t>(growth.size());
    if (n == 0) return 0;
    // The right end itself computes to n, and points off the ledge fall outside 0 to n - 1, hence
    // the clamp below. The floor of 1 avoids dividing by a zero width.
    const int64_t i = toInt((at - x) / std::max(end - x, 1.0) * static_cast<double>(n));
    return static_cast<size_t>(std::max<int64_t>(std::min<int64_t>(i, n - 1), 0));
}

void Ledge::bruise(double at, double radius, double damage, double now) {
    if (rock) return;
    lastHit = now;
    const size_t n = std::min(growth.size(), health.size());
    if (n == 0) return;
    const double w = (end - x) / static_cast<double>(n);
    const double reach = std::max(radius, 1.0);
    for (size_t i = 0; i < n; ++i) {
        // Distance from the blow to the cell; a blow inside the cell is at 0,
        // so no cell ever takes more than the full damage.
        const double g = std::max(std::abs(x + (static_cast<double>(i) + 0.5) * w - at) - w / 2, 0.0);
        if (g > radius) continue;
        // Damage fades linearly to 22% at the rim. Growth loses 1.8 times what health does, so
        // growth that was under its health stays under it.
        const double l = damage * (1 - 0.78 * g / reach);
        growth[i] = std::max(growth[i] - 1.8 * l, 0.0);
        health[i] = std::max(health[i] - l, 0.0);
    }
}

}  // namespace pq
