#include <benchmark/benchmark.h>

#include "painting/FaunaArt.h"
#include "painting/FaunaArtSpecies.h"

using namespace pq;
using namespace pq::FaunaArt;

namespace {

// A first appearance: one figure stamped and turned into an image.
void build(benchmark::State& state) {
    const Species species[] = {Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf};
    int64_t n = 0;
    for (auto _ : state) {
        auto sprite = figure(species[n % 5], n % 3, Code::run, n % 8, false);
        benchmark::DoNotOptimize(sprite->image());
        ++n;
    }
}
BENCHMARK(build);

// The steady state: one cached picture per animal per frame.
void lookup(benchmark::State& state) {
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture(Species::deer, Pose::walk, t, t * 9, 17));
        t += 1.0 / 60;
    }
}
BENCHMARK(lookup);

}  // namespace
