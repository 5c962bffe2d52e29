#pragma once
// The studio's scenes of the open meadow: fixed ledges, animals, an egg and
// settings placed on the world that start-up made with the studio's seed,
// sometimes stepped forward. Called by the studio's staging; they touch only
// the world and its editor, never a window.
#include <optional>
#include <string>

#include "studio/ModeTable.h"

namespace pq {

class Editor;
class World;

// What a scene asks of the studio beyond the world.
struct Staging {
    bool freeze = true;                // the world stands still after staging
    std::optional<int> panelLevel;     // a level of its own for the meadow panel
};

// The common start of every scene: no animals, no arrivals, the clock at
// 3.1 s, no trip before 99 s, an adult line, no newborn.
void clearStage(World& world);

// Stages "input", "egg", "hatch", "story", "inherit", "wing", "tools",
// "live", and the default meadow for every other name.
Staging stageOpenMeadow(World& world, Editor& editor, const std::string& mode);

// What the mode scripts once it runs; nothing for the default meadow.
Script meadowScript(const std::string& mode);

}  // namespace pq
