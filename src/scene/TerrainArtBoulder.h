#pragma once
// Dropped stones as faceted pixel boulders, one of 20 variants per stone id,
// cached by size and variant. Called by the scene, the tool bar and the help
// pages; main thread only. Never draws anything for a radius it cannot bound.
#include <QImage>
#include <cstdint>

#include "painting/Cache.h"
#include "painting/Context.h"
#include "scene/TerrainArt.h"

namespace pq::TerrainArt {

// Rounded radii above this draw nothing (an image stays within the cache's cost).
inline constexpr int64_t maxBoulder = 512;

// Boulder images by key n * 20 + variant.
class StoneImages {
public:
    Cache<int64_t, QImage> images{64, 1500000};
};

// The one cache of the run, created on first use.
StoneImages& stones();

// The n x n pixels of a boulder of radius r for the stone's id; an empty
// buffer when r is not a positive finite number or is too large.
Pixels boulderPixels(double r, int64_t seed);

// Draws the boulder centred on the context's origin into (-r, -r, 2r, 2r).
void boulder(Context& ctx, double radius, int64_t seed, StoneImages& cache = stones());

}  // namespace pq::TerrainArt
