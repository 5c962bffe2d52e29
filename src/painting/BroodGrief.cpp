// The dive after a falling egg and the grief after it broke: the startled
// hop, the flare among rising embers, the charge and the slump with tears.
#include <QRectF>

#include <cmath>

#include "painting/BroodLayout.h"
#include "painting/BroodTimeline.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

namespace pq {

namespace {

constexpr double pi = 3.14159265358979323846;

// The phase u runs with time and is shifted by 0.34 per streak, so the three do not move together;
// as it grows from 0 to 1 the start slides 8 left and 19 up. For e = 0 and i = 1, u is 0.34 and
// the start is (-30.72, 48.46).
void streak(const HeroPainter& p, double e, int i) {
    const double u = frac(3.6 * e + 0.34 * i);
    const double x0 = -14 - 14 * i - 8 * u;
    const double y0 = 48 + 19 * u - 6 * i;
    double length = 11 + 12 * std::sin(pi * u);
    if (i % 2 == 1) length = length + 4.5;
    QPainterPath sliver = startAt(x0, y0);
    // The way out and the way back share the same tip, but their control points differ by 0.14 of
    // the length, which gives the sliver its width.
    sliver.quadTo(x0 - 0.31 * length, y0 + 0.48 * length, x0 - 0.55 * length, y0 + length);
    sliver.quadTo(x0 - 0.17 * length, y0 + 0.48 * length, x0, y0);
    sliver.closeSubpath();
    p.shape(sliver, 0xA4FAEC, 0.88, 0x30646A);
}

void drop(const HeroPainter& p) {
    QPainterPath tear = startAt(0, 3);
    tear.cubicTo(-1, 1, -4, -2, 0, -3.2);
    tear.cubicTo(4, -2, 1, 1, 0, 3);
    tear.closeSubpath();
    p.shape(tear, 0xC4F6FF, 1.02, 0x235673, 0x6FCDF4);
    p.shape(ellipseIn(QRectF(-1.18, -1.5, 1.22, 1.56)), p.white, 0);
}

void flame(const HeroPainter& p) {
    QPainterPath path = startAt(0, 1.8);
    path.quadTo(-0.22, 0.4, -0.65, -0.2);
    path.cubicTo(-1.1, -1.6, 1.3, -1.4, 0.56, 0.1);
    path.closeSubpath();
    p.shape(path, 0xFFBA43, 0.31, 0xAE3036, 0xFF4537);
    p.shape(ellipseIn(QRectF(-0.34, -0.74, 0.68, 0.84)), 0xFFF2B1, 0);
}

}  // namespace

void HeroPainter::dive(double e) const {
    const double F = flap();
    {
        // Head first, turned about the mouth.
        SavedState saved(context);
        // Moves mouthPoint to (17, 12) and turns about it, so the mouth stays there at any tilt.
        // BroodArt::pivot names the same point for dive, so the young scale does not move it
        // either.
        context.translate(17, 12);
        context.rotate(diveTilt(e, time));
        context.translate(-22.5, -31.2);
        BodyLayout v;
        v.tail = -0.33;
        v.wing = 0.19 + 0.075 * F;
        v.span = 1.02;
        v.wingLift = 0.6;
        v.farArm = 0.69;
        v.nearArm = 0.98;
        v.anchor = mouthPoint;
        v.target = mouthPoint;
        layOut(*this, v);
    }
    // Outside the saved block, so the streaks do not turn with the body.
    for (int i = 0; i <= 2; ++i) streak(*this, e, i);
}

void shockScene(const HeroPainter& p, double e) {
    const Start k = start(e);
    const double h = k.h;
    const double r = k.r;
    BodyLayout v;
    v.lift = 3.6 * h;
    v.squash = 1 + 0.09 * h;
    v.tail = -0.09;
    v.wing = -0.11 - 0.38 * r;
    v.span = 1.15;
    v.wingLift = 1.13;
    v.farArm = 1.29;
    v.nearArm = 1.24;
    v.target = {11 - 4.5 * r, 42 + 7.3 * h};
    v.tilt = -0.09 * r;
    layOut(p, v);
    for (int i = -1; i <= 1; ++i) {
        SavedState saved(p.context);
        p.context.translate(31, 64 + 3 * h);
        // Gives the turns -1.01, -0.56 and -0.11, a fan of three.
        p.context.rotate(0.45 * i - 0.56);
        const QPainterPath ray = segment(0, 4, 0, 10.5 + 3 * h);
        // The wider stroke goes first; the narrower one on top leaves a rim of about 1.08 on each
        // side.
        strokeIn(p.context, ray, p.coat.outline, 4.6);
        strokeIn(p.context, ray, 0xFFD266, 2.45);
    }
}

void flareScene(const HeroPainter& p, double e) {
    const Flare k = flare(e, p.time);
    // The embers are painted before the body and so lie behind it.
    p.embers(e, false);
    BodyLayout v;
    v.lift = 3 + 4 * k.l;
    v.tail = -0.35;
    v.wing = k.wing;
    v.span = k.span;
    v.wingLift = k.lift;
    v.mirroredWing = true;
    v.farArm = 0.85;
    v.nearArm = -0.77;
    v.target = {8, 46 + 5 * k.l};
    v.tilt = 0.09 + 0.025 * p.breath();
    layOut(p, v);
}

void rageScene(const HeroPainter& p, double e) {
    p.embers(e, true);
    BodyLayout v;
    double w = 0;
    if (p.pose == Pose::fly) {
        const double F = p.flap();
        w = 0.55 * F;
        v.lift = 2 + 1.4 * F;
        v.tail = -0.56;
        v.wing = 0.2 * std::sin(19 * p.time);
        v.span = 1.31;
        v.wingLift = 0.93;
        // layOut does not apply the lift to the head, so the target adds it here; v.lift must be
        // set before this. With F = 1: w = 0.55, lift = 3.4, target = (18.55, 45.885).
        v.target = {18 + w, v.lift + 41 + 2.7 * std::abs(w)};
    } else {
        w = 0.92 * std::sin(p.phase);
        v.squash = 0.89;
        v.tail = -0.17;
        v.wing = 0.08 + 0.05 * std::sin(p.phase);
        v.span = 1.65;
        v.wingLift = 1.24;
        v.target = {18 + w, 35 + 2.7 * std::abs(w)};
    }
    // Both branches have set w by now; its opposite signs swing the arms against each other.
    v.farArm = 1.25 + 0.2 * w;
    v.nearArm = 0.92 - 0.56 * w;
    v.tilt = -0.17 - 0.042 * w;
    layOut(p, v);
}

// The values run from upright at m = 0 to slumped at m = 1, where squash is 0.69, wing 0.84 and
// tilt -0.385. HeroPainter::mourn reads target and tilt back from the result to place the tear.
BodyLayout mournLayout(double e) {
    const Slump k = slump(e);
    const double m = k.m;
    BodyLayout v;
    v.squash = 1 - 0.31 * m;
    v.tail = 0.32 * m;
    v.wing = 0.08 + 0.76 * m;
    v.span = 1.03;
    v.wingLift = 1 - 0.33 * m;
    v.farArm = 0.38;
    v.nearArm = 0.48;
    v.target = {10 - 6 * m, 41 - m * (10.8 + 1.65 * k.z)};
    v.tilt = -0.075 - 0.31 * m;
    return v;
}

void HeroPainter::mourn(double e) const {
    const BodyLayout v = mournLayout(e);
    layOut(*this, v);
    const std::optional<Tear> t = tear(e);
    if (!t) return;
    // From the eye: the head's target point offset by (-5.5, -4), turned with the head.
    const double X = v.target.x();
    const double Y = v.target.y();
    const double T = v.tilt;
    const double x0 = X - 5.5 * std::cos(T) + 4 * std::sin(T);
    const double y0 = Y - 5.5 * std::sin(T) - 4 * std::cos(T);
    SavedState saved(context);
    // The tear falls from y0 to 2 with the square of u, slowly at first: with y0 = 30 it is at 23
    // for u = 0.5.
    context.translate(x0 + 1.4 * t->u, y0 - t->u * t->u * (y0 - 2));
    context.scale(t->size, t->size);
    drop(*this);
}

void HeroPainter::embers(double e, bool trailing) const {
    for (int i = 0; i < emberCount(trailing); ++i) {
        const std::optional<Ember> k = pq::ember(e, i, trailing);  // not the colour field
        if (!k) continue;
        SavedState saved(context);
        context.translate(k->x, k->y);
        context.rotate(k->rotation);
        context.scale(k->size, k->size);
        flame(*this);
    }
}

}  // namespace pq
