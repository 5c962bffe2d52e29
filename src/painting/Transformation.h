#pragma once
// One frame of a hero's change back into a dragon: rings, ribbons, feathers,
// a cocoon, rays and sparks around the changing creature, all pure functions
// of the progress. The scene (and the profile card) build it for each frame.
#include <cstdint>

#include "painting/HeroPainter.h"
#include "simulation/Species.h"

namespace pq {

struct Transformation {
    HeroPainter base;  // an adult idle dragon: context, clock, grief and outline
    Species from = Species::dragon;
    double progress = 0;  // 0 to 1
    bool injured = false;
    int64_t stage = 2;  // growth stage of the resulting dragon
    int64_t cream = 0xFFFEED;
    int64_t honey = 0xFFE88F;
    int64_t amber = 0xE28A37;
    int64_t frost = 0xD9FFF3;
    int64_t mint = 0x73F9DB;
    int64_t teal = 0x20868C;

    // The whole effect in the creature frame; the context is left as found.
    void draw() const;
    // The creature inside the effect: the old species, then the dragon.
    void character() const;

    // The elements, each leaving the context as found.
    void rings() const;
    void ribbons(bool front, double amount) const;
    void orbit(bool front, double amount) const;
    void feather(double x, double y, double angle, double scale, bool warm) const;
    void cocoon() const;
    void sparks(double amount) const;

    // How strongly each layer shows at the progress.
    double orbitAmount() const;
    double coreAmount() const;
    double ribbonAmount() const;
    double cocoonAmount() const;
    double creatureAlpha() const;
    double rayAmount() const;
    double ringAlpha() const;
    double ringRadius() const;
    // The creature is the dragon from this progress on.
    static constexpr double turn = 0.465;

    // The eased ramp of the progress from a over w.
    double S(double a, double w) const;

private:
    Context& context() const { return base.context; }
    // The same frame drawn into another context (a transparency layer).
    Transformation in(Context& other) const;
    void layered(double alpha, void (Transformation::*paint)() const) const;
    void rays(double amount) const;
    void core() const;
    void cocooned() const;
};

}  // namespace pq
