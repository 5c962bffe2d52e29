// The edit-mode tool bar over a 1440 by 900 frame, drawn every tick while
// editing: the bar alone, and with a wide grass stroke's preview.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "scene/Palette.h"
#include "simulation/Editor.h"
#include "simulation/World.h"
#include "TestApplication.h"

using namespace pq;

namespace {

void application() {
    testsupport::ensureApplication();
}

void toolbar(benchmark::State& state, bool sketching) {
    application();
    auto world = std::make_shared<World>(1440, 900, 7, false);
    auto editor = std::make_shared<Editor>(world);
    if (sketching) {
        editor->start = Point{200, 400};
        editor->sketch = editor->plan(Point{200, 400}, Point{900, 400}, Brush::grass);
    }
    QImage image(1440, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        world->now += 1.0 / 60;
        QPainter painter(&image);
        Context ctx(painter, 900);
        edit::Palette::make(*editor, QPointF(500, 840)).render(ctx);
    }
}

void bar(benchmark::State& state) { toolbar(state, false); }
void barWithPreview(benchmark::State& state) { toolbar(state, true); }

}  // namespace

BENCHMARK(bar)->Unit(benchmark::kMicrosecond);
BENCHMARK(barWithPreview)->Unit(benchmark::kMicrosecond);
