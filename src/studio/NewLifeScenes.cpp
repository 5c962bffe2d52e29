/*
 * Stages the scenes of a hero with its nest on a rock shelf, from newborn to next life. Each mode
 * is a row of one table, and all share a base of two ledges, a herd, the hero and a finished nest.
 * The row then adds an egg if it asks for one, and its arrange function runs last to change
 * whatever differs. The same rows give the mode's script and, for the egg drags, how far the
 * moving hand travels.
 */
#include "studio/NewLifeScenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"
#include "studio/StageParts.h"

namespace pq {

namespace {

using facing::left;
using facing::right;

// Four pieces lie at the shelf's height, at x values inside its span of 423 to 710; moving the
// shelf means moving them too.
void meal(World& world, const Ledge& shelf) {
    for (const double x : {489.0, 612.0, 448.0, 651.0}) appendMeat(world, x, shelf.y, 140);
}

// The hero beside the nest after this many growth meals.
void standing(World& world, Animal& hero, int64_t meals) {
    // Callers pass 0, 2 or 4 meals for "cub", "young" and "adult". The x of 529 is 37.5 left of
    // the nest's middle.
    world.growthMeals = meals;
    hero.x = 529;
    hero.food = 0.82;
}

// One mode of this family: its hero, its nest, what the studio shows, the
// rest of its staging, what it scripts and, for an egg drag, how far the
// egg is carried sideways.
struct NewLifeMode {
    std::string_view name;
    Species hero = Species::dragon;
    bool egg = false;  // an egg lies in the woolled nest
    NewLifeStaging staging;
    // May be null, as for "cradle", which shows the shared base with its egg unchanged.
    void (*arrange)(World& world, Animal& hero, const Ledge& shelf) = nullptr;
    Script script = Script::none;
    // Negative carries the egg left, positive right; 0 leaves the hand's x unchanged.
    double carry = 0;
};

// Designated initializers must follow the order in which the fields are declared. "growth",
// "nextlife" and "hover" also have rows in the traits table, matched by name, so renaming one here
// means renaming it there.
constexpr std::array<NewLifeMode, 10> modes{{
    {.name = "cub",
     .staging = {.card = true},
     .arrange = [](World& world, Animal& hero, const Ledge&) { standing(world, hero, 0); }},
    {.name = "young",
     .staging = {.card = true},
     .arrange = [](World& world, Animal& hero, const Ledge&) { standing(world, hero, 2); }},
    {.name = "adult",
     .staging = {.card = true},
     .arrange = [](World& world, Animal& hero, const Ledge&) { standing(world, hero, 4); }},
    {.name = "cradle", .egg = true, .staging = {}},
    {.name = "growth",
     .staging = {.freeze = false, .card = true},
     .arrange =
         [](World& world, Animal& hero, const Ledge& shelf) {
             world.growthMeals = 0;
             world.nextGrowthMeal.reset();
             world.newborn = 26;
             hero.x = 456;
             hero.food = 0.7;
             // Replaces the shared wait of 90, just as the food above replaces 0.96.
             hero.wait = 0.85;
             meal(world, shelf);
         }},
    {.name = "morph",
     .hero = Species::deer,
     .staging = {.freeze = false, .card = true},
     .arrange =
         [](World& world, Animal& hero, const Ledge&) {
             // The shared base has already built a nest, so it is taken away again here. This row
             // has no egg that would lose its nest.
             broodOf(world).nest.reset();
             hero.x = 573;
             hero.food = 0.76;
         },
     .script = Script::morph},
    {.name = "dragrescue",
     .egg = true,
     .staging = {.freeze = false},
     .arrange = [](World&, Animal& hero, const Ledge&) { hero.x = 462; },
     .script = Script::drag,
     .carry = -169},
    {.name = "dragloss",
     .egg = true,
     .staging = {.freeze = false},
     .arrange =
         [](World& world, Animal& hero, const Ledge&) {
             // The hero was placed on the shelf, so its ledge and height have to change along with
             // its x; otherwise it would still count as standing on the shelf.
             hero.landed = world.ground()->id;
             hero.x = 139;
             hero.y = 24;
         },
     .script = Script::drag,
     .carry = 153},
    {.name = "hover",
     .staging = {.hover = true},
     .arrange = [](World& world, Animal& hero, const Ledge&) { standing(world, hero, 4); }},
    {.name = "nextlife",
     .egg = true,
     .staging = {.freeze = false, .card = true},
     .arrange = [](World& world, Animal&, const Ledge& shelf) { meal(world, shelf); },
     .script = Script::starve},
}};

}  // namespace

// The lookup comes first, so a name from another family returns before anything in the world is
// changed.
std::optional<NewLifeStaging> stageNewLife(World& world, const std::string& mode) {
    const NewLifeMode* row = rowOf(modes, mode);
    if (!row) return std::nullopt;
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
    for (const Cast& one : std::initializer_list<Cast>{{Species::deer, 103, grass.get(), right},
                                                        {Species::rabbit, 220, grass.get(), left},
                                                        {Species::sheep, 115, &ground, right},
                                                        {Species::fox, 247, &ground, left},
                                                        {Species::rabbit, 717, &ground, right},
                                                        {Species::sheep, 910, &ground, left}})
        placeAnimal(world, one.species, one.x, *one.on, false, one.face, 0.96, 90);
    const AnimalPtr hero = placeAnimal(world, row->hero, 493, *shelf, true, right, 0.96, 90);

    Brood& brood = broodOf(world);
    // Centred on the shelf at (423 + 710) / 2 = 566.5 and tied to it by id.
    brood.nest = std::make_shared<Nest>((shelf->x + shelf->end) * 0.5, shelf->y, 0, 0, shelf->id);
    brood.nest->pieces = 4;
    if (row->egg) {
        brood.nest->wool = 12;
        // Copies the generation set above, so that assignment has to stay before this one.
        brood.laidGeneration = world.generation;
        // Each piece raises the egg by 3, up to 9. With 4 pieces, 12 is cut to 9, and the egg lies
        // at 217 + 9 = 226.
        const double lift = static_cast<double>(std::min<int64_t>(brood.nest->pieces * 3, 9));
        brood.egg = std::make_shared<Egg>(brood.nest->x, brood.nest->y + lift, 0, std::nullopt, Egg::Place::nest);
    }
    // Runs after everything else is in place, so a row can override the hero, the nest or the
    // world's counters.
    if (row->arrange) row->arrange(world, *hero, *shelf);
    return row->staging;
}

// An empty answer means the name isn't in this family, while Script::none means it is but scripts
// nothing.
std::optional<Script> newLifeScript(const std::string& mode) {
    const NewLifeMode* row = rowOf(modes, mode);
    if (!row) return std::nullopt;
    return row->script;
}

namespace eggDrag {

Hand hand(const std::string& mode, double elapsed) {
    const NewLifeMode* row = rowOf(modes, mode);
    // Goes from 0 at start to 1 at start + length; from then on the second returned value is true.
    const double t = (elapsed - start) / length;
    const double s = smoothstep(t);
    const double d = row ? row->carry : 0;
    // The hand starts at the nest's middle, 26 above the egg, with 566.5 written out, so it must
    // follow the shelf if that moves. At s = 0.5 the height is 252 + 45 + 47 = 344, and at s = 1
    // it is 342. "dragrescue" ends at x 397.5, left of the shelf's edge at 423, and "dragloss" at
    // 719.5, past its edge at 710.
    const QPointF point(566.5 + s * d, 252 + 90 * s + 47 * std::sin(std::numbers::pi * s));
    return {point, t >= 1};
}

}  // namespace eggDrag

}  // namespace pq
