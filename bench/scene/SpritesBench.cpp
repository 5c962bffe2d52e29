// What one calm tick of a populated 1440 by 900 meadow (its 180-point
// panel) costs to show, on the layer path and on the full-frame path side by
// side: the world steps 0.05 s untimed, then the timed part draws what the
// view would draw. Every 30 s of play the meadow goes back to the same saved
// moment. The layer path shows on a 1x screen pictures of one pixel a point
// (its own density) and of two. Goal: the layer path at least 10 times
// cheaper.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "scene/Scene.h"
#include "scene/Sprites.h"
#include "CalmMeadow.h"
#include "TestApplication.h"

namespace pq {
namespace {

using calm::panel;
using calm::ticksPerRound;
using calm::width;

void application() {
    testsupport::ensureApplication();
}

struct Meadow {
    Meadow() : scene(World::decode(calm::moment())) {}

    void tick() {
        if (++ticks == ticksPerRound) {
            ticks = 0;
            scene.w = World::decode(calm::moment());
        }
        for (int i = 0; i < 3; ++i) scene.w->step(World::fixedStep);
        scene.w->stones.clear();  // no edits here: the layer path stays on
    }

    Scene scene;
    int ticks = 0;
    QImage image{static_cast<int>(width), static_cast<int>(panel), QImage::Format_ARGB32_Premultiplied};
};

void LayerPath(benchmark::State& state) {
    application();
    Meadow meadow;
    const int density = static_cast<int>(state.range(0));
    Sprites sprites(density);
    const QRectF bounds(0, 0, width, panel);
    // Fill the caches once, as a meadow that has run a while has them.
    for (int i = 0; i < ticksPerRound; ++i) {
        meadow.tick();
        sprites.update(meadow.scene, false, bounds);
        sprites.layers.takeDirty(panel);
    }
    for (auto _ : state) {
        state.PauseTiming();
        meadow.tick();
        state.ResumeTiming();
        sprites.update(meadow.scene, false, bounds);
        const QRegion dirty = sprites.layers.takeDirty(panel);
        if (dirty.isEmpty()) continue;
        QPainter painter(&meadow.image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : dirty) painter.fillRect(rect, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        sprites.layers.composite(painter, panel, dirty, 1);
        benchmark::DoNotOptimize(meadow.image.constBits());
    }
}

void FullFramePath(benchmark::State& state) {
    application();
    Meadow meadow;
    for (auto _ : state) {
        state.PauseTiming();
        meadow.tick();
        state.ResumeTiming();
        meadow.image.fill(Qt::transparent);
        QPainter painter(&meadow.image);
        Context ctx(painter, panel);
        meadow.scene.draw(ctx, QRectF(0, 0, width, panel));
        benchmark::DoNotOptimize(meadow.image.constBits());
    }
}

BENCHMARK(LayerPath)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(3 * ticksPerRound);
BENCHMARK(FullFramePath)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(3 * ticksPerRound);

}  // namespace
}  // namespace pq
