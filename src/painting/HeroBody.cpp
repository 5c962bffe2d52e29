// The whole creature and its body parts: pose squash and swing, tail, wings,
// legs, arms and torso, the head's placement, stun stars and the sleeper's Z.
#include <cmath>

#include "painting/HeroPainter.h"
#include "painting/Paths.h"

namespace pq {

namespace {

// Paints a posed creature back to front in y-up coordinates with the ground near y = 0. paint()
// works out the pose's squash, lift and swing once, then calls the part painters in an order that
// decides which part covers which. The part painters read pose, mood, stage, phase and time from
// the painter itself, and each opens a SavedState before moving to its own joint, so no transform
// or clip reaches the next part. Head placement is built up in steps after the body, and later
// steps may overwrite earlier ones.
constexpr double pi = 3.14159265358979323846;

// Where the head goes relative to its rest position: h and g shift it across and up, t tilts it in
// radians (positive raises the muzzle), and s scales it. The three-value assignments in paint()
// leave s at 1 until the stage switch sets it.
struct Placement {
    double h = 0;
    double g = 0;
    double t = 0;
    double s = 1;
};

}  // namespace

void HeroPainter::paint() const {
    SavedState whole(context);
    context.setLineJoin(Qt::RoundJoin);
    context.setLineCap(Qt::RoundCap);

    // Height factor for the body group only. At 0.67 a point 36 up drops to about 24. Legs and
    // head are painted outside that group, so they need offsets of their own to stay attached.
    const double squash = pose == Pose::sleep ? 0.67 : pose == Pose::stun ? 0.78 : pose == Pose::eat ? 0.79 : 1;
    const double lift = lifted() ? bounce() + 5 : bounce();
    double swing = 0;
    if (pose == Pose::drag) swing = 0.118 * std::sin(5.4 * time);
    else if (pose == Pose::fall) swing = 0.05 * std::sin(14 * time);
    // Turns everything painted below about a point 53 above the ground, so a dragged creature
    // swings from its upper end and the feet travel furthest.
    context.translate(0, 53);
    context.rotate(swing);
    context.translate(0, -53);

    // The lift is applied before the squash, so it moves the body by its full amount whatever the
    // squash factor is. The scope closes after each call, which lets the unsquashed legs be
    // painted between body groups.
    const auto inBody = [&](auto draw) {
        SavedState saved(context);
        context.translate(0, lift);
        context.scale(1, squash);
        draw();
    };
    inBody([&] {
        tail();
        // The far wing appears only in flight or while hovering, whereas the near wing further
        // down shows whenever wings is above zero.
        if ((pose == Pose::fly || hover > 0) && wings > 0) wing(true);
    });
    // The far leg goes under the torso and the near leg over it. Both stay outside the body group,
    // so bounce and squash do not pull the feet off the ground.
    leg(true);
    inBody([&] {
        arm(true);
        torso();
    });
    leg(false);
    inBody([&] {
        if (wings > 0) wing(false);
        arm(false);
    });

    // The head, placed and tilted for the pose, outside the body's squash.
    const double P = peek();
    const double B = breath();
    const double s = std::sin(phase);
    // The head is outside the body group, so the body's lift has to be added here by hand. Poses
    // that do not use F (eat, stun, sleep) carry fixed drops instead, which lower the head along
    // with the squashed body: at 0.67 a neck point 42 up falls by about 14, and sleep drops the
    // head by about 17.
    const double F = P + lift + 0.8 * B;
    const double k = breathRate();
    double T0 = 0.115 * P + 0.028 * std::sin(2 * time);
    if (moving()) T0 -= 0.035 * s;
    Placement placed;
    switch (pose) {
    case Pose::idle:
    case Pose::walk:
        placed = {0.5 * std::sin(1.9 * time) - P, F, T0};
        break;
    case Pose::run:
        placed = {2, F, T0 - 0.11};
        break;
    case Pose::eat: {
        // Chewing cycle from 0 to 1. The head is lowest, 17.6 down, at N = 1 and highest, 14 down,
        // at N = 0. eye() and mouth() compute the same wave, so a change of rate here must be made
        // there too or the face drifts out of step with the nod.
        const double N = (std::cos(12 * time) + 1) / 2;
        placed = {4.5, -14 - 3.6 * N, -0.42 - 0.11 * N};
        break;
    }
    case Pose::fly:
        placed = {2, F, 0.095 + 0.026 * flap()};
        break;
    case Pose::drag:
        // Tilts back against the body's swing by three quarters. At the peak swing of 0.118 the
        // head turns back 0.0885, leaving about 0.03 of the swing visible, so it looks nearly
        // level.
        placed = {0.5 * std::sin(1.9 * time) - P, F, -0.075 - 0.75 * swing};
        break;
    case Pose::stun:
        placed = {1.45 * std::sin(27 * time), -8, 0.1 * std::sin(13 * time)};
        break;
    case Pose::sleep:
        placed = {1, 0.6 * std::sin(2.2 * time) - 17, -0.12};
        break;
    case Pose::fall:
        placed = {0.5 * std::sin(1.9 * time) - P, F, 0.13 + 0.05 * std::sin(14 * time)};
        break;
    }
    // These three poses set the head low already, so the droops for grief and injury are skipped
    // for them.
    const bool settled = pose == Pose::eat || pose == Pose::stun || pose == Pose::sleep;
    if (grieving && !settled) {
        placed.g -= 1.25;
        placed.t -= 0.067;
    }
    if (injured && !settled) {
        // Limp: while moving, the head dips only in the half of the stride where the sine is
        // positive, down to 1.35 + 1.85 = 3.2. Standing still, D runs from 0 to 0.68 with the
        // breathing rate, a shallower sag.
        const double D = moving() ? std::max(s, 0.0) : 0.34 * (std::sin(k * time) + 1);
        placed.g -= 1.35 + 1.85 * D;
        placed.t -= 0.071 + 0.04 * D;
    }
    // Assigns instead of adding, so a howl discards the pose, grief and injury offsets worked out
    // above. It must stay after them and before the stage switch, whose corrections still apply on
    // top.
    if (mood == Mood::howling) {
        const double b = pose == Pose::sleep ? 2.2 : k;
        placed.h = 0;
        placed.g = 4 + 0.52 * std::sin(b * time);
        placed.t = 0.53 + 0.034 * std::sin(8 * time);
    }
    // Stages 0 and 1 have larger heads, and their extra offsets are added to whatever the pose
    // left. Any other stage keeps the placement unchanged at scale 1.
    switch (stage()) {
    case 0:
        placed.s = 1.225;
        placed.h -= 1.8;
        placed.g += pose == Pose::eat || pose == Pose::sleep ? 4.5 : 2.4;
        if (moving()) placed.t -= 0.085 * s;
        else placed.t += 0.046 * std::sin((pose == Pose::sleep ? 2.2 : 4.46) * time);
        break;
    case 1:
        placed.s = 1.085;
        if (moving()) {
            placed.g += 0.9 + 0.7 * s;
            placed.t -= 0.075;
        } else {
            placed.g += 0.9;
            placed.t += 0.06 * P;
        }
        break;
    default:
        placed.s = 1;
    }
    {
        SavedState saved(context);
        // Tilt and scale both act about (11, 42) in head coordinates. That point lands at (11 + h,
        // 42 + g) whatever t and s are, so an enlarged head stays on its neck.
        context.translate(11 + placed.h, 42 + placed.g);
        context.rotate(placed.t);
        context.scale(placed.s, placed.s);
        context.translate(-11, -42);
        head();
    }

    if (pose == Pose::stun) {
        const double Y = species == Species::rabbit ? 77
                         : species == Species::dragon || species == Species::sheep ? 68
                                                                                    : 73;
        for (int i = 0; i < 3; ++i) {
            // 2.0944 is a third of a turn, which keeps the three stars evenly spaced on a flat
            // ellipse 19 wide and 3.4 high to each side of its centre. The size follows the same
            // sine: 5 at the top of the orbit, 3 at the bottom.
            const double a = 5 * time + 2.0944 * i;
            shape(roundedStar(11 + 19 * std::cos(a), Y + 3.4 * std::sin(a), 4 + std::sin(a)), gold, 1.1);
        }
    }
    if (pose == Pose::sleep) {
        const double turns = 0.47 * time;
        // Fraction of the current rise, from 0 up to 1, repeating about every 2.1 seconds. Opacity
        // follows half a sine wave and is 0 at both ends, so the jump back to the start is never
        // seen.
        const double p = turns - std::floor(turns);
        // Set before the inner SavedState, so this opacity lasts until the outer one in paint() is
        // released. Anything added after the Z would fade with it.
        context.setAlpha(0.87 * std::sin(pi * p));
        SavedState saved(context);
        context.translate(40 + 5 * p, 39 + 19 * p);
        context.rotate(0.15);
        context.scale(0.8 + 0.6 * p, 0.8 + 0.6 * p);
        const QPainterPath z = polyline({{0, 5}, {5, 5}, {0, 0}, {5, 0}});
        line(z, coat.outline, 3.4);
        line(z, white, 1.65);
    }
}

void HeroPainter::tail() const {
    const int st = stage();
    double Q = 0;
    if (pose == Pose::fly) Q = 0.44;
    else if (pose == Pose::drag) Q = 0.51;
    else if (pose == Pose::fall) Q = -0.28;
    else if (pose == Pose::sleep) Q = 0.27;
    const double s = moving() ? std::sin(phase) : 0;
    const double m = dog() ? 0.065 : 0.095;
    // The pose's tail angle is cut to 37 percent where dog() holds: 0.51 while dragged becomes
    // about 0.19.
    const double Qd = dog() ? 0.37 * Q : Q;
    // Idle sway plus stride. With both sines at their peak the tail turns by twice m, or 0.19
    // where dog() is false, on top of the pose angle.
    const double W = (std::sin(3.3 * time + 0.5) + s) * m + Qd;
    const double R = std::sin(6.9 * time - 0.3) * (st == 0 ? 0.085 : st == 1 ? 0.112 : 0);
    const bool still = pose == Pose::sleep || pose == Pose::fall || pose == Pose::drag || pose == Pose::fly;
    // Extra raise for the two younger stages, dropped in the poses that set an angle of their own
    // through Q.
    const double A = still ? 0 : st == 0 ? 0.28 : st == 1 ? 0.14 : 0;

    SavedState saved(context);
    context.translate(-12, 15);
    context.rotate(W + R + A);
    // Scales only along the tail's length, so a small grown value shortens it without thinning it.
    // At grown = 0 it has 54 percent of its stage's length, and at 1 all of it.
    context.scale((st == 0 ? 0.78 : st == 1 ? 0.935 : 1) * (0.54 + 0.46 * grown), 1);

    switch (species) {
    case Species::dragon: {
        // Wave of the tail. Points near the root ignore X, the middle takes 0.4 of it and the end
        // all of it, so the tail bends progressively and the root stays joined to the body.
        const double X = 2.2 * std::sin(4 * time - 1.1);
        if (st != 0) shape(polygon({{-11.5, 6.6}, {-16.5, 13.2}, {-19.5, 7.8 + 0.3 * X}}), gold, 1.25);
        QPainterPath path;
        path.moveTo(4, 7.5);
        path.cubicTo(-5, 8.5, -15, 7 + 0.4 * X, -25, X + 12.5);
        path.quadTo(-28.5, X + 10, -26, X + 7.5);
        path.cubicTo(-18, 1.5 + 0.4 * X, -9, -4.5, 3, -5.5);
        path.closeSubpath();
        shape(path, coat.body, 2, std::nullopt, coat.shade);
        QPainterPath stripe;
        stripe.moveTo(1, -3.6);
        stripe.cubicTo(-9, -2.6, -17, 2.8 + 0.4 * X, -23.5, X + 8.2);
        line(stripe, coat.belly, 2.15);
        SavedState tip(context);
        context.translate(-26, X + 10);
        context.rotate(-0.35);
        // Widens the star to make up for the shortening above: 0.78 * 1.38 is about 1.08 for a
        // fully grown tail, so the star does not look pinched at stage 0.
        context.scale(st == 0 ? 1.38 : 1, 1);
        shape(roundedStar(0, 0, 7.7), mood == Mood::fierce ? 0xFF6846 : gold, 1.65);
        shape(roundedStar(-0.6, 0.9, 3.2 + 1.1 * peek()), white, 0);
        break;
    }
    case Species::deer: {
        QPainterPath flag;
        flag.moveTo(0, -3);
        flag.cubicTo(-9, -4, -16, 4, -17, 15);
        flag.cubicTo(-10, 12, -3, 7, 2.5, 3);
        flag.closeSubpath();
        shape(flag, coat.belly, 1.8);
        QPainterPath stripe;
        stripe.moveTo(-1.5, 0.5);
        stripe.cubicTo(-8, 0.5, -13, 6, -14.5, 11.5);
        stripe.cubicTo(-9, 8.5, -4.5, 5, -0.5, 2.5);
        stripe.closeSubpath();
        shape(stripe, coat.body, 0);
        break;
    }
    case Species::fox:
    case Species::wolf: {
        const double top = species == Species::fox ? 22 : 15;
        QPainterPath brush;
        brush.moveTo(3, 5);
        brush.cubicTo(-5, top + 1, -20, top + 4, -34, top - 5);
        brush.cubicTo(-31, top - 14, -16, -6, 2, -3);
        brush.closeSubpath();
        // Filled without an outline first. The pale tip is then clipped to the brush and the
        // outline stroked last, since the tip would otherwise cover the inner half of the line.
        shape(brush, coat.body, 0, std::nullopt, coat.shade);
        {
            SavedState clipped(context);
            context.clip(brush);
            shape(polygon({{-21, top + 8}, {-25, top - 1}, {-20.5, top - 5}, {-25.5, top - 9},
                           {-21.5, -2}, {-24, -10}, {-40, -10}, {-40, top + 8}}),
                  coat.belly, 0);
        }
        line(brush, coat.outline, 2);
        break;
    }
    case Species::rabbit:
    case Species::sheep: {
        // A puff of six bumps round (-14, 6).
        QPainterPath puff;
        constexpr int bumps = 6;
        for (int i = 0; i <= bumps; ++i) {
            const double a = 2 * pi * i / bumps + 0.3;
            const QPointF point(-14 + 6.6 * std::cos(a), 6 + 6.6 * std::sin(a));
            if (i == 0) {
                puff.moveTo(point);
                continue;
            }
            // The control point sits half a step back at radius 9.4, outside the end points at
            // 6.6, so each curve bulges to about 7.6 at its middle. The last pass, i = 6, returns
            // to the starting point.
            const double c = a - pi / bumps;
            puff.quadTo(-14 + 9.4 * std::cos(c), 6 + 9.4 * std::sin(c), point.x(), point.y());
        }
        puff.closeSubpath();
        shape(puff, white, 1.85, std::nullopt, coat.accent);
        break;
    }
    }
}

void HeroPainter::wing(bool far, std::optional<double> angle, double span, double lift) const {
    // Negated so that a NaN size leaves as well as zero or less. Past this point wings multiplies
    // both scales.
    if (!(wings > 0)) return;
    const int st = stage();
    const bool flying = pose == Pose::fly;
    // g is how far the wing is spread and m how far it beats. Both follow hover unless flying,
    // dragging or falling replaces them, so a wing at rest has g = 0 and neither beats nor
    // flutters.
    double g = hover;
    double m = 0.53 * hover;
    if (flying) {
        g = 1;
        m = st == 0 ? 0.38 : 0.51;
    } else if (pose == Pose::drag) {
        g = 0.27;
        m = 0.18;
    } else if (pose == Pose::fall) {
        g = 0.73;
        m = 0.18;
    }
    const double h = flying ? 1.31 : 1 + 0.31 * g;
    const double f = flap();
    const double v = std::sin((pose == Pose::sleep ? 2.2 : breathRate()) * time);

    double rotation = 0;
    // An angle passed in replaces the whole computed rotation, including beat, breath and the
    // injury offset.
    if (angle) {
        rotation = *angle;
    } else {
        const double base = pose == Pose::sleep ? 0.45 : far ? -0.17 : -0.04;
        rotation = base + f * m + 0.048 * v + (injured && !flying ? 0.16 : 0);
    }
    const double xStage = st == 0 ? (flying ? 1.02 : 0.84) : st == 1 ? 0.955 : 1;
    const double yStage = st == 0 ? 0.78 : st == 1 ? 1.045 : 1;
    double across = span * xStage * h * wings;
    // The beat also changes the wing's height: fully spread, the factor is 1.52 at f = 0 and 1.30
    // at f = 1. With g = 0 it stays 1.
    double up = lift * (1 + g * (0.52 - 0.22 * f)) * wings * yStage;
    if (far) {
        across = across * 0.88;
        up = up * 0.89;
    }

    SavedState saved(context);
    if (far) context.translate(-2, 29);
    else context.translate(st == 0 ? -13 : -10, 25);
    context.rotate(rotation);
    context.scale(across, up);

    const int64_t c = species == Species::rabbit || species == Species::sheep ? coat.belly : coat.body;
    const double e = flying || hover > 0 ? flapRate() : 10;
    // Flutter of the trailing points, added in full at the tip and in smaller shares towards the
    // root so that the joint holds still. Membrane, panel and ribs must use matching shares or
    // they slide apart.
    const double u = 2.35 * g * std::cos(e * time);

    // Stage 0 has its own rounder wing without ribs and returns early, so the details below, the
    // fierce colours included, never apply to it.
    if (st == 0) {
        QPainterPath membrane;
        membrane.moveTo(2, 0);
        membrane.cubicTo(0, 12, -13, 21 + u, -26, 20 + u);
        membrane.cubicTo(-29, 13 + u, -21, 2.5, -10, 0.5);
        membrane.quadTo(-4, -1.5, 2, 0);
        membrane.closeSubpath();
        shape(membrane, c, 2.3);
        QPainterPath panel;
        panel.moveTo(-1, 2);
        panel.cubicTo(-3, 10, -12, 17 + 0.7 * u, -21, 17 + u);
        panel.cubicTo(-22, 11 + 0.6 * u, -15, 5, -8, 3);
        panel.quadTo(-4, 1.5, -1, 2);
        panel.closeSubpath();
        shape(panel, 0xFF938C, 1.25, 0x9F5156, 0xFFD295);
        shape(ellipseIn(QRectF(-18, 15 + u, 4, 4)), gold, 0.95);
        return;
    }

    QPainterPath membrane;
    membrane.moveTo(2, 1);
    membrane.cubicTo(0, 10, -12, 18 + 0.6 * u, -24, 20 + u);
    membrane.quadTo(-17, 14 + 0.8 * u, -19.5, 6 + 0.6 * u);
    membrane.quadTo(-11, 7 + 0.4 * u, -8.5, 0.3 * u);
    membrane.quadTo(-3, 2.5, 1, -2);
    membrane.closeSubpath();
    shape(membrane, c, 1.85, std::nullopt, far ? coat.shade : c);

    QPainterPath panel;
    panel.moveTo(-2, 2);
    panel.cubicTo(-4, 9, -12, 15 + 0.4 * u, -20, 17 + 0.6 * u);
    panel.quadTo(-15.5, 11.5 + 0.6 * u, -17, 8 + 0.5 * u);
    panel.quadTo(-10, 8 + 0.4 * u, -8.5, 3 + 0.2 * u);
    panel.quadTo(-5, 4, -2, 2);
    panel.closeSubpath();
    if (mood == Mood::fierce) shape(panel, 0xDB234A, 0.95, 0x924458, 0xFF993C);
    else shape(panel, far ? 0xD6625C : 0xFF7B74, 0.95, 0x924458, 0xFFC28C);

    QPainterPath ribs;
    ribs.moveTo(-16.5, 17.5);
    ribs.quadTo(-17, 12, -19, 6.5 + 0.6 * u);
    // Both ribs fan out from the same joint. Without this second moveTo the next curve would
    // continue from the end of the first rib.
    ribs.moveTo(-16.5, 17.5);
    ribs.quadTo(-12, 8, -8.8, 0.8 + 0.3 * u);
    line(ribs, 0x9F4E52, 1.18);
    line(ribs.translated(0.35, 0.35), 0xFFD5A7, 0.83);
    line(curve(0, 3.5, -10, 16 + 0.5 * u, -21.5, 19 + 0.9 * u), coat.light, 1.4);
    shape(ellipseIn(QRectF(-18, 16, 3, 3)), gold, 0.7);
    if (st == 1) {
        line(curve(-4.5, 5.5, -9, 10, -13.5, 12.5 + 0.3 * u), 0xFFEDB6, 1.47);
        shape(ellipseIn(QRectF(-8.5, 3.8, 2.5, 2.7)), 0xFFF4C9, 0);
    }
    if (mood == Mood::fierce) {
        line(curve(-6, 5, -10, 9.5, -15, 12 + 0.4 * u), 0xFFE169, 0.84);
        shape(roundedStar(-16.5, 17.5, 1.25), white, 0);
    }
}

void HeroPainter::leg(bool far) const {
    const int st = stage();
    const double o = far ? 1 : -1;
    const bool running = pose == Pose::run;
    const double a = running ? (st == 0 ? 5.76 : st == 1 ? 8.64 : 8) : (st == 0 ? 3.6 : st == 1 ? 5.4 : 5);
    const double s = moving() ? std::sin(phase) : 0;
    // The foot is raised only while o * cos(phase) is positive, which is exactly when A below is
    // moving forward. On the way back t is 0 and the foot stays on the ground. The two legs have
    // opposite o, so they take turns.
    const double t = moving() ? (running ? 6 : 3) * std::max(o * std::cos(phase), 0.0) : 0;
    const double l = lifted() ? (pose == Pose::fall ? 4.3 : -1.8) + 1.5 * std::sin(7.2 * time) : 0;
    double y = 0;
    double angle = 0;
    if (pose == Pose::fly) {
        y = t + 6.5;
        angle = -0.47;
    } else if (lifted()) {
        y = t + 6.5 * hover + (4 + 1.4 * o * std::cos(6.5 * time));
        angle = 0.21 * o - 0.35;
    } else {
        y = t + 6.5 * hover;
    }
    const double A = o * a * s;
    const double x = A + (far ? 8 : -12) + o * l;

    SavedState saved(context);
    context.translate(x, y + 5.1);
    context.rotate(angle - o * 0.15 * s - 0.38 * hover);
    context.scale((st == 0 ? 1.14 : 1) * (far ? 0.94 : 1), 1);

    // Moves the top of the leg against the foot. When A carries the foot 5 forward, the top goes
    // back 3.8 relative to it and so advances only 1.2, keeping the leg under the body. The spread
    // o * l is cancelled completely.
    const double K = (lifted() ? -4.3 : 0) - 0.76 * A - o * l;
    const double E = (lifted() ? 13.2 : 10) - 0.35 * t;
    QPainterPath limb;
    limb.moveTo(-5, 0);
    limb.quadTo(K - 7, E, K - 0.8, E);
    limb.quadTo(K + 4.9, E, 4.5, 3.4);
    limb.cubicTo(10, 2.6, 11, -4.2, 5, -4.2);
    limb.lineTo(-0.5, -4.2);
    limb.quadTo(-5.4, -4.2, -5, 0);
    limb.closeSubpath();
    shape(limb, far ? coat.shade : coat.body, 1.85);

    if (species == Species::dragon || species == Species::rabbit) {
        line(segment(1.8, -3.7, 2.4, -1), coat.outline, 1);
        line(segment(5.4, -3.7, 6, -1), coat.outline, 1);
        if (!far) shape(ellipseIn(QRectF(0.45 * K - 3.8, 3.7, 3.6, 2.6)), coat.light, 0);
    } else {
        {
            // The clip confines the dark foot, everything below y = 1, to the leg's shape. The
            // inner scope ends it before the crease is drawn.
            SavedState clipped(context);
            context.clip(limb);
            context.setFill(coat.outline);
            context.fillRect(QRectF(-4.7, -10, 20, 11));
        }
        line(segment(3, -3, 3.8, -0.8), coat.shade, 1.05);
    }
}

void HeroPainter::arm(bool far, std::optional<double> angle) const {
    const int st = stage();
    const double sigma = far ? -1 : 1;
    const double k = breathRate();
    double r = 0.22;
    // The arms swing in opposition, and each swings forward as the leg on its own side goes back.
    if (moving()) r += 0.68 * sigma * std::sin(phase);
    switch (pose) {
    case Pose::idle:
        r += 0.065 * std::sin(k * time) + 0.34 * peek();
        break;
    case Pose::walk:
    case Pose::run:
    case Pose::stun:
        r += 0.065 * std::sin(k * time);
        break;
    case Pose::fly:
        // Flight, drag and fall assign r, which drops the stride swing. In each of them the far
        // arm holds a fixed angle and the near one moves.
        r = far ? 1.13 : 0.77 - 0.17 * flap();
        break;
    case Pose::drag:
        r = far ? 0.59 : -0.24 + 0.37 * std::sin(7 * time);
        break;
    case Pose::fall:
        r = far ? 1.46 : -1.25 + 0.19 * std::sin(14 * time);
        break;
    default:
        break;
    }
    if (hover > 0) r += (far ? 1.04 : 0.54) * hover;
    if (st == 0) r += sigma * 0.21 * std::sin(5.2 * time) + 0.12;
    else if (st == 1 && moving()) r += 0.21 * sigma * std::sin(phase);
    // Eating and sleeping override everything added so far, hover and stage wobble included. An
    // angle from the caller, applied next, overrides even this.
    if (pose == Pose::eat || pose == Pose::sleep) r = 0.61;
    if (angle) r = *angle;

    SavedState saved(context);
    if (far) context.translate(12, 25);
    else context.translate(-4, 23);
    context.rotate(r);
    QPainterPath limb;
    limb.moveTo(-4, 1);
    limb.quadTo(-4.6, -5, -2.1, -11);
    limb.cubicTo(-1.6, -15.7, 5.7, -15.9, 5, -8);
    limb.quadTo(4.2, -4, 4, 0);
    limb.quadTo(0, 2, -4, 1);
    limb.closeSubpath();
    shape(limb, far ? coat.shade : coat.body, 1.65);
    if (species == Species::dragon || species == Species::rabbit) {
        line(segment(0, -11.8, -0.3, -10), coat.outline, 0.98);
        line(segment(2.8, -11.4, 2.5, -9.8), coat.outline, 0.98);
    } else {
        SavedState clipped(context);
        context.clip(limb);
        context.setFill(coat.outline);
        context.fillRect(QRectF(-10, -20, 20, 13));
    }
}

void HeroPainter::torso() const {
    const int st = stage();
    // Breathing raises only the top of the trunk. The lower edge keeps its place, so the legs
    // still meet it.
    const double v = 36 + 0.7 * breath();
    const bool sheep = species == Species::sheep;
    const int64_t top = sheep ? coat.belly : coat.body;
    const int64_t bottom = sheep ? coat.accent : coat.shade;

    SavedState saved(context);
    QPainterPath trunk;
    if (sheep) {
        // Eight scallops round an ellipse spanning x -26 to 21 and y 0 to v;
        // each bump's peak reaches the ellipse exactly.
        const double cx = -2.5;
        const double cy = v / 2;
        const double rx = 23.5;
        const double ry = v / 2;
        const auto at = [&](double a, double k) { return QPointF(cx + k * rx * std::cos(a), cy + k * ry * std::sin(a)); };
        trunk.moveTo(at(-pi / 8, 0.92));
        for (int j = 0; j < 8; ++j) {
            const double a = pi * j / 4;
            // Worked out: half of 1.15 plus half of 0.92 * cos(pi / 8) is 0.575 + 0.425 = 1.
            // Changing either factor alone moves the peaks off the ellipse.
            trunk.quadTo(at(a, 1.15), at(a + pi / 8, 0.92));
        }
    } else if (st == 0) {
        trunk.moveTo(-3, v);
        trunk.cubicTo(9, v - 1, 20, 23, 18, 13);
        trunk.cubicTo(16, 4, -6, 3, -19, 7);
        trunk.cubicTo(-28, 9.5, -30, 15, -29, 20);
        trunk.cubicTo(-27.5, 29, -14, v + 1, -3, v);
    } else {
        trunk.moveTo(-3, v);
        trunk.cubicTo(9, v - 1, 18, 24, 16, 14);
        trunk.cubicTo(14, 5, -6, 3, -18, 7);
        trunk.cubicTo(-25, 9, -27, 15, -26, 20);
        trunk.cubicTo(-25, 29, -14, v + 1, -3, v);
    }
    trunk.closeSubpath();
    shape(trunk, top, 2.15, std::nullopt, bottom);
    if (sheep) line(curve(-18, 16, -14, 19.5, -10, 15), coat.accent, 1.25);

    QPainterPath patch;
    patch.moveTo(9, 30);
    patch.quadTo(-4, 22, -3, 6);
    patch.quadTo(6, 4, 14, 14);
    patch.quadTo(16, 24, 9, 30);
    patch.closeSubpath();
    context.gradient(patch, colour(coat.accent), colour(coat.belly));

    if (st == 0) shape(roundedStar(7, 13, 3.2), 0xE6A151, 0);
    else if (species == Species::dragon) {
        line(segment(1, 13, 12, 14), 0xE8AA65, 1.05);
        line(segment(3, 18, 13, 19), 0xE8AA65, 1.05);
    }
    if (species == Species::deer) {
        shape(ellipseIn(QRectF(-17.5, 14.6, 3, 2.8)), coat.belly, 0);
        shape(ellipseIn(QRectF(-13.7, 12.3, 3.4, 3.4)), coat.belly, 0);
    }
    if (dog()) {
        QPainterPath ruff = polyline({{-3, 26}, {0.5, 19.5}, {3, 23}, {6, 17.5}, {8.5, 21.5}, {11.5, 16.5},
                                      {13.5, 20.5}, {16.5, 17.5}, {19, 23}});
        ruff.quadTo(8, 30, -3, 26);
        ruff.closeSubpath();
        shape(ruff, coat.belly, 1.3);
    }
}

}  // namespace pq
