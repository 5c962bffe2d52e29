// What the view's part of one calm tick costs on a 1x screen: taking the
// dirty region of a populated meadow's 180-point panel, clearing it and
// compositing its layers into an image of the view's own. The world steps
// and the layers are placed untimed. Composite is timed into the image as
// it is (blended directly) and through a clipped painter (Qt draws every
// picture), the way a window's backing store is painted.
#include <benchmark/benchmark.h>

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

struct CalmLayers {
    CalmLayers() : scene(World::decode(calm::moment())), sprites(1) {
        for (int i = 0; i < ticksPerRound; ++i) {
            tick();
            sprites.layers.takeDirty(panel);
        }
        image.fill(Qt::transparent);
    }

    void tick() {
        if (++ticks == ticksPerRound) {
            ticks = 0;
            scene.w = World::decode(calm::moment());
        }
        for (int i = 0; i < 3; ++i) scene.w->step(World::fixedStep);
        scene.w->stones.clear();  // no edits: the layer path stays on
        sprites.update(scene, false, QRectF(0, 0, width, panel));
    }

    Scene scene;
    Sprites sprites;
    int ticks = 0;
    QImage image{static_cast<int>(width), static_cast<int>(panel), QImage::Format_ARGB32_Premultiplied};
};

void compositeCalm(benchmark::State& state, bool clipped) {
    testsupport::ensureApplication();
    CalmLayers calm;
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        calm.tick();
        state.ResumeTiming();
        const QRegion dirty = calm.sprites.layers.takeDirty(panel);
        if (dirty.isEmpty()) continue;
        QPainter painter(&calm.image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : dirty) {
            painter.fillRect(rect, Qt::transparent);
            pixels += int64_t(rect.width()) * rect.height();
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (clipped) painter.setClipRect(calm.image.rect());
        calm.sprites.layers.composite(painter, panel, dirty, 1);
        benchmark::DoNotOptimize(calm.image.constBits());
    }
    state.counters["pixels"] = benchmark::Counter(double(pixels) / double(state.iterations()));
}

void TakeDirtyAndComposite(benchmark::State& state) { compositeCalm(state, false); }
void TakeDirtyAndCompositeClipped(benchmark::State& state) { compositeCalm(state, true); }

void TakeDirty(benchmark::State& state) {
    testsupport::ensureApplication();
    CalmLayers calm;
    for (auto _ : state) {
        state.PauseTiming();
        calm.tick();
        state.ResumeTiming();
        benchmark::DoNotOptimize(calm.sprites.layers.takeDirty(panel));
    }
}

BENCHMARK(TakeDirtyAndComposite)->Unit(benchmark::kMicrosecond)->Iterations(3 * ticksPerRound);
BENCHMARK(TakeDirtyAndCompositeClipped)->Unit(benchmark::kMicrosecond)->Iterations(3 * ticksPerRound);
BENCHMARK(TakeDirty)->Unit(benchmark::kMicrosecond)->Iterations(3 * ticksPerRound);

}  // namespace
}  // namespace pq
