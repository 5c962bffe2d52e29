/*
 * Times one step of a populated world together with encoding it and handing it to the save file,
 * in a temporary folder removed afterwards.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "app/SaveFile.h"

using namespace pq;

namespace {

// The periodic save of a populated meadow that has lived a minute.
void persist(benchmark::State& state) {
    auto world = std::make_shared<World>(1440, 900, studioSeed, true);
    for (int i = 0; i < 3600; ++i) world->step(World::fixedStep);
    // mkdtemp() fills in the X's in place, so this must be a writable array.
    char name[] = "/tmp/pq-bench-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(name);
    SaveFile file(folder / "Meadow.json");
    for (auto _ : state) {
        world->step(World::fixedStep);
        file.persist(Save{3, world, 0, false}.encode());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(persist)->Unit(benchmark::kMicrosecond);

}  // namespace
