// One hero painting into a layer-sized image, the cost the layer renderer
// pays for a hero outside its pose cache, at 1 and 2 pixels per point (the
// benchmark's argument).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Outlines.h"
#include "painting/Palette.h"
#include "painting/PathFiller.h"

namespace {

// Outlines and filler are made once, outside the loop, so whatever they keep from one frame is
// there for the next; the painter and context are made anew, and their cost is timed too.
void paintHero(benchmark::State& state, pq::Species species, pq::Pose pose, int64_t age) {
    const int ratio = static_cast<int>(state.range(0));
    // Ratio 2 gives 240 by 216 pixels for the same 120 by 108 points.
    QImage image = pq::blankImage(120 * ratio, 108 * ratio);
    double time = 0;
    pq::Outlines outlines;  // as the layer renderer keeps them
    pq::PathFiller filler;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        pq::Context context(painter, image.height());
        context.useOutlines(&outlines);
        context.useFiller(&filler);
        // Scaling comes before the translation so that 60 and 12 count as points: at ratio 2 the
        // origin lies 120 pixels across, the middle of the image.
        context.scale(ratio, ratio);
        context.translate(60, 12);
        pq::HeroPainter hero{.context = context, .species = species, .pose = pose, .time = time, .phase = time * 9,
                             .wings = 1};
        hero.wear(pq::palette(species));
        hero.age = age;
        hero.paint();
        // Sixty iterations make one second of animation, over which the phase advances by 9, so
        // the timing averages over the pose's movement.
        time += 1.0 / 60;
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The last argument is the hero's age: 2 here, 0 for the baby dragon.
void adultDragonIdle(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::idle, 2); }
void adultDragonFlying(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::fly, 2); }
void adultFoxEating(benchmark::State& state) { paintHero(state, pq::Species::fox, pq::Pose::eat, 2); }
void adultDragonDragged(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::drag, 2); }
void babyDragonIdle(benchmark::State& state) { paintHero(state, pq::Species::dragon, pq::Pose::idle, 0); }
void sheepWalking(benchmark::State& state) { paintHero(state, pq::Species::sheep, pq::Pose::walk, 2); }
void wolfRunning(benchmark::State& state) { paintHero(state, pq::Species::wolf, pq::Pose::run, 2); }

}  // namespace

// Each Arg registers a run of its own, which paintHero() reads as state.range(0).
BENCHMARK(adultDragonIdle)->Arg(1)->Arg(2);
BENCHMARK(adultDragonFlying)->Arg(1)->Arg(2);
BENCHMARK(adultFoxEating)->Arg(1)->Arg(2);
BENCHMARK(adultDragonDragged)->Arg(1)->Arg(2);
BENCHMARK(babyDragonIdle)->Arg(1)->Arg(2);
BENCHMARK(sheepWalking)->Arg(1)->Arg(2);
BENCHMARK(wolfRunning)->Arg(1)->Arg(2);
