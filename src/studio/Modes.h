#pragma once
// What the studio's mode name decides on its own, as one table: the stage,
// the window levels, how long a run lasts, how fast its world plays and how
// the shell treats the pointer and the timer. Pure rules, read by the studio
// controller; nothing here touches a window.
#include <QRectF>
#include <string>

#include "app/Showcase.h"

namespace pq {

class World;

// How a mode's running world is played back.
enum class Playback {
    steady,  // real time
    growth,  // faster until the next growth step, real time with an egg
    weave,   // fast until an egg exists
    reel,    // faster in the reel's fourth scene
};

// One row of the mode table; every name not in it gets the defaults.
struct ModeTraits {
    int backdropLevel = 26;        // the meadow panel sits one above it
    double runLength = 30;         // seconds after ready before the run quits
    bool lively = false;           // the timer keeps the lively rate
    bool pointerActs = false;      // the pointer acts on the hero and egg
    bool heroHovered = false;      // the hero counts as hovered
    Playback playback = Playback::steady;
};

const ModeTraits& traitsOf(const std::string& mode);

// The frame (screen pixels, y down) narrowed to a stage of at most 1024 by
// 456 points centred in it.
QRectF narrowStage(const QRectF& frame);

// The backdrop's level; the meadow panel sits one above it.
int backdropLevel(const std::string& mode);

// Seconds after becoming ready beyond which the run quits by itself.
double runLength(const std::string& mode);

// The factor on elapsed real time while the scene runs.
double playbackRate(const std::string& mode, const World& world, int reelIndex);

}  // namespace pq
