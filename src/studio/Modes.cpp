#include "studio/Modes.h"

#include <algorithm>
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/World.h"

namespace pq {

QRectF narrowStage(const QRectF& frame) {
    const double width = std::min(frame.width(), 1024.0);
    const double height = std::min(frame.height(), 456.0);
    const QPointF middle = frame.center();
    // Centred the way y-up screen points round: the bottom edge is floored,
    // so a half point left over goes above the stage, where y runs down.
    return QRectF(std::floor(middle.x() - width * 0.5), std::ceil(middle.y() - height * 0.5), width, height);
}

int backdropLevel(const std::string& mode) { return mode == "input" ? 118 : 26; }

double runLength(const std::string& mode) { return mode == "input" ? 120 : 30; }

double playbackRate(const std::string& mode, const World& world, int reelIndex) {
    const bool egg = world.brood && world.brood->egg;
    if (mode == "growth" || mode == "nextlife") {
        if (egg) return 1;
        if (!world.growthMeals || *world.growthMeals >= 4) return 1.5;
        return 3.3;
    }
    if (mode == "weave" && !egg) return 4;
    if (mode == "talents" && reelIndex == 3) return 2;
    return 1;
}

}  // namespace pq
