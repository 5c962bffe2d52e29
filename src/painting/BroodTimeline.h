#pragma once
// Keyframes of the egg and the brood scenes: pure functions of the clock and
// the act's elapsed seconds. The painters and their tests share them; they
// draw nothing and keep nothing.
#include <optional>

namespace pq {

// x minus its integer part.
double frac(double x);

// The egg's rocking angle about its resting point: bursts every 2π/4.15 s,
// stronger and steadier as hatching nears, 0 at time 0.
double eggWobble(double hatch, double time);
// How much of a crack with this threshold shows, 0 to 1.
double crackGrowth(double hatch, double threshold);

// The head's scale of a growth stage (0, 1 or 2).
double headScale(int stage);

// Build: b the bow, c the rise, l = b·(1 − c).
struct Bow {
    double b = 0;
    double c = 0;
    double l = 0;
};
Bow bow(double e);

// Dig: g the end of digging, p the scraping stroke (0 to 1).
struct Scrape {
    double g = 0;
    double p = 0;
};
Scrape scrape(double e);

// Lay: q the squat, m the wings' lift at the end.
struct Squat {
    double q = 0;
    double m = 0;
};
Squat squat(double e);

// Haul and carry: the wing-beat wave f, the body's lift h and the head's height Y.
struct Bob {
    double f = 0;
    double h = 0;
    double y = 0;
};
Bob bob(double time, int stage, bool egg);

// Dive: the body's rotation about the mouth.
double diveTilt(double e, double time);

// Shock: h the hop, r the wings' sweep and the head's draw back.
struct Start {
    double h = 0;
    double r = 0;
};
Start start(double e);

// Flare: l the bounce, P the near wing's span, U its lift, W its angle.
struct Flare {
    double l = 0;
    double span = 0;
    double lift = 0;
    double wing = 0;
};
Flare flare(double e, double time);

// Mourn: m the slump, z the sob.
struct Slump {
    double m = 0;
    double z = 0;
};
Slump slump(double e);

// The tear of the moment, when one shows: u its age in its cycle, size its scale.
struct Tear {
    double u = 0;
    double size = 0;
};
std::optional<Tear> tear(double e);

// Ember i of the flare's fountains or the rage's trail, when it shows.
struct Ember {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double size = 0;
};
int emberCount(bool trailing);
std::optional<Ember> ember(double e, int i, bool trailing);

}  // namespace pq
