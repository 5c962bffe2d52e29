/*
 * Turns the record's pose, age and two clocks into motion values, and puts paths on the shared
 * context. Gait values come from phase, while breath, wing beat and flying bob come from time.
 * stage() folds age into the index that picks the rates, and shape() and line() leave their
 * colours and width set in the context.
 */
#include "painting/HeroPainter.h"

#include <algorithm>
#include <cmath>

namespace pq {

void HeroPainter::wear(const Palette& palette) { coat = palette; }

int HeroPainter::stage() const {
    if (age == 0) return 0;
    if (age == 1) return 1;
    return 2;
}

double HeroPainter::breathRate() const {
    const int s = stage();
    return s == 0 ? 4.46 : s == 1 ? 3.91 : 3.35;
}

double HeroPainter::flapRate() const {
    const int s = stage();
    return s == 0 ? 20.5 : s == 1 ? 17 : 14;
}

double HeroPainter::flap() const {
    double k = 3.35;
    // Hovering is tested before lifted(), so a dragged creature with hover above 0 beats at its
    // stage's rate, not at 10.
    if (pose == Pose::fly || hover > 0) k = flapRate();
    else if (lifted()) k = 10;
    return std::sin(k * time);
}

double HeroPainter::breath() const {
    const double k = pose == Pose::sleep ? 2.2 : breathRate();
    return std::sin(k * time);
}

double HeroPainter::beat() const { return moving() ? std::sin(phase) : 0; }

double HeroPainter::peek() const {
    if (pose != Pose::idle || injured || grieving || mood != Mood::neutral) return 0;
    // Clipping comes before the power because an odd power would keep the sine's negative half.
    // The seventh power narrows the peak: a sine of 0.5 gives about 0.008, so the value rises
    // briefly once every 5.6 seconds or so.
    return std::pow(std::max(std::sin(1.12 * time - 1.8), 0.0), 7);
}

// Squared sines and cosines give two rises per gait cycle, never below 0. The flying rates repeat
// those in flapRate(), so change them together: the bob then stays 1.1 radians behind flap().
double HeroPainter::bounce() const {
    const double c = std::cos(phase);
    const double s = std::sin(phase);
    switch (stage()) {
    case 0:
        if (moving()) return 2.9 * (c * c);
        if (pose == Pose::fly) return 2.1 * std::sin(20.5 * time - 1.1);
        return 0;
    case 1:
        if (pose == Pose::walk) return 3.2 * (s * s);
        if (pose == Pose::run) return 6.2 * (s * s);
        if (pose == Pose::fly) return 2.1 * std::sin(17 * time - 1.1);
        return 0;
    default:
        if (pose == Pose::walk) return 1.9 * (1 - s * s);
        if (pose == Pose::run) return 3.8 * (s * s);
        if (pose == Pose::fly) return 1.6 * std::sin(14 * time - 1.1);
        return 0;
    }
}

bool HeroPainter::dog() const { return species == Species::fox || species == Species::wolf; }

bool HeroPainter::moving() const { return pose == Pose::walk || pose == Pose::run; }

bool HeroPainter::lifted() const { return pose == Pose::drag || pose == Pose::fall; }

void HeroPainter::shape(const QPainterPath& path, int64_t fill, double width,
                        std::optional<int64_t> stroke, std::optional<int64_t> bottom) const {
    if (width > 0) {
        // With a bottom colour the fill travels as a ramp instead.
        if (!bottom) context.setFill(fill);
        context.setStroke(stroke.value_or(coat.outline));
        context.setLineWidth(width);
        context.outlined(path, bottom ? std::optional<Context::Ramp>({colour(fill), colour(*bottom)}) : std::nullopt);
        return;
    }
    if (bottom) {
        context.gradient(path, colour(fill), colour(*bottom));
    } else {
        context.setFill(fill);
        context.fill(path);
    }
}

void HeroPainter::line(const QPainterPath& path, int64_t colour, double width) const {
    context.setStroke(colour);
    context.setLineWidth(width);
    context.stroke(path);
}

}  // namespace pq
