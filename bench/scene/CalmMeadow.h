#pragma once
// The populated meadow the scene benchmarks start from: a 1440 by 900 world
// a minute on, past the newborn's first half minute, seen through its
// 180-point panel. Every round of 30 s of play goes back to this moment.
#include "simulation/Json.h"
#include "simulation/World.h"

namespace pq::calm {

constexpr double width = 1440, height = 900, panel = 180;
constexpr int ticksPerRound = 600;  // 30 s at 20 ticks a second

inline const Json& moment() {
    static const Json saved = [] {
        World world(width, height, 20261231, true);
        for (int i = 0; i < 60 * 60; ++i) world.step(World::fixedStep);
        return world.encode();
    }();
    return saved;
}

}  // namespace pq::calm
