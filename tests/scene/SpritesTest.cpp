/*
 * Compares the layered way of showing a scene with the full-frame way and pins when a layer may be
 * repainted. A pass places layers for the things in the world under keys of kind, id and index;
 * composite blends them into one picture, and takeDirty hands over the area changed since it was
 * last asked. A picture is kept while the values in its stamp stay the same, and drawn() tells how
 * many the last pass painted. Tests therefore change the world, call pass, and then look at
 * layers, stamps, drawn() or the dirty region.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "scene/Scene.h"
#include "scene/Sprites.h"
#include "simulation/Brood.h"
#include "simulation/Talents.h"
#include "Allocations.h"
#include "TestApplication.h"

namespace pq {
namespace {

using Kind = LayerKey::Kind;

// Sprites start at 2 pixels a point, which the half-point positions and the pixel widths in the
// tests rest on.
struct Layered : ::testing::Test {
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
    }

    static constexpr double W = 400, H = 300;
    WorldPtr world = std::make_shared<World>(W, H, 7, false);
    Scene scene{world};
    Sprites sprites{2};

    // Bare ground: no butterflies unless a test grows the grass.
    void SetUp() override { world->ground()->growth.assign(world->ground()->growth.size(), 0); }

    // With canvas true the layers are hidden and left as they are; with false they are placed and
    // painted.
    void pass(bool canvas = false) { sprites.update(scene, canvas, QRectF(0, 0, W, H)); }

    // Puts the animal straight into the world, standing on the ground at 24. landed must hold a
    // value, since an animal without one counts as being in the air and gets no shadow.
    AnimalPtr animal(Species species, double x, bool hero = false) {
        auto a = std::make_shared<Animal>();
        a->id = ++world->count;
        a->species = species;
        a->x = x;
        a->y = 24;
        a->landed = 0;
        a->hero = hero;
        world->animals.push_back(a);
        return a;
    }

    // Keeps a brood that is already there, with its egg and act, and replaces the nest.
    std::shared_ptr<Nest> nest(double x, int64_t pieces, int64_t wool) {
        if (!world->brood) world->brood = std::make_shared<Brood>();
        world->brood->nest = std::make_shared<Nest>(x, 24, pieces, wool, 0);
        return world->brood->nest;
    }

    // A missing layer fails the test without ending it; the caller then reads a shared empty layer
    // instead of a null pointer.
    const Layer& at(Kind kind, int64_t id = 0, int64_t index = 0) const {
        const Layer* layer = sprites.layers.find({kind, id, index});
        EXPECT_NE(layer, nullptr) << static_cast<int>(kind) << " " << id << " " << index;
        static const Layer none;
        return layer ? *layer : none;
    }
    bool has(Kind kind, int64_t id = 0, int64_t index = 0) const {
        return sprites.layers.find({kind, id, index}) != nullptr;
    }

    // Both paths at the renderer's density, so that its vector layers land
    // pixel for pixel and pixel art is only magnified.
    QImage fullFrame(int ratio = 2) const {
        QImage image(ratio * W, ratio * H, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Context ctx(painter, H);
        scene.draw(ctx, QRectF(0, 0, W, H));
        return image;
    }
    // Runs a pass itself, so drawn() afterwards speaks of that pass.
    QImage layered(int ratio = 2) {
        pass();
        QImage image(ratio * W, ratio * H, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        sprites.layers.composite(painter, H, QRegion(0, 0, W, H), ratio);
        return image;
    }
};

// Pixels that differ by more than rounding, outside the bands where the
// paths are meant to differ (y-up points).
// A mirrored shape rounds its antialiased edges its own way: a few steps more.
constexpr int mirroredRounding = 8;

// Walks over a's pixels and reads b at the same places, so both need the same size and density. A
// pixel counts once, by its worst channel, alpha included; its centre, turned into y-up points,
// decides whether it falls in an allowed band.
int differences(const QImage& a, const QImage& b, const std::vector<QRectF>& allowed = {}, int rounding = 2) {
    int n = 0;
    const double r = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QPointF point((x + 0.5) / r, Layered::H - (y + 0.5) / r);
            if (std::any_of(allowed.begin(), allowed.end(), [&](const QRectF& r) { return r.contains(point); }))
                continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            n += d > rounding;
        }
    return n;
}

// The renderer at the density of a 2x screen and of a 1x one.
struct LayeredAt : Layered, ::testing::WithParamInterface<int> {
    // Set before the first pass, the density applies to every picture the test makes.
    void SetUp() override {
        Layered::SetUp();
        sprites.setDensity(GetParam());
    }
    int density() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Densities, LayeredAt, ::testing::Values(2, 1));

TEST_P(LayeredAt, TheLayersCompositeTheSamePictureAsTheFullFrame) {
    world->ground()->growth.assign(world->ground()->growth.size(), 1);
    world->now = 2.5;  // the idle hero's cached frame 32 is sampled at 2.5 s
    auto rabbit = animal(Species::rabbit, 60);
    rabbit->pose = Pose::walk;
    auto fox = animal(Species::fox, 330);
    fox->face = -1;
    nest(150, 3, 2);
    world->brood->egg = std::make_shared<Egg>(150, world->brood->nest->seat(), 0, std::nullopt, Egg::Place::nest);
    auto meat = std::make_shared<Food>(++world->count, 250, 24);
    meat->life = 2.5;
    world->meat.push_back(meat);
    world->sparks.push_back(Spark{.x = 200, .y = 200, .vx = 1, .ttl = 0.5, .total = 1, .style = Spark::Style::leaf});
    // The layer shadows are one stretched ellipse of their own width; a leaf's
    // layer has one pixel a point, so its edges are magnified.
    const std::vector<QRectF> shadows{QRectF(40, 18, 40, 12), QRectF(310, 18, 40, 12), QRectF(184, 184, 32, 32)};
    const int d = density();

    EXPECT_EQ(differences(fullFrame(d), layered(d), shadows), 0);

    // Half a point on a 2x screen, a whole one on a 1x screen.
    auto hero = animal(Species::dragon, std::round(260.3 * d) / d, true);
    // The hero now stands at 260.5 at density 2, where 520.6 pixels round to 521, and at 260 at
    // density 1. On whole pixels its edges come out the same on both paths.
    world->meat.clear();
    EXPECT_EQ(differences(fullFrame(d), layered(d), shadows), 0) << "idle hero";

    // Facing left, the layer mirrors the picture that faces right.
    hero->face = -1;
    EXPECT_EQ(differences(fullFrame(d), layered(d), shadows, mirroredRounding), 0) << "idle hero facing left";
    EXPECT_EQ(at(Kind::animal, hero->id).mirror, -1);

    hero->pose = Pose::walk;
    hero->phase = std::numbers::pi / 2;  // gait frame 5, sampled at 0.25 s
    // The full frame draws at the world's clock and the layer at its frame's sample time, so the
    // two must be equal here.
    world->now = 0.25;
    EXPECT_EQ(differences(fullFrame(d), layered(d), shadows, mirroredRounding), 0) << "walking hero facing left";
    hero->face = 1;
    EXPECT_EQ(differences(fullFrame(d), layered(d), shadows), 0) << "walking hero";
}

// The wolf gets no separate shadow layer while stunned, which is why no band for a shadow is
// allowed in the first comparison.
TEST_F(Layered, AStunnedAnimalIsPaintedWithItsOwnShadowAndClippedToItsLayer) {
    auto wolf = animal(Species::wolf, 200);
    wolf->stun = 1;
    world->now = 1;
    // Painted at one pixel a point, as the screen shows it at that density.
    EXPECT_EQ(differences(fullFrame(1), layered(1)), 0);
    EXPECT_FALSE(has(Kind::shadow, wolf->id));
    EXPECT_EQ(at(Kind::animal, wolf->id).frame, QRectF(159, 18, 82, 70));
    // The flash glow reaches beyond the layer; only what lies outside may differ.
    wolf->flash = 0.5;
    const QRectF layer(159, 18, 82, 70);
    // The layer spans x 159 to 241 and y 18 to 88; these four bands cover the rest of the view.
    const std::vector<QRectF> outside{QRectF(0, 0, W, 18), QRectF(0, 88, W, H), QRectF(0, 0, 159, H),
                                      QRectF(241, 0, W, H)};
    EXPECT_EQ(differences(fullFrame(1), layered(1), outside), 0);
    EXPECT_EQ(layer, at(Kind::animal, wolf->id).frame);
}

// Positions are rounded before a frame is placed: the sheep at 100.4 counts as 100 and its frame
// starts 40 to the left, at 60, while the rabbit at 300.6 counts as 301.
TEST_F(Layered, KeysFramesAndStackingOfEachThing) {
    world->ground()->growth.assign(world->ground()->growth.size(), 1);
    auto sheep = animal(Species::sheep, 100.4);
    sheep->face = -1;
    auto rabbit = animal(Species::rabbit, 300.6);
    auto bird = animal(Species::fox, 200);
    bird->landed.reset();
    bird->y = 120;
    nest(150, 2, 1);
    world->brood->egg = std::make_shared<Egg>(40, 24, 0, std::nullopt, Egg::Place::ground);
    world->brood->fragments = 0.5;
    world->brood->brokenX = 80;
    world->brood->brokenY = 30;
    world->sparks.push_back(Spark{.x = 10, .y = 50, .ttl = 1, .total = 1, .style = Spark::Style::shock});
    world->sparks.push_back(Spark{.x = 30, .y = 60, .ttl = 1, .total = 1, .style = Spark::Style::heart});
    pass();

    EXPECT_EQ(at(Kind::ledge, 0).frame, QRectF(0, -16, W, 60));
    EXPECT_EQ(at(Kind::animal, sheep->id).frame, QRectF(60, 24, 80, 60));
    EXPECT_EQ(at(Kind::animal, sheep->id).mirror, -1);
    // The z values checked here stack from below as shadows 1, nest 1.8, shell 1.9, animals 3 and
    // a resting egg 3.5; a held egg goes to 8.
    EXPECT_EQ(at(Kind::animal, sheep->id).z, 3);
    EXPECT_EQ(at(Kind::shadow, sheep->id).frame, QRectF(100 - 17.1, 21, 34.2, 6));
    EXPECT_EQ(at(Kind::shadow, rabbit->id).frame, QRectF(301 - 11.7, 21, 23.4, 6));
    // One picture serves both shadows, and their frames stretch it to 34.2 and 23.4 points.
    EXPECT_EQ(at(Kind::shadow, rabbit->id).contents.cacheKey(), at(Kind::shadow, sheep->id).contents.cacheKey());
    EXPECT_EQ(at(Kind::shadow, sheep->id).z, 1);
    EXPECT_FALSE(has(Kind::shadow, bird->id)) << "an animal in the air";
    EXPECT_EQ(at(Kind::nest).frame, QRectF(90, 16, 120, 52));
    EXPECT_EQ(at(Kind::nest).z, 1.8);
    EXPECT_EQ(at(Kind::egg).frame, QRectF(-20, 6, 120, 92));
    EXPECT_EQ(at(Kind::egg).z, 3.5);
    EXPECT_EQ(at(Kind::shell).frame, QRectF(22, 24, 116, 46));
    EXPECT_EQ(at(Kind::shell).z, 1.9);
    EXPECT_EQ(sprites.stamps().at({Kind::shell, 0, 0}).values, (std::array<int64_t, 7>{6}));
    EXPECT_EQ(at(Kind::spark, 0, 0).frame, QRectF(-80, 34, 180, 32));
    EXPECT_EQ(at(Kind::spark, 0, 0).density, 1);
    EXPECT_EQ(at(Kind::spark, 0, 1).frame, QRectF(14, 44, 32, 32));
    EXPECT_EQ(at(Kind::spark, 0, 1).density, 2) << "hearts are painted at the renderer's density";
    EXPECT_EQ(at(Kind::spark, 0, 1).contents.width(), 64);

    // The held egg rises above everything and is painted every pass.
    world->brood->egg->setPlace(Egg::Place::held);
    // A thing painted in every pass keeps no stamp, as there is nothing to compare the next pass
    // with.
    pass();
    EXPECT_EQ(at(Kind::egg).z, 8);
    EXPECT_FALSE(sprites.stamps().contains({Kind::egg, 0, 0}));
}

TEST_F(Layered, ButterfliesAndNestsFollowTheirRules) {
    struct Case {
        int64_t id;
        double width;
        bool rock;
        double growth;
        int butterflies;
    };
    // The first platform meets every rule; the others break one each: width, even id, grass
    // instead of rock, and growth.
    for (const Case& c : {Case{2, 191, false, 1, 1}, Case{2, 190, false, 1, 0}, Case{3, 300, false, 1, 0},
                          Case{4, 300, true, 1, 0}, Case{6, 300, false, 0.3, 0}}) {
        world->ledges.resize(1);
        world->ground()->growth.assign(world->ground()->growth.size(), 0);
        world->ledges.push_back(std::make_shared<Ledge>(c.id, 10, 10 + c.width, 150, c.rock,
                                                        std::vector<double>(8, c.growth), std::vector<double>(8, 1)));
        world->now = 0.3;
        pass();
        EXPECT_EQ(has(Kind::butterfly, c.id, 0), c.butterflies == 1) << c.id << " " << c.width;
    }

    world->ledges.resize(1);
    world->ground()->growth.assign(world->ground()->growth.size(), 1);
    pass();
    ASSERT_TRUE(has(Kind::butterfly, 0, 0));
    const Layer& first = at(Kind::butterfly, 0, 0);
    // The clock still stands at 0.3, so a is 0.342. The ground is split into three parts of 400 /
    // 3 points, and this is the butterfly of the first: bx is about 72.97 and by about 58.24,
    // which round to 73 and 58 and put the frame at (67, 54).
    const double a = 0.3 * 1.14;
    const double bx = (0.5 + 0.33 * std::sin(0.42 * a)) * W / 3;
    const double by = 24 + 23 + 5 * std::sin(2.44 * a) + 8 * std::cos(a);
    EXPECT_EQ(first.frame, QRectF(std::round(bx) - 6, std::round(by) - 4, 12, 10));
    EXPECT_EQ(first.z, 1);

    // A nest without pieces has no layer; each piece or tuft repaints it.
    auto built = nest(200, 0, 0);
    pass();
    EXPECT_FALSE(has(Kind::nest));
    built->pieces = 1;
    pass();
    EXPECT_TRUE(has(Kind::nest));
    EXPECT_EQ(sprites.drawn(), 1);
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
    built->wool = 1;
    pass();
    EXPECT_EQ(sprites.drawn(), 1);
}

TEST_F(Layered, MeatRepaintsOnlyInNinthsOfItsLastFourSeconds) {
    auto piece = std::make_shared<Food>(++world->count, 200, 24);
    piece->life = 5;
    world->meat.push_back(piece);
    int drawn = 0;
    // drawn() speaks of one pass only, so it is summed: 200 passes may paint the piece no more
    // than 10 times.
    for (int i = 0; i < 200; ++i) {  // 5 s down to 3 s in hundredths
        piece->life = 5 - i * 0.01;
        pass();
        drawn += sprites.drawn();
    }
    // Once above 4 s, then once for each ninth from 36 down to 27.
    EXPECT_EQ(drawn, 1 + 9);
    EXPECT_EQ(at(Kind::meat, piece->id).frame, QRectF(182, 24, 36, 28));
}

TEST_F(Layered, AnUnchangedMeadowMarksNothingAndAWalkerOnlyItsTwoFrames) {
    world->ground()->growth.assign(world->ground()->growth.size(), 0);  // no butterflies
    auto deer = animal(Species::deer, 100);
    pass();
    // takeDirty also empties the region. This call clears what the first pass marked, so the next
    // one can show that an unchanged pass marks nothing.
    EXPECT_FALSE(sprites.layers.takeDirty(H).isEmpty());
    pass();
    EXPECT_TRUE(sprites.layers.takeDirty(H).isEmpty());

    deer->x = 103;
    pass();
    const QRegion dirty = sprites.layers.takeDirty(H);
    // The dirty region counts y downward: a sprite from 24 to 84 starts at row 300 - 84 = 216. A
    // move marks the old place, which has to be cleared, as well as the new one.
    QRegion frames = QRegion(60, H - 84, 80, 60) + QRegion(63, H - 84, 80, 60);  // the sprite, old and new
    // The shadow's edges fall between whole points, so each rectangle is widened outward: 82.9 to
    // 117.1 becomes 82 to 118.
    frames += QRegion(QRectF(100 - 17.1, H - 27, 34.2, 6).toAlignedRect()) +
              QRegion(QRectF(103 - 17.1, H - 27, 34.2, 6).toAlignedRect());  // its shadow
    EXPECT_EQ(dirty, frames);
}

TEST_F(Layered, LayersOfThingsThatAreGoneAreRemoved) {
    for (int i = 0; i < 10; ++i)
        world->sparks.push_back(Spark{.x = 20.0 * i, .y = 100, .ttl = 1, .total = 1, .style = Spark::Style::dust});
    pass();
    // Sparks are keyed by their place in the vector, so dropping the last four must take away the
    // layers 6 to 9 and leave 0 to 5.
    world->sparks.resize(6);
    pass();
    for (int j = 0; j < 10; ++j) EXPECT_EQ(has(Kind::spark, 0, j), j < 6) << j;

    auto rabbit = animal(Species::rabbit, 100);
    nest(200, 2, 0);
    pass();
    world->animals.clear();
    world->brood->nest.reset();
    pass();
    EXPECT_FALSE(has(Kind::animal, rabbit->id));
    EXPECT_FALSE(has(Kind::shadow, rabbit->id));
    // The stamp has to go with its layer; a nest built later with the same values could otherwise
    // pass for one that is already painted.
    EXPECT_FALSE(sprites.stamps().contains({Kind::nest, 0, 0}));
}

// While hidden, the layers keep their pictures and places, but hit answers nullopt, which means
// that it cannot tell, instead of false.
TEST_F(Layered, TheFullFramePathHidesTheLayersAndKeepsThem) {
    auto hero = animal(Species::dragon, 200, true);
    pass();
    EXPECT_TRUE(sprites.active());
    EXPECT_TRUE(sprites.hit(QPointF(200, 40)).has_value());
    const size_t count = sprites.layers.size();
    // Empties the region so that the next takeDirty reports the switch of paths alone, which marks
    // the whole view.
    sprites.layers.takeDirty(H);

    pass(true);
    EXPECT_FALSE(sprites.active());
    EXPECT_FALSE(sprites.layers.shown());
    EXPECT_EQ(sprites.layers.size(), count);
    EXPECT_EQ(sprites.hit(QPointF(200, 40)), std::nullopt);
    EXPECT_EQ(sprites.layers.takeDirty(H), QRegion(0, 0, W, H));

    // The hero moves while the layers are hidden: its frame stays at 200 - 60 = 140, and a layered
    // pass then brings it to 250 - 60 = 190.
    hero->x = 250;
    pass(true);
    EXPECT_EQ(at(Kind::animal, hero->id).frame.x(), 140) << "nothing is placed on the full-frame path";
    EXPECT_EQ(sprites.hit(QPointF(200, 40)), std::nullopt) << "no hero placed since the layers came back";
    pass();
    EXPECT_TRUE(sprites.layers.shown());
    EXPECT_EQ(at(Kind::animal, hero->id).frame.x(), 190);
}

// A flower takes up 16 points to either side: 84 to 116 and 104 to 136 overlap and share one patch
// 52 wide, while the one at 300 stands apart and gets its own.
TEST_F(Layered, ScenerySitsInMergedPatchesRepaintedEightTimesASecond) {
    world->talents = Talents::init();
    world->talents->flowers.push_back({.x = 100, .y = 24});
    world->talents->flowers.push_back({.x = 120, .y = 24});  // overlaps the first
    world->talents->flowers.push_back({.x = 300, .y = 24});
    ASSERT_TRUE(world->talents->hasScenery());
    world->now = 1;
    pass();
    EXPECT_EQ(at(Kind::scenery, 0, 0).frame, QRectF(84, 21, 52, 36));
    EXPECT_EQ(at(Kind::scenery, 0, 1).frame, QRectF(284, 21, 32, 36));
    EXPECT_EQ(at(Kind::scenery, 0, 0).z, 1.6);
    EXPECT_FALSE(has(Kind::scenery, 0, 2));
    // Time counts in eighths of a second: 1 and 1.1 both fall in the eighth numbered 8, while 1.13
    // s is 9.04 eighths, so both patches are painted again.
    world->now = 1.1;
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
    world->now = 1.13;
    pass();
    EXPECT_EQ(sprites.drawn(), 2);
}

// The cycle of 5.625 s has 72 frames, so one lasts about 0.078 s and passes 0.05 s apart skip none
// of them.
TEST_F(Layered, TheIdleHeroRepaintsNothingInItsSecondCycle) {
    auto hero = animal(Species::dragon, 200.2, true);
    int first = 0, second = 0;
    // The first 113 passes end at 5.6 s, where 5.6 * 12.8 = 71.68 falls in the last frame, 71. The
    // second 113 then find the whole cycle cached.
    for (int i = 0; i < 2 * 113; ++i) {  // two 5.625 s cycles at 20 passes a second
        world->now = i * 0.05;
        pass();
        (i < 113 ? first : second) += sprites.drawn();
    }
    EXPECT_EQ(first, 72);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(sprites.cachedPoses(), 72u);

    // Half a point further shares the image; the layer moves.
    const QImage before = at(Kind::animal, hero->id).contents;
    // Positions snap to half points at density 2: 200.2 became 200, and 200.7 becomes 200.5, so
    // the frame starts at 140.5.
    hero->x = 200.7;
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
    EXPECT_EQ(at(Kind::animal, hero->id).contents.cacheKey(), before.cacheKey());
    EXPECT_EQ(at(Kind::animal, hero->id).frame, QRectF(140.5, 12, 120, 108));

    // Turning shows the same images mirrored; the turn itself repaints the frame.
    sprites.layers.takeDirty(H);
    hero->face = -1;
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
    EXPECT_EQ(at(Kind::animal, hero->id).contents.cacheKey(), before.cacheKey());
    EXPECT_EQ(at(Kind::animal, hero->id).mirror, -1);
    EXPECT_FALSE(sprites.layers.takeDirty(H).isEmpty());
    hero->face = 1;
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
    EXPECT_EQ(at(Kind::animal, hero->id).mirror, 1);
    // A facing read from a save file that is neither has pictures of its own.
    hero->face = 0.5;
    pass();
    EXPECT_EQ(sprites.drawn(), 1);
    EXPECT_EQ(at(Kind::animal, hero->id).mirror, 1);
    hero->face = 1;

    // Flying is painted every pass; landing idle finds the cache again.
    hero->pose = Pose::fly;
    hero->landed.reset();
    // Two passes are needed, because the first would paint a new pose in any case; the second
    // shows that flying is not kept.
    pass();
    pass();
    EXPECT_EQ(sprites.drawn(), 1);
    EXPECT_FALSE(sprites.stamps().contains({Kind::animal, hero->id, 0}));
    hero->pose = Pose::idle;
    hero->landed = 0;
    pass();
    EXPECT_EQ(sprites.drawn(), 0);
}

TEST_F(Layered, HeroFramesAndWhatIsNeverCached) {
    auto hero = animal(Species::dragon, 200, true);
    world->brood = std::make_shared<Brood>();
    // Digging needs a frame of 164 by 142 points instead of 120 by 108, and the smaller one must
    // come back when the act ends.
    world->brood->act = BroodAct::dig;
    pass();
    pass();
    EXPECT_EQ(at(Kind::animal, hero->id).frame, QRectF(118, 1, 164, 142));
    EXPECT_EQ(sprites.drawn(), 1) << "a brood act is painted every pass";
    world->brood->act = BroodAct::idle;
    pass();
    EXPECT_EQ(at(Kind::animal, hero->id).frame, QRectF(140, 12, 120, 108));

    hero->species = Species::sheep;
    world->talents = Talents::init();
    world->talents->species = Species::sheep;
    pass();
    pass();
    EXPECT_EQ(sprites.drawn(), 1) << "a sheep hero is never cached";
}

TEST_F(Layered, TheCaptionLayerFollowsItsTextAndTheHerosOffset) {
    auto hero = animal(Species::dragon, 50, true);
    pass();
    EXPECT_FALSE(has(Kind::caption)) << "no words, no layer";
    scene.hover = true;
    pass();
    EXPECT_EQ(at(Kind::caption).frame, QRectF(0, std::round(scene.captionY(*hero)) - 19, 400, 38));
    EXPECT_EQ(at(Kind::caption).z, 7);
    // The caption layer is as wide as the view, so the hero's distance from the middle is part of
    // its picture: 50 - 200 = -150. A step to 51 makes it -149, the stamp no longer matches, and
    // the caption is painted again.
    EXPECT_EQ(sprites.stamps().at({Kind::caption, 0, 0}), (Sprites::Stamp{{-150}, "小龙"}));
    const qint64 before = at(Kind::caption).contents.cacheKey();
    pass();
    EXPECT_EQ(at(Kind::caption).contents.cacheKey(), before);
    hero->x = 51;
    pass();
    EXPECT_NE(at(Kind::caption).contents.cacheKey(), before) << "one point further repaints it";
    scene.hover = false;
    pass();
    EXPECT_FALSE(has(Kind::caption));
}

// Idle and sleep follow the clock at 12.8 frames a second and wrap after 72; walk and run follow
// the phase, 20 frames to a full turn. So 5.725 s is 0.1 s into the second cycle, frame 1, and a
// phase of 2.5 pi is step 25, which wraps to 5.
TEST_F(Layered, FrameIndicesOfTheCachedPoses) {
    EXPECT_EQ(Sprites::frameIndex(Pose::idle, 0, 0), 0);
    EXPECT_EQ(Sprites::frameIndex(Pose::idle, 5.6, 0), 71);
    EXPECT_EQ(Sprites::frameIndex(Pose::sleep, 5.625 + 0.1, 0), 1);
    EXPECT_EQ(Sprites::frameIndex(Pose::walk, 0, std::numbers::pi), 10);
    EXPECT_EQ(Sprites::frameIndex(Pose::run, 0, 2.5 * std::numbers::pi), 5);
    // A negative phase gives a negative index, -5 and not 15, so a caller cannot count on 0 to 19.
    EXPECT_EQ(Sprites::frameIndex(Pose::walk, 0, -0.5 * std::numbers::pi), -5) << "the dividend's sign";
    EXPECT_DOUBLE_EQ(Sprites::sampleTime(Pose::idle, 32), 2.5);
    EXPECT_DOUBLE_EQ(Sprites::sampleTime(Pose::walk, 5), 0.25);
}

TEST_P(LayeredAt, TheHitTestReadsTheHerosPixels) {
    EXPECT_EQ(sprites.hit(QPointF(200, 40)), std::nullopt) << "no hero yet";
    auto hero = animal(Species::dragon, 200, true);
    pass();
    // With y up, topLeft() is the frame's lowest corner and bottom() its highest y. The left and
    // lower edges belong to the frame, the right and upper ones do not.
    const QRectF frame = at(Kind::animal, hero->id).frame;
    EXPECT_EQ(sprites.hit(QPointF(200, 45)), true) << "the body";
    EXPECT_EQ(sprites.hit(frame.topLeft() + QPointF(1, 1)), false) << "a clear corner inside the frame";
    EXPECT_EQ(sprites.hit(QPointF(frame.right(), 45)), false) << "the right edge lies outside";
    EXPECT_EQ(sprites.hit(QPointF(frame.left() - 0.01, 45)), false);
    EXPECT_EQ(sprites.hit(QPointF(200, frame.bottom())), false);

    // The test reads the picture the full frame shows, the hero alone on a
    // clear meadow, at every pixel of its frame, facing either way.
    world->ledges.clear();
    const int d = density();
    for (const double face : {1.0, -1.0}) {
        hero->face = face;
        pass();
        const QImage full = fullFrame(d);
        int hits = 0, wrong = 0;
        // Starts half a pixel in and steps by one pixel, so samples fall on pixel centres and
        // turning them into a column and row does not hang on rounding.
        for (double y = frame.top() + 0.5 / d; y < frame.bottom(); y += 1.0 / d)
            for (double x = frame.left() + 0.5 / d; x < frame.right(); x += 1.0 / d) {
                // A pixel counts as the hero when its alpha is above 115 of 255. Image rows run
                // from the top, hence H - y.
                const bool solid = qAlpha(full.pixel(static_cast<int>(x * d), static_cast<int>((H - y) * d))) > 115;
                hits += solid;
                // hit returns an optional, so an answer of nullopt would count as wrong too.
                wrong += sprites.hit(QPointF(x, y)) != solid;
            }
        EXPECT_GT(hits, 100) << face;
        // Antialiased edges may round across the threshold.
        EXPECT_LT(wrong, hits / 50) << face;
    }
}

// Fractions round up, so 1.25 gives 2 and 2.5 gives 3. The result stays between 1 and 8: zero or
// less cannot come out of a negative ratio, infinity stops at 8, and NaN becomes 1.
TEST_F(Layered, TheDensityFollowsTheScreen) {
    struct Case {
        double ratio;
        int density;
    };
    for (const Case& c : {Case{1, 1}, Case{0.5, 1}, Case{1.25, 2}, Case{2, 2}, Case{2.5, 3}, Case{NAN, 1},
                          Case{-2, 1}, Case{INFINITY, 8}})
        EXPECT_EQ(Sprites::densityFor(c.ratio), c.density) << c.ratio;

    // A new density paints every vector picture again at it.
    auto hero = animal(Species::dragon, 200, true);
    nest(100, 2, 0);
    pass();
    const int wide = at(Kind::nest).contents.width();
    sprites.setDensity(1);
    pass();
    // The two are the hero and the nest; repaints of the ground's tile are not part of this count.
    EXPECT_EQ(sprites.drawn(), 2);
    EXPECT_EQ(at(Kind::nest).contents.width(), wide / 2);
    EXPECT_EQ(at(Kind::nest).density, 1);
    EXPECT_EQ(at(Kind::animal, hero->id).density, 1);
    EXPECT_EQ(sprites.cachedPoses(), 1u) << "the poses at the old density are gone";
}

// The first 226 passes fill the pose cache and bring the containers to their working size, so the
// 113 measured passes should have nothing left to create.
TEST_F(Layered, ACalmPassAllocatesNothing) {
    world->ground()->growth.assign(world->ground()->growth.size(), 1);  // butterflies
    auto hero = animal(Species::dragon, 200, true);
    auto deer = animal(Species::deer, 100);
    deer->pose = Pose::walk;
    nest(300, 3, 2);
    world->brood->egg = std::make_shared<Egg>(300, world->brood->nest->seat(), 0, std::nullopt, Egg::Place::nest);
    auto meat = std::make_shared<Food>(++world->count, 250, 24);
    meat->life = 5;
    world->meat.push_back(meat);
    // Keeps the deer walking between 100 and 139 and turns the hero every 25 ticks, so moving,
    // stepping and mirroring are measured as well.
    const auto tick = [&](int i) {
        world->now = i * 0.05;
        deer->x = 100 + i % 40;
        deer->phase = i * 0.3;
        hero->face = i % 50 < 25 ? 1 : -1;
    };
    for (int i = 0; i < 2 * 113; ++i) {  // the poses of both facings cached
        tick(i);
        pass();
        sprites.layers.takeDirty(H);
    }
    // The swaying grass repaints its tile now and then, over its picture
    // before; every other pass only places and shows what is ready.
    int swayed = 0;
    for (int i = 2 * 113; i < 3 * 113; ++i) {
        tick(i);
        const qint64 tile = at(Kind::ledge).contents.cacheKey();
        int64_t allocations = 0;
        {
            // The counter lives for this block alone, so what the checks and lookups around it
            // allocate stays out of the number.
            test::Allocations counted;
            pass();
            allocations = counted.count();
        }
        EXPECT_EQ(sprites.drawn(), 0) << i;
        EXPECT_EQ(allocations, 0) << i;
        sprites.layers.takeDirty(H);
        // drawn() stays 0 when the tile is repainted, so a changed cacheKey is the sign of it.
        // More than 10 of the 113 passes must show one, or the test would hardly have covered that
        // case.
        if (at(Kind::ledge).contents.cacheKey() != tile) ++swayed;
    }
    EXPECT_GT(swayed, 10);
}

}  // namespace
}  // namespace pq
