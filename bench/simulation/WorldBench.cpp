/*
 * Times the simulation without any painting: stepping, creating, writing and reading a world.
 * Stepping, writing and reading begin from the same kind of busy world, prepared before their
 * loops; creation makes a new one each time.
 */
#include <benchmark/benchmark.h>

#include "simulation/World.h"

using namespace pq;

namespace {

// A populated meadow with extra ledges, meat and sparks that has lived a minute.
std::shared_ptr<World> busyWorld() {
    auto w = std::make_shared<World>(1440, 900, studioSeed, true);
    for (int i = 0; i < 6; ++i) {
        const double x = 100 + i * 200;
        const auto n = static_cast<size_t>(Ledge::cells(160));
        w->ledges.push_back(std::make_shared<Ledge>(++w->count, x, x + 160, 200 + i * 40, i % 2 == 0,
                                                    std::vector<double>(n, 0.5),
                                                    std::vector<double>(n, 0.8)));
    }
    for (int i = 0; i < 10; ++i) w->meat.push_back(std::make_shared<Food>(++w->count, 50 + i * 130, 300));
    w->burst(200, Spark::Style::leaf, 700, 300, 1);
    for (int i = 0; i < 3600; ++i) w->step(World::fixedStep);  // a minute of world time
    // Added after the minute of steps, so that fresh sparks are present when timing begins,
    // whatever became of the first burst.
    w->burst(200, Spark::Style::leaf, 700, 300, 1);
    return w;
}

void step(benchmark::State& state) {
    auto w = busyWorld();
    for (auto _ : state) {
        w->step(World::fixedStep);
        // Refills the sparks below 50, so a long run keeps its load; the burst itself is timed.
        if (w->sparks.size() < 50) w->burst(150, Spark::Style::dust, 700, 300, 1);
    }
}
BENCHMARK(step);

void create(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<World>(1440, 900, studioSeed, true));
}
BENCHMARK(create);

void write(benchmark::State& state) {
    auto w = busyWorld();
    for (auto _ : state) benchmark::DoNotOptimize(w->encode().dump());
}
BENCHMARK(write);

void read(benchmark::State& state) {
    // The text is made once, which leaves just parsing and decoding in the loop.
    const std::string text = busyWorld()->encode().dump();
    for (auto _ : state) benchmark::DoNotOptimize(World::decode(Json::parse(text)));
}
BENCHMARK(read);

}  // namespace
