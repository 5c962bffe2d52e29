#pragma once
// The marks a non-dragon hero's talent leaves: props on the ground (burrows,
// flowers, caches, wool tufts, howl echoes) and the overlay on the working
// hero. The scene and the layer renderer call these; motion comes only from
// the world clock and the props' ages.
#include <QPainterPath>

#include <cstdint>
#include <vector>

#include "painting/Context.h"
#include "simulation/Talents.h"
#include "simulation/World.h"

namespace pq {

// The drawing of the talent props, on a context at one world time.
struct GardenPainter {
    Context& context;  // not owned
    double time = 0;   // always World.now

    void den() const;
    void flower(int64_t tint, double phase) const;
    void sprouts(bool front, double strength) const;
    void scrape(double dx, double f, Talents::Activity kind, bool front) const;
    void howl(double f, bool front) const;
    // Closes the path, fills it in the first colour and strokes it in the second.
    void fill(QPainterPath path, int64_t fill, int64_t stroke, double width) const;

    // The shapes the props share, each placed by a translation, a rotation
    // and a uniform scale.
    void leaf(double x, double y, double angle, double scale) const;
    void tuft() const;
    void head(int64_t tint) const;
    void buriedMeat() const;
};

namespace TalentArt {

// A prop's look at an age (now - born).
double flowerScale(double age);
double flowerAlpha(double age);
double tuftAlpha(double age);
double tuftAngle(bool tucked, double age);
// An echo's travel 0 to 1 over its 0.62 s.
double echoTravel(double age);

// How far the running work has gone, 0 to 1; 0 without a work, before its
// start or when it cannot be told.
double workProgress(const Talents& talents, double now);

// Where one fleece tuft of a sheep hero is drawn, in the hero's frame.
struct Placement {
    double x = 0, y = 0, angle = 0, scale = 1, alpha = 1;
};
// The tufts of the front pass (the flying one last) or of the back pass.
std::vector<Placement> fleece(bool front, Pose pose, double f, double fleece, double time);

// Every prop whose box meets the clip's bounding box; nothing without props.
void scenery(Context& context, const World& world);
// The hero's overlay in its creature frame: behind the body (front false) or
// in front of it.
void actor(Context& context, const World& world, const Animal& animal, bool front);

}  // namespace TalentArt

}  // namespace pq
