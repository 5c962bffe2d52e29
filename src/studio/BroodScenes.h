#pragma once
// The studio's scenes of talents and brood: a hero of each species at work
// on its talent, alone or as a scene of the "talents" reel, and a dragon
// with its nest and egg on a rock shelf and what becomes of them. Pure rules
// on the world and its editor, called by the studio's staging and its tick.
#include <array>
#include <optional>
#include <string>

#include "studio/ModeTable.h"

namespace pq {

class Editor;
class World;

// The reel's scenes in their order, and the seconds after ready at which
// each scene after the first begins.
constexpr std::array<const char*, 5> reelScenes{"burrow", "bloom", "fleece", "pantry", "pack"};
constexpr std::array<double, 4> reelCues{4.5, 9, 16, 21.5};

// How many cues the elapsed seconds have reached: the scene now shown.
int reelPosition(double elapsed);

// Stages the talent scenes, the reel's scene at reelIndex, and "rescue",
// "wrath", "weave", "nest", "shelter", "loss", "dig" and "woven"; answers
// whether the world stands still afterwards, or none for every other name,
// changing nothing.
std::optional<bool> stageBrood(World& world, const std::string& mode, int reelIndex);

// What the mode scripts once it runs; none for a name this family lacks.
std::optional<Script> broodScript(const std::string& mode);

// The scripted edits of "rescue" and "wrath": the shelf under the nest
// erased, then in "rescue" a rock ledge drawn beside it.
constexpr double eraseAt = 1.65;
constexpr double rebuildAt = 5.4;
void eraseUnderNest(Editor& editor);
void drawRescueLedge(Editor& editor);

}  // namespace pq
