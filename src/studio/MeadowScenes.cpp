/*
 * Builds the open meadow's scenes by writing straight into the world. A mode name picks a row from
 * one table, and the row's function lays ledges, places a cast of animals, adjusts single fields
 * and, for some scenes, steps the world to the moment to be shown. Names without a row get the
 * default meadow, on which "tools" and "live" also build. The returned Staging says whether the
 * world then stands still. Several functions reach animals by their place in the cast, so the
 * world must hold no animals when staging starts.
 */
#include "studio/MeadowScenes.h"

#include <array>
#include <string_view>
#include <vector>

#include "simulation/Brood.h"
#include "simulation/Editor.h"
#include "simulation/World.h"

namespace pq {

namespace {

constexpr double right = 1;
constexpr double left = -1;

// One animal of a scene's table.
struct Cast {
    // The row only borrows its ledge: place dereferences the pointer without a check, so it must
    // be non-null and the ledge must still be held elsewhere, as the world's ledge list does.
    Species species;
    double x;
    const Ledge* on;
    double face;
    Pose pose;
    bool hero;
};

// A Staging starts out frozen, so scenes that return an empty one stand still; this is the variant
// for scenes that go on playing.
Staging running() {
    Staging staging;
    staging.freeze = false;
    return staging;
}

// Every animal gets the same food and wait here, so a scene that needs other values, such as a
// hero with food 0, must set them after this call.
AnimalPtr place(World& world, const Cast& cast) {
    AnimalPtr animal = world.add(cast.species, cast.x, *cast.on, cast.hero);
    animal->face = cast.face;
    animal->pose = cast.pose;
    animal->food = 0.9;
    animal->wait = 30;
    return animal;
}

// Adds the rows in table order. Scenes later pick animals by index, so inserting or moving a row
// means checking those indexes.
void place(World& world, const std::vector<Cast>& cast) {
    for (const Cast& one : cast) place(world, one);
}

// The raised count becomes the ledge's id, which a flight later names as its destination. Both
// lists need one value per cell of the ledge's length; the first holds 0 on rock and 1 on grass,
// the second 1 on either.
LedgePtr append(World& world, double x, double end, double y, bool rock) {
    world.count += 1;
    const size_t n = static_cast<size_t>(Ledge::cells(end - x));
    auto ledge = std::make_shared<Ledge>(world.count, x, end, y, rock, std::vector<double>(n, rock ? 0.0 : 1.0),
                                         std::vector<double>(n, 1.0));
    world.ledges.push_back(ledge);
    return ledge;
}

// Advances by a count of fixed steps rather than by elapsed time, so a scene's moment doesn't
// depend on how fast the machine runs.
void steps(World& world, int n) {
    for (int i = 0; i < n; ++i) world.step(World::fixedStep);
}

// Lifts an animal that was placed on a ledge into mid-air: it no longer counts as landed, and it
// heads for the ledge with id "to" at x "aim". Pose and face stay as the cast set them, so the row
// itself must say Pose::fly.
void flying(Animal& hero, double y, int64_t to, double aim) {
    hero.y = y;
    hero.landed.reset();
    hero.flight = to;
    hero.aim = aim;
}

Staging input(World& world) {
    const Ledge* ground = world.ground().get();
    place(world, {
        {Species::dragon, 420, ground, right, Pose::idle, true},
        {Species::rabbit, 230, ground, right, Pose::idle, false},
        {Species::fox, 857, ground, right, Pose::idle, false},
    });
    world.lineage = "青柚";
    // A brood that already exists is kept and only its egg replaced; without one, setting the egg
    // would go through an empty brood.
    if (!world.brood) world.brood = Brood::init();
    world.brood->egg = std::make_shared<Egg>(744, 24, 0, std::nullopt, Egg::Place::ground);
    Staging staging;
    // One above the 118 that the traits table gives the backdrop for "input", so the two numbers
    // have to change together.
    staging.panelLevel = 119;
    return staging;
}

// A lone dragon without food on worn ground, stepped until its egg or its
// hatching shows.
Staging lone(World& world, int later) {
    const LedgePtr& ground = world.ground();
    AnimalPtr hero = place(world, {Species::dragon, 509, ground.get(), right, Pose::idle, true});
    ground->bruise(509, 158, 1.24, world.now);
    hero->food = 0;
    // Arrivals are switched on only after these 1001 steps. "egg" then takes 168 more, 1169 in
    // all, and "hatch" 372 more, 1373 in all, so both show the same setup at different moments.
    steps(world, 1001);
    world.spawns = true;
    steps(world, later);
    return {};
}

// The two grass ledges of the open meadow and the rock shelf between them.
struct Sides {
    LedgePtr a, b;
};

constexpr double rockEnd = 667;
constexpr double shortRockEnd = 623;  // the story's rock leaves room for its flight

// Only the grass ledges are handed back, since no cast stands on the rock. The right ledge reaches
// the world's edge, whatever its width, while the rock's end is the caller's choice: 667 makes it
// 168 long, 623 makes it 124.
Sides sides(World& world, double rock) {
    const LedgePtr a = append(world, 0, 296, 201, false);
    const LedgePtr b = append(world, 799, world.width, 155, false);
    append(world, 499, rock, 261, true);
    return {a, b};
}

Staging story(World& world) {
    const auto [a, b] = sides(world, shortRockEnd);
    const Ledge* ground = world.ground().get();
    place(world, {
        {Species::dragon, 376, ground, right, Pose::fly, true},
        {Species::rabbit, 228, a.get(), right, Pose::idle, false},
        {Species::sheep, 89, a.get(), right, Pose::idle, false},
        {Species::deer, 915, b.get(), left, Pose::idle, false},
        {Species::fox, 375, ground, left, Pose::walk, false},
        {Species::sheep, 837, ground, left, Pose::idle, false},
        {Species::rabbit, 485, ground, right, Pose::idle, false},
        {Species::deer, 115, ground, right, Pose::idle, false},
        {Species::wolf, 971, ground, left, Pose::idle, false},
    });
    // Index 0 is the dragon and index 4 the walking fox, counted in the cast above. The fox starts
    // at 375 facing left, which agrees with its aim of 174.
    flying(*world.animals[0], 205, ground->id, 720);
    world.animals[4]->aim = 174;
    world.nextTrip = 90;
    return running();
}

Staging heir(World& world, int later) {
    const auto [a, b] = sides(world, rockEnd);
    const Ledge* ground = world.ground().get();
    place(world, {
        {Species::dragon, 742, ground, right, Pose::idle, true},
        {Species::rabbit, 234, a.get(), right, Pose::idle, false},
        {Species::sheep, 116, a.get(), right, Pose::idle, false},
        {Species::deer, 889, b.get(), left, Pose::idle, false},
        {Species::fox, 371, ground, left, Pose::idle, false},
        {Species::rabbit, 122, ground, right, Pose::idle, false},
        {Species::wolf, 936, ground, left, Pose::idle, false},
    });
    // Seeded after the cast is placed and right before stepping, so the steps begin from the same
    // random state on each run. Another seed or step count can change what the frozen scene shows.
    world.rng.seed = 6;
    world.animals[0]->food = 0;
    steps(world, later);
    return {};
}

// The default meadow: a herd on both ledges and the ground, the hero flying.
Staging meadow(World& world, Editor&) {
    const auto [a, b] = sides(world, rockEnd);
    const Ledge* ground = world.ground().get();
    place(world, {
        {Species::deer, 78, a.get(), right, Pose::idle, false},
        {Species::rabbit, 158, a.get(), left, Pose::eat, false},
        {Species::sheep, 235, a.get(), left, Pose::walk, false},
        {Species::dragon, 407, ground, right, Pose::fly, true},
        {Species::rabbit, 852, b.get(), left, Pose::idle, false},
        {Species::fox, 965, b.get(), left, Pose::walk, false},
        {Species::sheep, 87, ground, right, Pose::eat, false},
        {Species::rabbit, 198, ground, left, Pose::idle, false},
        {Species::deer, 316, ground, right, Pose::walk, false},
        {Species::rabbit, 486, ground, right, Pose::run, false},
        {Species::wolf, 591, ground, left, Pose::run, false},
        {Species::deer, 780, ground, left, Pose::eat, false},
        {Species::sheep, 921, ground, left, Pose::idle, false},
    });
    // The dragon is the fourth row, hence index 3. Its aim of 206 lies on the left grass ledge,
    // which spans 0 to 296.
    flying(*world.animals[3], 155, a->id, 206);
    return {};
}

// The default meadow with a stone-drop stroke half drawn, so the frozen
// scene shows its preview.
Staging tools(World& world, Editor& editor) {
    const Staging staging = meadow(world, editor);
    editor.tool = Brush::drop;
    editor.start = Point{720, 223};
    // The first plan has both ends at the press point; the second replaces it with a stroke 36
    // points to the right. The editor's finish is not called, so the stroke remains a sketch.
    editor.sketch = editor.plan(Point{720, 223}, Point{720, 223}, Brush::drop);
    if (editor.start) editor.sketch = editor.plan(*editor.start, Point{756, 223}, editor.tool);
    return staging;
}

// The default meadow running, with arrivals.
Staging live(World& world, Editor& editor) {
    // The frozen Staging that meadow returns is dropped on purpose; running() takes its place.
    meadow(world, editor);
    world.spawns = true;
    return running();
}

// One mode of the open meadow: its staging and what it scripts.
struct MeadowMode {
    std::string_view name;
    Staging (*stage)(World& world, Editor& editor);
    Script script = Script::none;
};

// Keep the array size equal to the number of rows: a larger size would add rows with an empty name
// and a null stage function.
constexpr std::array<MeadowMode, 8> modes{{
    {"input", [](World& world, Editor&) { return input(world); }, Script::poll},
    {"egg", [](World& world, Editor&) { return lone(world, 168); }},
    {"hatch", [](World& world, Editor&) { return lone(world, 372); }},
    {"story", [](World& world, Editor&) { return story(world); }, Script::story},
    {"inherit", [](World& world, Editor&) { return heir(world, 82); }},
    {"wing", [](World& world, Editor&) { return heir(world, 183); }},
    {"tools", tools, Script::edit},
    {"live", live},
}};

}  // namespace

// Ledges, brood, lineage and the id count are left as they are. Emptying the animals is what makes
// the scenes' fixed indexes point at their own cast.
void clearStage(World& world) {
    world.animals.clear();
    world.spawns = false;
    world.now = 3.1;
    world.nextTrip = 99;
    world.growthMeals = 4;
    world.newborn = 0;
}

Staging stageOpenMeadow(World& world, Editor& editor, const std::string& mode) {
    const MeadowMode* row = rowOf(modes, mode);
    return row ? row->stage(world, editor) : meadow(world, editor);
}

Script meadowScript(const std::string& mode) {
    const MeadowMode* row = rowOf(modes, mode);
    return row ? row->script : Script::none;
}

}  // namespace pq
