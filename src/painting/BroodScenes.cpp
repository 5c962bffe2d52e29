// The scenes of the egg's making and keeping: dig, haul, build, lay, carry
// and guard, with the fangs of a full mouth.
#include <QRectF>

#include <cmath>
#include <functional>

#include "painting/BroodArt.h"
#include "painting/BroodLayout.h"
#include "painting/BroodTimeline.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

namespace pq {

namespace {

constexpr double pi = 3.14159265358979323846;

// The clod with its twig, as the dragon carries it in its mouth.
void bundle(const HeroPainter& p) {
    p.clod();
    p.twig(9, 4, -0.65, 0.55);
}

// The toes follow X and V while the shoulder end stays near (-6, 18) to (1, 18), so the paw
// stretches as it scrapes. With g = 0, X swings between 3.9 and 15.5; V drops from 10 at p = 0 to
// 5.2 at p = 1.
void forepaw(const HeroPainter& p, double e, const Scrape& k) {
    const double X = 5.8 * std::cos(13 * e) + 9.7 - 5 * k.g;
    const double V = 5.2 + 4.8 * (1 - k.p);
    QPainterPath paw = startAt(-6, 18);
    paw.quadTo(-8, 9, X - 4, V - 3.2);
    paw.quadTo(X + 4, V - 7.4, X + 5, V);
    paw.quadTo(X + 5, V + 3.5, X - 1, V + 4);
    paw.quadTo(2, 14, 1, 18);
    paw.quadTo(-3, 21, -6, 18);
    paw.closeSubpath();
    p.shape(paw, p.coat.body, 1.72, p.coat.outline, p.coat.shade);
    strokeIn(p.context, segment(X, V - 3.6, X - 0.45, V - 1.65), p.coat.outline, 1.07);
    strokeIn(p.context, segment(X + 2.8, V - 3.6, X + 2.35, V - 1.65), p.coat.outline, 1.07);
}

// Uses the egg record and not p, so the dragon's clock, age and mood do not reach the egg.
void restingEgg(const HeroPainter& p) { BroodArt::eggRecord(p.context).paintEgg(0); }

// C is the height of the wing's top edge. Membrane, ribs and the round knob are set off from C, so
// they rise and sink with it while the lower points stay put.
void shelterWing(const HeroPainter& p, double C) {
    QPainterPath wing = startAt(-25, 19);
    wing.cubicTo(-28, 50, -13, C, 19, C);
    wing.quadTo(52, C + 1, 64, 39);
    wing.quadTo(66, 35, 62, 36);
    wing.quadTo(50, 39, 45, 28);
    wing.quadTo(32, 37, 27, 24);
    wing.quadTo(4, 36, -12, 15);
    wing.closeSubpath();
    p.shape(wing, p.coat.body, 2.05, p.coat.outline, p.coat.shade);

    QPainterPath membrane = startAt(-20, 29);
    membrane.quadTo(-11, C - 6, 19, C - 4);
    membrane.quadTo(46, C - 5, 59, 41);
    membrane.quadTo(48, 43, 44, 32);
    membrane.quadTo(29, 41, 25, 29);
    membrane.quadTo(7, 40, -20, 29);
    membrane.closeSubpath();
    p.shape(membrane, 0xFF8374, 1.35, 0x9B4F57, 0xFFC890);

    strokeIn(p.context, curve(44, 33, 42, 60, 20, C - 4), 0xA44943, 1.85);
    strokeIn(p.context, curve(26, 32, 26, 55, 18, C - 5), 0xA44943, 1.68);
    strokeIn(p.context, curve(0, C - 5, 9, C - 2, 20, C - 2), p.coat.light, 1.65);
    p.shape(ellipseIn(QRectF(14.5, C - 5.5, 5, 5)), p.gold, 1.2, p.coat.outline);
}

void foldedWing(const HeroPainter& p) {
    QPainterPath wing = startAt(-30, 21);
    wing.quadTo(-27, 11, -16, 7);
    wing.quadTo(13, -6, 45, 9);
    wing.quadTo(51, 13, 49, 19);
    wing.quadTo(48, 21, 46, 19);
    wing.quadTo(33, 10, 22, 16);
    wing.quadTo(13, 6, 2, 17);
    wing.quadTo(-11, 11, -18, 21);
    wing.quadTo(-24, 27, -30, 21);
    wing.closeSubpath();
    p.shape(wing, p.coat.body, 1.95, p.coat.outline, p.coat.shade);

    QPainterPath membrane = startAt(-24, 18);
    membrane.quadTo(-9, -4, 39, 10);
    membrane.quadTo(30, 12, 22, 13);
    membrane.quadTo(12, 4, 2, 14);
    membrane.quadTo(-13, 8, -24, 18);
    membrane.closeSubpath();
    p.shape(membrane, 0xFF9C79, 1.2, 0x86434B, 0xF57876);

    strokeIn(p.context, curve(2, 14, 3, 10, 12, 7), 0x94474E, 1.4);
    strokeIn(p.context, curve(-17, 8, 2, 1, 22, 5), p.coat.light, 1.4);
    p.shape(ellipseIn(QRectF(-22, 8.1, 4, 4)), p.gold, 1.12, p.coat.outline);
}

// Scaled by f about the egg's foot (24, 0).
void aboutFoot(Context& context, double f, const std::function<void()>& draw) {
    SavedState saved(context);
    // x becomes (1 - f) * 24 + f * x, which leaves 24 in place: for f = 0.84 that is 3.84 + 20.16.
    context.translate((1 - f) * 24, 0);
    context.scale(f, f);
    draw();
}

}  // namespace

void HeroPainter::fangs(double x, double y) const {
    // y is the root line and the tips hang towards 5.7 below it; for x = 24 the fangs stand at
    // 20.4 and 27.6.
    for (const double cx : {x - 3.6, x + 3.6}) {
        QPainterPath fang = startAt(cx - 1.45, y);
        fang.quadTo(cx, y - 5.7, cx + 1.5, y);
        fang.closeSubpath();
        shape(fang, white, 0.92, coat.outline);
    }
}

void buildScene(const HeroPainter& p, double e) {
    const Bow k = bow(e);
    const double b = k.b;
    const double l = k.l;
    BodyLayout v;
    v.squash = 1 - 0.18 * l;
    v.wing = 0.11 * l - 0.09;
    v.nearArm = 0.42 * l + 0.55;
    v.anchor = mouthPoint;
    v.target = {24 + 3 * b, 31 - 15 * l};
    v.tilt = -0.32 * l - 0.043;
    layOut(p, v);
    {
        SavedState saved(p.context);
        // The bundle follows b alone, from (24, 23.3) to (27, 7.8), while the head's height
        // follows l; mouth and load can therefore part.
        p.context.translate(24 + 3 * b, 23.3 - 15.5 * b);
        p.context.rotate(0.04 * (1 - b));
        bundle(p);
    }
    if (e < 0.42) p.fangs(24 + 3 * b, 31 - 15 * l);
}

void HeroPainter::gather(double e) const {
    const Scrape k = scrape(e);
    const double g = k.g;
    const double p = k.p;
    BodyLayout v;
    v.squash = 0.88 - 0.17 * p;
    v.tail = -0.17 * p;
    v.wing = 0.07 - 0.26 * p;
    v.farArm = 0.31 + 0.28 * p;
    // forepaw draws the digging arm below, so the layout leaves its own near arm out.
    v.nearArmShown = false;
    v.anchor = mouthPoint;
    v.target = {22 + 2 * p, 15 - 6.5 * p + 7 * g};
    v.tilt = -0.29 - 0.22 * p;
    layOut(*this, v);
    forepaw(*this, e, k);
    {
        SavedState saved(context);
        context.translate(21, 2.7);
        context.scale(0.84, 0.29);
        clod();
    }
    // Four crumbs a quarter phase apart fly left in arcs. u * (1 - u) peaks at 0.25, so crumb 0
    // rises from 1.4 to 4.9 while x goes from 15 to -6; crumb 3 reaches a height of 7.9 and x =
    // -18.
    for (int i = 0; i <= 3; ++i) {
        const double u = frac(2.05 * e + 0.25 * i);
        const bool even = i % 2 == 0;
        const double rho = even ? 1.45 : 1.02;
        const double x = 15 - (21 + 4 * i) * u;
        const double y = 1.4 + (14 + 4 * i) * u * (1 - u);
        shape(ellipse(x, y, 2 * rho, 2 * (0.8 * rho)), even ? 0xE29857 : 0xA05B3C, 0.65, 0x502F31);
    }
    if (g > 0) {
        // The bundle grows into the mouth, 6.8 under the head's target point.
        SavedState saved(context);
        context.translate(22 + 2 * p, 15 - 6.5 * p + 0.2 * g);
        context.scale(g, g);
        bundle(*this);
    }
}

// Serves haul and carry. With the egg, the near arm is left out of the layout and a paw is drawn
// over the egg instead.
void HeroPainter::transport(bool egg) const {
    const Bob k = bob(time, stage(), egg);
    const double h = k.h;
    const double Y = k.y;
    BodyLayout v;
    v.lift = h;
    v.tail = -0.16;
    v.farArm = 0.97;
    if (egg) v.nearArmShown = false;
    else v.nearArm = 0.64;
    v.anchor = mouthPoint;
    v.target = {24, Y};
    v.tilt = 0.028 * flap() - 0.054;
    layOut(*this, v);
    if (!egg) {
        SavedState saved(context);
        context.translate(24, Y - 7.4);
        context.rotate(0.07 * flap());
        bundle(*this);
    } else {
        {
            // Full size whatever the dragon's stage: undo the young scale.
            SavedState saved(context);
            const double young = BroodArt::youngScale(age);
            // The dragon is already scaled about BroodArt::pivot for carry, the same (24, 37), so
            // the two factors cancel there: 0.66 * (1 / 0.66) = 1. The shift by -54 comes after
            // and is therefore in full size; moved before the scale it would vary with age.
            context.translate(24, 37);
            context.scale(1 / young, 1 / young);
            context.translate(0, -54);
            restingEgg(*this);
        }
        QPainterPath paw = startAt(-7, h + 20);
        paw.quadTo(-7, 12, 5, 13);
        paw.quadTo(12, 14, 9, 20);
        paw.quadTo(7, 22, 4, 20);
        paw.quadTo(2, 20, 1, h + 20);
        paw.quadTo(-3, h + 24, -7, h + 20);
        paw.closeSubpath();
        shape(paw, coat.body, 1.63, coat.outline);
        strokeIn(context, segment(5, 14, 4.4, 16.3), coat.outline, 0.98);
        strokeIn(context, segment(7.8, 15.7, 7, 17.6), coat.outline, 0.98);
    }
    // Painted last, so that the fangs lie over the load.
    fangs(24, Y);
}

void HeroPainter::lay(double e) const {
    const Squat k = squat(e);
    const double q = k.q;
    const double m = k.m;
    BodyLayout v;
    v.squash = 1 - 0.29 * q;
    v.tail = 0.18 * q;
    v.wing = 0.23 * q - 0.31 * m;
    v.span = 1 + 0.28 * m;
    v.wingLift = 1 + 0.36 * m;
    v.nearArm = 0.46;
    // At q = 1 the head's height swings between 29 and 32: 42 - 11.5, plus or minus 1.5.
    v.target = {11 + 3 * q, 42 - q * (11.5 + 1.5 * std::cos(9.5 * e))};
    v.tilt = 0.1 * m - 0.18 * q;
    layOut(*this, v);
    for (int n = 0; n <= 3; ++n) {
        const double x = -23 + 23 * n;
        const double u = frac(e + 0.25 * n);
        const double rho = 3.6 * std::sin(pi * u);
        // A star grows and shrinks with the sine, up to 3.6 at u = 0.5; below 0.74, near both ends
        // of its rise, it is left out.
        if (rho > 0.74) shape(roundedStar(x, 40 + 37 * u, rho), 0xFFF2A6, 0.7, coat.outline);
    }
}

// Paints from back to front: raised wing, body and head, egg, folded wing. BroodArt::dragon calls
// it before applying the young scale, so the body takes that scale here, the wings take their own
// milder f and the egg none.
void HeroPainter::shelter() const {
    const double c = std::sin(2.3 * time);
    const int st = stage();
    const double f = st == 0 ? 0.84 : st == 1 ? 0.93 : 1;
    const double C = 73 + 0.9 * c;
    aboutFoot(context, f, [&] { shelterWing(*this, C); });
    {
        SavedState young(context);
        const double k = BroodArt::youngScale(age);
        context.scale(k, k);
        {
            SavedState shifted(context);
            context.translate(-12, 0);
            // The legs are painted outside this, so they keep their height while tail, arms and
            // torso sink to 0.68.
            const auto squashed = [&](const std::function<void()>& draw) {
                SavedState saved(context);
                context.scale(1, 0.68);
                draw();
            };
            squashed([&] {
                context.translate(-12, 15);
                context.rotate(0.21);
                context.translate(12, -15);
                tail();
            });
            leg(true);
            squashed([&] {
                arm(true);
                torso();
            });
            leg(false);
            squashed([&] { arm(false, 0.73); });
        }
        const double H = headScale(st);
        SavedState head(context);
        // The larger H is, the further left and up the head goes, by 5 and 8 per unit above 1; at
        // H = 1 its pivot sits at (-15, 32 + 0.6 * c).
        context.translate(-15 - 5 * (H - 1), 32 + 0.6 * c + 8 * (H - 1));
        context.rotate(0.026 * c - 0.2);
        context.scale(H, H);
        context.translate(-11, -42);
        this->head();
    }
    {
        SavedState saved(context);
        // x = 24 is the foot that aboutFoot keeps in place, so egg and wings stay aligned at each
        // stage.
        context.translate(24, 0);
        restingEgg(*this);
    }
    aboutFoot(context, f, [&] { foldedWing(*this); });
}

}  // namespace pq
