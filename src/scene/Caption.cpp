#include "scene/Caption.h"

#include <cmath>

namespace pq {

namespace {

bool grazer(Species species) {
    return species == Species::rabbit || species == Species::deer || species == Species::sheep;
}

}  // namespace

std::string displayName(Species species) {
    switch (species) {
        case Species::dragon: return "小龙";
        case Species::rabbit: return "白兔";
        case Species::deer: return "花鹿";
        case Species::sheep: return "绵羊";
        case Species::fox: return "赤狐";
        case Species::wolf: return "灰狼";
    }
    return "";
}

std::optional<std::string> captionText(const World& world, const Animal& animal, const CaptionState& state) {
    if (state.morphing) return std::nullopt;
    if (state.hover) {
        // The name is the hero's, whichever animal the label is over.
        const AnimalPtr hero = world.hero();
        if (!hero) return "龙蛋";
        if (hero->species != Species::dragon) return displayName(hero->species);
        return world.lineage.value_or("小龙");
    }
    if (state.welcome > 0) return "拖动我，右键画草地";
    if (animal.food < 0.18 && std::fmod(world.now, 7) < 2)
        return grazer(animal.species) ? "想吃青草…" : "肚子饿了…";
    return std::nullopt;
}

}  // namespace pq
