/*
 * Times Editor::plan() for four brushes on a crowded meadow, replaying a drag whose start stays
 * put while its end moves.
 */
#include <benchmark/benchmark.h>

#include "simulation/Editor.h"
#include "simulation/World.h"

using namespace pq;

namespace {

// A populated meadow at the ledge limit, with a sky full of stones.
std::shared_ptr<World> busyMeadow() {
    auto w = std::make_shared<World>(1440, 900, studioSeed, true);
    // The limit counts the ledges the new world already has, so i is only the number added. They
    // fill rows of eight: i = 9 gives x = 200 and y = 210.
    for (int i = 0; w->ledges.size() < 49; ++i) {
        const double x = 30 + (i % 8) * 170;
        const double y = 100 + (i / 8) * 110 + (i % 3) * 7;
        const auto n = static_cast<size_t>(Ledge::cells(120));
        w->ledges.push_back(std::make_shared<Ledge>(++w->count, x, x + 120, y, i % 4 == 0,
                                                    std::vector<double>(n, 0.5),
                                                    std::vector<double>(n, 0.8)));
    }
    for (int i = 0; i < 35; ++i)
        w->stones.push_back(std::make_shared<Stone>(++w->count, 10 + i % 20, 40 + i * 40, 700));
    return w;
}

// One pointer move while drawing: the preview is planned again each time.
void plan(benchmark::State& state, Brush brush, Point start) {
    auto w = busyMeadow();
    const Editor editor(w);
    double dx = 0;
    for (auto _ : state) {
        // dx climbs by 3 up to 402 and then returns to 0, so strokes of many lengths are averaged;
        // the end point moves a quarter as far in y.
        dx = dx >= 400 ? 0 : dx + 3;
        benchmark::DoNotOptimize(editor.plan(start, Point{start.x + dx, start.y + dx / 4}, brush));
    }
}
BENCHMARK_CAPTURE(plan, grass, Brush::grass, Point{200, 330});
BENCHMARK_CAPTURE(plan, move, Brush::move, Point{100, 320});
BENCHMARK_CAPTURE(plan, erase, Brush::erase, Point{700, 500});
BENCHMARK_CAPTURE(plan, drop, Brush::drop, Point{700, 500});

}  // namespace
