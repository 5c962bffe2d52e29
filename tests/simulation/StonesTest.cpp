/*
 * Takes stones from free fall to touchdown: finding the ledge they rest on, striking animals on
 * the way, then wearing the grass and scaring whoever stands near. Most tests call one stage
 * directly on a world and work out its single step by hand. The fall test for neighbours shows how
 * the stages join, since fall records in the stone whom it has already struck.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

#include <cmath>

#include "simulation/Gravity.h"
#include "simulation/World.h"

using namespace pq;

namespace {

// Exact in binary, so gravity's step 970 / 64 is exact too.
constexpr double dt = 1.0 / 64;

using meadow::addLedge;

using meadow::place;

// A stone that moves at exactly `speed` down during its next step of dt.
StonePtr addStone(World& w, double r, double x, double y, double speed) {
    auto s = std::make_shared<Stone>(++w.count, r, x, y);
    // A fall first takes gravity * dt off vy and then moves, so adding it here cancels out. With
    // speed 640 the stone drops exactly 640 / 64 = 10.
    s->vy = -speed + gravity * dt;
    w.stones.push_back(s);
    return s;
}

size_t countSparks(const World& w, Spark::Style style) {
    size_t n = 0;
    for (const Spark& s : w.sparks) n += s.style == style;
    return n;
}

}  // namespace

TEST(Stones, LandingTakesTheHighestLedgeBelowTheStartIncludingCorners) {
    World w(1200, 800, 1, false);
    auto low = addLedge(w, 100, 300, 200);
    auto high = addLedge(w, 400, 600, 400);
    auto twin = addLedge(w, 100, 300, 200);
    struct Case { double x, from, r; int64_t ledge; double rest; };
    // Past a ledge's end the stone touches the corner, so its centre rests sqrt(r * r - d * d)
    // above the top: radius 20 and distance 5 give sqrt(375), about 19.4. The ground is ledge 0
    // with its top at 24, hence 24 + 20 = 44 for the stones that miss both ledges.
    const Case cases[] = {
        {200, 700, 20, low->id, 220},                      // inside; the earlier of two equal ledges
        {305, 700, 20, low->id, 200 + std::sqrt(375.0)},   // 5 beside the end: on the corner
        {95, 700, 20, low->id, 200 + std::sqrt(375.0)},
        {300, 700, 20, low->id, 220},                      // exactly on the end
        {321, 700, 20, 0, 44},                              // farther out than the radius
        {500, 399.995, 20, high->id, 420},                  // top within 0.01 above the start
        {500, 399.98, 20, 0, 44},                           // dropped below the ledge
        {200, 150, 20, 0, 44},
    };
    for (const Case& c : cases) {
        const World::Landing at = w.landing(c.x, c.from, c.r);
        EXPECT_EQ(at.ledge->id, c.ledge) << c.x << " from " << c.from;
        EXPECT_EQ(at.rest, c.rest) << c.x << " from " << c.from;
    }
    // The twin has the same span and height, so only the id can show that the earlier ledge won
    // the tie.
    EXPECT_NE(twin->id, low->id);
}

TEST(Stones, ImpactClassesBySeverity) {
    World w(1200, 800, 1, false);
    struct Case { double r, speed; Species species; bool hero; double stamina, food; Impact expected; };
    // The numbers beside the cases are severities. They place the limit for fatal between 0.952
    // and 1.22, and the one for hurt between 0.069 and 0.444. The same stone at 400 goes from
    // 0.663 to 1.22 once the sheep is low on stamina and food.
    const Case cases[] = {
        {31, 575, Species::sheep, false, 1, 1, Impact::hurt},     // 0.952
        {31, 700, Species::rabbit, false, 1, 1, Impact::fatal},   // 1.873
        {31, 575, Species::dragon, true, 1, 1, Impact::hurt},     // the hero: 0.444
        {10, 300, Species::deer, false, 1, 1, Impact::bump},      // 0.069
        {31, 400, Species::sheep, false, 1, 1, Impact::hurt},     // 0.663
        {31, 400, Species::sheep, false, 0.2, 0.1, Impact::fatal}, // weak and hungry: 1.22
        {31, 20, Species::wolf, false, 1, 1, Impact::bump},       // slow stones count as 0.12 of a blow
    };
    for (const Case& c : cases) {
        Animal a;
        a.species = c.species;
        a.hero = c.hero;
        a.stamina = c.stamina;
        a.food = c.food;
        EXPECT_EQ(World::impact(c.r, c.speed, a), c.expected) << c.r << " at " << c.speed;
    }
}

TEST(Stones, StrikeKnocksTheAnimalByItsImpact) {
    struct Case {
        double r, speed;
        double stamina, stun, vx, vy;
        Spark::Style style;
        size_t sparks;
        double sparkY;
    };
    // A sheep standing at x 100 on the ground, struck by a stone at x 110.
    const Case cases[] = {
        {10, 300, 1, 0.55, -64, 56, Spark::Style::shine, 4, 24 + 29},
        {31, 575, 1 - 0.49, 1.1, -160, 118, Spark::Style::feather, 9, 24 + 29.0 / 2},
        {40, 900, 0, 0, 0, 0, Spark::Style::glint, 13, 24 + 20},
    };
    for (const Case& c : cases) {
        World w(1200, 800, 1, false);
        auto a = place(w, Species::sheep, 100, *w.ground());
        // Target and wait start out set, so the checks below prove that the strike clears them.
        a->target = 7;
        a->wait = 3;
        Stone s(99, c.r, 110, 80);
        s.vy = -c.speed;
        w.strike(s, *a);
        EXPECT_EQ(a->stamina, c.stamina);
        EXPECT_EQ(a->stun, c.stun);
        EXPECT_EQ(a->vx, c.vx);
        EXPECT_EQ(a->vy, c.vy);
        EXPECT_EQ(a->flash, 0.28);
        EXPECT_EQ(a->wait, 0);
        EXPECT_EQ(a->pose, Pose::stun);
        EXPECT_FALSE(a->landed);
        EXPECT_FALSE(a->target);
        // A survivor also flees the stone, with its alert spark last.
        const bool survives = c.stamina > 0;
        ASSERT_EQ(w.sparks.size(), c.sparks + (survives ? 1 : 0));
        EXPECT_EQ(countSparks(w, c.style), c.sparks);
        EXPECT_EQ(a->panic, survives ? 2.7 : 0);
        // Fleeing turns the survivor left, away from the stone at 110, while the dead sheep keeps
        // facing right.
        EXPECT_EQ(a->face, survives ? -1 : 1);
        EXPECT_EQ(w.sparks[0].x, 100);
        EXPECT_EQ(w.sparks[0].y, c.sparkY);
    }
}

TEST(Stones, StrikeSparesTheDraggedHeroTheHeirAndTheDead) {
    World w(1200, 800, 1, false);
    auto hero = place(w, Species::dragon, 100, *w.ground(), true);
    auto heir = place(w, Species::fox, 200, *w.ground());
    auto dead = place(w, Species::deer, 300, *w.ground());
    // Empty food alone makes an animal dead here; its stamina is left as it was.
    dead->food = 0;
    w.dragging = true;
    w.legacy = Legacy{200, 24, heir->id, 0};
    Stone s(99, 31, 100, 80);
    s.vy = -575;
    for (const AnimalPtr& a : w.animals) w.strike(s, *a);
    for (const AnimalPtr& a : w.animals) {
        EXPECT_EQ(a->stun, 0);
        EXPECT_EQ(a->flash, 0);
        EXPECT_TRUE(a->landed);
    }
    EXPECT_TRUE(w.sparks.empty());
    // The same stone now hits the hero, so dragging was the only thing that spared it before.
    w.dragging = false;
    w.strike(s, *hero);
    EXPECT_EQ(hero->stun, 1.1);  // hurt: 0.444
}

TEST(Stones, FallSpinsByIdAndSettlesOnItsLedge) {
    World w(1200, 800, 1, false);
    auto even = std::make_shared<Stone>(2, 10, 100, 300);
    auto odd = std::make_shared<Stone>(3, 10, 200, 300);
    w.fall(*even, dt);
    w.fall(*odd, dt);
    EXPECT_EQ(even->vy, -gravity * dt);
    // The speed changes before the move, so the very first step from rest already covers gravity *
    // dt * dt.
    EXPECT_EQ(even->y, 300 + dt * (-gravity * dt));
    EXPECT_EQ(even->angle, 2.4 * dt);
    EXPECT_EQ(odd->angle, -2.4 * dt);
    // Leaving the loop on the step that sets fade lets the test see its starting value of 0.32.
    for (int i = 0; i < 600 && even->fade == 0; ++i) w.fall(*even, dt);
    EXPECT_EQ(even->y, 34);
    EXPECT_EQ(even->fade, 0.32);
}

TEST(Stones, TouchdownWearsTheGrassAndSparksByEnergy) {
    World w(1200, 800, 1, false);
    Ledge& g = *w.ground();  // 30 cells of 40
    // A clock away from zero makes it visible that lastHit takes the current time.
    w.now = 7;
    // The stone would drop about 8.98, from 56 to 47.02, but it is held at its resting height of
    // 24 + 31 = 55.
    auto s = addStone(w, 31, 420, 56, 575);  // e = 1 exactly
    // The scare wave reaches 203, vertical distances weighted 1.6.
    auto near = place(w, Species::sheep, 420 + 202, g);
    auto far = place(w, Species::sheep, 420 - 204, g);
    auto hero = place(w, Species::rabbit, 420 + 100, g, true);
    // At 100 across and 100 up the weighted distance is sqrt(100^2 + 160^2), about 189, inside
    // 203. At 120 up it is sqrt(100^2 + 192^2), about 216, and the fox stays calm.
    auto high = place(w, Species::fox, 420 + 100, *addLedge(w, 480, 560, 24 + 100));
    auto higher = place(w, Species::fox, 420 + 100, *addLedge(w, 480, 560, 24 + 120));
    w.fall(*s, dt);
    EXPECT_EQ(near->panic, 2.6);
    EXPECT_EQ(high->panic, 2.6);
    EXPECT_EQ(far->panic, 0);
    EXPECT_EQ(higher->panic, 0);
    // The hero is well within reach at 100, yet the scare wave leaves it alone.
    EXPECT_EQ(hero->panic, 0);
    EXPECT_EQ(countSparks(w, Spark::Style::alert), 2u);
    // The alert sparks of the two scared animals come last. Dropping them leaves the shock at the
    // back for the checks below.
    w.sparks.erase(w.sparks.end() - 2, w.sparks.end());
    EXPECT_EQ(s->y, 55);
    EXPECT_EQ(s->fade, 0.32);
    EXPECT_EQ(g.lastHit, 7);
    // Damage 0.29 within 51.15: the cell holding the spot takes it all.
    EXPECT_EQ(g.health[10], 1 - 0.29);
    // Growth loses 1.8 times what health loses, so a single hit takes it to 0.478 while health is
    // still 0.71.
    EXPECT_EQ(g.growth[10], 1 - 1.8 * 0.29);
    // Distance runs to the nearest edge of a cell, not its middle. Cell 9 spans 360 to 400, which
    // is 20 from the spot at 420, so it loses about 0.20 of its health.
    EXPECT_DOUBLE_EQ(g.health[9], 1 - 0.29 * (1 - 0.78 * 20 / 51.15));  // 20 away
    EXPECT_EQ(g.health[11], g.health[9]);
    EXPECT_EQ(g.health[8], 1);  // 60 away
    EXPECT_EQ(g.health[12], 1);
    EXPECT_EQ(countSparks(w, Spark::Style::dust), 9u);
    EXPECT_EQ(countSparks(w, Spark::Style::shock), 1u);
    EXPECT_EQ(w.sparks.back().style, Spark::Style::shock);
    EXPECT_EQ(w.sparks.back().y, 24);
    EXPECT_EQ(w.sparks.front().y, 26);

    // Faded out and removed by the world step; the grass waits 5 s to heal.
    for (int i = 0; i < 30; ++i) w.step(dt);
    EXPECT_TRUE(w.stones.empty());
    while (w.now < 11.5) w.step(dt);
    // The hit was at 7, so healing may begin after 12; the clock is read on both sides of that
    // moment.
    EXPECT_EQ(g.health[10], 1 - 0.29);
    while (w.now < 12.5) w.step(dt);
    EXPECT_GT(g.health[10], 1 - 0.29);
}

TEST(Stones, LightTouchdownMakesNoShockAndRockStaysWhole) {
    World w(1200, 800, 1, false);
    auto rock = addLedge(w, 100, 300, 200, true);
    // Emptied growth would reveal any regrowth or wear that a touchdown wrongly applied to rock.
    rock->growth.assign(rock->growth.size(), 0.0);
    const std::vector<double> growth = rock->growth;
    auto s = addStone(w, 10, 200, 211, 100);
    w.fall(*s, dt);
    EXPECT_EQ(s->fade, 0.32);
    EXPECT_EQ(rock->growth, growth);
    EXPECT_EQ(rock->health, std::vector<double>(rock->health.size(), 1.0));
    // A ledge starts with lastHit at -100, so this value means that no bruise was recorded.
    EXPECT_EQ(rock->lastHit, -100);
    EXPECT_EQ(countSparks(w, Spark::Style::chip), 4u);  // e is tiny: Int(5 e) + 4
    EXPECT_EQ(countSparks(w, Spark::Style::shock), 0u);
}

TEST(Stones, BruiseSkipsRockAndCellsBeyondTheRadius) {
    // Five cells of 40: cell 2 spans 80 to 120, and cell 0 ends at 40, which is 60 from the spot
    // and outside the radius of 30.
    Ledge grass(1, 0, 200, 50, false, std::vector<double>(5, 1), std::vector<double>(5, 0.5));
    grass.bruise(100, 30, 0.2, 3);  // cell 2 holds 100; cells 1 and 3 lie 20 away
    EXPECT_EQ(grass.lastHit, 3);
    EXPECT_EQ(grass.health[2], 0.5 - 0.2);
    // The loss at 20 away is 0.2 * (1 - 0.52) = 0.096, leaving about 0.404.
    EXPECT_DOUBLE_EQ(grass.health[1], 0.5 - 0.2 * (1 - 0.78 * 20 / 30));
    EXPECT_EQ(grass.health[1], grass.health[3]);
    EXPECT_EQ(grass.health[0], 0.5);
    EXPECT_EQ(grass.growth[2], 1 - 1.8 * 0.2);
    grass.bruise(100, 30, 5, 4);  // never below 0
    EXPECT_EQ(grass.growth[2], 0);
    EXPECT_EQ(grass.health[2], 0);

    Ledge rock(2, 0, 200, 50, true, std::vector<double>(5, 0), std::vector<double>(5, 1));
    rock.bruise(100, 30, 0.2, 3);
    EXPECT_EQ(rock.lastHit, -100);
    EXPECT_EQ(rock.health, std::vector<double>(5, 1));
}

TEST(Stones, EachAnimalIsStruckOnceAndNeighboursOnTheLedgeWithIt) {
    World w(1200, 800, 1, false);
    const Ledge& g = *w.ground();
    // This wolf's top is at 53, so a stone of radius 30 straight above meets it at 83, a height
    // crossed while falling from 85 to 75.
    auto under = place(w, Species::wolf, 100, g);
    // 25 beside the stone: its contact height 69.6 lies below the stone this
    // step, so only the second pass catches it.
    auto beside = place(w, Species::wolf, 100 + 0.82 * 19 + 25, g);
    auto far = place(w, Species::wolf, 200, g);
    auto s = addStone(w, 30, 100, 85, 640);
    w.fall(*s, dt);
    EXPECT_EQ(s->y, 75);
    // The order matters: the animal met on the way down is recorded first, then its neighbour on
    // the same ledge.
    EXPECT_EQ(s->hits, (std::vector<int64_t>{under->id, beside->id}));
    EXPECT_EQ(under->stun, 1.1);  // hurt
    EXPECT_EQ(beside->stun, 1.1);
    EXPECT_EQ(far->stun, 0);

    // Knocked up into the stone's path again, neither is struck twice.
    under->landed = 0;
    // With the stun cleared, a second blow would show. The ids kept in hits are what prevent it,
    // so they have to outlive a single step.
    under->stun = 0;
    w.fall(*s, dt);
    EXPECT_EQ(s->hits.size(), 2u);
    EXPECT_EQ(under->stun, 0);
}

TEST(Stones, AnAnimalBelowTheRestingLedgeIsNotStruck) {
    World w(1200, 800, 1, false);
    addLedge(w, 50, 150, 60);  // a roof just above a rabbit's top (24 + 29)
    auto rabbit = place(w, Species::rabbit, 100, *w.ground());
    // The stone would touch the rabbit at 53 + 10 = 63, but the roof stops it at 70. The search
    // for animals must therefore end at the resting height and not at the height an unhindered
    // step would reach.
    auto s = addStone(w, 10, 100, 71, 100);
    w.fall(*s, dt);
    EXPECT_EQ(s->fade, 0.32);
    EXPECT_TRUE(s->hits.empty());
    EXPECT_EQ(rabbit->stun, 0);
}
