/*
 * Turns an animal's pose and time into a small picture, and draws pieces of meat, through one
 * shared image cache. An animal's time is shifted by its id, reduced to a pose code, frame and
 * blink, and packed into a key; a figure is built only when that key is not cached. Meat uses the
 * same cache under low keys that animal keys never reach.
 */
#include "painting/FaunaArt.h"

#include <cmath>
#include <numbers>

#include "painting/FaunaArtSpecies.h"
#include "simulation/Numbers.h"

namespace pq::FaunaArt {
namespace {

// Floor rather than truncation keeps steps even across zero: -0.5 gives -1, not 0.
int64_t whole(double v) { return toInt(std::floor(v)); }

// Ids come from the save file unchecked: a modulo that never goes negative.
int64_t wrap(int64_t v, int64_t n) { return (v % n + n) % n; }

// Ranks start at 1 so that animal keys begin at 3 * 128 = 384, above the meat keys. The dragon's 0
// would overlap them, but picture returns before making its key.
int64_t rank(Species species) {
    switch (species) {
    case Species::rabbit: return 1;
    case Species::deer: return 2;
    case Species::sheep: return 3;
    case Species::fox: return 4;
    case Species::wolf: return 5;
    case Species::dragon: break;
    }
    return 0;
}

std::optional<QImage> cached(int64_t key) {
    if (const QImage* image = frames().cache.find(key)) return *image;
    return std::nullopt;
}

void keep(int64_t key, const QImage& image) {
    frames().cache.insert(key, image, static_cast<size_t>(image.sizeInBytes()));
}

}  // namespace

Frames& frames() {
    static Frames shared;
    return shared;
}

Code code(Pose pose) {
    switch (pose) {
    case Pose::idle: return Code::idle;
    case Pose::walk: return Code::walk;
    case Pose::run: return Code::run;
    case Pose::eat: return Code::eat;
    case Pose::sleep: return Code::sleep;
    case Pose::stun: return Code::stun;
    case Pose::fly:
    case Pose::drag:
    case Pose::fall: return Code::airborne;
    }
    return Code::idle;
}

// 41 offsets, from 0 to 40 * 0.337 = 13.48; ids 1 and 42 share one.
double clock(double time, int64_t variant) {
    return time + static_cast<double>(wrap(variant, 41)) * 0.337;
}

Moment moment(Pose pose, double clock, double phase) {
    const double t = clock;
    Moment m{code(pose), 0, false};
    // Masking keeps the low bits, so negative clocks and phases still give a frame in range.
    switch (m.pose) {
    // A cycle of 32 steps, eight per unit of time. Bit 0 and bit 1 are independent: step 5 gives
    // frame 3, step 8 gives frame 2. The blink lasts one step in 37 of its own faster count.
    case Code::idle: {
        const int64_t c = whole(8 * t) & 31;
        m.frame = ((c & 15) < 7 ? 1 : 0) | (c == 5 || c == 6 || c == 8 || c == 23 ? 2 : 0);
        m.blink = wrap(whole(10 * t), 37) == 9;
        break;
    }
    case Code::walk:
    // Follows the phase, not the clock: eight frames per full turn, so pi / 2 gives frame 2.
    case Code::run: m.frame = whole(4 * phase / std::numbers::pi) & 7; break;
    case Code::eat: m.frame = whole(7 * t) & 7; break;
    case Code::sleep: m.frame = whole(1.25 * t) & 1; break;
    case Code::stun: m.frame = whole(8 * t) & 1; break;
    case Code::airborne: m.frame = whole(11 * t) & 3; break;
    }
    return m;
}

int64_t key(Species species, int64_t coat, const Moment& moment) {
    const int64_t s = rank(species);
    const int64_t v = wrap(coat, 3);
    const int64_t c = static_cast<int64_t>(moment.pose);
    // Each coat spans 128 keys: pose code times 16, frame times 2, then blink. A pose code of 8 or
    // more would run into the next coat.
    return ((((3 * s + v) * 64) + c * 8 + (moment.frame & 7)) * 2) + (moment.blink ? 1 : 0);
}

std::optional<QImage> picture(Species species, Pose pose, double time, double phase, int64_t variant) {
    if (species == Species::dragon) return std::nullopt;
    const double t = clock(time, variant);
    const int64_t v = wrap(variant, 3);
    const Moment m = moment(pose, t, phase);
    const int64_t k = key(species, v, m);
    if (auto image = cached(k)) return image;

    // The figure gets exactly the values in the key; anything else that changed the drawing would
    // have to join the key, or stale pictures would be returned.
    const auto sprite = figure(species, v, m.pose, m.frame, m.blink);
    if (!sprite) return std::nullopt;
    auto image = sprite->image();
    // A failed image is not cached, so the next call tries again.
    if (image) keep(k, *image);
    return image;
}

void meat(Context& context, double time, bool special) {
    const int flash = special ? static_cast<int>(whole(5 * time) & 3) : 0;
    const int64_t k = special ? 10 + flash : 1;
    auto image = cached(k);
    if (!image) {
        Sprite sprite(0, Code::idle, 0, false);
        sprite.drumstick(special, flash);
        image = sprite.image();
        if (!image) return;
        keep(k, *image);
    }
    SavedState saved(context);
    context.painter().setRenderHint(QPainter::Antialiasing, false);
    context.drawImage(QRectF(-40, 0, 80, 60), *image, false);
}

}  // namespace pq::FaunaArt
