// One hero painting into a layer-sized image at 2 pixels per point, the cost
// the layer renderer pays each tick for a hero outside its pose cache.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"

namespace {

void paintHero(benchmark::State& state, pq::Species species, pq::Pose pose, int64_t age) {
    QImage image = pq::blankImage(240, 216);
    double time = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pq::Context context(painter, image.height());
        context.scale(2, 2);
        context.translate(60, 12);
        pq::HeroPainter hero{.context = context, .species = species, .pose = pose, .time = time, .phase = time * 9,
                             .wings = 1};
        hero.wear(pq::palette(species));
        hero.age = age;
        hero.paint();
        time += 1.0 / 60;
        benchmark::DoNotOptimize(image.constBits());
    }
}

void adultDragonFlying(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::fly, 2); }
void babyDragonIdle(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::idle, 0); }
void sheepWalking(benchmark::State& state) { paintHero(state, pq::Species::sheep, pq::Pose::walk, 2); }
void wolfRunning(benchmark::State& state) { paintHero(state, pq::Species::wolf, pq::Pose::run, 2); }

}  // namespace

BENCHMARK(adultDragonFlying);
BENCHMARK(babyDragonIdle);
BENCHMARK(sheepWalking);
BENCHMARK(wolfRunning);
