#pragma once
// The studio's scenes of growth and new life: a dragon (a deer about to turn
// back) beside its finished nest on a rock shelf, a small herd, and per mode
// an egg, meat, a growth stage and the path of the scripted egg drag. Pure
// rules on the world, called by the studio's staging and its tick.
#include <QPointF>
#include <optional>
#include <string>

#include "studio/ModeTable.h"

namespace pq {

class World;

// What a scene of this family asks of the studio beyond the world.
struct NewLifeStaging {
    bool freeze = true;
    bool hover = false;  // the scene shows the hero as hovered
    bool card = false;   // the profile card sits on the backdrop
};

// Stages "cub", "young", "adult", "cradle", "growth", "morph", "dragrescue",
// "dragloss", "hover" and "nextlife"; none for every other name, changing
// nothing.
std::optional<NewLifeStaging> stageNewLife(World& world, const std::string& mode);

// What the mode scripts once it runs; none for a name this family lacks.
std::optional<Script> newLifeScript(const std::string& mode);

// The scripted egg drag of "dragrescue" and "dragloss".
namespace eggDrag {
constexpr double start = 1.25;     // seconds after ready: the press
constexpr double length = 1.35;    // seconds from the press to the release
constexpr double grip = 26;        // the press this far above the egg
// The pointer at this many seconds after ready, and whether it lets go there.
struct Hand {
    QPointF point;
    bool release = false;
};
Hand hand(const std::string& mode, double elapsed);
}  // namespace eggDrag

// Seconds after ready of the morph and of the hero's starvation.
constexpr double morphAt = 1.7;
constexpr double starveAt = 1.8;

}  // namespace pq
