/*
 * Decides where, how large and how opaque the talent marks are, and leaves most of the actual
 * shapes to GardenPainter. scenery walks the props in the world and skips those outside the clip,
 * while actor draws the overlay of the one hero that owns the talents. The small age functions and
 * fleece compute plain numbers without drawing. Motion is derived from world.now on each call, so
 * no animation state is kept here.
 */
#include "painting/TalentArt.h"

#include <cmath>
#include <numbers>

#include "painting/Paths.h"
#include "painting/Strokes.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

constexpr double pi = std::numbers::pi;

void roundEnds(Context& context) {
    context.setLineCap(Qt::RoundCap);
    context.setLineJoin(Qt::RoundJoin);
}

// The culling boxes, the same rectangles the world reports for the layers.
QRectF box(const Talents::Rect& r) { return QRectF(r.x, r.y, r.width, r.height); }

// Draws two parallel arcs 4 units apart that drift 5 units along x while they fade in and out. The
// caller must save the context, since the translation, scale and alpha set here are left in place.
void echo(const GardenPainter& garden, const Talents::Site& site, double now) {
    Context& context = garden.context;
    context.translate(site.x, site.y);
    // For an echo the tint is a horizontal scale, not a colour: -1 mirrors the arcs to travel
    // left.
    context.scale(static_cast<double>(site.tint), 1);
    const double g = TalentArt::echoTravel(now - site.born);
    context.setAlpha(std::sin(pi * g));
    for (double h : {5 * g - 6, 5 * g - 2}) {
        const QPainterPath arc = curve(h, 4, h + 6, 2, h + 4, -4);
        strokeIn(context, arc, 0x354468, 2.8);
        strokeIn(context, arc, 0xC6F2FF, 1.45);
    }
}

void placed(const GardenPainter& garden, const TalentArt::Placement& at) {
    SavedState saved(garden.context);
    if (at.alpha != 1) garden.context.setAlpha(at.alpha);
    garden.context.translate(at.x, at.y);
    garden.context.rotate(at.angle);
    garden.context.scale(at.scale, at.scale);
    garden.tuft();
}

}  // namespace

namespace TalentArt {

// Grows from 0.01 to full size in about 0.59 s; the floor keeps the scale from reaching 0, which
// would make the transform singular.
double flowerScale(double age) { return std::min(std::max(1.7 * age, 0.01), 1.0); }

// Stays opaque until about 66.5 s, then fades to nothing at 68 s.
double flowerAlpha(double age) { return clamp01(0.65 * (68 - age)); }

// Fades over the last four seconds, from 146 s to 150 s.
double tuftAlpha(double age) { return clamp01(0.25 * (150 - age)); }

// A tucked tuft rocks by up to 0.13 either way; a loose one keeps turning with age.
double tuftAngle(bool tucked, double age) { return tucked ? 0.13 * std::sin(2 * age) : 2.1 * age; }

double echoTravel(double age) { return clamp01(age / 0.62); }

double workProgress(const Talents& talents, double now) {
    if (!talents.work) return 0;
    const double f = std::min(talents.work->progress(now), 1.0);
    // NaN fails the comparison and counts as not started.
    return f >= 0 ? f : 0;
}

std::vector<Placement> fleece(bool front, Pose pose, double f, double fleece, double time) {
    const double r = pose == Pose::sleep ? -6 : pose == Pose::eat ? -4 : pose == Pose::fly ? 3 : 0;
    // A fast shake under a slow envelope, so the wobble starts and ends at rest as the work runs
    // from 0 to 1.
    const double m = std::sin(27 * f) * std::sin(pi * f);  // 0 without a work, as f is
    const double t = (1 + 0.1 * m) * (0.31 + 0.67 * fleece);
    std::vector<Placement> tufts;
    if (!front) {
        for (int i = 0; i < 4; ++i) tufts.push_back({2 * m - 3 * fleece - 23, r + 6.5 * i + 11, 0.35 * i, t, 1});
        return tufts;
    }
    const double low = 0.45 * r;
    for (int i = 0; i < 3; ++i)
        tufts.push_back({m + 8 * i - 22, low + 1.7 * std::cos(2.6 * i) + 15, 0.22 * i, t * (i == 1 ? 0.9 : 0.69), 1});
    if (pose == Pose::idle || pose == Pose::walk || pose == Pose::run)
        tufts.push_back({2 * m + 3, std::sin(2 * time) + 62 + 3 * fleece, 0.3, 0.86 * t, 1});
    // The tuft that flies off during the work. At f = 0.535, u is 0.5, so it sits at (-29, 30)
    // with alpha 1; the sine hides it at both ends of its flight.
    if (f > 0.12 && f < 0.95) {
        const double u = (f - 0.12) / 0.83;
        tufts.push_back({-10 * u - 24, 12 * u + 24, -2 * u, 0.7, std::sin(pi * u)});
    }
    return tufts;
}

void scenery(Context& context, const World& world) {
    const Talents* talents = world.talents.get();
    if (!talents || !talents->hasScenery()) return;
    const QRectF clip = context.clipBounds();
    const std::vector<Talents::Rect> bounds = talents->sceneryBounds();
    const double now = world.now;
    const GardenPainter garden{context, now};
    SavedState state(context);
    roundEnds(context);

    size_t n = 0;  // walks the bounds in the same order as the props
    // Each call consumes one rectangle, even for a prop that is then skipped. Call it exactly once
    // per prop and keep the loops in the order of sceneryBounds, or props are culled by another
    // prop's box.
    auto visible = [&] { return box(bounds[n++]).intersects(clip); };
    for (const Talents::Site& burrow : talents->burrows) {
        if (!visible()) continue;
        SavedState saved(context);
        context.translate(burrow.x, burrow.y);
        garden.den();
    }
    for (const Talents::Site& flower : talents->flowers) {
        if (!visible()) continue;
        const double age = now - flower.born;
        SavedState saved(context);
        context.translate(flower.x, flower.y);
        context.scale(flowerScale(age), flowerScale(age));
        context.setAlpha(flowerAlpha(age));
        // The position doubles as the phase, so flowers at different x differ in it.
        garden.flower(flower.tint, flower.x);
    }
    for (const Talents::Site& cache : talents->caches) {
        if (!visible()) continue;
        SavedState saved(context);
        context.translate(cache.x, cache.y);
        garden.buriedMeat();
    }
    for (const Talents::Tuft& tuft : talents->tufts) {
        if (!visible()) continue;
        const double age = now - tuft.born;
        SavedState saved(context);
        context.translate(tuft.x, tuft.y);
        context.rotate(tuftAngle(tuft.tucked, age));
        context.scale(0.94, 0.94);
        context.setAlpha(tuftAlpha(age));
        garden.tuft();
    }
    for (const Talents::Site& site : talents->echoes) {
        if (!visible()) continue;
        SavedState saved(context);
        echo(garden, site, now);
    }
}

void actor(Context& context, const World& world, const Animal& animal, bool front) {
    const Talents* talents = world.talents.get();
    if (!talents || !animal.hero || talents->owner != animal.id || talents->species != animal.species) return;
    // A sheep goes on without any work because its fleece also shows at rest; other species need a
    // running work or sprouting.
    if (animal.species != Species::sheep && !talents->work && !(talents->sprouting > 0)) return;

    SavedState state(context);
    roundEnds(context);
    const GardenPainter garden{context, world.now};
    const double f = workProgress(*talents, world.now);

    // Sprouts reach full strength once sprouting is 0.25.
    if (animal.species == Species::deer && talents->sprouting > 0)
        garden.sprouts(front, std::min(4 * talents->sprouting, 1.0));
    if (animal.species == Species::sheep && talents->fleece > 0.16)
        for (const Placement& at :
             fleece(front, animal.pose, f, talents->fleece, world.now))
            placed(garden, at);

    if (!talents->work) return;
    const Talents::Work& work = *talents->work;
    switch (work.kind) {
        case Talents::Activity::digging:
        case Talents::Activity::hiding:
        case Talents::Activity::uncovering:
            // The world distance is multiplied by the facing because the creature frame is
            // mirrored with the hero.
            garden.scrape((work.x - animal.x) * animal.face, f, work.kind, front);
            break;
        case Talents::Activity::howling: garden.howl(f, front); break;
        case Talents::Activity::dozing:
        case Talents::Activity::shedding: break;
    }
}

}  // namespace TalentArt

}  // namespace pq
