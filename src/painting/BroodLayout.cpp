// The brood scenes' body layout: the painted creature's parts in its own
// layer order, each placed by the scene's values.
#include "painting/BroodLayout.h"

#include <functional>

#include "painting/BroodTimeline.h"

namespace pq {

void layOut(const HeroPainter& p, const BodyLayout& v) {
    Context& c = p.context;
    const auto lifted = [&](const std::function<void()>& draw) {
        SavedState saved(c);
        c.translate(0, v.lift);
        draw();
    };
    const auto squashed = [&](const std::function<void()>& draw) {
        SavedState saved(c);
        c.translate(0, v.lift);
        c.scale(1, v.squash);
        draw();
    };

    squashed([&] {
        {
            // The scene's angle adds to the tail's own swing.
            SavedState saved(c);
            c.translate(-12, 15);
            c.rotate(v.tail);
            c.translate(12, -15);
            p.tail();
        }
        if (v.mirroredWing) {
            SavedState saved(c);
            c.translate(1, 0);
            c.scale(-1, 1);
            p.wing(false, v.wing, 0.98 * v.span, 0.98 * v.wingLift);
        } else if (p.pose == Pose::fly) {
            p.wing(true, v.wing, v.span, v.wingLift);
        }
    });
    lifted([&] { p.leg(true); });
    squashed([&] {
        p.arm(true, v.farArm);
        p.torso();
    });
    lifted([&] { p.leg(false); });
    squashed([&] {
        p.wing(false, v.wing, v.span, v.wingLift);
        if (v.nearArmShown) p.arm(false, v.nearArm);
    });

    SavedState saved(c);
    const double H = headScale(p.stage());
    c.translate(v.target.x(), v.target.y());
    c.rotate(v.tilt);
    c.scale(H, H);
    c.translate(-v.anchor.x(), -v.anchor.y());
    p.head();
}

}  // namespace pq
