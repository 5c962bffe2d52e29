/*
 * Calls the world's decision, movement and alarm functions one at a time on a small hand-built
 * meadow and checks what they leave in the animal and the world. Tests build a world with a fixed
 * seed, place ledges and animals, force fields such as food or x, and then make single calls
 * instead of running a simulation. Where exact random results matter, a test copies w.rng first
 * and repeats the draws on the copy. Heights grow upwards, the ground's surface lies at 24 and its
 * ledge id is 0.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

using namespace pq;
using namespace meadow;

// Runs for an ordinary animal and for a hero because both must use up the same three draws; a
// different number for one of them would shift the random stream for everything that follows.
TEST(Add, TakesTheNextIdAndAlwaysDrawsThree) {
    World w(1000, 600, 11, false);
    auto ledge = addLedge(w, 100, 400, 200);
    for (const bool hero : {false, true}) {
        Stream replay = w.rng;
        const int64_t id = w.count + 1;
        auto a = w.add(Species::wolf, 150, *ledge, hero);
        EXPECT_EQ(a->id, id);
        EXPECT_EQ(w.count, id);
        EXPECT_EQ(w.animals.back(), a);
        // The draws are used in a fixed order: facing, phase, rest. Swapping them would give
        // different animals from the same seed.
        EXPECT_EQ(a->face, replay.draw() < 0.5 ? -1 : 1);
        EXPECT_EQ(a->phase, 6.28 * replay.draw());
        EXPECT_EQ(a->rest, 1 + 2 * replay.draw());
        EXPECT_EQ(w.rng.seed, replay.seed);
        EXPECT_EQ(a->hero, hero);
        EXPECT_EQ(a->y, 200);
        EXPECT_EQ(a->landed, ledge->id);
        EXPECT_EQ(a->aim, 150);
        EXPECT_EQ(a->food, 0.8);
        EXPECT_EQ(a->pose, Pose::idle);
    }
}

TEST(Decide, AHungryGrazerEatsWhereItStandsOrWalksToGrassOnItsLedge) {
    World w(1000, 600, 3, false);
    auto sheep = put(w, Species::sheep, 500, w.ground());
    sheep->food = 0.5;
    sheep->target = 99;  // a decision always clears the target
    Stream replay = w.rng;
    w.decide(*sheep, *w.ground());
    EXPECT_FALSE(sheep->target);
    EXPECT_EQ(sheep->pose, Pose::eat);
    EXPECT_EQ(sheep->wait, 1.4 + replay.draw() * (2.6 - 1.4));

    Ledge& g = *w.ground();
    std::fill(g.growth.begin(), g.growth.end(), 0.0);
    g.growth[3] = 0.5;   // nearer
    g.growth[20] = 0.5;
    g.growth[g.bin(500)] = 0.2;  // too short to eat here
    const uint64_t before = w.rng.seed;
    w.decide(*sheep, g);
    EXPECT_EQ(sheep->pose, Pose::walk);
    EXPECT_EQ(sheep->wait, 3);
    // The ground is 1000 long with 25 cells of 40. Cell 20 is centred on 20.5 * 40 = 820, which is
    // 320 from the sheep at 500, while cell 3 is centred on 140, 360 away, so cell 20 wins.
    EXPECT_EQ(sheep->aim, 0 + (20 + 0.5) * (1000.0 - 0) / 25);
    EXPECT_EQ(w.rng.seed, before);  // the grass search draws nothing
}

TEST(Decide, OnlyTheHeroGrazerLooksBeyondItsLedge) {
    World w(1000, 600, 3, false);
    Ledge& g = *w.ground();
    std::fill(g.growth.begin(), g.growth.end(), 0.0);
    auto raised = addLedge(w, 600, 800, 200);
    auto rabbit = put(w, Species::rabbit, 300, w.ground());
    rabbit->food = 0.3;
    w.decide(*rabbit, g);  // no grass on its own ledge: wanders or rests
    EXPECT_FALSE(rabbit->flight);
    EXPECT_TRUE(rabbit->pose == Pose::walk || rabbit->pose == Pose::idle ||
                rabbit->pose == Pose::sleep);

    auto hero = put(w, Species::rabbit, 300, w.ground(), true);
    hero->food = 0.3;
    w.decide(*hero, g);
    EXPECT_EQ(hero->flight, raised->id);
    EXPECT_EQ(hero->pose, Pose::fly);
    // The raised ledge is 200 long with 5 cells of 40, so its first centre is 600 + 20 = 620.
    EXPECT_EQ(hero->aim, 600 + 0.5 * 200 / 5);  // the nearest cell's centre
    EXPECT_FALSE(hero->landed);
}

TEST(Decide, AFullGrazerNeverLooksForGrass) {
    World w(1000, 600, 8, false);
    auto deer = put(w, Species::deer, 500, w.ground());
    for (int i = 0; i < 50; ++i) {
        deer->food = 0.75;
        w.decide(*deer, *w.ground());
        EXPECT_NE(deer->pose, Pose::eat);
    }
}

// Three decisions in a row for one fox. Meat on the raised ledge is ignored and the rabbit is
// chased; then meat on the ground wins although it is 600 away and the rabbit 50; last, a fed fox
// must drop the target left by the decision before.
TEST(Decide, AHunterGoesForMeatBeforePreyAndOnlyOnItsLedge) {
    World w(1000, 600, 5, false);
    auto raised = addLedge(w, 600, 900, 200);
    auto fox = put(w, Species::fox, 300, w.ground());
    fox->food = 0.5;
    auto rabbit = put(w, Species::rabbit, 350, w.ground());
    auto far = std::make_shared<Food>(++w.count, 700, 200);  // on the raised ledge
    w.meat.push_back(far);
    w.decide(*fox, *w.ground());
    EXPECT_EQ(fox->target, rabbit->id);
    EXPECT_EQ(fox->pose, Pose::run);
    EXPECT_EQ(fox->wait, 4.5);
    EXPECT_EQ(fox->aim, 350);

    auto near = std::make_shared<Food>(++w.count, 900, 24);
    w.meat.push_back(near);
    w.decide(*fox, *w.ground());
    EXPECT_EQ(fox->target, near->id);
    EXPECT_EQ(fox->aim, 900);

    fox->food = 0.58;  // not hungry: wanders or rests
    w.decide(*fox, *w.ground());
    EXPECT_FALSE(fox->target);
    EXPECT_NE(fox->pose, Pose::run);
    EXPECT_NE(raised->id, 0);
}

TEST(Decide, TheHeroFliesToFoodOnAnotherLedgeOrFarAway) {
    World w(1400, 900, 5, false);
    auto raised = addLedge(w, 600, 900, 200);
    auto hero = put(w, Species::fox, 100, w.ground(), true);
    hero->food = 0.3;
    auto piece = std::make_shared<Food>(++w.count, 700, 200);
    w.meat.push_back(piece);
    w.decide(*hero, *w.ground());
    EXPECT_EQ(hero->flight, raised->id);
    EXPECT_FALSE(hero->target);  // chooses anew after landing
    EXPECT_EQ(hero->aim, 700);

    // Meat with no life left no longer counts, so the sheep is what remains to eat. The first
    // take-off changed landed and flight, so both are put back by hand before deciding again.
    piece->life = 0;
    auto prey = put(w, Species::sheep, 1300, w.ground());  // 1200 away on its own ledge
    hero->landed = 0;
    hero->flight.reset();
    w.decide(*hero, *w.ground());
    // 0 is the ground's id, so the hero flies along the ledge it already stands on. A flight
    // holding 0 is not the same as an empty flight.
    EXPECT_EQ(hero->flight, 0);
    EXPECT_EQ(hero->aim, 1300);
    EXPECT_NE(prey->id, 0);
}

TEST(Decide, OnAShortLedgeAnimalsNeverWander) {
    World w(1000, 600, 21, false);
    auto perch = addLedge(w, 300, 343, 200);
    auto wolf = put(w, Species::wolf, 320, perch);
    for (int i = 0; i < 100; ++i) {
        w.decide(*wolf, *perch);
        EXPECT_TRUE(wolf->pose == Pose::idle || wolf->pose == Pose::sleep);
        EXPECT_GE(wolf->wait, 0.8);
    }
}

// The ledge runs from 200 to 300 and the aim must keep 17 from both ends, hence 217 and 283. The
// deer starts 10 from one end or the other by turns.
TEST(Decide, AWanderStaysInsideTheLedgeMargins) {
    World w(1000, 600, 4, false);
    auto ledge = addLedge(w, 200, 300, 200);
    auto deer = put(w, Species::deer, 210, ledge);
    int walks = 0;
    for (int i = 0; i < 200; ++i) {
        deer->x = i % 2 ? 210 : 290;
        w.decide(*deer, *ledge);
        if (deer->pose != Pose::walk) continue;
        ++walks;
        EXPECT_EQ(deer->face, i % 2 ? 1 : -1);  // turned away from the near end
        EXPECT_GE(deer->aim, 217);
        EXPECT_LE(deer->aim, 283);
        EXPECT_GE(deer->wait, 2.1);
    }
    // Passes without a walk are skipped above, so without this count the test could succeed having
    // checked nothing.
    EXPECT_GT(walks, 50);
}

// Both sheep stand at 10 and head left. The one listed as a witness is turned before it moves, so
// it already steps right within the same call.
TEST(Stride, WitnessesTurnBackAtTheEdgeAndOthersWalkOn) {
    World w(1000, 600, 1, false);
    auto witness = put(w, Species::sheep, 10, w.ground());
    auto other = put(w, Species::sheep, 10, w.ground());
    w.brood = std::make_shared<Brood>();
    w.brood->witnesses = {witness->id};
    for (auto& a : {witness, other}) {
        a->face = -1;
        a->exiting = true;
        w.stride(*a, dt, 48);
    }
    EXPECT_EQ(witness->face, 1);
    EXPECT_FALSE(witness->exiting);
    EXPECT_EQ(witness->x, 10 + dt * 48 * 1);
    EXPECT_EQ(other->face, -1);
    EXPECT_TRUE(other->exiting);
    EXPECT_EQ(other->x, 10 + dt * 48 * -1);
    EXPECT_EQ(other->pose, Pose::walk);
    const double phase = other->phase;
    w.stride(*other, dt, 142);
    EXPECT_EQ(other->pose, Pose::run);
    EXPECT_EQ(other->phase, phase + dt * 142 * 0.208);
}

TEST(CanHunt, OnlyCalmlyStandingGrazersOnScreenArePrey) {
    World w(1000, 600, 1, false);
    auto wolf = put(w, Species::wolf, 100, w.ground());
    struct Case {
        const char* what;
        std::function<void(Animal&)> change;
        bool prey;
    };
    // Each row after the first changes one thing about a rabbit that is otherwise prey. The right
    // edge itself counts as on screen: x 1000 is prey, 1000.5 is not.
    const Case cases[] = {
        {"a rabbit", [](Animal&) {}, true},
        {"a fox", [](Animal& a) { a.species = Species::fox; }, false},
        {"the hero", [](Animal& a) { a.hero = true; }, false},
        {"dead", [](Animal& a) { a.stamina = 0; }, false},
        {"starved", [](Animal& a) { a.food = 0; }, false},
        {"incoming", [](Animal& a) { a.incoming = true; }, false},
        {"left of the screen", [](Animal& a) { a.x = -0.5; }, false},
        {"right of the screen", [](Animal& a) { a.x = 1000.5; }, false},
        {"on the edge", [](Animal& a) { a.x = 1000; }, true},
        {"the heir", [&w](Animal& a) { w.legacy = Legacy{0, 0, a.id, 0}; }, false},
    };
    for (const Case& c : cases) {
        // The heir row alters the world and not the rabbit, so legacy is cleared before each row
        // to keep the rows independent of their order.
        w.legacy.reset();
        auto p = put(w, Species::rabbit, 500, w.ground());
        c.change(*p);
        EXPECT_EQ(w.canHunt(*wolf, *p), c.prey) << c.what;
    }
}

// The second scare is shorter and comes while the deer still panics: the longer 1.3 stays and no
// second spark appears, yet the deer still turns to the new direction.
TEST(Scare, TurnsAwayKeepsTheLongerPanicAndSparksOnlyWhenCalm) {
    World w(1000, 600, 1, false);
    auto deer = put(w, Species::deer, 500, w.ground());
    deer->target = 3;
    deer->exiting = true;
    deer->wait = 2;
    w.scare(*deer, 520, 1.3);
    EXPECT_EQ(deer->face, -1);
    EXPECT_EQ(deer->panic, 1.3);
    EXPECT_FALSE(deer->target);
    EXPECT_FALSE(deer->exiting);
    EXPECT_EQ(deer->wait, 0);
    ASSERT_EQ(w.sparks.size(), 1u);
    EXPECT_EQ(w.sparks[0].style, Spark::Style::alert);
    EXPECT_EQ(w.sparks[0].y, 24 + 41 + 3);
    w.scare(*deer, 500, 0.5);  // from its own x: flees right
    EXPECT_EQ(deer->face, 1);
    EXPECT_EQ(deer->panic, 1.3);
    EXPECT_EQ(w.sparks.size(), 1u);
}

TEST(Scare, LeavesTheHeroTheDeadAndTheHeirAlone) {
    World w(1000, 600, 1, false);
    auto hero = put(w, Species::rabbit, 500, w.ground(), true);
    auto dead = put(w, Species::rabbit, 500, w.ground());
    dead->food = 0;
    auto heir = put(w, Species::rabbit, 500, w.ground());
    w.legacy = Legacy{500, 24, heir->id, 0};
    for (auto& a : {hero, dead, heir}) {
        w.scare(*a, 400, 2);
        EXPECT_EQ(a->panic, 0);
    }
    EXPECT_TRUE(w.sparks.empty());
}

// The aim is held 32 inside the screen's sides, not inside the target ledge: 10 becomes 32 and 990
// becomes 968, although the ledge ends at 200.
TEST(TakeOff, AimsInsideTheScreenAndLeavesTheLedge) {
    World w(1000, 600, 1, false);
    auto ledge = addLedge(w, 0, 200, 300);
    auto hero = put(w, Species::dragon, 500, w.ground(), true);
    hero->target = 4;
    hero->wait = 3;
    w.takeOff(*hero, *ledge, 10);
    EXPECT_EQ(hero->flight, ledge->id);
    EXPECT_EQ(hero->aim, 32);
    EXPECT_FALSE(hero->landed);
    EXPECT_FALSE(hero->target);
    EXPECT_EQ(hero->vx, 0);
    EXPECT_EQ(hero->vy, 100);
    EXPECT_EQ(hero->pose, Pose::fly);
    EXPECT_EQ(hero->wait, 0);
    w.takeOff(*hero, *ledge, 990);
    EXPECT_EQ(hero->aim, 1000 - 32);
}
