/*
 * Times the drawing of terrain tiles and of one boulder's pixels. Ground and grass go through both
 * loops, one making a new Landscape per call and the other keeping one, so each pair can be
 * compared; rock is only built fresh.
 */
#include <benchmark/benchmark.h>

#include "scene/Landscape.h"
#include "scene/TerrainArtBoulder.h"

using namespace pq;

namespace {

// Both vectors need one value per cell, hence the count from Ledge::cells(). Id 0 is placed at 24,
// other ids at 200.
Ledge grass(int64_t id, double width) {
    const auto n = static_cast<size_t>(Ledge::cells(width));
    return Ledge(id, 0, width, id == 0 ? 24 : 200, false, std::vector<double>(n, 0.9),
                 std::vector<double>(n, 0.95));
}

// A fresh cache each time, so every call builds the tile.
void tile(benchmark::State& state, const Ledge& ledge) {
    double now = 0;
    for (auto _ : state) {
        Landscape land;
        benchmark::DoNotOptimize(land.tile(ledge, now));
        now += 0.4;
    }
}

// One cache, the tile repainted each call as the grass sways in a calm meadow.
void repaint(benchmark::State& state, const Ledge& ledge) {
    Landscape land;
    double now = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(land.tile(ledge, now));
        now += 1.0 / 3;
    }
}

// The temporary ledge lives until tile() returns, so passing it by reference is enough.
void groundTile(benchmark::State& state) { tile(state, grass(0, 1440)); }
void groundTileSway(benchmark::State& state) { repaint(state, grass(0, 1440)); }
void grassLedgeTileSway(benchmark::State& state) { repaint(state, grass(7, 300)); }
void grassLedgeTile(benchmark::State& state) { tile(state, grass(7, 300)); }
void rockLedgeTile(benchmark::State& state) { tile(state, Ledge(8, 0, 300, 200, true, {1}, {1})); }

void boulderBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TerrainArt::boulderPixels(40, 3));
}

}  // namespace

BENCHMARK(groundTile);
BENCHMARK(groundTileSway);
BENCHMARK(grassLedgeTileSway);
BENCHMARK(grassLedgeTile);
BENCHMARK(rockLedgeTile);
BENCHMARK(boulderBuild);
