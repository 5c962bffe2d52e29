/*
 * Finds the highest point the world's contents reach, adding to each item's y a headroom of its
 * own, and rounds that up in steps to a panel height.
 */
#include "app/Sizing.h"

#include <algorithm>
#include <cmath>

#include "simulation/Brood.h"

namespace pq {

double contentHeight(const World& world) {
    double m = 160;
    for (const LedgePtr& ledge : world.ledges) m = std::max(m, ledge->y + 140);
    for (const AnimalPtr& animal : world.animals) m = std::max(m, animal->y + 130);
    if (const auto& brood = world.brood) {
        if (brood->egg) m = std::max(m, brood->egg->y + 80);
        if (brood->fallingNest && brood->fallingNest->nest) m = std::max(m, brood->fallingNest->nest->y + 48);
        if (brood->fragments > 0) m = std::max(m, brood->brokenY + 45);
    }
    for (const Spark& spark : world.sparks) m = std::max(m, spark.y + 20);
    for (const StonePtr& stone : world.stones) m = std::max(m, stone->y + stone->r + 6);
    if (world.legacy) {
        m = std::max(m, world.legacy->y + 195);
        // With no resident heir, 195 is the least height, as for an heir at y 0.
        if (AnimalPtr heir = world.resident(world.legacy->heir))
            m = std::max(m, heir->y + 195);
        else
            m = std::max(m, 195.0);
    }
    return m;
}

double panelHeight(const World& world, double frameHeight, bool full) {
    if (full) return frameHeight;
    // A highest ledge at y 200 alone reaches 340, which rounds up to 360; a frame of 300 cuts that
    // to 300.
    return std::min(std::ceil(contentHeight(world) / 180) * 180, frameHeight);
}

}  // namespace pq
