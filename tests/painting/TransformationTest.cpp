/*
 * Follows the change of an animal into the dragon along its progress p from 0 to 1. The amounts
 * are compared with tabulated numbers, and the painted parts are judged by counting inked or
 * body-coloured pixels. at() builds a Transformation around a dragon painter that paints on a
 * Frame's canvas, so the Frame must outlive it, and separate pictures need separate Frames because
 * ink stays on the canvas. Together the tests hold that the swap stays hidden and that p = 1
 * leaves a plain dragon.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Canvas.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/Transformation.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// The effect's frame at 2 pixels per point, with room around it.
struct Frame {
    Frame() : canvas(160, 132, 2, -80, -12) {}
    Canvas canvas;
    Context& context() { return *canvas.context; }
};

HeroPainter dragonBase(Context& context) {
    // Time is fixed at 1.3, so two painters made here pose alike and their pictures can be
    // compared.
    HeroPainter base{.context = context, .species = Species::dragon, .time = 1.3, .wings = 1};
    base.wear(palette(Species::dragon));
    return base;
}

Transformation at(Context& context, double p, Species from = Species::rabbit, int64_t stage = 2) {
    return Transformation{.base = dragonBase(context), .from = from, .progress = p, .stage = stage};
}

int inked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Pixels within a few steps of a colour, opaque ones only.
int near(const QImage& image, int64_t rgb) {
    const QColor want = colour(rgb);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Half-covered edge pixels are left out by the alpha test; each channel may be up to 5
            // steps off.
            if (c.alpha() == 255 && std::abs(c.red() - want.red()) < 6 && std::abs(c.green() - want.green()) < 6 &&
                std::abs(c.blue() - want.blue()) < 6)
                ++n;
        }
    return n;
}

}  // namespace

TEST(Transformation, AmountsFollowTheTimeline) {
    test::ensureApplication();
    struct Case {
        double p, orbit, core, ribbon, cocoon, creature, rays, ring, radius;
    };
    // The rows show how the swap is covered: at 0.46 the cocoon is at 1 and the creature at 0, and
    // at 0.54 the creature is back at 0.877 under a cocoon of 0.701. The ring radius is 51 there
    // but 23 at 0.7, where the ring alpha is 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1, 0, 0, 20},
        {0.2, 0.953399, 0, 0.670005, 0, 1, 0, 1, 32.927298},
        {0.46, 1, 0.521423, 1, 1, 0, 0.013923, 0.878770, 51},
        {0.54, 1, 0.988537, 0.919783, 0.701302, 0.877380, 1, 0.402729, 51},
        {0.7, 1, 0.025225, 0.046601, 0, 1, 0.046601, 0, 23},
        {0.9, 0.230767, 0, 0, 0, 1, 0, 0.800462, 41.776183},
        {1, 0, 0, 0, 0, 1, 0, 0, 57},
    };
    Frame frame;
    for (const Case& c : cases) {
        const Transformation t = at(frame.context(), c.p);
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(t.orbitAmount(), c.orbit, 1e-6);
        EXPECT_NEAR(t.coreAmount(), c.core, 1e-6);
        EXPECT_NEAR(t.ribbonAmount(), c.ribbon, 1e-6);
        EXPECT_NEAR(t.cocoonAmount(), c.cocoon, 1e-6);
        EXPECT_NEAR(t.creatureAlpha(), c.creature, 1e-6);
        EXPECT_NEAR(t.rayAmount(), c.rays, 1e-6);
        EXPECT_NEAR(t.ringAlpha(), c.ring, 1e-6);
        EXPECT_NEAR(t.ringRadius(), c.radius, 1e-6);
    }
}

TEST(Transformation, RingsVanishBetweenTheirPulsesAndRaysOutsideTheirWindow) {
    Frame frame;
    for (double p : {0.641, 0.7, 0.789, 0.998}) EXPECT_LE(at(frame.context(), p).ringAlpha(), 0.01) << p;
    for (double p : {0.454, 0.725, 0.8}) EXPECT_LE(at(frame.context(), p).rayAmount(), 0.02) << p;
    EXPECT_GT(at(frame.context(), 0.83).ringAlpha(), 0.5);
}

TEST(Transformation, RibbonsDrawNothingAtTheEnds) {
    test::ensureApplication();
    for (double p : {0.0, 1.0}) {
        Frame frame;
        const Transformation t = at(frame.context(), p);
        t.ribbons(true, 1);
        t.ribbons(false, 1);
        EXPECT_EQ(inked(frame.canvas.done()), 0) << p;
    }
    Frame frame;
    // Shows that ribbons do paint midway, so the zero counts above mean something.
    at(frame.context(), 0.3).ribbons(true, 1);
    EXPECT_GT(inked(frame.canvas.done()), 0);
}

TEST(Transformation, ThinPassesDrawNothing) {
    test::ensureApplication();
    Frame frame;
    // Progress 0.3 does paint ribbons when the second argument is 1, so here the small value alone
    // suppresses them.
    const Transformation t = at(frame.context(), 0.3);
    t.orbit(true, 0.015);
    t.orbit(false, 0.015);
    t.ribbons(true, 0.08);
    EXPECT_EQ(inked(frame.canvas.done()), 0);
}

TEST(Transformation, TheCreatureTurnsIntoTheDragonInsideTheCocoon) {
    test::ensureApplication();
    auto dragonPixels = [](double p) {
        Frame frame;
        at(frame.context(), p).character();
        return near(frame.canvas.done(), palette(Species::dragon).body);
    };
    EXPECT_EQ(dragonPixels(0.3), 0);
    // Just before the turn no dragon may show yet; at the turn itself it is already drawn.
    EXPECT_EQ(dragonPixels(0.4649), 0);
    EXPECT_GT(dragonPixels(Transformation::turn), 200);

    // Hidden while it changes: the whole effect at p = 0.46 shows no body colour.
    Frame frame;
    at(frame.context(), 0.46, Species::wolf).draw();
    const QImage image = frame.canvas.done();
    EXPECT_EQ(near(image, palette(Species::wolf).body), 0);
    EXPECT_EQ(near(image, palette(Species::dragon).body), 0);
}

TEST(Transformation, AtTheEndOnlyTheDragonIsLeft) {
    test::ensureApplication();
    for (int64_t stage : {0, 2}) {
        Frame effect;
        at(effect.context(), 1, Species::wolf, stage).draw();
        const QImage drawn = effect.canvas.done();

        Frame plain;
        HeroPainter dragon = dragonBase(plain.context());
        dragon.age = stage;
        // A dragon at stage 0 is expected at 0.66 of full size, and the scale has to be set before
        // painting to take effect.
        if (stage == 0) plain.context().scale(0.66, 0.66);
        dragon.paint();
        const QImage expected = plain.canvas.done();

        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                // A pixel differs when alpha or green is off by more than 8 of 255; fewer than 20
                // of the 320 x 264 = 84480 pixels may.
                differing += std::abs(a.alpha() - b.alpha()) > 8 || std::abs(a.green() - b.green()) > 8;
            }
        EXPECT_LT(differing, 20) << stage;
        // Two blank pictures would agree as well, so real ink is demanded.
        EXPECT_GT(inked(drawn), 1000) << stage;
    }
}

TEST(Transformation, DrawingLeavesTheContextAsFound) {
    test::ensureApplication();
    for (double p : {0.2, 0.46, 0.54, 0.85}) {
        Frame frame;
        Context& context = frame.context();
        const QTransform before = context.painter().worldTransform();
        at(context, p).draw();
        EXPECT_EQ(context.painter().worldTransform(), before) << p;
        EXPECT_DOUBLE_EQ(context.alpha(), 1) << p;
        EXPECT_EQ(context.style().cap, Qt::FlatCap) << p;
    }
}

TEST(Transformation, TheSameProgressGivesTheSamePicture) {
    test::ensureApplication();
    Frame one, two;
    // Drawn on two canvases from the same p, so the sparks' places may depend on progress but not
    // on chance or on an earlier draw.
    at(one.context(), 0.62).sparks(0.8);
    at(two.context(), 0.62).sparks(0.8);
    EXPECT_EQ(one.canvas.done(), two.canvas.done());
}
