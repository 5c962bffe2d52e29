#include "studio/BroodScenes.h"

#include <algorithm>
#include <string_view>

#include "simulation/Brood.h"
#include "simulation/Editor.h"
#include "simulation/World.h"
#include "studio/StageParts.h"

namespace pq {

namespace {

using facing::left;
using facing::right;

constexpr double food = 0.93;
constexpr double wait = 60;

AnimalPtr put(World& world, Species species, double x, const Ledge& on, double face, bool hero = false) {
    return placeAnimal(world, species, x, on, hero, face, food, wait);
}

void removeLedge(World& world, const LedgePtr& ledge) {
    std::erase(world.ledges, ledge);
}

// The rock shelf and the grass shelf every scene of this family starts on.
struct Shelves {
    LedgePtr rock;
    LedgePtr shelf;
};

// The hero of a talent scene and the wide grass it stands on.
struct Talent {
    AnimalPtr hero;
    LedgePtr wide;
};

// The rock moved aside and the grass shelf widened, the hero on it and the
// herd below; with a companion, a rabbit beside the hero.
Talent talent(World& world, const Shelves& shelves, Species species, bool companion = true) {
    const LedgePtr& rock = shelves.rock;
    rock->x = 590;
    rock->end = 812;
    rock->y = 202;
    removeLedge(world, shelves.shelf);
    const LedgePtr wide = appendLedge(world, 0, 534, 149, false, 13);
    const Ledge& ground = *world.ground();
    const AnimalPtr hero = put(world, species, 308, *wide, right, true);
    world.generation = 2;
    put(world, Species::sheep, 100, ground, right);
    put(world, Species::rabbit, 181, ground, right);
    put(world, Species::deer, 444, ground, left);
    put(world, Species::rabbit, 848, ground, right);
    put(world, Species::fox, 932, ground, left);
    if (companion) put(world, Species::rabbit, 75, *wide, right);
    return {hero, wide};
}

// Each talent scene, alone or as a scene of the reel; alone it stands still.
bool burrow(World& world, const Shelves& shelves, bool reel) {
    talent(world, shelves, Species::rabbit);
    advance(world, reel ? 1.5 : 5.3);
    return !reel;
}

bool bloom(World& world, const Shelves& shelves, bool reel) {
    const Talent scene = talent(world, shelves, Species::deer);
    scene.wide->bruise(308, 182, 1.3, world.now);
    scene.hero->x = 193;
    scene.hero->aim = 493;
    scene.hero->pose = Pose::walk;
    if (!reel) advance(world, 3.3);
    return !reel;
}

bool fleece(World& world, const Shelves& shelves, bool reel) {
    talent(world, shelves, Species::sheep);
    const Ledge& rock = *shelves.rock;
    broodOf(world).nest = std::make_shared<Nest>((rock.x + rock.end) * 0.5, rock.y, 4, 1, rock.id);
    advance(world, reel ? 9.6 : 11.28);
    return !reel;
}

bool pantry(World& world, const Shelves& shelves, bool reel) {
    const Talent scene = talent(world, shelves, Species::fox);
    appendMeat(world, scene.hero->x + 32, scene.hero->y, 52);
    if (reel) scene.hero->food = 0.617;
    else stepWorld(world, 162);
    return !reel;
}

bool pack(World& world, const Shelves& shelves, bool reel) {
    const Talent scene = talent(world, shelves, Species::wolf, false);
    scene.hero->food = 0.45;
    put(world, Species::wolf, 129, *scene.wide, right);
    put(world, Species::wolf, reel ? 490 : 194, *scene.wide, reel ? left : right);
    put(world, Species::rabbit, reel ? 405 : 483, *scene.wide, right);
    if (!reel) stepWorld(world, 76);
    return !reel;
}

// The two on the grass shelf that every brood scene shows.
void shelfPair(World& world, const Shelves& shelves) {
    put(world, Species::sheep, 82, *shelves.shelf, right);
    put(world, Species::rabbit, 176, *shelves.shelf, left);
}

// A dragon about to build, with meat about.
void builder(World& world, const Shelves& shelves) {
    shelfPair(world, shelves);
    const Ledge& ground = *world.ground();
    const AnimalPtr hero = put(world, Species::dragon, 347, ground, right, true);
    hero->food = 0.49;
    hero->wait = 0;
    appendMeat(world, 377, 24, 52);
    appendMeat(world, 585, 24, 52);
    put(world, Species::deer, 165, ground, right);
    put(world, Species::rabbit, 832, ground, right);
    put(world, Species::sheep, 941, ground, left);
}

// Where the parent stands: on the rock by its nest, or on the ground below.
enum class Perch { rock, ground };

// A dragon with its finished nest and egg on the rock.
void parent(World& world, const Shelves& shelves, Perch perch) {
    shelfPair(world, shelves);
    const LedgePtr& rock = shelves.rock;
    const Ledge& ground = *world.ground();
    const bool below = perch == Perch::ground;
    if (below) {
        put(world, Species::dragon, 227, ground, right, true);
    } else {
        put(world, Species::dragon, 435, *rock, right, true)->x = 448;
    }
    put(world, Species::deer, 409, ground, right);
    put(world, Species::rabbit, below ? 552 : 638, ground, right);
    put(world, Species::fox, 680, ground, left);
    put(world, Species::sheep, 894, ground, left);

    Brood& brood = broodOf(world);
    brood.laidGeneration = 1;
    brood.nest = std::make_shared<Nest>((rock->x + rock->end) * 0.5, rock->y, 0, 0, rock->id);
    brood.nest->pieces = 4;
    brood.egg = std::make_shared<Egg>(537, 304, 0, std::nullopt, Egg::Place::nest);
}

// The parent by its nest, the world then still or running.
bool standing(World& world, const Shelves& shelves, Perch perch, bool still) {
    parent(world, shelves, perch);
    return still;
}

// The parent's rock gone, the world stepped on while the nest falls.
bool fallen(World& world, const Shelves& shelves, Perch perch, double seconds) {
    parent(world, shelves, perch);
    removeLedge(world, shelves.rock);
    advance(world, seconds);
    return true;
}

// One mode of this family: how it stages on the two shelves, answering
// whether the world stands still afterwards, and what it scripts. The reel
// has no staging of its own: it stages its scenes' rows in turn.
struct BroodMode {
    std::string_view name;
    bool (*stage)(World& world, const Shelves& shelves, bool reel);
    Script script = Script::none;
};

constexpr std::array<BroodMode, 14> modes{{
    {"talents", nullptr, Script::reel},
    {"burrow", burrow},
    {"bloom", bloom},
    {"fleece", fleece},
    {"pantry", pantry},
    {"pack", pack},
    {"rescue", [](World& w, const Shelves& s, bool) { return standing(w, s, Perch::rock, false); }, Script::rescue},
    {"wrath", [](World& w, const Shelves& s, bool) { return standing(w, s, Perch::ground, false); }, Script::erase},
    {"weave",
     [](World& w, const Shelves& s, bool) {
         builder(w, s);
         return false;
     }},
    {"nest", [](World& w, const Shelves& s, bool) { return standing(w, s, Perch::rock, true); }},
    {"shelter", [](World& w, const Shelves& s, bool) { return fallen(w, s, Perch::rock, 4.2); }},
    {"loss", [](World& w, const Shelves& s, bool) { return fallen(w, s, Perch::ground, 1.57); }},
    {"dig",
     [](World& w, const Shelves& s, bool) {
         builder(w, s);
         stepWorld(w, 852);
         return true;
     }},
    {"woven",
     [](World& w, const Shelves& s, bool) {
         builder(w, s);
         for (int i = 0; i < 3600 && !(w.brood && w.brood->egg); ++i) w.step(World::fixedStep);
         return true;
     }},
}};

}  // namespace

int reelPosition(double elapsed) {
    return static_cast<int>(std::count_if(reelCues.begin(), reelCues.end(), [&](double cue) { return elapsed >= cue; }));
}

std::optional<bool> stageBrood(World& world, const std::string& mode, int reelIndex) {
    const BroodMode* row = rowOf(modes, mode);
    if (!row) return std::nullopt;
    const bool reel = row->script == Script::reel;
    if (reel) row = rowOf(modes, reelScenes.at(static_cast<size_t>(std::clamp(reelIndex, 0, 4))));
    Shelves shelves;
    shelves.rock = appendLedge(world, 414, 660, 295, true, 6);
    shelves.shelf = appendLedge(world, 0, 237, 164, false, 6);
    return row->stage(world, shelves, reel);
}

std::optional<Script> broodScript(const std::string& mode) {
    const BroodMode* row = rowOf(modes, mode);
    if (!row) return std::nullopt;
    return row->script;
}

void eraseUnderNest(Editor& editor) {
    const Point at{523, 290};
    editor.tool = Brush::erase;
    editor.start = at;
    editor.sketch = editor.plan(at, at, Brush::erase);
    editor.finish(at);
}

void drawRescueLedge(Editor& editor) {
    const Point at{635, 224};
    editor.tool = Brush::stone;
    editor.start = at;
    editor.sketch = editor.plan(at, at, Brush::stone);
    editor.finish(Point{885, 224});
}

}  // namespace pq
