/*
 * Draws garden pieces and activity effects as layered vector shapes, with each later shape
 * covering the earlier ones. Small pieces such as the leaf and flower are placed inside larger
 * ones by moving, turning and scaling the shared context within a saved state, so that a change
 * ends with its scope. Idle motion follows the shared time, while scrape and howl follow a
 * progress value f. The effects with a front flag draw only half of their parts per call, so both
 * calls are needed for the whole picture, and other drawing can go between them.
 */
#include <cmath>
#include <numbers>

#include "painting/Paths.h"
#include "painting/Strokes.h"
#include "painting/TalentArt.h"

namespace pq {

namespace {

constexpr double pi = std::numbers::pi;

// Always lands in 0 up to 1, also for negative input: -0.25 gives 0.75, where a plain fmod would
// give -0.25.
double fraction(double x) { return x - std::floor(x); }

// A closed outline of quadratic curves: start, then (control, end) pairs.
QPainterPath bends(double x, double y, std::initializer_list<std::pair<QPointF, QPointF>> steps) {
    QPainterPath path = startAt(x, y);
    for (const auto& [control, end] : steps) path.quadTo(control, end);
    path.closeSubpath();
    return path;
}

void fillOnly(Context& context, const QPainterPath& path, int64_t rgb) {
    context.setFill(rgb);
    context.fill(path);
}

}  // namespace

// Takes the path by value because closing it changes it. The stroke goes on last, so the inner
// half of its width covers the edge of the fill.
void GardenPainter::fill(QPainterPath path, int64_t fill, int64_t stroke, double width) const {
    path.closeSubpath();
    fillOnly(context, path, fill);
    strokeIn(context, path, stroke, width);
}

// The leaf is scaled, then turned about its base, then moved, so the base at (0, 0) lands exactly
// on (x, y) at any angle or scale.
void GardenPainter::leaf(double x, double y, double angle, double scale) const {
    SavedState saved(context);
    context.translate(x, y);
    context.rotate(angle);
    context.scale(scale, scale);
    fill(bends(0, 0, {{{-4, 5}, {0, 10}}, {{5, 6}, {0, 0}}}), 0x8AD74B, 0x375E40, 1.05);
    strokeIn(context, curve(0, 1, 0, 4, 0, 6), 0xD8F58B, 0.95);
}

void GardenPainter::tuft() const {
    fill(bends(-9, -1,
               {{{-10, 4}, {-6, 4}},
                {{-4, 10}, {1, 6}},
                {{8, 8}, {8, 2}},
                {{13, -4}, {5, -6}},
                {{2, -9}, {-3, -6}},
                {{-8, -7}, {-9, -1}}}),
         0xFDF0DB, 0x614454, 1.5);
    strokeIn(context, curve(-7, -3, 1, -7, 5, -4), 0xE0BCD2, 2.2);
    strokeIn(context, curve(-6, 2, -3, 6, 1, 4), 0xFFFFFF, 2.8);
    strokeIn(context, curve(-3, 0, -1, 4, 3, 2), 0xCE9EAF, 1.4);
    strokeIn(context, curve(3, 2, 6, -2, 0, -2), 0xCE9EAF, 1.3);
}

// Centred on the origin, so the caller moves the context first. The yellow middle is painted after
// the petals to cover their inner ends. A negative tint wraps as well: -1 picks lilac.
void GardenPainter::head(int64_t tint) const {
    static constexpr int64_t colours[] = {0xFF96AC, 0xFFFCEF, 0xC9B2FA};  // pink, white, lilac
    // A tint from a damaged save still picks one of the three.
    const int64_t petal = colours[((tint % 3) + 3) % 3];
    for (int k = 0; k < 5; ++k) {
        // Saved anew for each petal, so the turns of 72 degrees don't add up.
        SavedState saved(context);
        context.rotate(k * 2 * pi / 5);
        fill(ellipseIn(QRectF(-2.9, -0.2, 5.8, 7.2)), petal, 0x754860, 0.85);
        fillOnly(context, ellipseIn(QRectF(-1.6, 3.2, 1.8, 2.2)), 0xFFF9EB);
    }
    fill(ellipseIn(QRectF(-2.8, -2.8, 5.6, 5.6)), 0xFFBD38, 0xA55933, 1);
    fillOnly(context, ellipseIn(QRectF(-1.7, 0.1, 2.2, 1.8)), 0xFFF381);
}

void GardenPainter::flower(int64_t tint, double phase) const {
    const double sway = std::sin(2.2 * time + phase);
    // Only x follows time, by at most 1.9 either way; the height is fixed by the phase, between 16
    // and 20. The head's tilt below is taken from the same x, at most about 0.17 radians, so stem
    // and head lean together.
    const QPointF top(1.9 * sway, 2 * std::sin(phase) + 18);
    strokeIn(context, curve(0, 0, -2, 9, top.x(), top.y()), 0x285E4F, 2.9);
    strokeIn(context, curve(0, 1, -2, 9, top.x(), top.y()), 0x9ADE63, 1.2);
    leaf(-1, 5, 1.13, 0.87);
    leaf(-1, 8, -0.99, 0.9);
    // Only tint 1 itself: a flower of tint 4 is white too but has no third leaf.
    if (tint == 1) leaf(1, 2, -1.31, 0.66);
    SavedState saved(context);
    context.translate(top.x(), top.y());
    context.rotate(0.09 * top.x());
    head(tint);
}

void GardenPainter::den() const {
    fillOnly(context, ellipseIn(QRectF(-28, -4.6, 56, 9.2)), 0x48332E);
    fill(bends(-26, 1, {{{-22, 22}, {-5, 23}}, {{14, 26}, {24, 2}}, {{3, -3}, {-26, 1}}}), 0xC27945, 0x512F31,
         1.7);
    fill(bends(-15, 1, {{{-15, 15}, {-3, 16}}, {{11, 17}, {14, 1}}, {{-3, -1}, {-15, 1}}}), 0x3D2734, 0x643A35, 2);
    fill(ellipseIn(QRectF(-16, -1.9, 30, 6.8)), 0xA85B36, 0x653836, 1);
    // Odd i must be tested with != 0, since -3 % 2 is -1 and a test for 1 would miss the odd
    // strands left of the middle.
    for (int i = -3; i <= 3; ++i)
        strokeIn(context, curve(3.5 * i - 2, 2, 3.5 * i, 3.3, 3.5 * i + 2, i % 2 != 0 ? 2.8 : 3.8), 0xFEC46F, 1.6);
    // The first three steps run over the top to the right end; the other seven come back along the
    // scalloped lower edge to the starting point.
    fill(bends(-26, 4,
               {{{-24, 22}, {-8, 24}},
                {{8, 30}, {19, 17}},
                {{26, 9}, {25, 4}},
                {{22, 3}, {18, 9}},
                {{15, 5}, {12, 14}},
                {{8, 13}, {6, 18}},
                {{-4, 15}, {-7, 18}},
                {{-12, 11}, {-15, 14}},
                {{-18, 6}, {-21, 9}},
                {{-22, 4}, {-26, 4}}}),
         0x5BA947, 0x34503C, 1.65);
    strokeIn(context, curve(-21, 14, -14, 24, -1, 24), 0xBAE959, 2.2);
    strokeIn(context, curve(2, 24, 10, 24, 15, 18), 0xA7D946, 2.3);
    leaf(-6, 23, 0.72 + 0.12 * std::sin(1.9 * time), 0.91);
    leaf(-5, 23, -0.48, 0.69);
    {
        // The block ends the shrunken state before the stones and leaves below, which are placed
        // in the den's own units.
        SavedState saved(context);
        context.translate(10, 17);
        context.rotate(0.2);
        context.scale(0.48, 0.48);
        flower(1, 1);
    }
    fill(ellipseIn(QRectF(13.6, -0.7, 8.8, 5.4)), 0xF4A75C, 0x6C4839, 1.25);
    fill(ellipseIn(QRectF(-26.7, -1, 9.4, 6)), 0xD78847, 0x643D35, 1.1);
    fill(ellipseIn(QRectF(-19.9, -0.9, 5.8, 3.8)), 0xF4BB65, 0x663A30, 1);
    leaf(20, 1, -0.77, 0.89);
    leaf(23, 1, -1.19, 0.76);
}

// The buried look comes from the order alone: hole, bone, meat, then the mound of earth over the
// meat's lower part.
void GardenPainter::buriedMeat() const {
    fillOnly(context, ellipseIn(QRectF(-17.6, -3, 35.2, 6)), 0x5C3B35);
    {
        SavedState saved(context);
        context.translate(6, 9);
        context.rotate(-0.62);
        fill(ellipseIn(QRectF(-2, -5.3, 4, 12.6)), 0xFFF2D4, 0x603E38, 1.2);
        fill(ellipseIn(QRectF(-4.2, 4.1, 4.8, 4.2)), 0xFFFAE1, 0x603E38, 1);
        fill(ellipseIn(QRectF(-0.75, 4.1, 4.8, 4.2)), 0xFFFAE1, 0x603E38, 1);
        // Has no stroke on purpose: it wipes out the outlines where the two knobs meet the shaft,
        // so the bone reads as one piece.
        fillOnly(context, ellipseIn(QRectF(-1.8, 2.6, 3.6, 4)), 0xFFFAE1);
    }
    fill(ellipseIn(QRectF(-8, -0.6, 16, 12.2)), 0xD84D42, 0x573339, 1.35);
    strokeIn(context, curve(-5, 7, -4, 11, 3, 9), 0xFFD8A5, 1.6);
    fill(bends(-17, 1, {{{-14, 11}, {-7, 9}}, {{-2, 13}, {4, 7}}, {{13, 9}, {17, 1}}, {{2, -3}, {-17, 1}}}), 0xB96939,
         0x583738, 1.55);
    strokeIn(context, curve(-13, 6, -9, 9, -6, 8), 0xF7A950, 2.2);
    fillOnly(context, ellipseIn(QRectF(2.9, 1.8, 4.2, 2.4)), 0x834731);
    fillOnly(context, ellipseIn(QRectF(8, 4, 2, 2)), 0xECB15D);
    leaf(-10, 7, 0.93, 0.76);
    leaf(-10, 7, -0.34, 0.63);
}

void GardenPainter::sprouts(bool front, double strength) const {
    for (int i = 0; i < 5; ++i) {
        // The front call takes sprouts 0, 2 and 4, the other call 1 and 3.
        if ((i % 2 == 0) != front) continue;
        const double a = fraction(1.1 * time + 0.2 * i);
        const double g = std::sin(3 * a + i);
        const double x = 18 * (i - 2) + 8 * g;
        SavedState saved(context);
        // Zero at both ends of the cycle, so the jump back to the ground when a wraps from 1 to 0
        // isn't seen.
        context.setAlpha(strength * std::sin(pi * a));
        leaf(x, 34 * a + 3, i % 2 == 1 ? 2.8 * a : -2.8 * a, 0.8);
        fill(ellipse(x - 6, 32 * a + 8, 3, 3), 0xFFF170, 0xAA823F, 0.7);
    }
}

void GardenPainter::scrape(double dx, double f, Talents::Activity kind, bool front) const {
    const bool digging = kind == Talents::Activity::digging;
    if (front) {
        // Four full turns while f goes from 0 to 1; the paws are half a turn apart, so one reaches
        // out as the other pulls back.
        const double h = 8 * pi * f;
        for (int paw = 0; paw < 2; ++paw) {
            const double turn = h + paw * pi;
            SavedState saved(context);
            context.translate(6 * std::cos(turn) + 14 + 8 * paw, 3.5 * std::sin(turn) + 7);
            context.rotate(0.3 * std::sin(turn) - 0.2);
            fill(ellipseIn(QRectF(-6.2, -3.2, 12.4, 6.4)), digging ? 0xFFF4DB : 0xEE7A32, 0x582E35, 1.45);
            fillOnly(context, ellipseIn(QRectF(3.2, -1.7, 2.2, 1.8)), 0xFFFCE3);
        }
    } else {
        // Uncovering runs the hole backwards, from 36 by 10 down to 16 by 2; the other kinds grow
        // it.
        const double k = kind == Talents::Activity::uncovering ? 1 - f : f;
        fill(ellipse(dx, 1, 2 * (10 * k + 8), 2 * (4 * k + 1)), 0x59383D, 0x8D502F, 1.6);
        if (digging) {
            SavedState saved(context);
            context.translate(dx, 0);
            // The den rises out of the ground with f. The added 0.01 keeps the scale from being 0
            // at the start, which would make the transform impossible to invert.
            context.scale(0.58, 0.78 * f + 0.01);
            den();
        }
    }
    for (int i = 0; i < 6; ++i) {
        if ((i < 2) != front) continue;
        const double a = fraction(3.3 * f + 0.18 * i);
        // Clods fly toward negative x, the later ones farther. The clamp holds them within 53 of
        // the origin: with dx = 0, clod 5 at a = 0.9 would reach -57.6 and stops at -53.
        const double x = std::max(std::min(dx - (8 * i + 24) * a, 53.0), -53.0);
        const double y = (4 * i + 5) * std::sin(pi * a) + 3;
        SavedState saved(context);
        context.setAlpha(std::sin(pi * a));
        fill(ellipse(x, y, 4.8, 3.8), i % 2 == 1 ? 0x915237 : 0xDC9250, 0x673B33, 0.8);
    }
}

void GardenPainter::howl(double f, bool front) const {
    const double b = std::sin(pi * f);
    if (!front) {
        for (double offset : {0.0, 0.5}) {
            const double c = fraction(1.7 * f + offset);
            SavedState saved(context);
            context.setAlpha(0.8 * b * std::sin(pi * c));
            // The ring's height is its whole height, as the half-width is half.
            strokeIn(context, ellipse(0, 2, 2 * (24 * c + 29), 7 * c + 7), 0xA7E7FC, 1.7);
        }
        return;
    }
    for (int j = 0; j < 3; ++j) {
        // Dividing by 3.0 spaces the arcs a third of a cycle apart; an integer division would put
        // all three in the same place.
        const double c = fraction(2.1 * f + j / 3.0);
        const double x0 = 12 * c + 39;
        const double y0 = 14 * c + 44;
        const QPainterPath arc = curve(x0 - 6, y0 + 6, x0 + 4, y0 + 3, x0 + 3, y0 - 6);
        SavedState saved(context);
        // The sine turns negative once f passes 1, and the floor of 0 keeps the arcs hidden then.
        context.setAlpha(std::max(b, 0.0) * std::sin(pi * c));
        // The wide dark stroke must come first: the lighter one over it leaves a dark rim of about
        // 0.8 on each side.
        strokeIn(context, arc, 0x284263, 3.6);
        strokeIn(context, arc, 0xC3F9FF, 1.95);
    }
}

}  // namespace pq
