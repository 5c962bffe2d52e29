// The talents' painting: one patch of scenery as the layer renderer redraws
// it eight times a second, and one frame of the transformation into the
// hero's large layer, which is redrawn every tick for its 2 s.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/TalentArt.h"
#include "painting/Transformation.h"

namespace {

// A burrow with flowers around it and two drifting tufts, in one patch.
void sceneryPatch(benchmark::State& state) {
    pq::World world(400, 200, 3, false);
    world.talents = pq::Talents::init();
    world.talents->burrows.push_back({100, 24, 0, 0});
    for (int i = 0; i < 4; ++i) world.talents->flowers.push_back({70.0 + 20 * i, 24, 1, i});
    world.talents->tufts.push_back({90, 50, 2, 6, false});
    world.talents->tufts.push_back({120, 40, 3, -6, false});
    QImage image = pq::blankImage(2 * 110, 2 * 60);
    world.now = 10;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pq::Context context(painter, image.height());
        context.scale(2, 2);
        context.translate(-45, -12);
        pq::TalentArt::scenery(context, world);
        world.now += 1.0 / 8;
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The busiest stretch of the change: cocoon, ribbons, feathers, rays and sparks.
void transformationFrame(benchmark::State& state) {
    QImage image = pq::blankImage(2 * 164, 2 * 142);
    double p = 0.4;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pq::Context context(painter, image.height());
        context.scale(2, 2);
        context.translate(82, 23);
        pq::HeroPainter base{.context = context, .species = pq::Species::dragon, .time = p, .wings = 1};
        base.wear(pq::palette(pq::Species::dragon));
        pq::Transformation{.base = base, .from = pq::Species::fox, .progress = p}.draw();
        p = p < 0.6 ? p + 0.01 : 0.4;
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(sceneryPatch);
BENCHMARK(transformationFrame);
