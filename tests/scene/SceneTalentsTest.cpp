/*
 * Draws whole frames of a 400 by 300 world at one pixel a point and judges them by counting
 * pixels. One way is to compare frames before and after a single change to the world, with a box
 * the change must stay in; the other is to count opaque pixels near a species' body colour.
 * Whatever moves with the clock would count as a change, so world->now stays fixed between
 * compared frames.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "painting/Palette.h"
#include "scene/Scene.h"
#include "TestApplication.h"

namespace pq {
namespace {

// The scene's talent marks and the species change, drawn in the full frame.
struct Marks : ::testing::Test {
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
    }

    WorldPtr world = std::make_shared<World>(400, 300, 7, false);
    Scene scene{world};

    QImage frame() const {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Context ctx(painter, 300);
        scene.draw(ctx, QRectF(0, 0, 400, 300));
        return image;
    }

    // Opaque pixels within a few steps of a colour.
    static int near(const QImage& image, int64_t rgb) {
        // A channel may be off by up to 5 steps, but alpha must be full, so half-transparent edges
        // are left out.
        const QColor want = colour(rgb);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.alpha() == 255 && std::abs(c.red() - want.red()) < 6 &&
                     std::abs(c.green() - want.green()) < 6 && std::abs(c.blue() - want.blue()) < 6;
            }
        return n;
    }

    // Pixels that differ between two frames, and whether all lie inside a box (y up).
    static std::pair<int, bool> changes(const QImage& a, const QImage& b, const QRectF& box) {
        int n = 0;
        bool inside = true;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                ++n;
                // Tests the pixel's centre: the first pixel of the top row is the point (0.5,
                // 299.5).
                inside = inside && box.contains(QPointF(x + 0.5, a.height() - y - 0.5));
            }
        return {n, inside};
    }
};

TEST_F(Marks, TheFrameShowsABurrowInsideItsBox) {
    const QImage before = frame();
    world->talents = Talents::init();
    world->talents->burrows.push_back({200, 24, 0, 0});
    const auto [n, inside] = changes(before, frame(), QRectF(166, 16, 68, 46));
    EXPECT_GT(n, 500);
    EXPECT_TRUE(inside);
}

TEST_F(Marks, TheHeroWearsItsTalentOverlay) {
    AnimalPtr wolf = world->add(Species::wolf, 200, *world->ground(), true);
    wolf->face = 1;
    world->talents = Talents::init();
    world->talents->owner = wolf->id;
    world->talents->species = Species::wolf;
    // Taken with owner and species already set, so the next frame differs from it by the work
    // alone.
    const QImage quiet = frame();
    // Started 0.6 s ago; the clock stays, so the butterflies keep still.
    world->talents->work = Talents::Work{Talents::Activity::howling, 200, 24, world->now - 0.6, 2, std::nullopt};
    const QImage howling = frame();
    // The rings spread wider than the body around its feet.
    const auto [n, inside] = changes(quiet, howling, QRectF(150, 0, 100, 300));
    EXPECT_GT(n, 300);
    EXPECT_FALSE(inside);
    // Some change lies outside 150 to 250, yet all of it stays within 140 to 260, so the rings
    // reach between 50 and 60 points from the hero.
    EXPECT_TRUE(changes(quiet, howling, QRectF(140, 0, 120, 300)).second);
}

TEST_F(Marks, AMorphShowsTheFormerSpeciesThenTheEffectThenTheDragon) {
    AnimalPtr hero = world->add(Species::wolf, 200, *world->ground(), true);
    // The world's hero changes species at once; scene.morph then decides which body the frame
    // shows. Without a successful rebirth the colours below would mean nothing, so the test stops
    // here if it fails.
    ASSERT_TRUE(world->rebirth(hero->id));
    const int64_t wolfBody = palette(Species::wolf).body;
    const int64_t dragonBody = palette(Species::dragon).body;
    struct Case {
        double elapsed;
        bool wolf, dragon;
    };
    // The middle moment is 0.4 + 0.736 = 1.136 s, when neither body may show more than 50 pixels
    // of its colour.
    for (const Case& c : {Case{0.3, true, false}, Case{0.4 + 0.46 * 1.6, false, false}, Case{2.0, false, true}}) {
        scene.morph = MorphSequence{Species::wolf, c.elapsed};
        const QImage image = frame();
        EXPECT_EQ(near(image, wolfBody) > 50, c.wolf) << c.elapsed;
        EXPECT_EQ(near(image, dragonBody) > 50, c.dragon) << c.elapsed;
    }
}

}  // namespace
}  // namespace pq
