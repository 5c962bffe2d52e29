/*
 * Paints one moment of a hero's change into a dragon, computed from progress alone apart from the
 * copied look and clock of the base painter. The amount functions turn progress into overlapping
 * time windows, and draw uses them to layer glows, rays, rings, ribbons, feathers, creature,
 * cocoon and core from back to front. Ribbons and feathers are drawn in two passes, behind and in
 * front of the creature, split by the sign of a sine. Parts that fade as a whole go through
 * layered, which paints them by way of a copy of the effect bound to the layer's context.
 */
#include "painting/Transformation.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

#include "painting/Paths.h"
#include "painting/Strokes.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

constexpr double pi = std::numbers::pi;

// Everything the effect paints lies inside this box, in the creature frame.
const QRectF layerBounds(-72, -8, 144, 116);

// Leaves the fill colour changed, so callers rely on their own saved state.
void fillIn(Context& context, const QPainterPath& path, int64_t rgb) {
    context.setFill(rgb);
    context.fill(path);
}

// Colour k at alpha a in the centre, 0.46 a at 0.52, nothing at the rim.
void glow(Context& context, QPointF centre, double radius, int64_t k, double a) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour(k, a));
    gradient.setColorAt(0.52, colour(k, 0.46 * a));
    gradient.setColorAt(1, colour(k, 0));
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    context.painter().fillPath(disc, gradient);
}

QPainterPath star(double x, double y, double r) { return roundedStar(x, y, r); }

// The two edges of a ribbon at one step along its length.
struct Sample {
    QPointF upper, lower;
};

}  // namespace

// A ramp that starts at progress a and is complete at a + w. The functions below multiply a rising
// ramp by one minus a later one, which gives a window that opens and closes.
double Transformation::S(double a, double w) const {
    return smoothstep((progress - a) / w);
}

// Opens from 0 to 0.23, holds, then closes from 0.71 to 0.986.
double Transformation::orbitAmount() const { return S(0, 0.23) * (1 - S(0.71, 0.276)); }
double Transformation::coreAmount() const { return S(0.388, 0.14) * (1 - S(0.528, 0.19)); }
double Transformation::ribbonAmount() const { return S(0.056, 0.234) * (1 - S(0.5, 0.23)); }
double Transformation::cocoonAmount() const { return S(0.31, 0.128) * (1 - S(0.49, 0.138)); }
// The reverse of a window: the creature fades out from 0.382 to 0.435 and returns from 0.49 to
// 0.554. The cocoon is near or at its full strength while the creature is gone, so changes to
// these numbers belong with those of cocoonAmount.
double Transformation::creatureAlpha() const { return 1 - S(0.382, 0.053) * (1 - S(0.49, 0.064)); }
double Transformation::rayAmount() const { return S(0.454, 0.086) * (1 - S(0.54, 0.184)); }

// Two separate pulses, the first over by 0.64 and the second starting at 0.79. The larger one
// counts, and between them the rings are gone.
double Transformation::ringAlpha() const {
    return std::max(S(0, 0.19) * (1 - S(0.41, 0.23)), S(0.79, 0.071) * (1 - S(0.861, 0.136)));
}

double Transformation::ringRadius() const {
    // The radius jumps from 51 back to 23 at 0.68. That must stay inside the gap between the two
    // pulses of ringAlpha, or the jump would show.
    return progress < 0.68 ? 20 + 31 * S(0, 0.45) : 23 + 34 * S(0.785, 0.215);
}

// Copies the effect onto another context, field by field. A HeroPainter field that the effect
// comes to read must be added here too, or it would hold its default inside layers.
Transformation Transformation::in(Context& other) const {
    HeroPainter painter{.context = other};
    painter.species = base.species;
    painter.pose = base.pose;
    painter.time = base.time;
    painter.phase = base.phase;
    painter.wings = base.wings;
    painter.coat = base.coat;
    painter.injured = base.injured;
    painter.mood = base.mood;
    painter.age = base.age;
    painter.grieving = base.grieving;
    painter.grown = base.grown;
    painter.hover = base.hover;
    painter.white = base.white;
    painter.gold = base.gold;
    painter.ember = base.ember;
    // The values are matched by position, so their order must follow the declaration of
    // Transformation.
    return Transformation{painter, from, progress, injured, stage, cream, honey, amber, frost, mint, teal};
}

// At full strength the part is painted directly, which spares the layer. Otherwise it is painted
// as one group, so that overlapping pieces fade together instead of showing through one another.
void Transformation::layered(double alpha, void (Transformation::*paint)() const) const {
    if (alpha >= 0.999) {
        (this->*paint)();
        return;
    }
    SavedState saved(context());
    context().setAlpha(alpha);
    // The method draws on its own object's context, so it has to be called on the copy made for
    // the group; called on this object it would bypass the layer. Whatever is painted here should
    // fit layerBounds.
    context().layer([&](Context& group) { (in(group).*paint)(); }, layerBounds);
}

void Transformation::draw() const {
    Context& ctx = context();
    SavedState saved(ctx);
    const double orbit = orbitAmount();
    const double coreGlow = 0.92 * coreAmount();
    const double cocooning = cocoonAmount();
    const double ribbon = ribbonAmount();

    // Near-invisible parts are skipped by thresholds like this one, which saves the gradient fill.
    if (0.38 * orbit > 0.001) glow(ctx, QPointF(0, 48), 54, 0x52E7D3, 0.38 * orbit);
    if (coreGlow > 0.001) glow(ctx, QPointF(0, 48), 49, 0xFFE688, coreGlow);
    if (rayAmount() > 0.02) rays(rayAmount());
    if (ringAlpha() > 0.01) rings();
    ribbons(false, ribbon);
    this->orbit(false, orbit);
    if (creatureAlpha() > 0.001) layered(creatureAlpha(), &Transformation::character);
    // The front ribbons pass between the cocoon and its core.
    if (cocooning > 0.001) layered(cocooning, &Transformation::cocooned);
    ribbons(true, ribbon);
    if (cocooning > 0.001) layered(cocooning, &Transformation::core);
    this->orbit(true, orbit);
    if (orbit > 0.01) sparks(orbit);
}

void Transformation::rays(double w) const {
    Context& ctx = context();
    const double length = 27 + 23 * S(0.454, 0.27);
    for (int i = 0; i < 10; ++i) {
        SavedState saved(ctx);
        ctx.translate(0, 49);
        // Ten steps of 0.62832 radians make one full turn, and 0.2 tilts the whole wheel.
        ctx.rotate(0.62832 * i + 0.2);
        // A thin kite along the x axis. At w = 1 it reaches from 13 units before length to 8.06
        // beyond it and is 2.56 wide; at smaller w it shrinks towards a point at length.
        fillIn(ctx,
               polygon({{length - 13 * w, 0}, {length, 1.28 * w}, {length + 8.06 * w, 0}, {length, -1.28 * w}}),
               i % 2 == 0 ? cream : honey);
    }
}

void Transformation::cocooned() const {
    SavedState saved(context());
    const double k = S(0.35, 0.109);
    // Moves the origin to the cocoon's centre first, so it swells from about four fifths of its
    // size around that point and not from the ground.
    context().translate(0, 49);
    context().scale(0.78 + 0.22 * k, 0.81 + 0.19 * k);
    cocoon();
}

void Transformation::core() const {
    Context& ctx = context();
    SavedState saved(ctx);
    // Grows from 10.8 to 16, reached at progress 0.528, where the amount peaks.
    const double r = 10.8 + 5.2 * coreAmount();
    glow(ctx, QPointF(0, 49), 1.8 * r, cream, 0.84);
    fillIn(ctx, star(0, 49, r), 0xFFCA54);
    strokeIn(ctx, star(0, 49, r), base.coat.outline, 1.15);
    fillIn(ctx, star(0, 49, 0.63 * r), cream);
}

void Transformation::rings() const {
    const double alpha = ringAlpha();
    // Written as a negated comparison so that NaN also returns; ribbons and orbit guard their
    // amounts the same way.
    if (!(alpha > 0.01)) return;
    const double r = ringRadius();
    // Takes the context as a parameter because it paints either straight onto the effect's context
    // or into a layer.
    auto paint = [this, r](Context& ctx) {
        // Flattens the ring into an ellipse seen at a slant: r = 51 gives half axes of 51 and
        // about 6.4.
        const double c = 0.126 * r;
        const QPainterPath outer = ellipse(0, 3.3, 2 * r, 2 * c);
        strokeIn(ctx, outer, teal, 2.25);
        strokeIn(ctx, outer, cream, 1.1);
        strokeIn(ctx, ellipse(0, 3.3, 2 * (r - 4), 2 * (c - 1.6)), honey, 1.28);
        fillIn(ctx, star(-(r - 2), 3.3, 3.1), cream);
        fillIn(ctx, star(r - 2, 3.3, 3.1), cream);
    };
    Context& ctx = context();
    SavedState saved(ctx);
    if (alpha < 0.999) {
        ctx.setAlpha(alpha);
        ctx.layer(paint, layerBounds);
    } else {
        paint(ctx);
    }
}

void Transformation::ribbons(bool front, double amount) const {
    if (!(amount > 0.08)) return;
    // The visible stretch runs from tail to head, as fractions of the full winding path. The head
    // arrives at 0.306 and the tail sets off at 0.48, so the ribbon first grows upwards and is
    // then drawn in from below.
    const double tail = S(0.48, 0.24);
    const double head = S(0.048, 0.258);
    if (!(head > tail)) return;
    const double lift = 3 * S(0.45, 0.2);
    struct Ribbon {
        double offset, half;
        int64_t top, bottom, edge;
    };
    // The second ribbon is offset by half a turn, so the two wind on opposite sides.
    const Ribbon both[] = {{0, 3.44 * amount, 0xFFF9CC, 0xF9B04E, 0xC27A39},
                           {pi, 2.65 * amount, frost, 0x42D4C9, 0x2D9EA7}};
    Context& ctx = context();
    SavedState saved(ctx);
    for (const Ribbon& ribbon : both) {
        // Goes up the upper edge and back down the lower one to close the band, while the separate
        // edge path carries the highlight. Needs a run that is not empty, as it reads the first
        // sample.
        auto paintRun = [&](const std::vector<Sample>& run) {
            QPainterPath band = startAt(run.front().upper.x(), run.front().upper.y());
            QPainterPath edge = startAt(run.front().upper.x(), run.front().upper.y());
            for (size_t i = 1; i < run.size(); ++i) {
                band.lineTo(run[i].upper);
                edge.lineTo(run[i].upper);
            }
            for (size_t i = run.size(); i-- > 0;) band.lineTo(run[i].lower);
            band.closeSubpath();
            ctx.gradient(band, colour(ribbon.top), colour(ribbon.bottom));
            strokeIn(ctx, band, ribbon.edge, 0.67 * amount);
            strokeIn(ctx, edge, cream, 0.95 * amount);
        };
        std::vector<Sample> run;
        for (int k = 0; k <= 48; ++k) {
            const double v = k / 48.0;
            const double w = tail + (head - tail) * v;
            const double u = 10.8 * progress + ribbon.offset + 5.4 * w;
            const double x = (lift + 10 * std::sin(pi * w) + 38) * std::cos(u);
            const double y = 84 * w + 5.6 + 4.4 * std::sin(u);
            // Tapers the ribbon to nothing at both ends, with the full half width at v = 0.5. The
            // max keeps a sine rounded just below 0 from giving NaN under the fractional power.
            const double thick = ribbon.half * std::pow(std::max(std::sin(pi * v), 0.0), 0.64);
            const Sample sample{QPointF(x, y + thick), QPointF(x, y - thick)};
            // Keeps the samples on the side this pass draws. A run also takes the first sample of
            // the other side, where the opposite pass begins its own run, so the two passes meet
            // without a gap.
            if ((std::sin(u) > 0) == front) {
                run.push_back(sample);
            } else if (!run.empty()) {
                run.push_back(sample);  // closes the run at the turn
                if (run.size() >= 2) paintRun(run);
                run.clear();
            }
        }
        // A run that reaches the last sample has met no turn, so it is painted here.
        if (run.size() >= 2) paintRun(run);
    }
}

void Transformation::orbit(bool front, double amount) const {
    if (!(amount > 0.015)) return;
    const double e = std::sin(pi * S(0.675, 0.275));
    const double f = S(0.44, 0.225);
    const double g = std::sin(pi * f);
    // The circling stops at progress 0.44. From then on the angles are fixed, so a feather no
    // longer changes between the front and back pass.
    const double turning = 7.6 * std::min(progress, 0.44);
    const double drop = 24 * S(0.703, 0.297);
    const double rise = S(0, 0.33);
    for (int k = 0; k < 7; ++k) {
        const double a = turning + k * 2 * pi / 7;
        // The sign of the sine puts a feather in exactly one of the two passes.
        if ((std::sin(a) > 0) != front) continue;
        const double c = std::cos(a);
        const double side = c < 0 ? -1 : 1;
        // f blends from the circle, 42 * c, to a resting place 42 to 55 units out on the feather's
        // own side. At f = 0 the bracket cancels out, and at f = 1 the circle term does.
        const double x = 42 * c + f * ((13 * std::abs(std::sin(2.39 * k)) + 42) * side - 42 * c) + 3.4 * side * e;
        const double y = 13 + rise * (7.9 * k + 11) + 7.1 * std::sin(2 * a) + 12 * g + f * (11 - 2 * k) - drop;
        const double angle = -0.82 * c + f * std::sin(2.7 * a) + 4 * side * f * (progress - 0.56);
        // Feathers in the back pass are drawn smaller, which gives the ring depth.
        feather(x, y, angle, amount * (front ? 0.91 : 0.68), k % 2 == 0);
    }
}

// Draws one feather around its own origin, pointing along y before the rotation. The scale comes
// after the rotation and is the same on both axes, so the shape is not sheared; line widths are
// given in the unscaled frame.
void Transformation::feather(double x, double y, double angle, double scale, bool warm) const {
    Context& ctx = context();
    SavedState saved(ctx);
    ctx.translate(x, y);
    ctx.rotate(angle);
    ctx.scale(scale, scale);
    QPainterPath shape = startAt(0, -7);
    shape.quadTo(-6, -1, -2, 5);
    shape.quadTo(0, 9, 6, 11);
    shape.quadTo(7, 6, 4, 3);
    shape.lineTo(6, 3);
    shape.quadTo(5, 0, 2, -1);
    shape.lineTo(4, -1);
    shape.quadTo(2, -5, 0, -7);
    shape.closeSubpath();
    const int64_t ink = warm ? 0xCB873F : 0x20888D;
    ctx.gradient(shape, colour(cream), colour(warm ? honey : mint));
    strokeIn(ctx, shape, ink, 1.03);
    strokeIn(ctx, curve(0, -7.7, -1, 0, 4.2, 7.6), ink, 0.86);
    strokeIn(ctx, curve(0.3, -4, 0.1, 1.1, 4, 6.2), cream, 0.8);
}

// Drawn around the origin, which cocooned places at the centre. The body comes first, then the
// folded wings over it and the stars last, on top of the seam where the halves meet.
void Transformation::cocoon() const {
    Context& ctx = context();
    SavedState saved(ctx);
    QPainterPath body = startAt(0, 43);
    body.cubicTo(16, 42, 36, 17, 35, -4);
    body.cubicTo(34, -29, 17, -40, 0, -40);
    body.cubicTo(-17, -40, -34, -29, -35, -4);
    body.cubicTo(-36, 17, -16, 42, 0, 43);
    body.closeSubpath();
    ctx.gradient(body, colour(cream), colour(0x79E8D1));
    strokeIn(ctx, body, 0xF3B650, 2.15);
    strokeIn(ctx, body, cream, 0.95);

    // The right half is written once and drawn twice, mirrored first. The state saved inside the
    // loop undoes the mirror before the second half.
    for (double mirror : {-1.0, 1.0}) {
        SavedState petalState(ctx);
        ctx.scale(mirror, 1);
        QPainterPath petal = startAt(0, -35);
        petal.cubicTo(23, -32, 38, -12, 37, 11);
        petal.quadTo(-1, -31, 0, -35);
        petal.closeSubpath();
        ctx.gradient(petal, colour(frost), colour(0x3EBEBD));
        strokeIn(ctx, petal, teal, 1.25);
        QPainterPath wing = startAt(-3, -27);
        wing.quadTo(22, -19, 31, 23);
        wing.quadTo(36, 15, 33, 4);
        wing.lineTo(37, 8);
        wing.quadTo(35, -7, 27, -14);
        wing.lineTo(31, -13);
        wing.quadTo(19, -31, 2, -33);
        wing.closeSubpath();
        ctx.gradient(wing, colour(cream), colour(0x8FFBDD));
        strokeIn(ctx, wing, 0x5ABFB0, 1.4);
        strokeIn(ctx, curve(3, -30, 24, -20, 30, 9), cream, 1.9);
        strokeIn(ctx, curve(8, 32, 21, 22, 24, 12), honey, 1.4);
        fillIn(ctx, star(14, 14, 3.6), cream);
        strokeIn(ctx, star(14, 14, 3.6), base.coat.outline, 0.71);
    }
    fillIn(ctx, star(0, 29, 5.6), 0xFFD56E);
    fillIn(ctx, star(0, 29, 3.15), cream);
}

void Transformation::sparks(double amount) const {
    Context& ctx = context();
    SavedState saved(ctx);
    const double push = 6 * S(0.44, 0.288);
    for (int k = 0; k < 15; ++k) {
        const double twinkle = (std::sin(15.2 * progress + 3.1 * k) + 1) / 2;
        const double l = amount * (3.3 * twinkle + 1.2);
        // With amount 1 the smallest size is 1.2, so none are dropped. Below about 0.475 the
        // dimmest sparks start to vanish, and below about 0.127 none is left.
        if (l < 0.57) continue;
        const double r = push + 10 * twinkle + 39;
        // Steps of about 137.5 degrees keep neighbouring sparks apart, and the whole field turns
        // slowly with progress.
        const double theta = 2.7 * progress + 2.39996 * k;
        const double x = 1.12 * r * std::cos(theta);
        const double y = 49 + 0.91 * r * std::sin(theta);
        // The 15 sparks split evenly into five stars with a dark outline, five dots and five
        // glowing stars.
        switch (k % 3) {
            case 1:
                fillIn(ctx, star(x, y, 0.89 * l), frost);
                strokeIn(ctx, star(x, y, 0.89 * l), base.coat.outline, 0.61);
                break;
            case 2:
                fillIn(ctx, ellipse(x, y, 0.74 * l, 0.74 * l), honey);
                strokeIn(ctx, ellipse(x, y, 0.74 * l, 0.74 * l), amber, 0.6);
                break;
            default:
                if (0.59 * amount > 0.001) glow(ctx, QPointF(x, y), 1.9 * l, honey, 0.59 * amount);
                fillIn(ctx, star(x, y, l), honey);
                strokeIn(ctx, star(x, y, l), base.coat.outline, 0.7);
                fillIn(ctx, star(x, y, 0.58 * l), cream);
                break;
        }
    }
}

// Draws the creature itself, the old species before turn and the dragon from it on. Both branches
// derive size, tilt and wings from the same ramps, so the old form shrinks and folds its wings
// while the new one grows and opens them.
void Transformation::character() const {
    const double p = progress;
    const double g = S(0.19, 0.26);
    const double o = S(0.472, 0.228);
    const double v = S(0.713, 0.16);
    // Rises until 0.414 and settles between 0.713 and 0.873. Since o is complete at 0.7, the
    // creature hangs 21.4 units up just before it descends.
    const double lift = S(0.09, 0.324) * (1 - v);
    // Two short squashes, at the start and on landing. At the first peak q is 0.071, which makes
    // the body about 3.8% wider and 7.1% lower.
    const double q = 0.071 * std::sin(pi * S(0, 0.16)) + 0.084 * std::sin(pi * S(0.824, 0.121));
    const double hop = std::sin(pi * S(0.9, 0.099));
    const bool dragon = p >= turn;

    HeroPainter painter{.context = context()};
    painter.species = dragon ? Species::dragon : from;
    painter.pose = Pose::idle;
    painter.time = base.time;
    painter.phase = 0;
    // Needs the species set above, since the palette is chosen by it.
    painter.wear(palette(painter.species));
    painter.injured = injured;
    painter.mood = p > 0.22 && p < 0.623 ? Mood::strain : Mood::neutral;  // strain while it changes
    painter.grieving = base.grieving;
    double size = 0;
    double rotation = 0;
    if (dragon) {
        size = 0.61 + 0.39 * o;
        rotation = lift * (0.049 - 0.08 * (1 - o));
        painter.wings = 0.11 + 0.89 * S(0.519, 0.198);
        painter.age = stage;
        painter.grown = o;
        painter.hover = S(0.487, 0.157) * (1 - v);
    } else {
        size = 1 - 0.27 * g;
        rotation = 0.11 * lift;
        painter.wings = 1 - 0.79 * g;
        painter.age = 2;
        painter.grown = 1;
        painter.hover = 0.32 * lift;
    }

    Context& ctx = context();
    SavedState saved(ctx);
    // Translation comes before rotation and scale, so the creature tilts and squashes about its
    // own origin wherever it floats.
    ctx.translate(0, (16 + 5.4 * o) * lift + 1.45 * hop);
    ctx.rotate(rotation);
    ctx.scale(size * (1 + 0.54 * q), size * (1 - q));
    // The younger stages shrink on top of size: a dragon of stage 0 ends at 0.66 even with o at 1.
    // The old form has age 2 and is untouched.
    if (painter.age == 0) ctx.scale(0.66, 0.66);
    if (painter.age == 1) ctx.scale(0.84, 0.84);
    painter.paint();
}

}  // namespace pq
