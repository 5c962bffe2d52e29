// The face: cheeks, the plaster, eyes with their blink, glance, lids and
// brows, the strong expressions' eyes, and the nose and mouth.
#include <cmath>

#include "painting/HeroPainter.h"
#include "painting/Paths.h"

namespace pq {

namespace {

// Blink closure: 1 at the middle of a blink, 0 between blinks.
double lidOf(double time) {
    // The sine makes the gaps between blinks uneven. Its slope stays within 0.735, below 1, so the
    // blink clock never runs backwards.
    const double b = std::fmod(time + 0.525 * std::sin(1.4 * time), 4.35);
    // Fully closed at 3.58 and open again 0.13 to either side: b = 3.645 gives 0.5. A negative
    // time makes b zero or less, which gives no blink.
    return std::max(1 - std::abs(b - 3.58) / 0.13, 0.0);
}

}  // namespace

// Places the features for species and stage, then paints cheeks, plaster, both eyes and muzzle in
// that order. The near eye always has x below 16 and the far one above it; eye(), brow() and
// specialEye() rely on this to tell the sides apart, so new positions must keep to it.
void HeroPainter::face() const {
    const int st = stage();
    const bool sheep = species == Species::sheep;
    const bool dragon = species == Species::dragon;
    const double ey = sheep ? 40.6 : st == 0 ? 42.75 : 42.1;
    const double nearX = st == 0 ? 6.1 : dragon ? 8.2 : 7.0;
    const double farX = st == 0 ? 25.7 : st == 1 ? 27.0 : dragon ? 28.0 : 26.9;
    const double s = st == 0 ? 1.235 : st == 1 ? 1.075 : 1;

    if (mood != Mood::shocked && mood != Mood::fierce && mood != Mood::sorrow) {
        // The plaster takes the near cheek's place, so an injured face keeps only its far blush.
        if (!injured) {
            if (st == 0) blushAt(nearX - 6, ey - 9.2, 4.6);
            else blushAt(nearX - 6, ey - 7.7, 3.95);
        }
        if (dragon) {
            if (st == 0) blushAt(32.3, ey - 4.4, 1.95);
            else if (st == 1) blushAt(34.2, ey - 4.4, 2.3);
            else blushAt(35.1, ey - 4.4, 2.3);
        } else {
            blushAt(farX + 4, ey - 6.3, 2.5);
        }
    }
    if (injured) bandage(nearX - 8.1, ey - 7.4);
    eye(nearX, ey, s);
    // The far eye is a fifth smaller and slightly higher, for a head turned partly aside.
    eye(farX, ey + 0.9, 0.8 * s);
    muzzle();
}

void HeroPainter::eye(double x, double y, double s) const {
    // Strong moods come first, even over sleep and stun. A true result means the eye is complete
    // with any brow it needs, so both the ordinary eye and brow() are skipped.
    if (specialEye(x, y, s)) return;
    SavedState saved(context);
    const double side = x < 16 ? 1 : -1;
    const double lid = lidOf(time);
    // Happy eyes follow the chewing wave used for the head in paint(), so they close around the
    // low part of each nod. Grief suppresses them.
    const bool happy = pose == Pose::eat && (std::cos(12 * time) + 1) / 2 > 0.34 && !grieving;
    const double w = lifted() && !grieving ? 1.1 : 1;
    {
        SavedState frame(context);
        context.translate(x, y);
        // Height grows only two thirds as fast as width: at s = 1.235 it is about 1.16. Smaller
        // stages therefore get wider, rounder eyes.
        context.scale(s * w, 0.67 * s + 0.33);
        if (pose == Pose::stun) {
            QPainterPath spiral;
            spiral.moveTo(-5, -2);
            spiral.cubicTo(-8, 6, 4, 9, 5, 2);
            spiral.cubicTo(6, -5, -3, -7, -3, -1);
            spiral.quadTo(-3, 2, 1, 1);
            line(spiral, coat.outline, 2);
        } else if (pose == Pose::sleep || happy || lid > 0.84) {
            line(curve(-4.8, -1, 0, happy ? 6.48 : -5.04, 4.5, -1), coat.outline, 2.05);
        } else {
            {
                SavedState wide(context);
                context.scale(1, w);
                openEye(side, lid);
            }
            if (lid > 0.27 && !grieving && !lifted()) {
                const double v = std::min(5.5 * lid, 2.45) + 2.8;
                // Equals the upper clip edge in openEye(), (1 - lid) * 8 - lid, so the lid line
                // sits on the edge of the visible eye. At lid = 0.5 both give 3.5. Change the two
                // together.
                const double u = 8 - 9 * lid;
                line(curve(-v, u, 0, u - 3.5 * lid, v, u), coat.outline, 1.55);
            }
        }
    }
    brow(x, y, s);
}

void HeroPainter::openEye(double side, double lid) const {
    const int64_t iris = species == Species::dragon ? 0x33AEAC : species == Species::wolf ? 0x77B5DD : 0xED9855;
    double gx = 0.84 * peek();
    if (moving() || pose == Pose::fly) gx += 0.6;
    double gy = 0.63 * peek();
    if (pose == Pose::drag) gy += 0.9;
    if (grieving) gy = -1.05 + 0.13 * breath();

    SavedState clipped(context);
    // Left empty when nothing covers the eye. Grief keeps the lid partly down at 5.2 even between
    // blinks, while a lifted creature that is not grieving gets no partial lid at all.
    std::optional<double> k;
    if (grieving) k = 5.2;
    else if (lid > 0 && !lifted()) k = 8;
    if (k) {
        const double top = (1 - lid) * *k - lid;
        // Grief slants the lid. With lid = 0 on the near eye the outer corner is at 3.25 and the
        // inner at 7.15; side mirrors this for the far eye.
        const double tilt = grieving ? (1 - lid) * 1.95 * side : 0;
        const double bottom = 2.8 * lid - 3.8;
        QPainterPath lids;
        lids.moveTo(-6, top - tilt);
        lids.quadTo(0, top - 3.5 * lid, 6, top + tilt);
        lids.lineTo(6, bottom);
        lids.quadTo(0, 8.5 * lid - 13, -6, bottom);
        lids.closeSubpath();
        // Has to come before the ellipses, since it cuts everything painted after it until the
        // SavedState ends.
        context.clip(lids);
    }
    shape(ellipse(0, 0, 10.3, 13.7), 0x1B2536, 1.15, 0x172234, 0x38566A);
    shape(ellipse(0, -3.35, 6.96, 5.24), iris, 0);
    // Only the pupil and its highlights follow the gaze; the eyeball and the iris glow stay where
    // they are.
    shape(ellipse(gx + 0.1, gy + 0.65, 7.86, 10.48), 0x151E31, 0);
    if (grieving) shape(ellipse(gx - 1.65, gy + 3, 2 * 1.72, 2 * 1.7), white, 0);
    else shape(ellipse(gx - 1.65, gy + 3, 2 * 2.05, 2 * 2.1), white, 0);
    if (stage() == 0) shape(roundedStar(gx + 1.45, gy + 0.34, 1.75), 0xFFEEAF, 0);
    shape(ellipse(gx + 2.12, gy - 1.6, 1.88, 1.88), white, 0);
    shape(ellipse(1, -4.8, 2.1, 0.96), 0xFFF8CE, 0);
}

void HeroPainter::brow(double x, double y, double s) const {
    const double side = x < 16 ? 1 : -1;
    const int64_t ink = species == Species::rabbit ? 0xAF6C5C : coat.outline;
    const int st = stage();
    // Handled ahead of the early return below, so grief shows a brow even on a sleeper or a sheep.
    // Multiplying by d mirrors the curve, putting the raised end towards the middle of the face.
    if (grieving) {
        const double h = (pose == Pose::sleep ? y + 4.2 : y + 7.95) + (st == 0 ? 1 : 0);
        const double d = side * s;
        line(curve(x - 3.45 * d, h - 0.85, x + 0.8 * d, h - 0.55, x + 3.4 * d, h + 1.5), ink, 1.38);
        return;
    }
    if (pose == Pose::sleep || species == Species::sheep) return;
    double lift = st == 0 ? 1.6 : st == 1 ? 0.45 : 0;
    if (lifted()) lift += 1.6;
    double e = 0.1;
    // e moves only the right end of the brow, which is the inner end for the near eye and the
    // outer end for the far one. With side = 1 the end drops from 9 to 6.9, with side = -1 it
    // rises to 11.1, so both brows slope down to the middle. The injured case slopes the other
    // way.
    if (mood == Mood::intent || mood == Mood::mouthFull) e = -2.1 * side;
    else if (injured) e = 1.5 * side;
    else if (dog() && pose == Pose::run) e = -2.35;
    else if (lifted()) e = 1;
    line(curve(x - 3 * s, y + 8.5 + lift, x - 1, y + 10.7 + lift, x + 2 * s, y + 9 + e + lift), ink, 1.24);
}

bool HeroPainter::specialEye(double x, double y, double s) const {
    // A negative d flips the drawing for the far eye. Shapes below are therefore written from the
    // outer corner at negative x to the inner one at positive x.
    const double d = (x < 16 ? 1 : -1) * s;
    if (mood == Mood::effort || mood == Mood::strain || mood == Mood::guarding || mood == Mood::sorrow || mood == Mood::howling) {
        SavedState frame(context);
        context.translate(x, y);
        context.scale(d, 1);
        const bool smiling = mood == Mood::strain && !grieving;
        // Mirrored, the two folded lines point at each other. A grieving face skips them and falls
        // through to the downward curve.
        if (mood == Mood::effort && !grieving) line(polyline({{-5.1, 3.7}, {4.1, 0.3}, {-4.7, -3.6}}), coat.outline, 2.25);
        else line(curve(-5.6, -0.45, 0, smiling ? 5.5 : -5.7, 5.3, -0.5), coat.outline, 2.15);
        if (!smiling && mood != Mood::howling) line(curve(-3.4, 5.1, 0, 4.6, 3.2, 7.3), coat.outline, 1.65);
        if (mood == Mood::sorrow) {
            shape(ellipse(-2.7, -3.45, 4.1, 2.64), 0x91EAFF, 0.68);
            shape(ellipse(-3.55, -2.99, 1.54, 0.96), white, 0);
        }
        return true;
    }
    if (mood == Mood::shocked) {
        SavedState frame(context);
        context.translate(x, y);
        // Scaled by s and not d, so the pupil offset and highlight lie on the same side in both
        // eyes and the gaze stays parallel.
        context.scale(s, 1);
        shape(ellipse(0, 0, 12.5, 14.8), white, 1.6);
        shape(ellipse(0.95, -1.6, 5.4, 7.3), coat.outline, 0);
        shape(ellipse(0.1, -0.7, 1.86, 2.08), white, 0);
        line(curve(-3.1, 9.4, 0, 11.5, 3.1, 10.1), coat.outline, 1.45);
        return true;
    }
    if (mood == Mood::fierce) {
        SavedState frame(context);
        context.translate(x, y);
        // The height hardly follows the stage: at s = 1.235 it is about 1.02, while the width
        // takes the full factor.
        context.scale(d, 0.07 * s + 0.93);
        QPainterPath fierce;
        fierce.moveTo(-5.6, 5.8);
        fierce.quadTo(0, 2.5, 5.9, 1.45);
        fierce.cubicTo(7.2, -9.5, -6.3, -10, -5.6, 5.8);
        fierce.closeSubpath();
        shape(fierce, 0xA80032, 1.6, 0x3E172B, 0xFF5124);
        shape(ellipse(0.6, -2, 3.3, 7.7), 0x511934, 0);
        shape(ellipse(-1.3, 0.46, 2.86, 2.68), 0xFFFEDA, 0);
        line(curve(-3.4, -3.1, -1.8, -5.9, 1.1, -5.1), gold, 1.35);
        line(curve(-7.8, 7.6, -4.1, 6.5, 6.6, 2.1), 0x3E172B, 2.45);
        line(curve(-4.2, 9.5, -0.2, 9.1, 4.1, 6.3), 0xA63B2E, 1.25);
        return true;
    }
    // Nothing has been painted at this point, so eye() goes on with the ordinary eye.
    return false;
}

void HeroPainter::blushAt(double x, double y, double r) const {
    SavedState saved(context);
    if (grieving) context.setAlpha(0.65);
    // Only the width follows r; the height stays at 3.9 for every cheek.
    shape(ellipse(x, y, 2 * r, 2 * 1.95), coat.blush, 0);
    line(segment(x - 1.1, y - 0.4, x - 0.45, y + 0.5), 0xFFD3B4, 0.85);
    line(segment(x + 0.8, y - 0.4, x + 1.3, y + 0.5), 0xFFD3B4, 0.85);
}

void HeroPainter::bandage(double x, double y) const {
    SavedState frame(context);
    context.translate(x, y);
    context.rotate(-0.34);
    shape(roundedRect(QRectF(-6.5, -2.9, 13, 5.8), 2.1), 0xFFE9A9, 1.15, 0x78373D, 0xF3A45E);
    shape(polygon({{-2.4, -2.45}, {2.4, -2.45}, {2.4, 2.45}, {-2.4, 2.45}}), 0xFFF9DF, 0);
    // The first entry names std::pair to give the list its element type; the rest are braced to
    // match. The holes sit at 4.3 either side, clear of the pad that ends at 2.4.
    for (auto [hx, hy] : {std::pair{-4.3, 0.85}, {-4.3, -0.85}, {4.3, 0.85}, {4.3, -0.85}})
        shape(ellipse(hx, hy, 1.1, 1.1), 0xA85D41, 0);
}

void HeroPainter::muzzle() const {
    SavedState saved(context);
    const int st = stage();
    if (species == Species::dragon) {
        const auto nostril = [&](double x, double y, double rotation, double w, double h) {
            SavedState frame(context);
            context.translate(x, y);
            context.rotate(rotation);
            shape(ellipse(0, 0, w, h), 0x8C5546, 0);
        };
        nostril(st == 0 ? 21.3 : 24, 35.4, -0.25, 2.3, 1.7);
        nostril(st == 0 ? 28.9 : 31.9, 35.9, 0.3, 2.16, 1.7);
    } else {
        {
            SavedState frame(context);
            context.translate(18.1, 35);
            const double k = species == Species::rabbit ? 0.72 : dog() ? 1.16 : 0.98;
            context.scale(k, k);
            QPainterPath nose;
            nose.moveTo(-3, 0.8);
            nose.quadTo(-2, 2.2, 2, 1.6);
            nose.cubicTo(5, 1, 2, -2, 0, -2.2);
            nose.quadTo(-3.7, -1.3, -3, 0.8);
            shape(nose, species == Species::rabbit ? 0xEA7577 : coat.outline, 0.9);
            shape(ellipse(-0.95, 0.5, 1.86, 0.94), 0xFFF3D1, 0);
        }
        // Joins the nose to the mouth. It shares x = 18.1 with the nose above and with mx in
        // mouth(), so the three must move together.
        line(segment(18.1, 33.4, 18.1, 31.6), coat.outline, 1.15);
    }
    mouth();
}

void HeroPainter::mouth() const {
    const bool dragon = species == Species::dragon;
    const double mx = dragon ? 22.5 : 18.1;
    const double my = dragon ? 31.2 : 31.3;
    const double chew = (std::cos(12 * time) + 1) / 2;
    // These moods decide the mouth alone and return, ahead of grief, injury and pose. The chain
    // after the switch takes the first match, so its order is the priority.
    switch (mood) {
    case Mood::mouthFull:
        line(curve(mx - 5.5, my - 0.9, mx, my + 0.8, mx + 5.7, my - 0.6), coat.outline, 1.7);
        return;
    case Mood::shocked:
        shape(ellipse(mx, my - 1.1, 5.6, 7.6), 0x703343, 1.4);
        shape(ellipse(mx, my - 2.85, 3.5, 2), coat.blush, 0);
        return;
    case Mood::fierce: {
        // Only the lower edge uses j, so the jaw trembles by 0.6 while the upper lip and the fangs
        // hold still.
        const double j = my - 5.7 - 0.6 * std::sin(18 * time);
        QPainterPath snarl;
        snarl.moveTo(mx - 7.7, my - 2.15);
        snarl.quadTo(mx - 2, my + 3.3, mx + 6.3, my + 0.6);
        snarl.lineTo(mx + 7.1, my - 3.3);
        snarl.quadTo(mx + 2, j - 2, mx - 5.1, j + 0.7);
        snarl.closeSubpath();
        shape(snarl, 0x5F162D, 1.55);
        shape(ellipse(mx, my - 4.15, 6.2, 2.16), 0xFF825D, 0);
        shape(polygon({{mx - 5.65, my}, {mx - 4.2, my - 2.9}, {mx - 2.6, my + 0.19}}), white, 0.63);
        shape(polygon({{mx + 2.65, my}, {mx + 4.1, my - 2.9}, {mx + 5.7, my + 0.19}}), white, 0.63);
        return;
    }
    case Mood::howling: {
        const double p = 0.35 * std::sin(12 * time);
        shape(ellipse(mx, my - 1.95, 2 * (3.95 + p), 2 * (4.35 + p)), 0x571D34, 1.4);
        shape(ellipse(mx, my - 4.1, 4.72, 2.56), coat.blush, 0);
        shape(polygon({{mx - 2.82, my + 1.45}, {mx - 2, my - 0.6}, {mx - 1.18, my + 1.45}}), white, 0);
        shape(polygon({{mx + 1.18, my + 1.45}, {mx + 2, my - 0.6}, {mx + 2.82, my + 1.45}}), white, 0);
        return;
    }
    default:
        break;
    }

    // Injury turns the mouth down only in these poses; in the others an injured creature keeps the
    // pose's own mouth.
    const bool upright = pose == Pose::idle || pose == Pose::walk || pose == Pose::run || pose == Pose::fly;
    if (grieving) {
        // Chewing while grieving only flattens the frown: its middle control point drops by 0 to
        // 0.55.
        const double c = pose == Pose::eat ? 0.275 * (std::cos(12 * time) + 1) : 0;
        line(curve(mx - 3.85, my - 1.35, mx, my + 0.75 - c, mx + 3.95, my - 1.25), coat.outline, 1.58);
    } else if (mood == Mood::sorrow) {
        line(curve(mx - 4.3, my - 1.75, mx, my + 2, mx + 4.5, my - 1.5), coat.outline, 1.66);
    } else if (mood == Mood::intent || mood == Mood::guarding || (injured && upright)) {
        line(curve(mx - 4.3, my - 1.75, mx, my + 0.28, mx + 4.5, my - 1.5), coat.outline, 1.66);
    } else if (mood == Mood::effort) {
        QPainterPath teeth;
        teeth.moveTo(mx - 4.8, my - 0.1);
        teeth.quadTo(mx, my + 1.4, mx + 4.9, my - 0.4);
        teeth.quadTo(mx + 5, my - 3.9, mx - 4.6, my - 3.2);
        teeth.closeSubpath();
        shape(teeth, white, 1.2);
    } else if (pose == Pose::drag || pose == Pose::stun || pose == Pose::fall) {
        if (lifted()) shape(ellipse(mx, my - 1, 2 * 2.65, 2 * 3), 0x782F3D, 1.35);
        else shape(ellipse(mx, my - 1, 2 * 2.1, 2 * 1.6), 0x782F3D, 1.35);
        if (lifted()) shape(ellipse(mx, my - 2.3, 3.3, 1.68), coat.blush, 0);
    } else if (pose == Pose::run || pose == Pose::fly || (pose == Pose::eat && chew < 0.48)) {
        QPainterPath smile;
        smile.moveTo(mx - 4.6, my + 0.8);
        smile.quadTo(mx, my - 0.6, mx + 4.6, my + 1);
        smile.cubicTo(mx + 4, my - 6, mx - 3.6, my - 6, mx - 4.6, my + 0.8);
        smile.closeSubpath();
        shape(smile, 0x68273D, 1.38);
        shape(ellipse(mx, my - 2.6, 4.6, 2), 0xFF7A72, 0);
        if (dragon) shape(polygon({{mx - 3.6, my}, {mx - 2.6, my - 2}, {mx - 1.5, my}}), white, 0);
    } else if (stage() == 0) {
        QPainterPath w;
        // Written in fixed face coordinates, as is the older dragon's resting mouth below, so
        // changing mx or my does not move either of them.
        w.moveTo(16.5, 31.4);
        w.quadTo(19.4, 28.4, 22, 31.5);
        w.quadTo(24.2, 28.5, 27.2, 31.2);
        line(w, coat.outline, 1.67);
        shape(ellipse(21.9, 28.6, 2.8, 1.24), 0xF4AD78, 0);
    } else if (dragon) {
        QPainterPath fang;
        fang.moveTo(18.8, 30.5);
        fang.quadTo(20, 25.6, 21.5, 30.1);
        fang.closeSubpath();
        // Painted before the smile, so the lip line covers the root of the fang.
        shape(fang, white, 0.9);
        QPainterPath smile;
        smile.moveTo(16.8, 31.9);
        smile.quadTo(19, 29, 23.5, 31.2);
        smile.quadTo(26.5, 29.6, 30, 31.9);
        line(smile, coat.outline, 1.56);
    } else {
        QPainterPath smile;
        smile.moveTo(mx - 4.9, my + 0.45);
        smile.quadTo(mx - 2.5, my - 2.5, mx, my + 0.45);
        smile.quadTo(mx + 2.5, my - 2.5, mx + 4.8, my + 0.45);
        line(smile, coat.outline, 1.5);
    }
}

}  // namespace pq
