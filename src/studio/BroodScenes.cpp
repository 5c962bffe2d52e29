#include "studio/BroodScenes.h"

#include <algorithm>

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

const std::array<const char*, 8> broodScenes{"rescue", "wrath", "weave", "nest", "shelter", "loss", "dig", "woven"};

bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* one) { return name == one; });
}

AnimalPtr put(World& world, Species species, double x, const Ledge& on, double face, bool hero = false) {
    return placeAnimal(world, species, x, on, hero, face, food, wait);
}

void removeLedge(World& world, const LedgePtr& ledge) {
    std::erase(world.ledges, ledge);
}

Species talentHero(const std::string& scene) {
    if (scene == "burrow") return Species::rabbit;
    if (scene == "bloom") return Species::deer;
    if (scene == "fleece") return Species::sheep;
    if (scene == "pantry") return Species::fox;
    return Species::wolf;
}

bool talent(World& world, const std::string& scene, bool reel, const LedgePtr& rock, const LedgePtr& shelf) {
    rock->x = 590;
    rock->end = 812;
    rock->y = 202;
    removeLedge(world, shelf);
    const LedgePtr wide = appendLedge(world, 0, 534, 149, false, 13);
    const Ledge& ground = *world.ground();
    const AnimalPtr hero = put(world, talentHero(scene), 308, *wide, right, true);
    world.generation = 2;
    put(world, Species::sheep, 100, ground, right);
    put(world, Species::rabbit, 181, ground, right);
    put(world, Species::deer, 444, ground, left);
    put(world, Species::rabbit, 848, ground, right);
    put(world, Species::fox, 932, ground, left);
    if (scene != "pack") put(world, Species::rabbit, 75, *wide, right);

    if (scene == "burrow") {
        advance(world, reel ? 1.5 : 5.3);
    } else if (scene == "bloom") {
        wide->bruise(308, 182, 1.3, world.now);
        hero->x = 193;
        hero->aim = 493;
        hero->pose = Pose::walk;
        if (!reel) advance(world, 3.3);
    } else if (scene == "fleece") {
        Brood& brood = broodOf(world);
        brood.nest = std::make_shared<Nest>((rock->x + rock->end) * 0.5, rock->y, 4, 1, rock->id);
        advance(world, reel ? 9.6 : 11.28);
    } else if (scene == "pantry") {
        appendMeat(world, hero->x + 32, hero->y, 52);
        if (reel) hero->food = 0.617;
        else stepWorld(world, 162);
    } else {
        hero->food = 0.45;
        put(world, Species::wolf, 129, *wide, right);
        put(world, Species::wolf, reel ? 490 : 194, *wide, reel ? left : right);
        put(world, Species::rabbit, reel ? 405 : 483, *wide, right);
        if (!reel) stepWorld(world, 76);
    }
    return !reel;
}

void builder(World& world, const Ledge& ground) {
    const AnimalPtr hero = put(world, Species::dragon, 347, ground, right, true);
    hero->food = 0.49;
    hero->wait = 0;
    appendMeat(world, 377, 24, 52);
    appendMeat(world, 585, 24, 52);
    put(world, Species::deer, 165, ground, right);
    put(world, Species::rabbit, 832, ground, right);
    put(world, Species::sheep, 941, ground, left);
}

bool parent(World& world, const std::string& scene, const LedgePtr& rock) {
    const Ledge& ground = *world.ground();
    const bool below = oneOf(scene, {"wrath", "loss"});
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

    if (scene == "nest") return true;
    if (scene == "shelter" || scene == "loss") {
        removeLedge(world, rock);
        advance(world, scene == "shelter" ? 4.2 : 1.57);
        return true;
    }
    return false;
}

bool brood(World& world, const std::string& scene, const LedgePtr& rock, const LedgePtr& shelf) {
    put(world, Species::sheep, 82, *shelf, right);
    put(world, Species::rabbit, 176, *shelf, left);
    if (!oneOf(scene, {"weave", "dig", "woven"})) return parent(world, scene, rock);
    builder(world, *world.ground());
    if (scene == "weave") return false;
    if (scene == "dig") {
        stepWorld(world, 852);
    } else {
        for (int i = 0; i < 3600 && !(world.brood && world.brood->egg); ++i) world.step(World::fixedStep);
    }
    return true;
}

}  // namespace

int reelPosition(double elapsed) {
    return static_cast<int>(std::count_if(reelCues.begin(), reelCues.end(), [&](double cue) { return elapsed >= cue; }));
}

std::optional<bool> stageBrood(World& world, const std::string& mode, int reelIndex) {
    const bool reel = mode == "talents";
    const std::string scene = reel ? reelScenes.at(static_cast<size_t>(std::clamp(reelIndex, 0, 4))) : mode;
    const bool isTalent = std::any_of(reelScenes.begin(), reelScenes.end(), [&](const char* one) { return scene == one; });
    const bool isBrood = std::any_of(broodScenes.begin(), broodScenes.end(), [&](const char* one) { return scene == one; });
    if (!isTalent && !isBrood) return std::nullopt;
    const LedgePtr rock = appendLedge(world, 414, 660, 295, true, 6);
    const LedgePtr shelf = appendLedge(world, 0, 237, 164, false, 6);
    if (isTalent) return talent(world, scene, reel, rock, shelf);
    return brood(world, scene, rock, shelf);
}

bool editsScripted(const std::string& mode) { return mode == "rescue" || mode == "wrath"; }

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
