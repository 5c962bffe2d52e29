/*
 * Derives the timing, path, light and text of the hand-over from a few numbers passed in, keeping
 * no state between calls.
 */
#include "scene/Transition.h"

#include <cmath>
#include <numbers>

#include "scene/Caption.h"
#include "simulation/Numbers.h"

namespace pq::Transition {

double hatchProgress(const Legacy& legacy) {
    return legacy.elapsed / (legacy.heir ? heirSeconds : hatchSeconds);
}

double progress(const Legacy& legacy) { return std::min(legacy.elapsed / heirSeconds, 1.0); }

double swell(double c) { return std::sin(std::numbers::pi * c); }

double cometTravel(double c) {
    // The eased argument is 0 at c = 0.13 and 1 at c = 0.56, shortly before the change at 0.58.
    return smoothstep((c - 0.13) / 0.43);
}

double arcHeight(double lx, double hx) { return std::min(0.16 * std::abs(hx - lx) + 45, 121.0); }

QPointF cometPoint(double lx, double ly, double hx, double hy, double v) {
    const double x = lx + (hx - lx) * v;
    // The sine is 0 at both ends, so the arc still meets its end points, 20 above the death and 30
    // above the heir. A distance of 100 adds 61 midway.
    const double y = (ly + 20) + ((hy + 30) - (ly + 20)) * v + arcHeight(lx, hx) * std::sin(std::numbers::pi * v);
    return {x, y};
}

// 0.42 is 1 - change; before the change the result is negative.
double ascend(double c) { return (c - change) / 0.42; }

double flash(double c) { return std::max(1 - 12 * std::abs(c - change), 0.0); }

std::string captionText(double c, int64_t generation, Species heir) {
    if (c < change) return "星光选中了" + displayName(heir);
    return "第" + std::to_string(generation + 1) + "代 · " + displayName(heir) + "长出了翅膀";
}

double captionWidth(double c) { return c < change ? choosingWidth : namingWidth; }

}  // namespace pq::Transition
