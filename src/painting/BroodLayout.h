#pragma once
// The body layout the brood scenes share, and the scenes BroodArt::dragon
// draws itself. Used only by the brood painters; draws nothing on its own.
#include <QPointF>

#include <optional>

#include "painting/HeroPainter.h"

namespace pq {

constexpr QPointF headPivot{11, 42};
constexpr QPointF mouthPoint{22.5, 31.2};

// One scene's values for the body parts, laid out in the painted creature's
// own order. An absent angle keeps that part's own animation.
struct BodyLayout {
    double lift = 0;    // L
    double squash = 1;  // Q
    double tail = 0;    // A
    std::optional<double> wing;  // W
    double span = 1;             // P
    double wingLift = 1;         // U
    std::optional<double> farArm;
    std::optional<double> nearArm;
    bool nearArmShown = true;
    bool mirroredWing = false;  // the far wing as the near wing mirrored, in any pose
    QPointF anchor = headPivot;
    QPointF target = headPivot;
    double tilt = 0;  // T
};

void layOut(const HeroPainter& painter, const BodyLayout& layout);

BodyLayout mournLayout(double e);

// Scenes drawn by BroodArt::dragon itself.
void buildScene(const HeroPainter& painter, double e);
void shockScene(const HeroPainter& painter, double e);
void flareScene(const HeroPainter& painter, double e);
void rageScene(const HeroPainter& painter, double e);

}  // namespace pq
