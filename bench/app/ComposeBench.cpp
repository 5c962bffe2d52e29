// One whole frame of the meadow view: the play panel and the edit-mode frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/Desktop.h"
#include "app/MeadowView.h"
#include "scene/Scene.h"
#include "TestApplication.h"

namespace pq {
namespace {

// The order of the locals in compose() matters: the view is declared after the desktop that its
// game pointer refers to, so it is destroyed first.
void application() {
    testsupport::ensureApplication();
}

// A busy meadow: three platforms, a herd, the hero, some sparks.
void populate(World& world) {
    // The ledges run from 200 to 480, 600 to 880 and 1000 to 1280, and the fifth argument is true
    // for the first and third.
    for (int i = 0; i < 3; ++i)
        world.ledges.push_back(std::make_shared<Ledge>(i + 1, 200 + 400 * i, 480 + 400 * i, 120, i % 2 == 0,
                                                       std::vector<double>(7, 1), std::vector<double>(7, 1)));
    const Species herd[] = {Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf};
    for (int i = 0; i < 14; ++i) {
        auto animal = std::make_shared<Animal>();
        // Ids 10 to 23 keep clear of the ledges' ids 1 to 3.
        animal->id = 10 + i;
        animal->species = herd[i % 5];
        animal->x = 60 + 100 * i;
        animal->y = 24;
        // Animals 0, 4, 8 and 12 are stunned, so four of the fourteen.
        animal->stun = i % 4 == 0 ? 1 : 0;
        world.animals.push_back(animal);
    }
    auto hero = std::make_shared<Animal>();
    hero->hero = true;
    hero->x = 700;
    hero->y = 24;
    world.animals.push_back(hero);
    world.burst(30, Spark::Style::leaf, 700, 60, 1);
}

void compose(benchmark::State& state, double height, bool editing) {
    application();
    // start() is never called, so makePanel() creates no window or layer renderer, and the view is
    // given its size by hand below.
    Desktop desktop({"bench"});
    auto world = std::make_shared<World>(1440, height, 7, false);
    populate(*world);
    desktop.restage(world);
    if (editing) desktop.setEdit(true);
    MeadowView view;
    view.resize(1440, static_cast<int>(height));
    view.game = &desktop;
    QImage image(1440, static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Only the clock moves; without step() the populated herd is the load of each frame.
        world->now += World::fixedStep;
        QPainter ctx(&image);
        view.render(ctx, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void PlayPanel(benchmark::State& state) { compose(state, 180, false); }
void EditFrame(benchmark::State& state) { compose(state, 900, true); }

BENCHMARK(PlayPanel);
BENCHMARK(EditFrame);

}  // namespace
}  // namespace pq
