// The head: ears, horns, antlers or fins behind the skull, the skull and its
// markings, the pieces over it, the forehead star, then the face.
#include <cmath>

#include "painting/HeroPainter.h"
#include "painting/Paths.h"

namespace pq {

namespace {

// Paints from back to front in one space where y grows upward, so whatever is drawn later covers
// what came before. head() works out one ear tilt, places the parts behind the skull, fills the
// skull, clips the markings to it, strokes its outline, then calls headPieces() and face(). fin(),
// deerEar() and floppyEar() draw around their own origin and need the caller to set the transform,
// while horn(), antler(), rabbitEar() and pointedEar() take a position and set up their own.
// Species and growth stage choose the shapes, and coat supplies many of the colours.
constexpr int64_t wolfMask = 0x495981;

// The crown from (-12, 42) over to (33, 44) is shared, and only the run below it differs. Stages 0
// and 1 are tested before the species, so a young wolf has the same skull as a young rabbit. At
// any other stage the dragon gets its own lower edge, the fox and wolf share one, and the rest use
// the last branch.
QPainterPath skullOf(int stage, Species species) {
    QPainterPath p;
    p.moveTo(-12, 42);
    p.cubicTo(-12.8, 57, 0, 63, 11, 62);
    p.cubicTo(24, 63, 33, 55, 33, 44);
    if (stage == 0) {
        p.quadTo(38, 37, 35, 31);
        p.cubicTo(32, 23, 24, 22, 11, 23);
        p.cubicTo(-3, 23, -16, 29, -12, 42);
    } else if (stage == 1) {
        p.quadTo(39, 41, 38, 34);
        p.cubicTo(36, 24, 24, 23, 11, 24);
        p.cubicTo(-2, 24, -14, 29, -12, 42);
    } else if (species == Species::dragon) {
        p.quadTo(41, 41, 39, 34);
        p.cubicTo(37, 25, 25, 23, 11, 24);
        p.cubicTo(-2, 24, -14, 29, -12, 42);
    } else if (species == Species::fox || species == Species::wolf) {
        // Straight runs between the curves give this skull cheek points, at (39, 35) in front and
        // at (-16, 35) and (-16, 42) behind.
        p.lineTo(38, 40);
        p.quadTo(37, 37, 34, 36);
        p.lineTo(39, 35);
        p.quadTo(35, 29, 29, 29);
        p.cubicTo(18, 21, 8, 22, -2, 27);
        p.quadTo(-12, 28, -16, 35);
        p.lineTo(-11, 35);
        p.quadTo(-15, 38, -16, 42);
        p.lineTo(-12, 40);
    } else {
        p.cubicTo(39, 32, 32, 24, 15, 24);
        p.cubicTo(-2, 23, -15, 29, -12, 42);
    }
    // The fox and wolf branch stops at (-12, 40), so closing adds the short edge up to (-12, 42).
    // The other branches already end on the start point.
    p.closeSubpath();
    return p;
}

}  // namespace

// A named mood replaces the whole default sum, so pose, movement, peek() and injury change the
// ears only in the default case. Grieving is added after the switch and therefore counts in every
// mood: guarding alone gives 0.36, guarding while grieving 0.58, and being injured as well changes
// nothing.
double HeroPainter::earTilt() const {
    double tilt = 0;
    switch (mood) {
    case Mood::guarding:
        tilt = 0.36;
        break;
    case Mood::shocked:
        tilt = -0.45;
        break;
    case Mood::fierce:
        // A fast tremble around a fixed angle: the result stays between -0.237 and -0.183.
        tilt = -0.21 + 0.027 * std::sin(21 * time);
        break;
    case Mood::sorrow:
        tilt = 0.97 + 0.024 * breath();
        break;
    case Mood::howling:
        tilt = 0.39 + 0.024 * std::sin(9 * time);
        break;
    default: {
        // The 24th power flattens the sine except near its peak, so the ear is nearly still and
        // then twitches once per cycle, about every 2.3 units of time. At a sine of 0.9 the factor
        // is already down to about 0.08. Cutting negative values to 0 matters because an even
        // power would turn the trough into a second twitch. The faster sine makes the ear waggle
        // within the twitch.
        const double flick = 0.38 * std::pow(std::max(std::sin(2.7 * time + 0.8), 0.0), 24) * std::sin(17 * time);
        // Sleep is tested first, so a sleeping pose gets 0.26 even when lifted() is true.
        const double base = pose == Pose::sleep ? 0.26 : lifted() ? -0.16 : 0;
        const double sway = moving() ? 0.055 * std::sin(phase) : 0;
        tilt = flick + base + sway + 0.06 * peek();
        if (injured) tilt += 0.14;
    }
    }
    if (grieving) tilt += 0.22;
    return tilt;
}

// The tilt is read once and passed on, so the dragon's far fin, drawn here, and its near fin,
// drawn in headPieces(), move from the same value within a frame.
void HeroPainter::head() const {
    SavedState saved(context);
    const int st = stage();
    const double tilt = earTilt();

    // Behind the skull.
    const auto framed = [&](double x, double y, double rotation, double sx, double sy, auto draw) {
        // The saved state confines the transform to this one part. Move, turn and scale must stay
        // in this order, so that the part is scaled and turned about its own origin and only then
        // carried to (x, y).
        SavedState part(context);
        context.translate(x, y);
        context.rotate(rotation);
        context.scale(sx, sy);
        draw();
    };
    // Horn size starts at 0.23 rather than 0, so a dragon with grown at 0 still shows small horns.
    // At 0.5 the factor is 0.615, and at 1 it is 1.
    const double g = 0.23 + 0.77 * grown;
    switch (species) {
    case Species::dragon:
        horn(21, st == 0 ? 59.5 : 58, g, true);
        horn(st == 1 ? -3.4 : -1, st == 0 ? 58.5 : 57, g, false);
        // Only the far fin goes behind the skull. The negative x scale mirrors it, and the negated
        // tilt makes it swing as a reflection of the near fin, at 60 percent of the angle.
        framed(28, 48, -0.6 * tilt, st == 0 ? -0.52 : -0.65, 0.86, [&] { fin(); });
        break;
    case Species::rabbit:
        rabbitEar(19, 57, tilt, true);
        rabbitEar(0, 56, tilt, false);
        break;
    case Species::deer:
        antler(21, 57, true);
        antler(-1, 57, false);
        // The ears follow the antlers so that they overlap the antler bases. As with the fin, the
        // far ear is mirrored and gets the negated tilt, so both ears open or fold together.
        framed(26, 51, -tilt, -0.72, 0.9, [&] { deerEar(); });
        framed(-4, 49, tilt, 1, 1, [&] { deerEar(); });
        break;
    case Species::sheep:
        framed(29, 49, -tilt, -0.69, 0.9, [&] { floppyEar(); });
        framed(-6, 48, tilt, 1, 1, [&] { floppyEar(); });
        break;
    case Species::fox:
    case Species::wolf:
        pointedEar(23, 53, tilt, true);
        pointedEar(-3, 52, tilt, false);
        break;
    }

    const QPainterPath skull = skullOf(st, species);
    context.gradient(skull, colour(coat.body), colour(coat.shade));
    {
        // The clip has to end before the outline is stroked. If it still applied, the half of the
        // stroke that lies outside the skull's edge would be cut off.
        SavedState clipped(context);
        context.clip(skull);
        skullMarkings();
    }
    // Stroked after the markings, since they reach the skull's edge and would otherwise paint over
    // the inner half of the line.
    line(skull, coat.outline, 2.1);

    headPieces(tilt);
    face();
}

// Relies on the clip set by head(), because several shapes run past the skull and would spill out
// without it. The tests are separate ifs, since one species can match more than one: a wolf gets
// its mask and also the highlight at the end.
void HeroPainter::skullMarkings() const {
    if (species == Species::wolf) {
        QPainterPath mask;
        mask.moveTo(-3, 64);
        mask.quadTo(9, 58, 16, 45);
        mask.quadTo(18, 42, 21, 47);
        mask.quadTo(26, 58, 31, 61);
        mask.lineTo(12, 66);
        mask.closeSubpath();
        shape(mask, wolfMask, 0);
    }
    if (dog()) {
        QPainterPath face;
        face.moveTo(-17, 42);
        face.quadTo(-7, 43, -1, 39);
        face.quadTo(4, 35, 12, 34);
        face.quadTo(18, 42, 24, 38);
        face.quadTo(29, 35, 34, 40);
        face.lineTo(40, 41);
        face.lineTo(39, 21);
        face.lineTo(-18, 20);
        face.closeSubpath();
        context.gradient(face, colour(coat.belly), colour(coat.accent));
        QPainterPath chin;
        chin.moveTo(-13, 36);
        chin.quadTo(-4, 32, 4, 32);
        chin.quadTo(14, 39, 22, 36);
        chin.quadTo(30, 33, 37, 36);
        chin.quadTo(30, 25, 14, 25);
        // This curve returns to the start at (-13, 36), so the path needs no closing call. The
        // face path above ends at (-18, 20) and does.
        chin.quadTo(3, 26, -13, 36);
        shape(chin, coat.belly, 0);
    }
    if (species == Species::deer) {
        QPainterPath wedge;
        wedge.moveTo(2, 64);
        wedge.quadTo(10, 61, 15, 49);
        wedge.quadTo(18, 43, 21, 52);
        wedge.lineTo(24, 64);
        wedge.closeSubpath();
        shape(wedge, coat.shade, 0);
        shape(ellipse(-4, 49, 4.8, 3.8), coat.belly, 0);
        shape(ellipse(-1, 53, 3.2, 3), coat.belly, 0);
        shape(ellipse(27, 53, 3.1, 3.3), coat.belly, 0);
    }
    if (species == Species::rabbit) {
        // The rear patch bulges forward to about x 8 and the front patch begins at x 13, so a
        // strip of the skull's own gradient stays visible between them.
        QPainterPath rear;
        rear.moveTo(-14, 59);
        rear.lineTo(2, 64);
        rear.cubicTo(13, 59, 8, 50, 0, 47);
        rear.quadTo(-5, 44, -14, 49);
        rear.closeSubpath();
        shape(rear, 0xF0B28B, 0);
        QPainterPath front;
        front.moveTo(13, 61);
        front.quadTo(30, 67, 35, 55);
        front.lineTo(35, 43);
        front.quadTo(22, 44, 21, 52);
        front.quadTo(21, 59, 13, 61);
        shape(front, 0xF2B78F, 0);
    }
    if (species == Species::dragon) {
        QPainterPath muzzle;
        muzzle.moveTo(-10, 30);
        muzzle.quadTo(3, 24, 10, 32);
        muzzle.cubicTo(14, 41, 21, 38, 26, 38);
        muzzle.quadTo(34, 42, 41, 37);
        muzzle.lineTo(40, 21);
        muzzle.lineTo(0, 20);
        muzzle.closeSubpath();
        context.gradient(muzzle, colour(coat.belly), colour(coat.accent));
        QPainterPath jaw;
        jaw.moveTo(6, 28);
        jaw.cubicTo(16, 35, 12, 38, 24, 37);
        jaw.quadTo(35, 41, 39, 37);
        jaw.cubicTo(39, 28, 20, 24, 6, 28);
        shape(jaw, coat.belly, 0);
    }
    // The lower edge, at y 21 to 22, lies below the skull's bottom at about y 23. The clip
    // therefore shapes the chin, and only the wavy upper edge of this path is seen.
    if (species == Species::rabbit || species == Species::deer || species == Species::sheep) {
        QPainterPath muzzle;
        muzzle.moveTo(-5, 32);
        muzzle.quadTo(5, 27, 12, 35);
        muzzle.quadTo(18, 41, 25, 36);
        muzzle.quadTo(29, 33, 36, 35);
        muzzle.lineTo(37, 22);
        muzzle.lineTo(0, 21);
        muzzle.closeSubpath();
        context.gradient(muzzle, colour(coat.belly), colour(coat.accent));
    }
    // The sheep is left out because headPieces() lays its cap over this same spot.
    if (species != Species::sheep) {
        line(curve(-8, 50, -3, 59, 9, 59.4), coat.light, 2.15);
        shape(ellipse(12.6, 59.1, 3, 1.84), coat.light, 0);
    }
}

// Runs after the skull is outlined and without the clip, so these pieces can cross the skull's
// edge. Only the dragon uses the tilt here. Rabbit and deer take the default branch and get
// nothing but the star.
void HeroPainter::headPieces(double tilt) const {
    const int st = stage();
    switch (species) {
    case Species::dragon: {
        {
            // The inner scope ends the fin's transform before the lock is drawn, since the lock's
            // points are given in head coordinates.
            SavedState part(context);
            context.translate(-6, 46);
            context.rotate(tilt);
            fin();
        }
        QPainterPath lock;
        // The lock is left open between its last point and its first, so the path itself holds no
        // edge along the base where it meets the skull. The other two stages do the same.
        if (st == 0) {
            lock.moveTo(0, 59);
            lock.quadTo(2, 66, 10, 67);
            lock.quadTo(8, 65, 8, 63);
            lock.quadTo(13, 66, 15, 64);
            lock.quadTo(12, 63, 13, 60);
            shape(lock, coat.body, 1.68);
            line(curve(2.4, 60.6, 4.6, 63.7, 7, 64.8), coat.light, 1.6);
            shape(ellipse(-4.5, 42.2, 3.76, 3.2), coat.light, 0);
        } else if (st == 1) {
            lock.moveTo(-0.8, 58);
            lock.quadTo(-0.7, 63, -3, 66);
            lock.quadTo(2, 66, 7, 63);
            lock.quadTo(6, 67, 3, 69);
            lock.quadTo(12, 67, 15, 60);
            shape(lock, coat.body, 1.7);
            line(curve(1.8, 62, 5, 62, 8, 60), coat.light, 1.55);
            shape(roundedStar(-3, 42.8, 2.3), coat.belly, 0);
            shape(ellipse(-6.3, 39.9, 2.4, 2.3), coat.light, 0);
            shape(ellipse(-2.1, 38.3, 1.9, 2.1), coat.light, 0);
        } else {
            lock.moveTo(-1, 58);
            lock.quadTo(-6, 62, -2, 65);
            lock.quadTo(-1, 62, 4, 61);
            lock.quadTo(5, 65, 9, 66);
            lock.quadTo(8, 62, 11, 60);
            shape(lock, coat.body, 1.55);
            // Runs in the body colour almost from one foot of the lock to the other, and must
            // follow the lock so that it covers the base and blends it into the head.
            line(curve(0, 58, 5, 60, 10.3, 59.5), coat.body, 2.1);
            shape(ellipse(-4, 43, 2.7, 3.2), coat.light, 0);
            shape(ellipse(-7.2, 40, 2.1, 2.3), coat.light, 0);
        }
        break;
    }
    case Species::fox:
    case Species::wolf: {
        QPainterPath tuft;
        tuft.moveTo(-1, 59);
        tuft.quadTo(5, 65, 3, 68);
        tuft.quadTo(12, 67, 13, 63);
        tuft.quadTo(16, 65, 17, 65);
        tuft.quadTo(18, 61, 21, 60);
        // The wolf's tuft takes the mask colour, so the mask painted by skullMarkings() seems to
        // carry on above the skull's outline.
        shape(tuft, species == Species::wolf ? wolfMask : coat.body, 1.75);
        line(curve(3, 60, 7, 62, 6.5, 65), coat.light, 1.3);
        break;
    }
    case Species::sheep: {
        QPainterPath cap;
        cap.moveTo(-11, 49);
        cap.quadTo(-14, 57, -6, 60);
        cap.quadTo(-3, 69, 7, 65);
        cap.quadTo(15, 72, 22, 64);
        cap.quadTo(31, 66, 32, 55);
        cap.quadTo(35, 50, 28, 49);
        cap.quadTo(25, 45, 22, 51);
        cap.quadTo(16.5, 45, 11, 51);
        cap.quadTo(6.5, 45, 2, 50);
        cap.quadTo(-4.5, 44, -11, 49);
        cap.closeSubpath();
        // std::nullopt leaves the optional fourth argument unset so that the fifth can be given.
        shape(cap, white, 1.95, std::nullopt, coat.belly);
        QPainterPath curl;
        curl.moveTo(7, 59);
        curl.cubicTo(8, 65, 18, 63, 16, 58);
        curl.quadTo(15, 55, 12, 57);
        line(curl, coat.accent, 1.45);
        // Called after the cap so that the horns lie over the wool. All its points are centred on
        // the origin, which lets one drawing serve both sides.
        const auto ramHorn = [&](double x, double y, double rotation, double sx, double sy) {
            SavedState part(context);
            context.translate(x, y);
            context.rotate(rotation);
            context.scale(sx, sy);
            shape(ellipse(0, 0, 15.2, 17), gold, 1.65, std::nullopt, 0xE38547);
            QPainterPath spiral;
            spiral.moveTo(0, -7.6);
            spiral.cubicTo(-8, -6, -6, 6, 1, 5);
            spiral.cubicTo(7, 4, 4, -5, 0, -3);
            spiral.quadTo(-2, -2, 0, 0);
            line(spiral, 0x854032, 1.38);
            line(curve(-5, 4, -4, 6, -1, 6.5), coat.belly, 1.25);
        };
        ramHorn(-8.5, 48, 0.15, 1, 1);
        // The far horn is mirrored by the negative x scale and narrowed more than it is shortened,
        // to 63 percent against 79, as if turned away from the viewer.
        ramHorn(31.5, 50, -0.1, -0.63, 0.79);
        break;
    }
    default:
        break;
    }

    // The sheep's star keeps one place at every stage. For the others it moves from (16.2, 55.2)
    // at stage 0 to (18, 54.2) later. It comes after the switch so that tuft and cap cannot hide
    // it.
    const double sx = species == Species::sheep ? 21 : st == 0 ? 16.2 : 18;
    const double sy = species == Species::sheep ? 57 : st == 0 ? 55.2 : 54.2;
    shape(roundedStar(sx, sy, 4.1), mood == Mood::fierce ? 0xFF5023 : gold, 0.9);
    // The white core grows with peek(), from size 1.8 at 0 to 2.57 at 1, which still fits inside
    // the 4.1 star beneath it.
    shape(roundedStar(sx, sy, 1.8 + 0.77 * peek()), white, 0);
    if (species == Species::dragon && st != 0) {
        shape(ellipse(sx - 5.6, sy + 0.6, 2.3, 2.3), coat.belly, 0);
        shape(ellipse(sx + 5.1, sy + 0.5, 1.8, 1.8), coat.belly, 0);
    }
}

// The origin is the joint and the blade reaches out towards negative x, so the caller flips it for
// the far side with a negative x scale. The blade goes first because the membrane or vane and the
// highlight lie on top of it.
void HeroPainter::fin() const {
    QPainterPath blade;
    switch (stage()) {
    case 0: {
        blade.moveTo(1, 4);
        blade.quadTo(-6, 10, -11, 6);
        blade.quadTo(-12, 0, -6, -3);
        blade.quadTo(-3, -4, -1, -3);
        shape(blade, coat.body, 2);
        QPainterPath membrane;
        membrane.moveTo(-2, 0);
        membrane.quadTo(-7, 0, -8, 4);
        membrane.quadTo(-5, 5, -2, 0);
        shape(membrane, 0xFFB099, 0);
        break;
    }
    case 1: {
        blade.moveTo(1, 4);
        // Straight cuts between the curves give this blade three points, at (-17, 10), (-15, 3)
        // and (-10, -4).
        blade.quadTo(-5, 11, -17, 10);
        blade.lineTo(-12, 4);
        blade.lineTo(-15, 3);
        blade.quadTo(-11, -2, -8, -2);
        blade.lineTo(-10, -4);
        blade.quadTo(-7, -6, -1, -4);
        shape(blade, coat.body, 1.8);
        QPainterPath vane;
        vane.moveTo(-2, 1);
        vane.quadTo(-8, 6, -12, 7);
        vane.lineTo(-8, 2);
        vane.lineTo(-10, 1);
        vane.quadTo(-6, -2, -2, 1);
        shape(vane, coat.shade, 0);
        line(segment(-13.5, 8.5, -9, 7.9), coat.light, 1.35);
        break;
    }
    default: {
        blade.moveTo(1, 4);
        blade.quadTo(-8, 10, -15, 7);
        blade.quadTo(-15, 3, -11, 1);
        blade.lineTo(-13, -1);
        blade.quadTo(-8, -6, -2, -4);
        shape(blade, coat.body, 1.9);
        QPainterPath vane;
        vane.moveTo(-2, 1);
        vane.quadTo(-7, 5, -12, 5);
        vane.quadTo(-8, 1, -7, 0);
        vane.lineTo(-9, -1.3);
        vane.quadTo(-5, -3, -2, 1);
        shape(vane, coat.shade, 0);
        line(segment(-11, 6.4, -6, 5.5), coat.light, 1.25);
    }
    }
}

// The far horn is turned the other way and reduced to 73 percent, but not mirrored, unlike the far
// antler. With a size of 0.615 the near horn is drawn at 0.615 and the far one at about 0.449.
void HeroPainter::horn(double x, double y, double size, bool far) const {
    SavedState part(context);
    context.translate(x, y);
    context.rotate(far ? -0.28 : 0.29);
    const double scale = far ? 0.73 * size : size;
    context.scale(scale, scale);
    QPainterPath p;
    switch (stage()) {
    case 0:
        p.moveTo(-5, -3);
        p.cubicTo(-7, 9, 2, 10, 4, -2);
        p.closeSubpath();
        shape(p, gold, 1.95, std::nullopt, 0xEA904A);
        shape(ellipse(-2.3, 3.3, 2.2, 2.9), white, 0);
        break;
    case 1:
        p.moveTo(-4.8, -3);
        p.quadTo(-4, 3, -6.7, 9.5);
        p.quadTo(-6.8, 11, -5.2, 10.8);
        p.quadTo(2.5, 8.6, 4, -2);
        p.closeSubpath();
        shape(p, gold, 1.86, std::nullopt, ember);
        line(segment(-3.8, 8.1, -1.8, 6.3), 0xFFEEBB, 1.52);
        break;
    default:
        p.moveTo(-6, -2);
        p.quadTo(-6, 5, -3.7, 13);
        p.quadTo(-3, 15, -1.5, 13);
        p.quadTo(5, 6, 5, -3);
        p.closeSubpath();
        shape(p, gold, 2, std::nullopt, ember);
        line(curve(-5, 4, -2, 2, 2.8, 4.7), 0xB4623F, 1.35);
        line(segment(-3.3, 10, -4, 7.5), coat.belly, 1.6);
    }
}

// Three nested leaves, each covering the middle of the one before, so the order from outer to
// inner must hold. The ear points to negative x, which is why head() flips it for the far side.
void HeroPainter::deerEar() const {
    QPainterPath leaf;
    leaf.moveTo(-1, -3);
    leaf.quadTo(-16, -3, -19, 11);
    leaf.quadTo(-5, 17, 3, 4);
    leaf.closeSubpath();
    shape(leaf, coat.body, 1.95);
    QPainterPath inner;
    inner.moveTo(-3, 0);
    inner.quadTo(-10, -1, -15, 9);
    inner.quadTo(-5, 10, -3, 0);
    shape(inner, coat.belly, 0);
    QPainterPath core;
    core.moveTo(-4, 0);
    core.quadTo(-9, 1, -12, 7);
    core.quadTo(-5, 6, -4, 0);
    shape(core, coat.blush, 0);
}

void HeroPainter::antler(double x, double y, bool far) const {
    SavedState part(context);
    context.translate(x, y);
    context.rotate(far ? -0.05 : 0.05);
    if (far) context.scale(-0.89, 0.9);
    QPainterPath beam;
    beam.moveTo(1, 0);
    beam.cubicTo(2, 6, -4, 9, -2, 16);
    const QPainterPath tine = curve(-0.6, 6, -9, 7, -10, 14);
    // Both dark strokes go down before either light one, so beam and tine join cleanly at the
    // fork. Finishing the beam first would lay the tine's dark edge across it. The 2.4 stroke over
    // the 5.7 one leaves a border of 1.65 on each side.
    line(beam, coat.outline, 5.7);
    line(tine, coat.outline, 5.7);
    line(beam, 0xE9AD73, 2.4);
    line(tine, 0xE9AD73, 2.4);
    shape(ellipse(-2, 16, 2.1, 2.1), coat.belly, 0);
}

// The tip at (-16, -4) lies below the joint at the origin, so the ear hangs instead of standing up
// like deerEar().
void HeroPainter::floppyEar() const {
    QPainterPath ear;
    ear.moveTo(0, 3);
    ear.quadTo(-14, 5, -16, -4);
    ear.quadTo(-9, -11, -1, -4);
    ear.closeSubpath();
    shape(ear, coat.body, 1.7);
    QPainterPath inner;
    inner.moveTo(-2, 0);
    inner.quadTo(-7, -6, -13, -4);
    inner.quadTo(-9, 0, -2, 0);
    shape(inner, coat.blush, 0);
}

// Each ear has its own resting angle, and the far one follows the tilt at 55 percent in the
// opposite direction. A tilt of 0.36 turns the near ear to 0.75 and the far ear to -0.308.
void HeroPainter::rabbitEar(double x, double y, double tilt, bool far) const {
    SavedState part(context);
    context.translate(x, y);
    if (far) {
        context.rotate(-0.55 * tilt - 0.11);
        context.scale(0.9, 0.81);
    } else {
        context.rotate(tilt + 0.39);
        context.scale(1, 0.86);
    }
    QPainterPath ear;
    ear.moveTo(-5, -3);
    ear.cubicTo(-9, 7, -8, 24, -3, 26);
    ear.cubicTo(7, 30, 10, 8, 5, -3);
    ear.closeSubpath();
    shape(ear, coat.body, 2.1, std::nullopt, coat.shade);
    QPainterPath inner;
    inner.moveTo(-3, 1);
    inner.cubicTo(-6, 26, 3, 31, 3.3, 7);
    inner.quadTo(4, 2, 2, -1);
    inner.closeSubpath();
    context.gradient(inner, colour(0xFFA4A1), colour(0xDF747D));
    line(curve(-4.7, 19, -4.5, 23, -2, 24), white, 1.3);
}

void HeroPainter::pointedEar(double x, double y, double tilt, bool far) const {
    SavedState part(context);
    context.translate(x, y);
    if (far) {
        // The flip comes after the turn in the code, so the ear is mirrored first and then
        // rotated. That makes the negated tilt read as a weaker reflection of the near ear: a tilt
        // of 0.36 gives 0.56 near and -0.35 far.
        context.rotate(-0.5 * tilt - 0.17);
        context.scale(-0.78, 0.93);
    } else {
        context.rotate(tilt + 0.2);
    }
    QPainterPath rim;
    rim.moveTo(-7, -9);
    rim.quadTo(-12, 0, -9, 18);
    rim.quadTo(-8, 22, -5, 20);
    rim.quadTo(5, 14, 9, 2);
    rim.closeSubpath();
    // The dark edge is a larger shape filled behind the fur, not an even stroke. The rim rises to
    // about y 20 and the fur stops near 15, so the edge is thickest at the tip.
    shape(rim, coat.outline, 1.2);
    QPainterPath fur;
    fur.moveTo(-6, -8);
    fur.quadTo(-10, 4, -7, 15);
    fur.quadTo(3, 11, 8, 0);
    fur.closeSubpath();
    shape(fur, coat.body, 0);
    QPainterPath inner;
    inner.moveTo(-6, -1);
    inner.lineTo(-6, 11);
    inner.quadTo(0, 8, 2, 2);
    inner.lineTo(-1, 3);
    inner.lineTo(-1, -3);
    inner.closeSubpath();
    context.gradient(inner, colour(coat.belly), colour(coat.blush));
}

}  // namespace pq
