/*
 * Checks what the user's hand can do with the egg and the hero: touch, lift, carry, drop and grab.
 * The egg's place decides which calls act on it, since lifting makes it held, and carrying and
 * dropping work on a held egg only. Dropping ends in a nest, on a ledge, on the ground or in a
 * fall, and the tests also count the random draws this uses.
 */
#include <gtest/gtest.h>

#include "BroodFixture.h"

using namespace pq;
using namespace pq::test;

TEST(Hand, TheEggShapeAnswersPresses) {
    Meadow m;
    m.egg(300, 24, Egg::Place::ground);
    struct Case {
        double dx, dy;
        bool hit;
    };
    // Offsets are from the bottom of the egg, which is 55 tall. At a height of 23 a press 22 to
    // the side hits and one 24 away misses.
    for (const Case& c : {Case{0, 0, true}, Case{0, 55, true}, Case{22, 23, true},
                          Case{24, 23, false}, Case{0, -0.5, false}, Case{0, 55.5, false},
                          Case{-23.5, 21, false}, Case{-15, 10, true}})
        EXPECT_EQ(m.w.touchesEgg(300 + c.dx, 24 + c.dy), c.hit) << c.dx << "," << c.dy;
    // An egg in the air, in the dragon's care or already in the hand does not answer presses.
    for (Egg::Place p : {Egg::Place::falling, Egg::Place::carried, Egg::Place::held}) {
        m.brood().egg->setPlace(p);
        EXPECT_FALSE(m.w.touchesEgg(300, 30));
    }
    m.brood().egg->setPlace(Egg::Place::perch);
    // Once the hero is dead its egg cannot be touched either, even on a perch.
    m.hero->food = 0;
    EXPECT_FALSE(m.w.touchesEgg(300, 30));
}

TEST(Hand, LiftingTakesTheEggIntoTheHandAndStopsTheDragon) {
    Meadow m;
    auto egg = m.egg(300, 24, Egg::Place::ground);
    egg->guarded = true;
    m.brood().act = BroodAct::guardEgg;
    m.brood().returning = true;
    m.hero->pose = Pose::sleep;
    m.hero->wait = 3;
    ASSERT_TRUE(m.w.liftEgg());
    EXPECT_TRUE(m.w.holdingEgg());
    EXPECT_FALSE(egg->guarded);
    // Lifting cancels the guarding and wakes the sleeping dragon, whose wait is cleared so that it
    // can react at once.
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_FALSE(m.brood().returning);
    EXPECT_EQ(m.hero->pose, Pose::idle);
    EXPECT_EQ(m.hero->wait, 0);
    EXPECT_FALSE(m.w.liftEgg());  // already in the hand
}

TEST(Hand, NoLiftWhileTheHeroIsDragged) {
    Meadow m;
    auto egg = m.egg(300, 24, Egg::Place::ground);
    // The hand can hold one thing at a time, so the egg stays where it was.
    m.w.dragging = true;
    EXPECT_FALSE(m.w.liftEgg());
    EXPECT_EQ(egg->place(), Egg::Place::ground);
}

TEST(Hand, CarryingKeepsTheEggOnThePanel) {
    Meadow m;
    auto egg = m.egg(300, 24, Egg::Place::held);
    // The position is limited on both axes: x to at least 24 and y to at most 542.
    m.w.carryEgg(-50, 9999);
    EXPECT_EQ(egg->x, 24);
    EXPECT_EQ(egg->y, 600 - 58);
    egg->setPlace(Egg::Place::ground);
    m.w.carryEgg(400, 300);
    EXPECT_EQ(egg->x, 24);  // only a held egg moves
}

TEST(Hand, DroppingSettlesIntoTheNestOntoALedgeOrIntoAFall) {
    struct Case {
        const char* what;
        double x, y;
        int64_t pieces;
        Egg::Place place;
        double restY;
        uint64_t draws;
    };
    // Rock ledge 200..400 at 200 (nest at 300), another at 600..800 at 300.
    for (const Case& c : {
             // Two pieces put the seat at 206, and a drop 37 to the side and 26 above it is still
             // caught. A ledge takes the egg from 10 above its top or 13 below it, but not from 15
             // above.
             Case{"near the seat", 300 + 37, 206 + 26, 2, Egg::Place::nest, 206, 9},
             Case{"empty nest never catches", 300 + 10, 200 + 10, 0, Egg::Place::perch, 200, 9},
             Case{"10 above a ledge", 700, 310, 2, Egg::Place::perch, 300, 9},
             Case{"13 below a ledge top", 700, 287, 2, Egg::Place::perch, 300, 9},
             Case{"10 above the ground", 900, 34, 2, Egg::Place::ground, 24, 9},
             Case{"15 above a ledge", 700, 315, 2, Egg::Place::falling, 315, 0},
         }) {
        Meadow m;
        auto rock = rockLedge(m.w, 200, 400, 200);
        rockLedge(m.w, 600, 800, 300);
        m.nestOn(*rock, c.pieces);
        auto egg = m.egg(c.x, c.y, Egg::Place::held);
        // Taken before the drop so the draws can be counted: settling uses 9 and a fall uses none.
        // A changed count would shift every later random event.
        const uint64_t seed = m.w.rng.seed;
        m.w.dropEgg();
        EXPECT_EQ(egg->place(), c.place) << c.what;
        EXPECT_EQ(egg->y, c.restY) << c.what;
        EXPECT_EQ(m.w.rng.seed, Stream::ahead(seed, c.draws)) << c.what;
        if (c.place == Egg::Place::nest) {
            // The nest pulls the egg to its middle, wherever it was let go within reach.
            EXPECT_EQ(egg->x, 300);
        }
        // Letting the egg fall sends the dragon diving after it at once.
        EXPECT_EQ(m.brood().act, c.place == Egg::Place::falling ? BroodAct::dive : BroodAct::idle)
            << c.what;
    }
}

TEST(Hand, DroppingAnEggNotInTheHandChangesNothing) {
    Meadow m;
    auto egg = m.egg(300, 200, Egg::Place::perch);
    const std::string before = m.w.encode().dump();
    m.w.dropEgg();
    EXPECT_EQ(m.w.encode().dump(), before);
}

TEST(Hand, GrabbingTheHeroLetsACarriedEggFallAndHoldsIt) {
    Meadow m;
    auto egg = m.egg(524, 60, Egg::Place::carried);
    m.brood().act = BroodAct::carry;
    m.hero->stun = 1;
    m.hero->face = -1;
    m.hero->target = 3;
    // The height is far too large and is cut to 517. The hero is moved only 1 to the right, too
    // little to turn it from its left-facing side.
    m.w.grab(501, 5000);
    EXPECT_EQ(egg->place(), Egg::Place::falling);
    EXPECT_EQ(m.brood().act, BroodAct::idle);
    EXPECT_TRUE(m.w.dragging);
    EXPECT_EQ(m.hero->pose, Pose::drag);
    EXPECT_EQ(m.hero->face, -1);  // 1 point away: no turn
    EXPECT_EQ(m.hero->x, 501);
    EXPECT_EQ(m.hero->y, 600 - 83);
    EXPECT_EQ(m.hero->stun, 0);
    // An unset landed marks it as off every ledge, the ground included.
    EXPECT_FALSE(m.hero->landed);
    EXPECT_EQ(m.hero->target, 3);
    m.w.grab(1000, 0);
    EXPECT_EQ(m.hero->face, 1);
    // The far right edge is held at 968, and this longer move does turn the hero.
    EXPECT_EQ(m.hero->x, 1000 - 32);
    EXPECT_EQ(m.hero->y, 24);
}

TEST(Hand, GrabbingAGrievingHeroKeepsItsGrief) {
    Meadow m;
    m.brood().act = BroodAct::mourn;
    m.brood().witnesses = {4};
    m.w.grab(400, 100);
    // Grabbing ends the carrying in the test above, but grief and its witnesses must outlast it.
    EXPECT_EQ(m.brood().act, BroodAct::mourn);
    EXPECT_EQ(m.brood().witnesses.size(), 1u);
}
