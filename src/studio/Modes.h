#pragma once
// What the studio's mode name decides on its own: the stage, the window
// levels, how long a run lasts and how fast its world plays. Pure rules,
// read by the studio controller; nothing here touches a window.
#include <QRectF>
#include <string>

namespace pq {

class World;

// The studio's seed, for start-up's world and for each fresh scene.
inline constexpr unsigned long long studioSeed = 142;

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
