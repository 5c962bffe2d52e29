#pragma once
// The words of the label over the hero: its name on hover, the first-launch
// hint or a hunger line. Read by the caption painter and the studio's state
// line; it only reads the world.
#include <optional>
#include <string>

#include "simulation/World.h"

namespace pq {

// What the scene knows besides the world: a running morph hides every
// caption, hover shows the hero's name, welcome counts the hint's seconds.
struct CaptionState {
    bool morphing = false;
    bool hover = false;
    double welcome = 0;
};

// A species as the player reads it: 小龙, 白兔, 花鹿, 绵羊, 赤狐, 灰狼.
std::string displayName(Species species);

// The caption over the given animal, or none.
std::optional<std::string> captionText(const World& world, const Animal& animal, const CaptionState& state);

}  // namespace pq
