/*
 * Checks the talent drawings in two ways: the functions for scale, alpha, angle, progress and tuft
 * placement against exact numbers, and the painted passes by looking at inked pixels. Hero builds
 * a world whose talents belong to one animal and sets how far its work has come; Pass then paints
 * that hero once, behind or in front, and keeps the picture. The scenery tests fill the prop lists
 * directly and set world.now, since ages are counted from it. Points have y upward while image
 * rows run downward, so the helpers flip rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Canvas.h"
#include "painting/TalentArt.h"

using namespace pq;
using pq::test::Canvas;

namespace {

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return false;
    return true;
}

// The box around every inked pixel, in points, for a canvas at 2 pixels per point.
QRectF ink(const Canvas& canvas, const QImage& image) {
    // The bounds start inside out, so the first inked pixel sets all four, and a picture with no
    // ink leaves right at -1 and gives an empty box.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    const double s = canvas.scale;
    // The lowest inked row becomes the box's y, so top() is the smallest y. On a canvas 80 rows
    // high with origin -20, ink down to row 79 gives y = -20 + 0 / 2 = -20. The + 1 counts the
    // last pixel itself, as both bounds are inclusive.
    return QRectF(canvas.originX + left / s, canvas.originY + (image.height() - 1 - bottom) / s,
                  (right - left + 1) / s, (bottom - top + 1) / s);
}

// A hero of a species on a small world whose talents belong to it.
struct Hero {
    explicit Hero(Species species) : world(400, 200, 7, false) {
        animal = world.add(species, 200, *world.ground(), true);
        animal->face = 1;
        world.talents = Talents::init();
        // The actor is drawn only when both owner and species match the animal; the tests below
        // break one at a time.
        world.talents->owner = animal->id;
        world.talents->species = species;
        world.now = 40;
    }
    // Places the clock a fraction f into a work that starts at 40 and lasts 2: f = 0.3 sets now to
    // 40.6.
    void work(Talents::Activity kind, double f) {
        world.talents->work = Talents::Work{kind, animal->x, animal->y, 40, 2, std::nullopt};
        world.now = 40 + 2 * f;
    }
    World world;
    AnimalPtr animal;
};

// One pass of the actor in the hero's frame, 2 pixels per point.
struct Pass {
    // The canvas covers x from -80 to 80 and y from -20 to 100 around the hero's origin. It is
    // kept beside the image because tests still need its origin and at().
    Pass(const Hero& hero, bool front) : canvas(160, 120, 2, -80, -20) {
        TalentArt::actor(*canvas.context, hero.world, *hero.animal, front);
        image = canvas.done();
    }
    bool blank() const { return ::blank(image); }
    Canvas canvas;
    QImage image;
};

}  // namespace

TEST(TalentArt, PropsGrowAndFadeByAge) {
    struct Case {
        double age, scale, alpha;
    };
    for (const Case& c : {Case{0, 0.01, 1}, Case{0.3, 0.51, 1}, Case{10, 1, 1}, Case{67.5, 1, 0.325},
                          Case{68, 1, 0}, Case{90, 1, 0}}) {
        EXPECT_NEAR(TalentArt::flowerScale(c.age), c.scale, 1e-12) << c.age;
        EXPECT_NEAR(TalentArt::flowerAlpha(c.age), c.alpha, 1e-12) << c.age;
    }
    // These values fall on a straight line: the tuft loses a quarter of its alpha per unit of age
    // from 146 to 150.
    EXPECT_DOUBLE_EQ(TalentArt::tuftAlpha(146), 1);
    EXPECT_DOUBLE_EQ(TalentArt::tuftAlpha(148), 0.5);
    EXPECT_DOUBLE_EQ(TalentArt::tuftAlpha(150), 0);
    for (double age = 0; age < 10; age += 0.37) EXPECT_LE(std::abs(TalentArt::tuftAngle(true, age)), 0.13);
    EXPECT_DOUBLE_EQ(TalentArt::tuftAngle(false, 2), 4.2);
    EXPECT_DOUBLE_EQ(TalentArt::echoTravel(0.31), 0.5);
    EXPECT_DOUBLE_EQ(TalentArt::echoTravel(5), 1);
}

TEST(TalentArt, WorkProgressCountsOnlyARunningWork) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double start, duration, now, f;
    };
    // The rows fit (now - start) / duration held to 0..1: the first is (12 - 10) / 4 = 0.5 and the
    // third -0.5, held at 0. With no duration, 0 / 0 is not a number and must come out as 0, while
    // 1 / 0 is infinite and ends at 1.
    const Case cases[] = {
        {10, 4, 12, 0.5},  // halfway
        {10, 4, 30, 1},    // done, held at 1
        {10, 4, 8, 0},     // starts in the future
        {10, 0, 10, 0},    // zero duration at its start: not a number
        {10, 0, 11, 1},    // zero duration after its start
        {nan, 4, 12, 0},   // a start that is not a number
    };
    Talents talents;
    EXPECT_EQ(TalentArt::workProgress(talents, 12), 0);
    for (const Case& c : cases) {
        talents.work = Talents::Work{Talents::Activity::digging, 0, 24, c.start, c.duration, std::nullopt};
        EXPECT_EQ(TalentArt::workProgress(talents, c.now), c.f) << c.start << " " << c.duration << " " << c.now;
    }
}

TEST(TalentArt, FleeceTuftsSitByPoseAndWork) {
    // Fleece 1, walking, no work: the shake is 0 and the tuft scale 0.98.
    const auto back = TalentArt::fleece(false, Pose::walk, 0, 1, 0);
    ASSERT_EQ(back.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(back[i].x, -26);
        // Tufts climb the back in steps of 6.5: y is 11, 17.5, 24 and 30.5, each turned 0.35
        // further.
        EXPECT_DOUBLE_EQ(back[i].y, 6.5 * i + 11);
        EXPECT_DOUBLE_EQ(back[i].angle, 0.35 * i);
        EXPECT_DOUBLE_EQ(back[i].scale, 0.98);
    }
    const auto front = TalentArt::fleece(true, Pose::walk, 0, 1, 0);
    ASSERT_EQ(front.size(), 4u);  // three on the body and one on the head
    EXPECT_DOUBLE_EQ(front[0].x, -22);
    EXPECT_DOUBLE_EQ(front[0].y, 16.7);
    EXPECT_DOUBLE_EQ(front[1].x, -14);
    EXPECT_DOUBLE_EQ(front[1].scale, 0.98 * 0.9);
    EXPECT_DOUBLE_EQ(front[2].scale, 0.98 * 0.69);
    EXPECT_DOUBLE_EQ(front[3].x, 3);
    EXPECT_DOUBLE_EQ(front[3].y, 65);
    EXPECT_DOUBLE_EQ(front[3].scale, 0.86 * 0.98);

    // Asleep the fleece sinks and the head tuft goes; mid-work one tuft flies off.
    const auto asleep = TalentArt::fleece(true, Pose::sleep, 0.535, 1, 0);
    // Still four, but the last is now the loose tuft, which takes the place the head tuft had.
    ASSERT_EQ(asleep.size(), 4u);
    EXPECT_NEAR(asleep[3].x, -29, 1e-12);
    EXPECT_NEAR(asleep[3].y, 30, 1e-12);
    EXPECT_NEAR(asleep[3].angle, -1, 1e-12);
    EXPECT_DOUBLE_EQ(asleep[3].scale, 0.7);
    EXPECT_NEAR(asleep[3].alpha, 1, 1e-12);
    EXPECT_DOUBLE_EQ(TalentArt::fleece(false, Pose::sleep, 0, 1, 0)[0].y, 5);
}

TEST(TalentArt, SceneryWithoutPropsDrawsNothingAndLeavesTheContext) {
    test::ensureApplication();
    World world(400, 200, 7, false);
    for (bool talents : {false, true}) {
        if (talents) world.talents = Talents::init();
        Canvas canvas(400, 200);
        const QTransform before = canvas.context->painter().worldTransform();
        TalentArt::scenery(*canvas.context, world);
        EXPECT_EQ(canvas.context->painter().worldTransform(), before);
        EXPECT_EQ(canvas.context->style().cap, Qt::FlatCap);
        EXPECT_TRUE(blank(canvas.done()));
    }
}

TEST(TalentArt, SceneryDrawsEachPropInItsBox) {
    test::ensureApplication();
    World world(400, 200, 7, false);
    world.talents = Talents::init();
    // At 50 the flower from 40 is 10 old and so at full scale, and the echo from 49.69 is 0.31
    // old, halfway along its travel.
    world.now = 50;
    world.talents->burrows.push_back({60, 24, 0, 0});
    world.talents->flowers.push_back({140, 24, 40, 2});
    world.talents->caches.push_back({200, 24, 0, 0});
    world.talents->tufts.push_back({260, 60, 0, 0, false});
    world.talents->echoes.push_back({320, 90, 49.69, 1});
    Canvas canvas(400, 200, 2);
    TalentArt::scenery(*canvas.context, world);
    const QImage image = canvas.done();
    const std::vector<Talents::Rect> boxes = world.talents->sceneryBounds();
    for (const Talents::Rect& r : boxes) {
        bool any = false;
        for (double x = r.x; x < r.x + r.width && !any; x += 0.5)
            for (double y = r.y; y < r.y + r.height && !any; y += 0.5) any = canvas.at(x, y).alpha() > 0;
        EXPECT_TRUE(any) << r.x;
    }
    // Nothing lies outside the boxes.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            if (qAlpha(image.pixel(x, y)) == 0) continue;
            // Turns a pixel back into points, flipping the rows; the one-point margin below
            // absorbs rounding and soft edges.
            const QPointF p(x / 2.0, (image.height() - 1 - y) / 2.0);
            bool inside = false;
            for (const Talents::Rect& r : boxes)
                inside = inside || QRectF(r.x, r.y, r.width, r.height).adjusted(-1, -1, 1, 1).contains(p);
            EXPECT_TRUE(inside) << p.x() << "," << p.y();
        }
}

TEST(TalentArt, EchoFacingLeftIsMirrored) {
    test::ensureApplication();
    auto echoInk = [](int64_t facing) {
        World world(400, 200, 7, false);
        world.talents = Talents::init();
        world.talents->echoes.push_back({0, 0, 0, facing});
        world.now = 0.31;
        Canvas canvas(40, 40, 2, -20, -20);
        TalentArt::scenery(*canvas.context, world);
        return ink(canvas, canvas.done());
    };
    const QRectF right = echoInk(1);
    const QRectF left = echoInk(-1);
    // Two empty boxes would satisfy the mirror comparisons, so ink is required first.
    ASSERT_FALSE(right.isEmpty());
    // Mirroring about x = 0 swaps and negates the sides; 0.6 allows for one pixel, which is 0.5
    // points.
    EXPECT_NEAR(left.left(), -right.right(), 0.6);
    EXPECT_NEAR(left.right(), -right.left(), 0.6);
    EXPECT_GT(right.center().x(), 0);
}

TEST(TalentArt, ActorDrawsOnlyForTheTalentsOwnHero) {
    test::ensureApplication();
    Hero wolf(Species::wolf);
    wolf.work(Talents::Activity::howling, 0.3);
    EXPECT_FALSE(Pass(wolf, true).blank());

    Hero stranger(Species::wolf);
    stranger.work(Talents::Activity::howling, 0.3);
    // Only the owner differs from the wolf above, and both passes must stay empty.
    stranger.world.talents->owner = stranger.animal->id + 1;
    EXPECT_TRUE(Pass(stranger, true).blank());
    EXPECT_TRUE(Pass(stranger, false).blank());

    Hero changed(Species::wolf);
    changed.work(Talents::Activity::howling, 0.3);
    changed.world.talents->species = Species::fox;
    EXPECT_TRUE(Pass(changed, true).blank());

    // Here owner and species match, yet a dozing rabbit has nothing drawn in either pass.
    Hero dozing(Species::rabbit);
    dozing.work(Talents::Activity::dozing, 0.5);
    EXPECT_TRUE(Pass(dozing, true).blank());
    EXPECT_TRUE(Pass(dozing, false).blank());
}

TEST(TalentArt, HowlRingsLieBehindAndArcsInFront) {
    test::ensureApplication();
    Hero wolf(Species::wolf);
    wolf.work(Talents::Activity::howling, 0.3);
    Pass behind(wolf, false);
    Pass front(wolf, true);
    const QRectF rings = ink(behind.canvas, behind.image);
    const QRectF arcs = ink(front.canvas, front.image);
    EXPECT_LT(rings.top(), 2);      // on the ground, y up
    EXPECT_GT(rings.width(), 58);   // wider than the body
    EXPECT_GT(arcs.top(), 30);      // by the raised muzzle
    EXPECT_GT(arcs.left(), 25);
}

TEST(TalentArt, SheepFleeceShowsAboveALittleWool) {
    test::ensureApplication();
    Hero sheep(Species::sheep);
    sheep.world.talents->fleece = 0.1;
    EXPECT_TRUE(Pass(sheep, false).blank());
    EXPECT_TRUE(Pass(sheep, true).blank());
    sheep.world.talents->fleece = 1;
    EXPECT_FALSE(Pass(sheep, false).blank());
    EXPECT_FALSE(Pass(sheep, true).blank());
}

TEST(TalentArt, TheHoleFollowsTheWork) {
    test::ensureApplication();
    // A point 15 to the side lies inside the hole only while it is 18 wide.
    struct Case {
        Talents::Activity kind;
        double f;
        bool inside;
    };
    // Uncovering starts with the wide hole and ends with it narrower than the probe; hiding runs
    // the other way. At f = 0 the clock stands at the start, 40, and at f = 1 at the end, 42.
    const Case cases[] = {{Talents::Activity::uncovering, 0, true},
                          {Talents::Activity::uncovering, 1, false},
                          {Talents::Activity::hiding, 0, false},
                          {Talents::Activity::hiding, 1, true}};
    for (const Case& c : cases) {
        Hero fox(Species::fox);
        fox.work(c.kind, c.f);
        Pass behind(fox, false);
        EXPECT_EQ(behind.canvas.at(15, 1).alpha() > 0, c.inside) << static_cast<int>(c.kind) << " " << c.f;
    }
}
