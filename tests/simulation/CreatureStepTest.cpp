/*
 * Runs single calls of World::move on hand-placed animals and checks the exact change one step
 * makes. The cases cover who is exempt from the step, hunger, walking in and out at the screen
 * edges, chases, kills, meals, grazing, crowding and the hero's trips. Clocks, poses and targets
 * are set beforehand so that the behaviour under test is the one that runs. Where chance decides,
 * a test either tries many seeds or replays a copy of the random stream.
 */
#include <gtest/gtest.h>

#include "Meadow.h"
#include "simulation/Numbers.h"

using namespace pq;
using namespace meadow;

namespace {

// Reading the animal back from the encoded world lets a test compare its whole saved record at
// once. A null Json comes back when the id is not there.
Json recordOf(const World& w, const Animal& a) {
    for (const Json& r : w.encode()["animals"])
        if (r["id"] == a.id) return r;
    return Json();
}

}  // namespace

TEST(Move, TheHeirOfAHandOverKeepsEveryField) {
    World w(1000, 600, 1, false);
    auto heir = put(w, Species::deer, 500, w.ground());
    // Clocks are left running and the wait already spent, so an ordinary step would change the
    // record.
    heir->flash = 1;
    heir->panic = 1;
    heir->wait = -1;
    w.legacy = Legacy{500, 24, heir->id, 0};
    const Json before = recordOf(w, *heir);
    w.move(*heir, dt);
    EXPECT_EQ(recordOf(w, *heir), before);
}

TEST(Move, ADraggedHeroOnlyRunsDownItsClocks) {
    World w(1000, 600, 1, false);
    auto hero = put(w, Species::dragon, 500, w.ground(), true);
    // Little enough to run out within one step. The clocks must stop at exactly 0, not go below
    // it.
    hero->flash = hero->panic = hero->stun = 0.01;
    hero->wait = 2;
    hero->food = 0.5;
    w.dragging = true;
    w.move(*hero, dt);
    EXPECT_EQ(hero->flash, 0);
    EXPECT_EQ(hero->panic, 0);
    EXPECT_EQ(hero->stun, 0);
    EXPECT_EQ(hero->food, 0.5);
    EXPECT_EQ(hero->wait, 2);
}

TEST(Move, ANewbornHeroKeepsItsFoodAndStillRecovers) {
    World w(1000, 600, 1, false);
    auto hero = put(w, Species::dragon, 500, w.ground(), true);
    hero->food = 0.5;
    // Half a step's recovery short of full, so the gain has to be capped at 1.
    hero->stamina = 1 - 0.009 * dt / 2;
    hero->wait = 5;
    w.newborn = 3;
    // Puts the next trip out of reach, so the hero stays where it is.
    w.nextTrip = 1e9;
    w.move(*hero, dt);
    EXPECT_EQ(hero->food, 0.5);
    EXPECT_EQ(hero->stamina, 1);
    ASSERT_EQ(w.sparks.size(), 8u);  // seven leaves and a heart
    EXPECT_EQ(w.sparks[0].style, Spark::Style::leaf);
    EXPECT_EQ(w.sparks[7].style, Spark::Style::heart);
    EXPECT_EQ(w.sparks[7].y, 24 + 72);

    w.newborn = 0;
    w.move(*hero, dt);
    // With the newborn time over, the hero loses a full measure of food in 138, faster than the
    // 185 of a dragon that is not the hero.
    EXPECT_EQ(hero->food, 0.5 - dt / 138);
}

TEST(Move, HungerDependsOnTheEater) {
    World w(1000, 600, 1, false);
    const std::pair<Species, double> cases[] = {
        {Species::rabbit, 160}, {Species::sheep, 160}, {Species::fox, 185}, {Species::dragon, 185}};
    for (auto [species, period] : cases) {
        auto a = put(w, species, 500, w.ground());
        // With a wait still running the animal stays idle, so hunger alone changes its food.
        a->wait = 5;
        a->pose = Pose::idle;
        w.move(*a, dt);
        EXPECT_EQ(a->food, 0.8 - dt / period) << name(species);
    }
}

TEST(Move, BeyondTheScreenEdgeAnAnimalStandsOnlyOnALedgeThatReachesIt) {
    World w(1000, 600, 1, false);
    auto touching = addLedge(w, 0, 200, 300);
    auto inside = addLedge(w, 10, 200, 400);
    auto right = addLedge(w, 800, 1000, 300);
    struct Case {
        LedgePtr on;
        double x;
        bool stands;
    };
    // Past the edge, a ledge carries an animal if it reaches that edge. The one starting at 10
    // drops an animal at -10 and at 9.99 but holds it at exactly 10, while the one ending at 1000
    // still holds at 1010.
    const Case cases[] = {{w.ground(), -10, true}, {touching, -10, true}, {inside, -10, false},
                          {inside, 9.99, false},   {inside, 10, true},    {right, 1010, true},
                          {w.ground(), 1040, true}};
    for (const Case& c : cases) {
        auto a = put(w, Species::sheep, c.x, c.on);
        a->face = c.x < 0 ? -1 : 1;  // walking out
        a->exiting = true;
        w.move(*a, dt);
        EXPECT_EQ(a->landed.has_value(), c.stands) << c.on->id << " at " << c.x;
        EXPECT_EQ(a->pose == Pose::fall, !c.stands);
    }
}

TEST(Move, AnIncomingAnimalWalksInUntilItIsInsideTheScreen) {
    for (const double length : {400.0, 50.0}) {
        World w(1000, 600, 1, false);
        auto ledge = addLedge(w, 0, length, 200);
        auto a = put(w, Species::rabbit, -22, ledge);
        a->incoming = true;
        a->face = 1;
        // Walking in ends 38 from the ledge's start, or at its middle if that is nearer: 38 for
        // the ledge of 400, 25 for the one of 50.
        const double inset = std::min(length / 2, 38.0);
        int steps = 0;
        while (a->incoming && steps < 1000) {
            const double x = a->x;
            w.move(*a, dt);
            if (a->incoming) {
                EXPECT_EQ(a->x, x + dt * 55 * 1);
            }
            ++steps;
        }
        EXPECT_GE(a->x, inset);
        // One step covers less than one unit, so the animal stops at the first step past the
        // inset.
        EXPECT_LT(a->x, inset + 1);
        EXPECT_GT(a->wait, 0);  // decided at once on arrival
    }
}

TEST(Move, AChaseEndsWhenThePreyIsNoLongerHuntable) {
    World w(1000, 600, 1, false);
    auto raised = addLedge(w, 600, 900, 200);
    // Three ways to stop being prey: standing on another ledge, still coming in, or being the heir
    // of a hand-over.
    const std::function<void(World&, Animal&)> escapes[] = {
        [&](World&, Animal& p) { p.landed = raised->id; },
        [](World&, Animal& p) { p.incoming = true; },
        [](World& w2, Animal& p) { w2.legacy = Legacy{0, 0, p.id, 0}; },
    };
    for (const auto& escape : escapes) {
        // The world is shared by the rounds, so a hand-over left from an earlier one must not
        // shield the new rabbit.
        w.legacy.reset();
        auto wolf = put(w, Species::wolf, 100, w.ground());
        auto rabbit = put(w, Species::rabbit, 400, w.ground());
        wolf->target = rabbit->id;
        wolf->pose = Pose::run;
        wolf->wait = 3;
        wolf->rest = 9;
        w.move(*wolf, dt);
        // This first step shows that the chase was really on, so its end below is due to the
        // escape.
        EXPECT_EQ(wolf->x, 100 + dt * 174 * 1);  // chasing at the wolf's speed
        escape(w, *rabbit);
        w.move(*wolf, dt);
        EXPECT_FALSE(wolf->target);
        EXPECT_EQ(wolf->wait, 0);
    }
}

TEST(Move, AHunterScaresThenKillsItsPrey) {
    World w(1000, 600, 1, false);
    auto fox = put(w, Species::fox, 400, w.ground());
    auto sheep = put(w, Species::sheep, 480, w.ground());
    fox->target = sheep->id;
    fox->pose = Pose::run;
    fox->wait = 3;
    fox->rest = 9;
    w.move(*fox, dt);
    // From 80 away the fox frightens the sheep, which turns to face away from it; the kill needs a
    // much shorter distance.
    EXPECT_EQ(sheep->panic, 1.3);
    EXPECT_EQ(sheep->face, 1);
    // Reach is 19 plus 0.62 of 19, about 30.8. The sheep is placed by hand because its own step is
    // not run here.
    sheep->x = fox->x + 19 + 0.62 * 19;  // just within reach
    w.move(*fox, dt);
    EXPECT_EQ(sheep->stamina, 0);
    EXPECT_EQ(w.kills, 1);
    EXPECT_EQ(fox->pose, Pose::idle);
    EXPECT_EQ(fox->wait, 0.21);
    // A kill brings the hunter's food down to 0.51 at most, so it still has an appetite for the
    // carcass.
    EXPECT_LE(fox->food, 0.51);
    EXPECT_FALSE(fox->target);
    // The kill just empties the sheep's stamina; resolve is what turns it into meat at the same
    // place.
    w.resolve();  // the carcass is the meal
    ASSERT_EQ(w.meat.size(), 1u);
    EXPECT_EQ(w.meat[0]->x, sheep->x);
}

TEST(Move, AGrowingHeroDragonKeepsItsAppetiteAfterAKill) {
    World w(1000, 600, 1, false);
    auto hero = put(w, Species::dragon, 400, w.ground(), true);
    auto rabbit = put(w, Species::rabbit, 420, w.ground());
    hero->food = 0.9;
    hero->target = rabbit->id;
    hero->pose = Pose::run;
    hero->wait = 3;
    w.nextTrip = 1e9;
    w.move(*hero, dt);
    EXPECT_EQ(rabbit->stamina, 0);
    // The hero begins at 0.9, so the cap that holds an ordinary hunter to 0.51 would show here.
    EXPECT_GT(hero->food, 0.51);
}

TEST(Move, EatingMeatCountsAMealAndShowsAHeart) {
    World w(1000, 600, 1, false);
    auto wolf = put(w, Species::wolf, 400, w.ground());
    auto piece = std::make_shared<Food>(++w.count, 423, 24);
    w.meat.push_back(piece);
    wolf->food = 0.3;
    wolf->target = piece->id;
    wolf->pose = Pose::run;
    wolf->wait = 3;
    w.move(*wolf, dt);
    EXPECT_EQ(piece->life, 0);
    EXPECT_EQ(w.meals, 1);
    // One step of hunger is taken off as well as the meal added. The comparison allows for
    // rounding, since the order of the additions can change the last bits.
    EXPECT_DOUBLE_EQ(wolf->food, 0.3 - dt / 185 + 0.62);
    EXPECT_EQ(wolf->pose, Pose::eat);
    EXPECT_EQ(wolf->wait, 1.72);
    ASSERT_EQ(w.sparks.size(), 1u);
    EXPECT_EQ(w.sparks[0].style, Spark::Style::heart);
    EXPECT_EQ(w.sparks[0].y, 24 + 29 + 3);
}

TEST(Move, AGrazerOnABareCellEatsNothingAndDecidesAgain) {
    World w(1000, 600, 1, false);
    auto rabbit = put(w, Species::rabbit, 500, w.ground());
    Ledge& g = *w.ground();
    g.growth[g.bin(500)] = 0;
    rabbit->pose = Pose::eat;
    rabbit->wait = 2;
    rabbit->food = 0.5;
    w.move(*rabbit, dt);
    // An empty cell cuts the wait short so that the grazer can choose again, and hunger still
    // takes its share.
    EXPECT_EQ(rabbit->wait, 0);
    EXPECT_EQ(rabbit->food, 0.5 - dt / 160);

    g.growth[g.bin(500)] = 0.001;
    rabbit->wait = 2;
    w.move(*rabbit, dt);
    // A bite is 0.23 of the step or whatever is left, whichever is less, so growth cannot drop
    // below zero.
    EXPECT_EQ(g.growth[g.bin(500)], 0.001 - std::min(0.001, 0.23 * dt));
    EXPECT_EQ(rabbit->wait, 2 - dt);
}

TEST(Move, CrowdedAnimalsStepApart) {
    World w(1000, 600, 1, false);
    auto left = put(w, Species::sheep, 500, w.ground());
    auto right = put(w, Species::sheep, 510, w.ground());
    for (auto& a : {left, right}) {
        a->rest = 0;
        a->wait = 5;
    }
    w.move(*left, dt);
    w.move(*right, dt);
    // Each sheep aims 56 from its own position, away from the other: 444 and 566. Both have no
    // rest left, and stepping aside sets it to 1.4.
    EXPECT_EQ(left->aim, 500 - 56);
    EXPECT_EQ(right->aim, 510 + 56);
    EXPECT_EQ(left->rest, 1.4);
    EXPECT_EQ(left->pose, Pose::walk);
}

TEST(Move, TheHeroAloneOnTheGroundHopsOrWaitsTenSeconds) {
    int hops = 0, waits = 0;
    // The choice is random, so 40 seeds are tried and both outcomes must turn up at least once.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        World w(1000, 600, seed, false);
        auto hero = put(w, Species::dragon, 500, w.ground(), true);
        hero->wait = 5;
        w.now = 7;  // past the first trip at 6
        w.move(*hero, dt);
        // Tests whether a flight is set, not its value: a hop's destination is the ground, whose
        // id is 0.
        if (hero->flight) {
            ++hops;
            EXPECT_EQ(hero->flight, 0);
            EXPECT_GE(hero->aim, 45);
            EXPECT_LE(hero->aim, 955);
            EXPECT_LE(std::abs(hero->aim - 500), 420);
            EXPECT_GE(w.nextTrip, 7 + 23);
            EXPECT_LT(w.nextTrip, 7 + 34);
        } else {
            ++waits;
            // After declining to hop, the hero tries again 10 later, much sooner than the 23 to 34
            // that follow a hop.
            EXPECT_EQ(w.nextTrip, 17);
        }
    }
    EXPECT_GT(hops, 0);
    EXPECT_GT(waits, 0);
}

TEST(Move, TheHeroTripsToTheGroundOrAnotherLedge) {
    World w(1000, 600, 9, false);
    auto raised = addLedge(w, 200, 400, 250);
    auto hero = put(w, Species::dragon, 300, raised, true);
    hero->wait = 5;
    w.now = 7;
    // Copied before the step, so the same numbers can be drawn again in the same order: ground or
    // ledge, which ledge, landing point, next trip. Skipping or swapping one would shift those
    // after it.
    Stream replay = w.rng;
    w.move(*hero, dt);
    const bool toGround = replay.draw() < 0.7;
    if (!toGround) replay.index(1);
    const Ledge& to = toGround ? *w.ground() : *raised;
    EXPECT_EQ(hero->flight, to.id);
    // The landing point keeps to the middle of the ledge, from 0.24 to 0.76 of its width: 248 to
    // 352 on the raised one, 240 to 760 on the ground.
    const double goal = to.x + (to.end - to.x) * (0.24 + 0.52 * replay.draw());
    EXPECT_EQ(hero->aim, within(goal, 32, 1000 - 32));
    EXPECT_EQ(w.nextTrip, 7 + 15 + 9 * replay.draw());
    // Equal seeds show that the step drew no further numbers.
    EXPECT_EQ(w.rng.seed, replay.seed);
}
