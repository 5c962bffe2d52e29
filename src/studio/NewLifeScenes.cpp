#include "studio/NewLifeScenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"
#include "studio/StageParts.h"

namespace pq {

namespace {

using facing::left;
using facing::right;

constexpr std::array<const char*, 10> modes{"cub",        "young",    "adult", "cradle", "growth",
                                            "morph",      "dragrescue", "dragloss", "hover", "nextlife"};

bool oneOf(const std::string& mode, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return mode == name; });
}

bool known(const std::string& mode) {
    return std::any_of(modes.begin(), modes.end(), [&](const char* name) { return mode == name; });
}

void meal(World& world, const Ledge& shelf) {
    for (const double x : {489.0, 612.0, 448.0, 651.0}) appendMeat(world, x, shelf.y, 140);
}

}  // namespace

std::optional<NewLifeStaging> stageNewLife(World& world, const std::string& mode) {
    if (!known(mode)) return std::nullopt;
    const LedgePtr grass = appendLedge(world, 0, 320, 164, false, 8);
    const LedgePtr shelf = appendLedge(world, 423, 710, 217, true, 7);
    const Ledge& ground = *world.ground();
    world.generation = 3;
    world.lineage = "青柚";
    world.nextTrip = 999;

    struct Cast {
        Species species;
        double x;
        const Ledge* on;
        double face;
    };
    const Species heroSpecies = mode == "morph" ? Species::deer : Species::dragon;
    for (const Cast& one : std::initializer_list<Cast>{{Species::deer, 103, grass.get(), right},
                                                        {Species::rabbit, 220, grass.get(), left},
                                                        {Species::sheep, 115, &ground, right},
                                                        {Species::fox, 247, &ground, left},
                                                        {Species::rabbit, 717, &ground, right},
                                                        {Species::sheep, 910, &ground, left}})
        placeAnimal(world, one.species, one.x, *one.on, false, one.face, 0.96, 90);
    const AnimalPtr hero = placeAnimal(world, heroSpecies, 493, *shelf, true, right, 0.96, 90);

    Brood& brood = broodOf(world);
    brood.nest = std::make_shared<Nest>((shelf->x + shelf->end) * 0.5, shelf->y, 0, 0, shelf->id);
    brood.nest->pieces = 4;
    if (oneOf(mode, {"cradle", "dragrescue", "dragloss", "nextlife"})) {
        brood.nest->wool = 12;
        brood.laidGeneration = world.generation;
        const double lift = static_cast<double>(std::min<int64_t>(brood.nest->pieces * 3, 9));
        brood.egg = std::make_shared<Egg>(brood.nest->x, brood.nest->y + lift, 0, std::nullopt, Egg::Place::nest);
    }

    NewLifeStaging staging;
    staging.card = oneOf(mode, {"cub", "young", "adult", "growth", "morph", "nextlife"});
    staging.freeze = !oneOf(mode, {"growth", "morph", "dragrescue", "dragloss", "nextlife"});
    if (oneOf(mode, {"cub", "young", "adult", "hover"})) {
        world.growthMeals = mode == "cub" ? 0 : mode == "young" ? 2 : 4;
        hero->x = 529;
        hero->food = 0.82;
        staging.hover = mode == "hover";
    } else if (mode == "growth") {
        world.growthMeals = 0;
        world.nextGrowthMeal.reset();
        world.newborn = 26;
        hero->x = 456;
        hero->food = 0.7;
        hero->wait = 0.85;
        meal(world, *shelf);
    } else if (mode == "morph") {
        brood.nest.reset();
        hero->x = 573;
        hero->food = 0.76;
    } else if (mode == "dragrescue") {
        hero->x = 462;
    } else if (mode == "dragloss") {
        hero->landed = ground.id;
        hero->x = 139;
        hero->y = 24;
    } else if (mode == "nextlife") {
        meal(world, *shelf);
    }
    return staging;
}

namespace eggDrag {

bool scripted(const std::string& mode) { return mode == "dragrescue" || mode == "dragloss"; }

Hand hand(const std::string& mode, double elapsed) {
    const double t = (elapsed - start) / length;
    const double s = smoothstep(t);
    const double d = mode == "dragloss" ? 153 : -169;
    const QPointF point(566.5 + s * d, 252 + 90 * s + 47 * std::sin(std::numbers::pi * s));
    return {point, t >= 1};
}

}  // namespace eggDrag

}  // namespace pq
