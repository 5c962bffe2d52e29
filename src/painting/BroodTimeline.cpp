/*
 * Turns elapsed seconds into poses by feeding smoothstep with windows written as (e - start) /
 * duration, and lays sine waves of e or the clock over some of them. Differences and products of
 * windows make a pose rise, hold and let go. The functions share no state, so callers may ask in
 * any order.
 */
#include "painting/BroodTimeline.h"

#include <algorithm>
#include <cmath>

#include "simulation/Numbers.h"

namespace pq {

namespace {

constexpr double pi = 3.14159265358979323846;

}  // namespace

// Truncation goes toward zero, so a negative x keeps its sign: -0.25 stays -0.25, not 0.75.
double frac(double x) { return x - std::trunc(x); }

double eggWobble(double hatch, double time) {
    // Clamped before the even power, which would otherwise turn the cosine's negative half into a
    // second burst.
    const double burst = std::pow(std::max(std::cos(4.15 * time), 0.0), 8);
    return (0.071 * hatch + 0.025) * std::sin(26 * time) * (burst + 0.42 * std::pow(hatch, 5));
}

double crackGrowth(double hatch, double threshold) {
    // Negated so that a NaN also gives 0.
    if (!(hatch > threshold)) return 0;
    // The last cracks are too late to open in a quarter of the progress.
    const double g = 1 - threshold < 0.25 ? (hatch - threshold) / (1 - threshold) : 4 * (hatch - threshold);
    // A threshold of 0.5 is fully open from hatch 0.75 on; 0.9 is half open at 0.95.
    return std::min(g, 1.0);
}

double headScale(int stage) { return stage == 0 ? 1.225 : stage == 1 ? 1.085 : 1; }

Bow bow(double e) {
    Bow k;
    k.b = smoothstep(e / 0.42);
    k.c = smoothstep((e - 0.48) / 0.23);
    // The bow is complete at 0.42, holds until the rise starts at 0.48 and is gone by 0.71.
    k.l = k.b * (1 - k.c);
    return k;
}

Scrape scrape(double e) {
    Scrape k;
    k.g = smoothstep((e - 0.78) / 0.27);
    k.p = (std::sin(13 * e) + 1) / 2 * (1 - k.g);
    return k;
}

Squat squat(double e) {
    Squat k;
    // Down by 0.48, held until 1.28, released by 1.65, just as m completes.
    k.q = smoothstep(e / 0.48) - smoothstep((e - 1.28) / 0.37);
    k.m = smoothstep((e - 1.18) / 0.47);
    return k;
}

Bob bob(double time, int stage, bool egg) {
    const double k = stage == 0 ? 20.5 : stage == 1 ? 17 : 14;
    Bob b;
    b.f = std::sin(k * time - 1.1);
    b.h = egg ? 5.1 + 0.8 * b.f : 1.35 * b.f;
    b.y = egg ? 37 : 33 + 1.3 * b.f;
    return b;
}

double diveTilt(double e, double time) { return -0.79 - 0.38 * smoothstep(e / 0.17) + 0.031 * std::sin(12 * time); }

Start start(double e) {
    Start k;
    k.h = std::sin(pi * smoothstep(e / 0.33));
    k.r = smoothstep(e / 0.16);
    return k;
}

Flare flare(double e, double time) {
    Flare k;
    k.l = std::sin(pi * smoothstep(e / 0.51));
    k.span = 1.04 + 1.09 * smoothstep(e / 0.34);
    k.lift = k.span + 0.12;
    k.wing = 0.115 + 0.055 * std::sin(17 * time);
    return k;
}

Slump slump(double e) {
    Slump k;
    k.m = smoothstep(e / 0.48) - smoothstep((e - 3.48) / 0.52);
    k.z = std::pow(std::max(std::sin(4.7 * e), 0.0), 4);
    return k;
}

std::optional<Tear> tear(double e) {
    if (!(0.55 < e && e < 3.7)) return std::nullopt;
    Tear t;
    t.u = frac(0.94 * (e - 0.55));
    // Grows over the first seventh of the cycle and shrinks over the last sixth: u = 0.9 gives
    // 0.6.
    t.size = std::min(7 * t.u, 1.0);
    const double fade = 6 * (1 - t.u);
    if (fade < 1) t.size = t.size * fade;
    if (t.size <= 0.06) return std::nullopt;
    return t;
}

int emberCount(bool trailing) { return trailing ? 6 : 10; }

std::optional<Ember> ember(double e, int i, bool trailing) {
    // The step per index staggers the embers along their shared cycle.
    const double u = frac(1.9 * e + 0.319 * i);
    const double sigma = i % 2 == 0 ? 1 : -1;
    Ember k;
    if (trailing) {
        k.x = -26 - 43 * u;
        k.y = 13 + 7 * i + 5 * u;
        k.rotation = 1.27;
    } else {
        k.x = sigma * (26 + 42 * u) + 6 * std::sin(4 * i);
        k.y = 36 + 6 * (i % 3) + 48 * u;
        k.rotation = -0.41 * sigma;
    }
    // The sine is 0 at both ends of the cycle, which hides the jump back to the start.
    k.size = (i % 3 == 0 ? 4.3 : 3.2) * std::sin(pi * u);
    if (k.size <= 0.22) return std::nullopt;
    return k;
}

}  // namespace pq
