/*
 * Checks a HeroPainter in two ways: by calling its numeric functions, such as flap, breath, peek
 * and bounce, at chosen times, and by painting on an off-screen Canvas and looking at the pixels.
 * A test brings the painter to a known state through dress, then overrides the few fields it is
 * about. Pixels are read only after done() has been called on the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// The loops below cover just what these two arrays list, so a new species or pose has to be added
// here by hand to be tested.
constexpr Species allSpecies[] = {Species::dragon, Species::rabbit, Species::deer,
                                  Species::sheep,  Species::fox,    Species::wolf};
constexpr Pose allPoses[] = {Pose::idle, Pose::walk, Pose::run,   Pose::eat, Pose::fly,
                             Pose::drag, Pose::stun, Pose::sleep, Pose::fall};

// Leaves mood, hover, injured and grieving alone. It does overwrite time, phase and wings, so a
// test that wants other values must set them after this call.
void dress(HeroPainter& painter, Species species, Pose pose, int64_t age = 2) {
    painter.species = species;
    painter.pose = pose;
    painter.time = 1.3;
    painter.phase = 1.1;
    painter.wings = 1;
    painter.wear(palette(species));
    painter.age = age;
}

// Painting goes to the context passed in, so its canvas must still be alive when the returned
// painter is used.
HeroPainter record(Context& context, Species species, Pose pose, int64_t age = 2) {
    HeroPainter painter{.context = context};
    dress(painter, species, pose, age);
    return painter;
}

// The hero's layer frame around its feet, in points, with room around it.
Canvas heroCanvas(double scale = 1) { return Canvas(200, 220, scale, -100, -60); }

// Paints a record made by dress into a fresh hero canvas.
QImage paint(const std::function<void(HeroPainter&)>& dress, double young = 1) {
    Canvas canvas = heroCanvas();
    HeroPainter painter{.context = *canvas.context};
    dress(painter);
    // Scales about the origin, where the feet are, so a young hero shrinks towards its feet and
    // keeps standing on the same spot.
    canvas.context->scale(young, young);
    painter.paint();
    return canvas.done();
}

// Any age but 0 and 1 counts as adult, negative ones included. The painter does not shrink the
// young itself, so the frame test has to apply these factors.
double youngScale(int64_t age) { return age == 0 ? 0.66 : age == 1 ? 0.84 : 1; }

}  // namespace

// At time 0.37 the rates give clearly different sines, for example 0.946 for 3.35 and 0.964 for
// 20.5, so a rate taken from the wrong age or pose fails.
TEST(HeroPainter, ClocksFollowPoseStageAndHover) {
    Canvas canvas(1, 1);
    HeroPainter p = record(*canvas.context, Species::dragon, Pose::idle, 0);
    p.time = 0.37;
    EXPECT_DOUBLE_EQ(p.flap(), std::sin(3.35 * 0.37));
    p.hover = 0.2;  // hovering flaps at the stage's flying rate even while idle
    EXPECT_DOUBLE_EQ(p.flap(), std::sin(20.5 * 0.37));
    p.age = 1;
    EXPECT_DOUBLE_EQ(p.flap(), std::sin(17 * 0.37));
    // Cleared so that the pose alone picks the rate from here on; a nonzero hover would ask for
    // the flying one.
    p.hover = 0;
    p.pose = Pose::fall;
    EXPECT_DOUBLE_EQ(p.flap(), std::sin(10 * 0.37));
    p.pose = Pose::fly;
    p.age = 9;  // any other age is an adult
    EXPECT_DOUBLE_EQ(p.flap(), std::sin(14 * 0.37));
    EXPECT_EQ(p.stage(), 2);

    // Breathing slows with age, sleep has a slower rate of its own, and age -1 breathes as an
    // adult does.
    const struct {
        int64_t age;
        Pose pose;
        double rate;
    } breaths[] = {{0, Pose::idle, 4.46}, {1, Pose::walk, 3.91}, {2, Pose::eat, 3.35},
                   {0, Pose::sleep, 2.2}, {-1, Pose::idle, 3.35}};
    for (const auto& b : breaths) {
        p.age = b.age;
        p.pose = b.pose;
        EXPECT_DOUBLE_EQ(p.breath(), std::sin(b.rate * 0.37)) << b.age;
    }
    p.phase = 0.8;
    p.pose = Pose::run;
    EXPECT_DOUBLE_EQ(p.beat(), std::sin(0.8));
    // The phase is still 0.8, so the zero comes from the pose and not from the sine.
    p.pose = Pose::fly;
    EXPECT_EQ(p.beat(), 0);
}

TEST(HeroPainter, PeeksOnlyWhenIdleCalmAndWell) {
    Canvas canvas(1, 1);
    HeroPainter p = record(*canvas.context, Species::rabbit, Pose::idle);
    // The glance follows the sine of 1.12 * time - 1.8, which reaches 1 where that equals π/2, at
    // a time of about 3.01.
    p.time = (M_PI / 2 + 1.8) / 1.12;  // the peak of the glance
    EXPECT_NEAR(p.peek(), 1, 1e-12);
    // Here the argument is -1.8, whose sine is negative, yet the glance must be exactly zero and
    // not swing the other way.
    p.time = 0;
    EXPECT_EQ(p.peek(), 0);
    // Back to the peak, since at time 0 every check below would pass whatever the pose or mood.
    p.time = (M_PI / 2 + 1.8) / 1.12;
    for (Pose pose : allPoses) {
        p.pose = pose;
        if (pose != Pose::idle) {
            EXPECT_EQ(p.peek(), 0) << int(pose);
        }
    }
    p.pose = Pose::idle;
    // Injury and grief are each undone before the next check, so each has to stop the glance by
    // itself.
    p.injured = true;
    EXPECT_EQ(p.peek(), 0);
    p.injured = false;
    p.grieving = true;
    EXPECT_EQ(p.peek(), 0);
    p.grieving = false;
    for (uint8_t mood = 1; mood <= 9; ++mood) {
        p.mood = static_cast<Mood>(mood);
        EXPECT_EQ(p.peek(), 0) << int(mood);
    }
}

TEST(HeroPainter, BouncesOnlyWhileMovingOrFlying) {
    Canvas canvas(1, 1);
    HeroPainter p = record(*canvas.context, Species::dragon, Pose::idle);
    p.phase = 0.6;
    p.time = 0.9;
    // Squares make the bob peak twice in each turn of the phase and never fall below zero. At
    // phase 0.6 they are about 0.681 and 0.319, far enough apart to tell cos² from sin².
    const double c2 = std::cos(0.6) * std::cos(0.6);
    const double s2 = std::sin(0.6) * std::sin(0.6);
    const struct {
        int64_t age;
        Pose pose;
        double bounce;
    } cases[] = {
        {0, Pose::walk, 2.9 * c2},        {0, Pose::run, 2.9 * c2},
        {1, Pose::walk, 3.2 * s2},        {1, Pose::run, 6.2 * s2},
        {2, Pose::walk, 1.9 * (1 - s2)},  {2, Pose::run, 3.8 * s2},
        {0, Pose::fly, 2.1 * std::sin(20.5 * 0.9 - 1.1)},
        {1, Pose::fly, 2.1 * std::sin(17 * 0.9 - 1.1)},
        {2, Pose::fly, 1.6 * std::sin(14 * 0.9 - 1.1)},
    };
    // In flight the bounce trails the wing's sine by 1.1 and may be negative: for the baby 20.5 *
    // 0.9 - 1.1 = 17.35, whose sine is about -0.997, giving about -2.09.
    for (const auto& k : cases) {
        p.age = k.age;
        p.pose = k.pose;
        EXPECT_NEAR(p.bounce(), k.bounce, 1e-12) << k.age << " " << int(k.pose);
    }
    // Phase and time keep their nonzero values, so a bounce of zero can only come from the pose.
    for (int64_t age = 0; age < 3; ++age)
        for (Pose pose : {Pose::idle, Pose::eat, Pose::stun, Pose::sleep, Pose::drag, Pose::fall}) {
            p.age = age;
            p.pose = pose;
            EXPECT_EQ(p.bounce(), 0) << age << " " << int(pose);
        }
    // A walking baby and adult bob on cos², highest where a juvenile is lowest.
    p.pose = Pose::walk;
    p.phase = 0;
    p.age = 0;
    EXPECT_DOUBLE_EQ(p.bounce(), 2.9);
    p.age = 2;
    EXPECT_DOUBLE_EQ(p.bounce(), 1.9);
    p.age = 1;
    EXPECT_DOUBLE_EQ(p.bounce(), 0);
}

TEST(HeroPainter, SamePaintingTwiceGivesTheSameBytes) {
    for (Species species : allSpecies) {
        // Each call of paint makes its own canvas and painter, so equal images mean that nothing
        // carries over from one painting to the next.
        const auto walking = [&](HeroPainter& p) {
            dress(p, species, Pose::walk, species == Species::dragon ? 1 : 2);
            p.mood = Mood::fierce;
            p.hover = 0.4;
        };
        EXPECT_EQ(paint(walking), paint(walking)) << name(species);
    }
}

TEST(HeroPainter, AMirroredCreatureIsTheMirrorImage) {
    for (Species species : {Species::dragon, Species::fox}) {
        // The canvas runs from -60 to 60 points, so x = 0 is its middle and flipping the image
        // swaps the same columns as scaling x by -1. An off-centre canvas would shift one picture
        // against the other.
        Canvas plain(120, 108, 2, -60, -12);
        Canvas mirrored(120, 108, 2, -60, -12);
        HeroPainter a = record(*plain.context, species, Pose::run);
        a.paint();
        mirrored.context->scale(-1, 1);
        HeroPainter b = record(*mirrored.context, species, Pose::run);
        b.paint();
        const QImage expected = plain.done().mirrored(true, false);
        const QImage& actual = mirrored.done();
        // Only alpha is compared, so this tests the silhouette and not the colours. Differences up
        // to 8 of 255 are ignored, and fewer than 40 of the 240 by 216 pixels may exceed that.
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (std::abs(qAlpha(actual.pixel(x, y)) - qAlpha(expected.pixel(x, y))) > 8) ++differing;
        EXPECT_LT(differing, 40) << name(species);  // only edge coverage may round differently
    }
}

TEST(HeroPainter, InkStaysInsideTheHeroLayerFrame) {
    // The layer renderer gives the hero 120 by 108 points, its feet 12 above
    // the bottom edge; young creatures are scaled down by their callers.
    const struct {
        double time;
        double phase;
        double hover;
        uint8_t mood;
        bool troubled;
    } moments[] = {{0.3, 0.4, 0, 0, false}, {1.7, 2.0, 0, 9, true}, {2.9, 3.9, 1, 0, false}, {4.4, 5.3, 0, 6, true}};
    for (Species species : allSpecies)
        for (Pose pose : allPoses)
            for (int64_t age = 0; age < 3; ++age)
                for (const auto& m : moments) {
                    const QImage image = paint([&](HeroPainter& p) {
                        // Must come first, as it would reset the time and phase set below.
                        dress(p, species, pose, age);
                        p.time = m.time;
                        p.phase = m.phase;
                        p.hover = m.hover;
                        p.mood = static_cast<Mood>(m.mood);
                        p.injured = m.troubled;
                        p.grieving = m.troubled;
                    }, youngScale(age));
                    // Pixel columns 40..159 and rows 64..171 are the frame.
                    int outside = 0;
                    // The origin falls on column 100 and 60 rows above the bottom, at row 160. The
                    // frame reaches 60 columns to either side, 12 rows below and 96 above. The
                    // canvas is larger all round, so ink that leaves the frame is counted instead
                    // of being cut off; even the faintest alpha counts.
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            if ((x < 40 || x >= 160 || y < 64 || y >= 172) && qAlpha(image.pixel(x, y)) > 0) ++outside;
                    EXPECT_EQ(outside, 0) << name(species) << " " << name(pose) << " " << age << " t " << m.time;
                }
}

TEST(HeroPainter, EveryOperationLeavesTheContextAsItFoundIt) {
    Canvas canvas = heroCanvas();
    Context& context = *canvas.context;
    // Unusual values, so that an operation which put back defaults instead of what it found would
    // be caught.
    context.setFill(0x010203);
    context.setStroke(0x040506);
    context.setLineWidth(0.3);
    context.setAlpha(0.9);
    const Context::Style before = context.style();
    const QTransform transform = context.painter().worldTransform();
    HeroPainter p = record(context, Species::deer, Pose::sleep, 0);
    p.grieving = true;
    p.injured = true;
    // The parts are also called directly, because each must restore the context by itself and not
    // rely on paint to do so.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"paint", [&] { p.paint(); }},       {"head", [&] { p.head(); }},
        {"tail", [&] { p.tail(); }},         {"wing", [&] { p.wing(true, 0.3, 1.2, 0.8); }},
        {"leg", [&] { p.leg(false); }},      {"arm", [&] { p.arm(true, 0.2); }},
        {"torso", [&] { p.torso(); }},       {"eye", [&] { p.eye(7, 42, 1); }},
        {"cheek", [&] { p.blushAt(1, 35, 4); }}, {"bandage", [&] { p.bandage(0, 35); }},
        {"muzzle", [&] { p.muzzle(); }},
    };
    // Nothing is reset between operations, so a leak also fails the ones after it; the first label
    // reported is the culprit.
    for (const auto& [label, operation] : operations) {
        operation();
        EXPECT_EQ(context.style().fill, before.fill) << label;
        EXPECT_EQ(context.style().stroke, before.stroke) << label;
        EXPECT_EQ(context.style().width, before.width) << label;
        EXPECT_EQ(context.style().cap, before.cap) << label;
        EXPECT_EQ(context.style().join, before.join) << label;
        EXPECT_DOUBLE_EQ(context.alpha(), 0.9) << label;
        EXPECT_EQ(context.painter().worldTransform(), transform) << label;
        EXPECT_FALSE(context.painter().hasClipping()) << label;
    }
}

TEST(HeroPainter, NoWingWithoutWingsAndNoSpecialEyeForCalmMoods) {
    for (Pose pose : allPoses) {
        Canvas canvas = heroCanvas();
        HeroPainter p = record(*canvas.context, Species::dragon, pose);
        p.wings = 0;
        // Full hover must not bring out a wing when wings is 0.
        p.hover = 1;
        p.wing(true);
        p.wing(false, 0.4);
        EXPECT_EQ(canvas.done(), blankImage(200, 220)) << name(pose);
    }
    for (uint8_t mood = 0; mood <= 9; ++mood) {
        // Covers x from -20 to 20 and y from 20 to 60, so the eye at (7, 42) would show if it were
        // drawn. For moods from 3 up only the returned value is checked.
        Canvas canvas(40, 40, 1, -20, 20);
        HeroPainter p = record(*canvas.context, Species::wolf, Pose::idle);
        p.mood = static_cast<Mood>(mood);
        EXPECT_EQ(p.specialEye(7, 42, 1), mood >= 3) << int(mood);
        if (mood < 3) {
            EXPECT_EQ(canvas.done(), blankImage(40, 40)) << int(mood);
        }
    }
}

TEST(HeroPainter, ColoursAtKnownPointsOfTheHead) {
    const struct {
        Species species;
        uint8_t mood;
        QPointF point;
        int64_t rgb;
    } cases[] = {
        {Species::dragon, 0, {18, 54.2}, 0xFFFEF8},       // the forehead star's white heart
        {Species::dragon, 0, {19.9, 54.2}, 0xFFD66A},     // its gold
        {Species::dragon, 7, {19.9, 54.2}, 0xFF5023},     // red while fierce
        {Species::sheep, 0, {22.9, 57}, 0xFFD66A},        // on the wool cap
        {Species::rabbit, 0, {18.82, 34.28}, 0xEA7577},   // pink nose
        {Species::fox, 0, {19.26, 33.84}, 0x502D31},      // dark nose
    };
    for (const auto& k : cases) {
        // At 8 pixels a point, samples 1.9 points apart, as on the star, lie about 15 pixels
        // apart. Colours are compared exactly, so a sample must stay clear of antialiased edges.
        Canvas canvas(80, 60, 8, -20, 20);
        HeroPainter p = record(*canvas.context, k.species, Pose::idle);
        // At time 0 breath and glance are both zero, which keeps the features at the listed
        // points.
        p.time = 0;
        p.mood = static_cast<Mood>(k.mood);
        canvas.context->setLineJoin(Qt::RoundJoin);
        canvas.context->setLineCap(Qt::RoundCap);
        p.head();
        canvas.done();
        EXPECT_EQ(canvas.at(k.point.x(), k.point.y()), colour(k.rgb)) << name(k.species) << " mood " << int(k.mood);
    }
}
