#pragma once
// The wild animals' and the meat's sprite pictures and their one shared image
// cache. Called by the meadow scene, the layer renderer and the how-to-play
// pages on the main thread; it builds each picture once and never keeps
// anything but the bounded cache.
#include <QImage>

#include <cstdint>
#include <optional>

#include "painting/Cache.h"
#include "painting/Context.h"
#include "painting/FaunaArtSprite.h"
#include "simulation/Species.h"

namespace pq::FaunaArt {

// Room for every animal picture (600) and every meat picture (5).
struct Frames {
    static constexpr size_t count = 640;
    static constexpr size_t bytes = 4 * Sprite::width * Sprite::height;
    Cache<int64_t, QImage> cache{count, count * bytes};
};

// The one shared instance, made on first use.
Frames& frames();

// What a sprite shows at a moment: its pose code, frame and blink.
struct Moment {
    Code pose = Code::idle;
    int64_t frame = 0;
    bool blink = false;
};

Code code(Pose pose);
// The animal's own clock, offset by its id so that neighbours do not move in step.
double clock(double time, int64_t variant);
Moment moment(Pose pose, double clock, double phase);
// An animal picture's cache key, at least 384; meat keys are 1 and 10 to 13.
int64_t key(Species species, int64_t coat, const Moment& moment);

// The 40 by 30 picture of a wild animal; none for the dragon or when no image
// can be made. variant is the animal's id; any value is safe.
std::optional<QImage> picture(Species species, Pose pose, double time, double phase, int64_t variant);

// Draws the meat sprite into (-40, 0, 80, 60) without interpolation or
// antialiasing; special is the golden piece with its four flash frames.
void meat(Context& context, double time, bool special);

}  // namespace pq::FaunaArt
