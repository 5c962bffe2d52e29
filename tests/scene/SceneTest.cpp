/*
 * Tests parts of the scene on their own as well as the full draw: butterflies, the choice of
 * ledges to repaint, shadows, and whether the egg is painted apart from the dragon. Pictures have
 * one pixel a point, and butterflies are counted by the exact colour of their bodies. The egg test
 * paints nothing; it moves the brood through its states and asks the scene for the egg.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "scene/Scene.h"
#include "TestApplication.h"

namespace pq {
namespace {

struct Frame : ::testing::Test {
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
    }

    WorldPtr world = std::make_shared<World>(400, 300, 7, false);
    Scene scene{world};
    QImage image{400, 300, QImage::Format_ARGB32_Premultiplied};

    // Runs a drawing in world coordinates (y up) on a clear image.
    template <typename Draw>
    void render(Draw draw) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Context ctx(painter, 300);
        draw(ctx);
    }

    // The match is exact, alpha included, so a blended pixel does not count.
    int count(QRgb colour) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    }
    // One butterfly is expected to give 10 of these pixels.
    int bodies() const { return count(qRgb(0x4A, 0x37, 0x3D)); }
};

TEST_F(Frame, ButterfliesFlyOnlyOverHealthyGrassAndWidePlatformsWithEvenIds) {
    struct Case {
        int64_t id;
        double width;
        double growth;
        int butterflies;
    };
    for (const Case& c : {Case{0, 400, 1, 3}, Case{0, 400, 0.3, 0}, Case{2, 191, 1, 1}, Case{2, 190, 1, 0},
                          Case{3, 300, 1, 0}}) {
        // Id 0 stands for the ground, with its top at 24, and gets three butterflies. A platform
        // gets one if it is wider than 190, has an even id and its grass is grown.
        Ledge ledge(c.id, 0, c.width, c.id == 0 ? 24 : 150, false, std::vector<double>(8, c.growth),
                    std::vector<double>(8, 1));
        world->now = 0.3;
        render([&](Context& ctx) { scene.butterflies(ctx, ledge); });
        EXPECT_EQ(bodies(), 10 * c.butterflies) << "ledge " << c.id << " of " << c.width;
    }
}

TEST_F(Frame, TheWholeFrameSkipsOnlyLedgesOutsideTheDirtyRectangle) {
    // The grass must be grown, since butterflies are what shows here whether the ground was drawn.
    world->ground()->growth.assign(world->ground()->growth.size(), 1);
    world->now = 0.3;
    // The ground's band reaches from 42 below its top to 23 above it (47);
    // a rectangle that only touches it does not meet it.
    render([&](Context& ctx) { scene.draw(ctx, QRectF(0, 47, 400, 200)); });
    EXPECT_EQ(bodies(), 0);
    // The rectangle chooses ledges and does not clip them: it covers just y 40 to 45, yet all
    // three butterflies come out whole.
    render([&](Context& ctx) { scene.draw(ctx, QRectF(0, 40, 400, 5)); });
    EXPECT_EQ(bodies(), 30);
}

TEST_F(Frame, AShadowFadesWithHeightAboveTheSupport) {
    auto rabbit = std::make_shared<Animal>();
    rabbit->species = Species::rabbit;
    rabbit->x = 200;
    // Alpha falls in a straight line from 0.28 on the ground to 0 at 170 points, so 85 gives 0.14,
    // and it stays 0 above that.
    for (auto [height, alpha] : {std::pair{0.0, 0.28}, {85.0, 0.14}, {170.0, 0.0}, {400.0, 0.0}}) {
        rabbit->y = 24 + height;
        render([&](Context& ctx) { scene.creature(ctx, *rabbit, std::nullopt, std::nullopt); });
        // Row 276 covers y 23 to 24, just under the ground's top, so it shows the shadow and not
        // the animal standing above.
        EXPECT_NEAR(qAlpha(image.pixel(200, 300 - 24)) / 255.0, alpha, 0.01) << height;
    }
}

TEST_F(Frame, TheEggIsLeftToTheBroodPaintingWhileTheDragonGuardsOrCarriesIt) {
    EXPECT_EQ(scene.visibleEgg(), nullptr);
    world->brood = std::make_shared<Brood>();
    auto egg = std::make_shared<Egg>(0, 24, 0, std::nullopt, Egg::Place::nest);
    world->brood->egg = egg;
    auto hero = std::make_shared<Animal>();
    hero->hero = true;
    world->animals.push_back(hero);
    struct Case {
        BroodAct act;
        Egg::Place place;
        bool shown;
    };
    // The egg is hidden when act and place agree: guarding with the egg on the ground or the
    // perch, or carrying a carried egg. An egg marked as carried while the brood idles is still
    // shown.
    for (const Case& c : {Case{BroodAct::guardEgg, Egg::Place::ground, false}, Case{BroodAct::guardEgg, Egg::Place::perch, false},
                          Case{BroodAct::guardEgg, Egg::Place::nest, true}, Case{BroodAct::carry, Egg::Place::carried, false},
                          Case{BroodAct::idle, Egg::Place::carried, true}}) {
        world->brood->act = c.act;
        egg->setPlace(c.place);
        EXPECT_EQ(scene.visibleEgg() != nullptr, c.shown) << static_cast<int>(c.act);
    }
    world->brood->act = BroodAct::guardEgg;
    egg->setPlace(Egg::Place::ground);
    hero->stun = 1;  // a stunned dragon does not paint it
    EXPECT_EQ(scene.visibleEgg(), egg);
    // The stun is cleared first, so that dragging alone has to bring the egg back.
    hero->stun = 0;
    world->dragging = true;
    EXPECT_EQ(scene.visibleEgg(), egg);
}

}  // namespace
}  // namespace pq
