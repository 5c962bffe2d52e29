/*
 * Paints the egg, nest, shell, fragments and dragon scenes into off-screen images and checks the
 * pixels: colours at chosen points, ink within the layer frames, and pictures that must be equal
 * or differ. A drawing is a Draw, a function of a context, mostly built by egg(), act() or prop().
 * Shot runs it on a canvas of its own and keeps the image, which ink(), blank() and at() then
 * query in the drawing's coordinates, where y points up. The palette record and the restoring of
 * the context's state are checked directly, without a Shot.
 */
#include <gtest/gtest.h>

#include <QTransform>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "painting/BroodArt.h"
#include "painting/HeroPainter.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// Kept by hand: an act missing from this list escapes the context and frame checks that loop over
// it.
constexpr BroodAct allActs[] = {BroodAct::idle,  BroodAct::seek,     BroodAct::dig,   BroodAct::haul,
                                BroodAct::build, BroodAct::returnNest, BroodAct::lay, BroodAct::dive,
                                BroodAct::carry, BroodAct::guardEgg, BroodAct::shock, BroodAct::flare,
                                BroodAct::rage,  BroodAct::returnToShell, BroodAct::mourn};

using Draw = std::function<void(Context&)>;

// Paints at 2 pixels per point, the layer renderer's density, over the frame
// grown by a margin so that ink outside it would show.
struct Shot {
    // With the default margin the egg's 120 by 92 frame becomes a canvas of 200 by 172 points, 400
    // by 344 pixels, whose origin lies 40 points left of and below the frame.
    Shot(const QRectF& frame, const Draw& draw, double margin = 40)
        : canvas(int(frame.width() + 2 * margin), int(frame.height() + 2 * margin), 2,
                 frame.x() - margin, frame.y() - margin) {
        draw(*canvas.context);
        image = canvas.done();
    }

    // The box around every pixel with any ink, in points.
    QRectF ink() const {
        // The starting values lie past the opposite edges, so the first inked pixel replaces all
        // four. If right is still -1 afterwards nothing was inked, and the empty box makes blank()
        // true.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int row = 0; row < image.height(); ++row) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            for (int column = 0; column < image.width(); ++column) {
                if (qAlpha(line[column]) == 0) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        if (right < 0) return {};
        const double s = canvas.scale;
        // Image rows count downwards and points upwards, so the lowest inked row gives the box's
        // y. The added 1 counts whole pixels: a single inked pixel in the last row gives y =
        // originY and a box half a point each way.
        return QRectF(canvas.originX + left / s, canvas.originY + (image.height() - 1 - bottom) / s,
                      (right - left + 1) / s, (bottom - top + 1) / s);
    }

    bool blank() const { return ink().isEmpty(); }
    QColor at(double x, double y) const { return canvas.at(x, y); }

    Canvas canvas;
    QImage image;
};

void expectInside(const QRectF& ink, const QRectF& frame, const std::string& what) {
    EXPECT_GE(ink.left(), frame.left()) << what;
    EXPECT_LE(ink.right(), frame.right()) << what;
    EXPECT_GE(ink.top(), frame.top()) << what;  // y up: top() is the lowest edge
    EXPECT_LE(ink.bottom(), frame.bottom()) << what;
}

// Colours agree to within a rounding step or two of antialiasing and gradients.
void expectColour(const QColor& seen, int64_t rgb, const std::string& what, int slack = 2) {
    const QColor want = colour(rgb);
    EXPECT_NEAR(seen.red(), want.red(), slack) << what;
    EXPECT_NEAR(seen.green(), want.green(), slack) << what;
    EXPECT_NEAR(seen.blue(), want.blue(), slack) << what;
    // No slack for alpha: the sampled point must be fully covered, so it cannot sit on the soft
    // outer edge of the ink.
    EXPECT_EQ(seen.alpha(), 255) << what;
}

QColor blend(int64_t top, int64_t bottom, double t) {
    const QColor a = colour(top);
    const QColor b = colour(bottom);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

HeroPainter propRecord(Context& context) {
    HeroPainter painter = BroodArt::eggRecord(context);
    painter.time = 2.7;
    painter.wings = 1;
    return painter;
}

// The callers of the nest and props set round ends first.
Draw prop(const std::function<void(const HeroPainter&)>& draw) {
    // The returned function holds its own copy of draw, because it runs later, when a Shot is
    // built. The caps and joins set here are not put back afterwards.
    return [draw](Context& context) {
        context.setLineJoin(Qt::RoundJoin);
        context.setLineCap(Qt::RoundCap);
        draw(propRecord(context));
    };
}

Draw egg(double hatch, double time) {
    return [=](Context& context) {
        HeroPainter painter = BroodArt::eggRecord(context);
        painter.time = time;
        painter.paintEgg(hatch);
    };
}

// The default phase 0.7 is repeated by hand where tests call record or dragon directly to compare
// with an act; the two must stay equal.
Draw act(BroodAct what, Pose pose, double time, double elapsed, int64_t age, double phase = 0.7) {
    return [=](Context& context) {
        BroodArt::dragon(context, what, pose, time, phase, elapsed, false, age, false);
    };
}

// The frames the layer renderer gives these things, around their origin.
const QRectF eggFrame(-60, -18, 120, 92);
const QRectF nestFrame(-60, -8, 120, 52);
const QRectF shellFrame(-58, -6, 116, 46);
// Symmetric about x = 0, from -82 to 82, which lets the mirrored dragon be compared with a flipped
// picture pixel by pixel.
const QRectF heroFrame(-82, -23, 164, 142);
const QRectF sparkFrame(-16, -16, 32, 32);

}  // namespace

TEST(BroodArt, RecordWearsTheDragonPaletteAndTheActsLook) {
    Canvas canvas(1, 1);
    const HeroPainter p = BroodArt::record(*canvas.context, BroodAct::rage, Pose::fall, 1.5, 0.4, 2, true, 0, true);
    EXPECT_EQ(p.species, Species::dragon);
    EXPECT_EQ(p.pose, Pose::fly);
    EXPECT_EQ(p.mood, Mood::fierce);
    EXPECT_FALSE(p.grieving);
    EXPECT_EQ(p.time, 1.5);
    EXPECT_EQ(p.phase, 0.4);
    EXPECT_EQ(p.wings, 1);
    EXPECT_TRUE(p.injured);
    EXPECT_EQ(p.age, 0);
    EXPECT_EQ(p.grown, 1);
    EXPECT_EQ(p.hover, 0);
    // Paired by position with the list below, so the index printed on a failure finds the colour
    // in both.
    const int64_t colours[] = {p.coat.outline, p.coat.body, p.coat.shade, p.coat.light, p.coat.belly, p.coat.accent, p.coat.blush, p.white, p.gold, p.ember};
    const int64_t dragon[] = {0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2, 0xFFF1C6, 0xE9B87C, 0xFF9085, 0xFFFEF8, 0xFFD66A, 0xDF763E};
    for (size_t i = 0; i < std::size(dragon); ++i) EXPECT_EQ(colours[i], dragon[i]) << i;

    const HeroPainter still = BroodArt::eggRecord(*canvas.context);
    EXPECT_EQ(still.time, 0);
    EXPECT_EQ(still.wings, 0);
    EXPECT_EQ(still.age, 2);
    EXPECT_EQ(still.mood, Mood::neutral);
    EXPECT_EQ(still.gold, 0xFFD66A);
}

TEST(BroodArt, EveryPainterLeavesTheContextAsItFoundIt) {
    const std::vector<std::pair<std::string, Draw>> painters = [] {
        std::vector<std::pair<std::string, Draw>> list;
        list.emplace_back("egg", egg(0.9, 0.4));
        for (int pieces = 1; pieces <= 4; ++pieces)
            list.emplace_back("nest " + std::to_string(pieces),
                              [pieces](Context& c) { propRecord(c).nest(pieces, 12); });
        // Props are drawn through propRecord here and not through prop(), which sets round caps
        // and joins without restoring them and would fail the style checks below.
        list.emplace_back("bedding", [](Context& c) { propRecord(c).bedding(12, false); });
        list.emplace_back("shell", [](Context& c) { propRecord(c).brokenEgg(); });
        list.emplace_back("clod", [](Context& c) { propRecord(c).clod(); });
        list.emplace_back("twig", [](Context& c) { propRecord(c).twig(3, 4, 0.5, 0.8); });
        list.emplace_back("tuft", [](Context& c) { propRecord(c).woolTuft(3, 4, 0.5, -0.8, 0.9, true); });
        list.emplace_back("still egg", [](Context& c) { BroodArt::stillEgg(c, 7); });
        list.emplace_back("wool fragment", [](Context& c) { BroodArt::fragment(c, true); });
        list.emplace_back("clod fragment", [](Context& c) { BroodArt::fragment(c, false); });
        for (BroodAct a : allActs) list.emplace_back(std::string(name(a)), act(a, Pose::walk, 1.1, 0.6, 0));
        return list;
    }();
    for (const auto& [what, draw] : painters) {
        Canvas canvas(60, 60, 1, -30, -10);
        Context& c = *canvas.context;
        // The state is set to distinctive values, such as square caps and bevel joins where prop()
        // uses round ones, so that a painter which changes something and does not restore it shows
        // up.
        c.translate(2, 3);
        c.clip(QRectF(-25, -5, 50, 60));
        c.setFill(0x123456);
        c.setStroke(0x654321);
        c.setLineWidth(3.5);
        c.setLineCap(Qt::SquareCap);
        c.setLineJoin(Qt::BevelJoin);
        c.setAlpha(0.6);
        const QTransform transform = c.painter().worldTransform();
        const QRectF clip = c.clipBounds();
        const Context::Style before = c.style();
        draw(c);
        EXPECT_EQ(c.painter().worldTransform(), transform) << what;
        EXPECT_EQ(c.clipBounds(), clip) << what;
        EXPECT_DOUBLE_EQ(c.alpha(), 0.6) << what;
        EXPECT_EQ(c.style().fill, before.fill) << what;
        EXPECT_EQ(c.style().stroke, before.stroke) << what;
        EXPECT_EQ(c.style().width, before.width) << what;
        EXPECT_EQ(c.style().cap, before.cap) << what;
        EXPECT_EQ(c.style().join, before.join) << what;
    }
}

TEST(BroodArt, EggShowsItsColoursWhereTheyBelong) {
    const Shot shot(eggFrame, egg(0, 0));
    expectColour(shot.at(0, 28), 0xFFFEF8, "the emblem's white heart");
    expectColour(shot.at(-4, 27.75), 0xFFD66A, "the emblem's gold");
    expectColour(shot.at(-14, 31), 0x5FDBB6, "the first spot");
    expectColour(shot.at(0, 10.5), 0xFFF1C6, "the band's star");
    expectColour(shot.at(-10, 12), 0xB3F8D2, "a band dot");
    expectColour(shot.at(0, 3), 0x228F90, "the foot shadow");
    expectColour(shot.at(22, 21), 0x193C47, "the outline at the widest point");
    // The shell's gradient runs over its box, y 54 at the top to 1 at the foot.
    const QColor cream = blend(0xFFFFED, 0xFFD591, (54 - 45.25) / 53);
    // The blend is 8.75 / 53, about 0.165 of the way from top to foot. The mask drops the alpha
    // byte, as expectColour takes a bare RGB number.
    expectColour(shot.at(0, 45.25), cream.rgb() & 0xFFFFFF, "the shell's gradient");
    // Just above the shell's top at 54, and on the next line just beyond its outline near x 22,
    // nothing may be painted.
    EXPECT_EQ(shot.at(0, 58).alpha(), 0);
    EXPECT_EQ(shot.at(25, 21).alpha(), 0);
}

TEST(BroodArt, CracksOpenSegmentBySegmentInsideTheShell) {
    // Crack 1 at 0.305 shows two and a half segments: its third segment,
    // (4, 44) to (1, 38), is drawn to its middle only.
    const Shot half(eggFrame, egg(0.305, 0));
    // Growth is (0.305 - 0.18) / 0.25 = 0.5. This point lies a fifth of the way along the third
    // segment, before its middle; (1.6, 39.2), checked below, lies four fifths along and must
    // match the uncracked egg.
    expectColour(half.at(3.4, 42.8), 0x193C47, "the drawn part", 12);
    const Shot none(eggFrame, egg(0.18, 0));
    const Shot clear(eggFrame, egg(0, 0));
    EXPECT_EQ(none.image, clear.image) << "no crack at its threshold";
    EXPECT_EQ(half.at(1.6, 39.2), clear.at(1.6, 39.2)) << "the undrawn part";

    // Crack 2's last segment, (-10, 26) to (-7, 22), opens between 0.62 and 0.67.
    const Shot guide(eggFrame, egg(0.62, 0));
    // Growth is 0.8 at hatch 0.62 and 1 at 0.67. The sampled point (-7.6, 22.8) is four fifths
    // along the last segment, so it changes from bare to drawn.
    const Shot open(eggFrame, egg(0.67, 0));
    EXPECT_EQ(guide.at(-7.6, 22.8), clear.at(-7.6, 22.8));
    expectColour(open.at(-7.6, 22.8), 0x193C47, "crack 2 complete", 12);

    // Crack 1's first point (3, 55) lies outside: the shell clip cuts it off.
    const Shot cracked(eggFrame, egg(1, 0));
    EXPECT_EQ(cracked.at(3, 56.5).alpha(), 0);
}

TEST(BroodArt, EggsNestsAndShellsStayInsideTheirLayerFrames) {
    // Clock times 1.51 and 3.03 fall close to the peaks of the egg's wobble bursts, where cos(4.15
    // t) is 1: 2π / 4.15 is about 1.514.
    for (double hatch : {0.0, 0.5, 1.0})
        for (double time : {0.0, 0.2, 1.51, 3.03})
            expectInside(Shot(eggFrame, egg(hatch, time)).ink(), eggFrame,
                         "egg " + std::to_string(hatch) + " at " + std::to_string(time));
    for (int64_t wool : {0, 3, 12, 40}) {
        const Draw still = [wool](Context& c) { BroodArt::stillEgg(c, wool); };
        expectInside(Shot(eggFrame, still).ink(), eggFrame, "still egg " + std::to_string(wool));
    }
    for (int pieces = 1; pieces <= 4; ++pieces)
        for (int wool : {0, 5, 12}) {
            const Draw nest = prop([=](const HeroPainter& p) { p.nest(pieces, wool); });
            expectInside(Shot(nestFrame, nest).ink(), nestFrame, "nest " + std::to_string(pieces));
        }
    expectInside(Shot(shellFrame, prop([](const HeroPainter& p) { p.brokenEgg(); })).ink(), shellFrame, "shell");
    for (bool wool : {false, true}) {
        const Draw fragment = [wool](Context& c) { BroodArt::fragment(c, wool); };
        expectInside(Shot(sparkFrame, fragment).ink(), sparkFrame, wool ? "wool" : "clod");
    }
}

TEST(BroodArt, BroodScenesStayInsideTheHerosLargeFrame) {
    const double moments[] = {0, 0.08, 0.17, 0.3, 0.42, 0.5, 0.75, 0.95, 1.3, 1.7, 2.6, 3.6, 3.9, 6};
    // Fifteen acts, three ages, two poses and fourteen moments make 1260 pictures, so one more
    // moment adds 90. For e = 1.3 the clock is 0.9 + 1.781 = 2.681 and the phase 2.99.
    for (BroodAct a : allActs)
        for (int64_t age = 0; age <= 2; ++age)
            for (Pose pose : {Pose::idle, Pose::fly})
                for (double e : moments) {
                    // The clock runs on with the act, so bursts and beats are sampled too.
                    const Shot shot(heroFrame, act(a, pose, 0.9 + 1.37 * e, e, age, 2.3 * e));
                    expectInside(shot.ink(), heroFrame,
                                 std::string(name(a)) + " age " + std::to_string(age) + " at " + std::to_string(e));
                }
}

TEST(BroodArt, NestStagesBuildUpAndOnlyTheFinishedNestShowsWool) {
    const auto nest = [](int pieces, int wool) {
        return Shot(nestFrame, prop([=](const HeroPainter& p) { p.nest(pieces, wool); })).image;
    };
    EXPECT_TRUE(Shot(nestFrame, prop([](const HeroPainter& p) { p.nest(0, 12); })).blank());
    // Up to three pieces the wool count makes no difference, so 0 and 12 tufts must give identical
    // pictures.
    for (int pieces = 1; pieces <= 3; ++pieces) EXPECT_EQ(nest(pieces, 0), nest(pieces, 12)) << pieces;
    EXPECT_NE(nest(1, 0), nest(2, 0));
    EXPECT_NE(nest(2, 0), nest(3, 0));
    EXPECT_NE(nest(4, 0), nest(4, 1));
    // The standing ring half is the left one.
    const Shot half(nestFrame, prop([](const HeroPainter& p) { p.nest(3, 0); }));
    EXPECT_GT(half.at(-40, 15).alpha(), 0);
    EXPECT_EQ(half.at(40, 15).alpha(), 0);
    // Stage 4 has no clods: its middle below the rim is the rim itself, not clod.
    const Shot done(nestFrame, prop([](const HeroPainter& p) { p.nest(4, 0); }));
    // The same spot on the right was bare with three pieces; ink there shows that the ring now has
    // its other half.
    EXPECT_GT(done.at(40, 15).alpha(), 0);
}

TEST(BroodArt, BeddingDrawsItsRowsInTheirSlots) {
    // With front set, just the front row is painted; without it, the back rows are painted as
    // well.
    const auto bed = [](int64_t count, bool front) {
        return Shot(nestFrame, prop([=](const HeroPainter& p) { p.bedding(count, front); }));
    };
    EXPECT_TRUE(bed(0, false).blank());
    EXPECT_TRUE(bed(-3, false).blank());
    // The first two tufts are in the back row: nothing in front of the egg yet.
    EXPECT_TRUE(bed(1, true).blank());
    EXPECT_TRUE(bed(2, true).blank());
    EXPECT_FALSE(bed(3, true).blank());
    const Shot first = bed(1, false);
    const Shot tuft(nestFrame, prop([](const HeroPainter& p) { p.woolTuft(-30, 13, 0.17, -0.88, 0.88, false); }));
    EXPECT_EQ(first.image, tuft.image);
    // Tufts 8 and 9 stand high at the back; the front row never reaches there.
    const Shot whole = bed(12, false);
    const Shot front = bed(12, true);
    EXPECT_GT(whole.at(-27, 27).alpha(), 0);
    EXPECT_EQ(front.at(-27, 27).alpha(), 0);
    EXPECT_EQ(bed(12, false).image, bed(99, false).image);
}

TEST(BroodArt, MirroredTuftIsTheMirrorImage) {
    const QRectF frame(-40, -20, 80, 40);
    const Shot mirrored(frame, prop([](const HeroPainter& p) { p.woolTuft(-6, 2, 0.17, -0.88, 0.88, false); }), 0);
    // Mirroring about x = 0 flips the signs of x, of the rotation and of the horizontal scale, and
    // leaves y and the vertical scale alone. The frame runs from -40 to 40, so a flipped column
    // lands on its counterpart.
    const Shot plain(frame, prop([](const HeroPainter& p) { p.woolTuft(6, 2, -0.17, 0.88, 0.88, false); }), 0);
    const QImage flipped = plain.image.mirrored(true, false);
    int worst = 0;
    for (int row = 0; row < flipped.height(); ++row)
        for (int column = 0; column < flipped.width(); ++column) {
            const QRgb a = mirrored.image.pixel(column, row);
            const QRgb b = flipped.pixel(column, row);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 8);
    // Its highlight, centred (6.5, 4) in the tuft, ends up on the left.
    const double x = -6.5 * 0.88;
    const double y = 4 * 0.88;
    const double a = 0.17;
    // Scaled, turned by 0.17 and then moved to (-6, 2), the highlight lands at about (-12.2, 4.5),
    // left of the tuft's origin. Scaling comes before turning, since the negative scale is along
    // the tuft's own axis.
    const QPointF highlight(-6 + x * std::cos(a) - y * std::sin(a), 2 + x * std::sin(a) + y * std::cos(a));
    expectColour(mirrored.at(highlight.x() - 0.25, highlight.y() - 0.25), 0xFFFEF8, "the highlight", 6);
}

TEST(BroodArt, StillEggIsTheUnmovingEggWithItsFrontWool) {
    const auto still = [](int64_t wool) {
        return Shot(eggFrame, [wool](Context& c) { BroodArt::stillEgg(c, wool); }).image;
    };
    const QImage alone = Shot(eggFrame, egg(0, 0)).image;
    EXPECT_EQ(still(0), alone);
    EXPECT_EQ(still(-4), alone);
    EXPECT_EQ(still(2), alone);  // tufts 1 and 2 are behind the egg
    EXPECT_NE(still(3), alone);
    EXPECT_EQ(still(12), still(30));
    EXPECT_EQ(still(7), still(7));
}

TEST(BroodArt, AdultIsNeverScaledAndYoungActsScaleAboutTheirPivot) {
    // The plain acts are the painted creature itself, young ones at their scale.
    for (int64_t age = 0; age <= 2; ++age) {
        const Shot scene(heroFrame, act(BroodAct::seek, Pose::walk, 1.2, 0.5, age));
        // Clock 1.2, phase 0.7 and elapsed 0.5 repeat what act() passes above. Seek scales about
        // the origin, so a bare scale before painting is enough for identical pixels.
        const Shot plain(heroFrame, [age](Context& c) {
            HeroPainter p = BroodArt::record(c, BroodAct::seek, Pose::walk, 1.2, 0.7, 0.5, false, age, false);
            const double k = BroodArt::youngScale(age);
            c.scale(k, k);
            p.paint();
        });
        EXPECT_EQ(scene.image, plain.image) << age;
    }
    // Carried or guarded, the egg is full size at every stage: its emblem's
    // heart stays where a full-size egg puts it.
    for (int64_t age = 0; age <= 2; ++age) {
        const Shot carry(heroFrame, act(BroodAct::carry, Pose::fly, 1.2, 0.5, age));
        // The egg hangs by its top: its y 54 sits at the carry pivot (24, 37), which puts the
        // egg's origin at y -17 and the heart, at 28 in the egg, at y 11. An egg scaled with a
        // young dragon would have its heart elsewhere.
        expectColour(carry.at(24, 37 - 54 + 28), 0xFFFEF8, "carried egg, age " + std::to_string(age), 4);
        expectColour(carry.at(24 + 22, 37 - 54 + 21), 0x193C47, "its outline, age " + std::to_string(age), 40);
        // Here the egg stands on the ground, 24 to the right, so the heart keeps its own height of
        // 28.
        const Shot guard(heroFrame, act(BroodAct::guardEgg, Pose::idle, 1.2, 0.5, age));
        expectColour(guard.at(24, 28), 0xFFFEF8, "guarded egg, age " + std::to_string(age), 4);
    }
}

TEST(BroodArt, ScenesAreDeterministicAndTreatNegativeTimeAsZero) {
    for (BroodAct a : {BroodAct::dig, BroodAct::lay, BroodAct::dive, BroodAct::flare, BroodAct::mourn}) {
        EXPECT_EQ(Shot(heroFrame, act(a, Pose::idle, 0.8, 1.1, 1)).image,
                  Shot(heroFrame, act(a, Pose::idle, 0.8, 1.1, 1)).image)
            << name(a);
    }
    // Dig does not belong in this list: its mood follows the sine of the raw elapsed time, so a
    // negative value can look different from 0.
    for (BroodAct a : {BroodAct::lay, BroodAct::build, BroodAct::shock, BroodAct::mourn})
        EXPECT_EQ(Shot(heroFrame, act(a, Pose::idle, 0.8, -0.7, 2)).image,
                  Shot(heroFrame, act(a, Pose::idle, 0.8, 0, 2)).image)
            << name(a);
    // Build drops the fangs and the full mouth in the same frame.
    EXPECT_NE(Shot(heroFrame, act(BroodAct::build, Pose::idle, 0.8, 0.4199, 2)).image,
              Shot(heroFrame, act(BroodAct::build, Pose::idle, 0.8, 0.42, 2)).image);
}

TEST(BroodArt, MirroredDragonIsTheMirrorImage) {
    // The scene mirrors the context by the hero's facing.
    const Shot plain(heroFrame, act(BroodAct::flare, Pose::idle, 0.6, 0.3, 2), 0);
    const Shot turned(heroFrame, [](Context& c) {
        // The flip has to come before the dragon is painted, as it acts on later drawing only. The
        // arguments below match those act() passes.
        c.scale(-1, 1);
        BroodArt::dragon(c, BroodAct::flare, Pose::idle, 0.6, 0.7, 0.3, false, 2, false);
    }, 0);
    const QImage flipped = plain.image.mirrored(true, false);
    long differing = 0;
    // Alpha alone is compared, so this checks the silhouette and not the colours. Differences up
    // to 40 are let through for edge antialiasing, and fewer than 20 of the 328 by 284 pixels may
    // exceed that.
    for (int row = 0; row < flipped.height(); ++row)
        for (int column = 0; column < flipped.width(); ++column)
            if (std::abs(qAlpha(flipped.pixel(column, row)) - qAlpha(turned.image.pixel(column, row))) > 40) ++differing;
    EXPECT_LT(differing, 20);
}
