// The generation hand-over in the full frame: the hatching egg where the hero
// died, or the comet flying to the heir, its change and the new generation's
// caption.
#include <cmath>

#include "painting/Paths.h"
#include "painting/Sparkle.h"
#include "scene/Caption.h"
#include "scene/Ink.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace pq {

namespace {

void star(Context& ctx, double x, double y, double radius, const QColor& fill) {
    ctx.setFill(fill);
    sparkle(ctx, x, y, radius);
}

}  // namespace

void Scene::transition(Context& ctx, const Legacy& legacy) const {
    // The heir is looked up anew on each call, so the scene turns to the egg as soon as resident
    // finds none.
    const AnimalPtr heir = w->resident(legacy.heir);
    SavedState saved(ctx);
    if (heir)
        handOver(ctx, legacy, *heir);
    else
        hatching(ctx, legacy);
}

void Scene::hatching(Context& ctx, const Legacy& legacy) const {
    const double now = w->now;
    const double p = Transition::hatchProgress(legacy);
    const double f = std::min(p, 1.0);
    ctx.translate(legacy.x, legacy.y);
    glow(ctx, QPointF(0, 24), 51 + 4 * std::sin(3 * now), 0xFFDF84, 0.27 + 0.17 * f);
    hatchEgg(ctx, std::max(std::min(f, 1.0), 0.0));
    ctx.setFill(colour(0x173435, 0.81));
    ctx.fill(roundedRect(QRectF(-23, 66, 46, 5), 2.5));
    // The bar grows from the left inside its track with a margin of 1: at p = 0.5 it is 22 of 44
    // wide.
    if (p > Transition::barStart) {
        ctx.setFill(static_cast<int64_t>(0xFFDA79));
        ctx.fill(roundedRect(QRectF(-22, 67, 44 * std::min(p, 1.0), 3), 1.5));
    }
}

void Scene::handOver(Context& ctx, const Legacy& legacy, const Animal& heir) const {
    const double now = w->now;
    const double hx = heir.x, hy = heir.y;
    const double c = Transition::progress(legacy);
    const double e = Transition::swell(c);

    glow(ctx, QPointF(hx, hy + 36), 92 + 19 * e, 0xFFE684, 0.85 * e);

    if (c < Transition::cometEnd) {
        const double s = Transition::cometTravel(c);
        // Counts down so that the small stars at the tail's end are painted first and the meat, at
        // n = 0, lies on top. n = 1 has radius 8.22 and opacity 0.9, n = 8 has 2.76 and 0.2.
        for (int n = 8; n >= 0; --n) {
            const double v = std::max(s - 0.03 * n, 0.0);
            const QPointF at = Transition::cometPoint(legacy.x, legacy.y, hx, hy, v);
            if (n > 0) {
                // Points still clamped to the start are left out, so the tail lengthens as the
                // comet leaves: at s = 0.1 only n = 3, 2 and 1 are drawn.
                if (v > 0) star(ctx, at.x(), at.y() + 10, 9 - 0.78 * n, colour(0xFFEF9B, 1 - n / 10.0));
                continue;
            }
            glow(ctx, QPointF(at.x(), at.y() + 8), 32, 0xFFD147, 0.87);
            ctx.save();
            ctx.translate(at.x(), at.y());
            ctx.scale(1.28, 1.28);
            goldenMeat(ctx);
            ctx.restore();
        }
    }

    // An ascend value makes creature paint the heir even when it is not the hero, and sets its
    // size.
    if (c < Transition::change)
        creature(ctx, heir, std::nullopt, std::nullopt);
    else
        creature(ctx, heir, Transition::ascend(c), std::nullopt);

    glow(ctx, QPointF(hx, hy + 31), 66, 0xFFFDEA, Transition::flash(c));

    // 0.698 is about a ninth of a full turn, so the stars are spread evenly round the ring; their
    // opacity follows the swell.
    for (int i = 0; i < 9; ++i) {
        const double angle = 1.7 * now + 0.698 * i;
        star(ctx, hx + 56 * std::cos(angle), hy + 42 + 47 * std::sin(angle), 6 + 2 * std::sin(7 * now + angle),
             colour(i % 2 == 1 ? 0xFFFBD6 : 0xFFCC50, e));
    }

    const double width = Transition::captionWidth(c);
    // The caption floats 115 above the heir's feet, but stays at least captionTopGap below the
    // world's height.
    pill(ctx, Transition::captionText(c, w->generation, heir.species), width, captionX(*w, hx, width),
         std::min(hy + 115, w->height - captionTopGap));
}

}  // namespace pq
