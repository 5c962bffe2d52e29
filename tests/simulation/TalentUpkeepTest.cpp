/*
 * Drives the per-step upkeep of a hero's talent record in small worlds, either through talentTick
 * alone or through a whole tick. Many cases plant a state by hand, advance one step and read the
 * record back, so the values written before the step matter as much as the step itself. Together
 * they follow a record from adoption by a hero, through pruning, resizing and interrupted work, to
 * its retirement and removal. Comparisons are exact where the expected value comes from the same
 * floating-point operations.
 */
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "simulation/Brood.h"

using namespace pq;
using namespace pq::testing;

// Adoption sets the first ready time to the current time plus a delay that depends on the species:
// a rabbit adopted at 10 is ready at 12.1, a wolf at once. A dragon hero gets no record.
TEST(TalentUpkeep, AdoptsTheTalentsOfALiveNonDragonHero) {
    struct Case {
        Species species;
        double ready;
        double fleece;
    };
    for (const Case c : {Case{Species::rabbit, 2.1, 0}, Case{Species::deer, 0.35, 0},
                         Case{Species::sheep, 0.35, 0.43}, Case{Species::fox, 0.35, 0},
                         Case{Species::wolf, 0, 0}}) {
        Meadow m;
        m.w.now = 10;
        const AnimalPtr h = m.put(c.species, 500, true);
        m.w.talentTick(dt);
        ASSERT_TRUE(m.w.talents) << name(c.species);
        EXPECT_EQ(m.talents().owner, h->id);
        EXPECT_EQ(m.talents().species, c.species);
        EXPECT_EQ(m.talents().ready, 10 + c.ready) << name(c.species);
        // The fleece already grew for this step.
        EXPECT_EQ(m.talents().fleece, c.fleece == 0 ? 0 : std::min(c.fleece + dt / 18, 1.0));
        EXPECT_EQ(m.talents().lastWidth, 1440);
    }
    Meadow dragon;
    dragon.put(Species::dragon, 500, true);
    dragon.w.talentTick(dt);
    EXPECT_FALSE(dragon.w.talents);
}

// An owner id other than the hero's ends the old hold, which empties the pack, and the new hero's
// delay then replaces the saved time: 50 + 0.35 instead of 400.
TEST(TalentUpkeep, ALoadedRecordOfAnotherOwnerIsRetiredAndTakenOverInOneStep) {
    Meadow m;
    m.w.now = 50;
    const AnimalPtr h = m.put(Species::deer, 500, true);
    auto saved = Talents::init();
    saved->owner = 999;
    saved->species = Species::wolf;
    saved->ready = 400;
    saved->pack = {77};
    saved->burrows = {{300, 24, 40, 0}};
    m.w.talents = saved;
    m.w.talentTick(dt);
    ASSERT_EQ(m.w.talents, saved);  // the same record, scenery kept
    EXPECT_EQ(saved->owner, h->id);
    EXPECT_EQ(saved->species, Species::deer);
    EXPECT_EQ(saved->ready, 50.35);
    EXPECT_TRUE(saved->pack.empty());
    EXPECT_EQ(saved->burrows.size(), 1u);
}

TEST(TalentUpkeep, AHeroTurnedDragonKeepsItsBurrowsButItsTuftsVanish) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::sheep, 500);
    m.talents().burrows = {{300, 24, 0, 0}};
    m.talents().tufts = {{520, 24 + 5.5, 0, 18, true}};
    // The animal and its id stay the same, so the upkeep has to notice the change by species and
    // not by owner.
    h->species = Species::dragon;
    m.tick();
    ASSERT_TRUE(m.w.talents);
    EXPECT_FALSE(m.talents().owner);
    EXPECT_EQ(m.talents().species, Species::dragon);
    EXPECT_TRUE(m.talents().tufts.empty());
    EXPECT_EQ(m.talents().burrows.size(), 1u);

    // Once the last scenery is gone, so is the record.
    m.talents().burrows.clear();
    m.tick();
    EXPECT_FALSE(m.w.talents);
}

TEST(TalentUpkeep, RetiresWhenTheHeroDiesAndDropsARecordWithoutScenery) {
    Meadow m;
    const AnimalPtr h = m.hero(Species::fox, 500);
    // No scenery was planted, so nothing keeps the record once the hero has starved.
    h->food = 0;
    m.tick();
    EXPECT_FALSE(m.w.talents);
}

TEST(TalentUpkeep, FollowsAResizeButNotOnTheFirstUpkeep) {
    Meadow m;
    m.hero(Species::rabbit, 600);
    Talents& t = m.talents();
    t.lastWidth = 0;  // a fresh record has seen no size yet
    t.burrows = {{100, 24, 0, 0}};
    t.flowers = {{200, 24, 0, 1}};
    t.caches = {{300, 24, 0, 0}};
    t.tufts = {{400, 400, m.w.now, 0, false}};
    t.echoes = {{500, 90, 0, 1}};
    t.work = Talents::Work{Talents::Activity::digging, 600, 24, 0, 2.3, std::nullopt};
    t.lastFlower = Talents::Site{200, 24, 0, 1};
    // A step of zero length keeps growth and drift out of the picture, so a changed position can
    // come only from the resize.
    m.w.talentTick(0);
    EXPECT_EQ(t.lastWidth, 1440);
    EXPECT_EQ(t.lastHeight, 900);
    EXPECT_EQ(t.burrows[0].x, 100);  // nothing moved on the first upkeep
    EXPECT_TRUE(t.lastFlower);

    // Widths scale by 720 / 1440 = 0.5. Heights scale by 2, measured from the ground at 24, so a
    // burrow at 24 stays there and the tuft at 400 goes to 24 + 376 * 2 = 776.
    m.w.width = 720;
    m.w.height = 1680;  // (1680 - 120) / (900 - 120) = 2
    m.w.talentTick(0);
    EXPECT_EQ(t.burrows[0].x, 50);
    EXPECT_EQ(t.burrows[0].y, 24);
    EXPECT_EQ(t.flowers[0].x, 100);
    EXPECT_EQ(t.caches[0].x, 150);
    EXPECT_EQ(t.tufts[0].x, 200);
    EXPECT_EQ(t.tufts[0].y, 24 + (400 - 24) * 2.0);
    ASSERT_TRUE(t.work);
    EXPECT_EQ(t.work->x, 300);
    EXPECT_EQ(t.echoes.size(), 0u);  // rebuilt each step, and only while howling
    EXPECT_FALSE(t.lastFlower);
    EXPECT_EQ(t.lastWidth, 720);
    EXPECT_EQ(t.lastHeight, 1680);

    // Echoes keep their place.
    Talents echoes;
    echoes.echoes = {{500, 90, 0, 1}};
    // Called directly because an upkeep would empty the echoes before their place could be read.
    echoes.fit(0.5, 2);
    EXPECT_EQ(echoes.echoes[0].x, 500);
    EXPECT_EQ(echoes.echoes[0].y, 90);
}

TEST(TalentUpkeep, PrunesBurrowsAndFlowersOffLivingGrass) {
    Meadow m;
    m.raise(600, 900, 224);
    m.hero(Species::deer, 100);
    Ledge& g = *m.w.ground();
    g.health[5] = 0.19;  // cell of x 200 to 240
    g.growth[10] = 0.15;
    // One burrow survives. The one at 210 stands on the sick cell, the one at 700 on the ledge
    // erased below, and the last at y 30, where there is no ledge top.
    m.talents().burrows = {{210, 24, 0, 0}, {300, 24, 0, 0}, {700, 224, 0, 0}, {300, 30, 0, 0}};
    // The flower at 410 is lost to the short grass of cell 10, which spans 400 to 440. Of the two
    // on good grass, 69 s is too old and 67 s is not.
    m.talents().flowers = {{410, 24, 0, 0}, {500, 24, m.w.now - 69, 0}, {520, 24, m.w.now - 67, 0},
                           {700, 224, 0, 0}};
    m.w.ledges.pop_back();  // the raised ledge is erased
    m.tick();
    ASSERT_EQ(m.talents().burrows.size(), 1u);
    EXPECT_EQ(m.talents().burrows[0].x, 300);
    EXPECT_EQ(m.talents().burrows[0].y, 24);
    ASSERT_EQ(m.talents().flowers.size(), 1u);
    EXPECT_EQ(m.talents().flowers[0].x, 520);
}

TEST(TalentUpkeep, AFailedCacheGivesBackItsMeatWhichFalls) {
    Meadow m;
    m.raise(600, 900, 224);
    m.hero(Species::fox, 100);
    m.w.now = 200;
    // At time 200 the first cache is 170 s old and the third 10 s, both on the ground. The second
    // is young but loses its ledge.
    m.talents().caches = {{300, 24, 30, 0}, {700, 224, 190, 0}, {400, 24, 190, 0}};
    m.w.ledges.pop_back();
    // Returned meat takes fresh ids from the world's counter, so the count before the step fixes
    // the ids to expect.
    const int64_t before = m.w.count;
    m.w.talentTick(dt);
    ASSERT_EQ(m.talents().caches.size(), 1u);
    EXPECT_EQ(m.talents().caches[0].x, 400);
    ASSERT_EQ(m.w.meat.size(), 2u);
    // Taken from the last to the first.
    EXPECT_EQ(m.w.meat[0]->x, 700);
    EXPECT_EQ(m.w.meat[0]->id, before + 1);
    EXPECT_EQ(m.w.meat[0]->life, 16);
    EXPECT_EQ(m.w.meat[1]->x, 300);
    EXPECT_EQ(m.w.count, before + 2);
    const FoodPtr piece = m.w.meat[0];
    for (int i = 0; i < 60; ++i) m.w.step(dt);
    EXPECT_EQ(piece->y, 24);
}

TEST(TalentUpkeep, ATuftFloatsDownAndTucksThenDriftsIntoANestWithRoom) {
    Meadow m;
    m.hero(Species::sheep, 100);
    m.talents().ready = 1e9;  // sheds nothing of its own meanwhile
    m.talents().tufts = {{500, 80, m.w.now, -18, false}};
    // Used only until the nest appears. Later checks index the list anew, since removing tufts
    // would invalidate this reference.
    const Talents::Tuft& f = m.talents().tufts[0];
    m.tick();
    EXPECT_GT(f.y, 80);  // rises for the first 0.32 s
    m.run(6);
    EXPECT_EQ(f.y, 24 + 5.5);
    EXPECT_TRUE(f.tucked);
    EXPECT_LT(f.x, 500);

    m.w.brood = std::make_shared<Brood>();
    m.w.brood->nest = std::make_shared<Nest>(900, 24, 0, 11, 0);  // nothing built yet: the tuft stays
    m.tick();
    EXPECT_TRUE(m.talents().tufts[0].tucked);

    m.w.brood->nest->pieces = 1;
    // With 11 in the nest there is room for one more, and 12 counts as full below. The tuft is
    // untucked first and leaves the list only on arrival.
    m.w.brood->nest->wool = 11;
    m.tick();
    ASSERT_EQ(m.talents().tufts.size(), 1u);
    EXPECT_FALSE(m.talents().tufts[0].tucked);
    m.run(10);
    EXPECT_TRUE(m.talents().tufts.empty());
    EXPECT_EQ(m.w.brood->nest->wool, 12);
    size_t shine = 0;
    for (const Spark& s : m.w.sparks) shine += s.style == Spark::Style::shine;
    EXPECT_EQ(shine, 4u);

    // A full nest takes no more.
    m.talents().tufts = {{500, 29.5, m.w.now - 10, 0, true}};
    m.run(2);
    EXPECT_EQ(m.talents().tufts.size(), 1u);
    EXPECT_EQ(m.talents().tufts[0].x, 500);
    EXPECT_EQ(m.w.brood->nest->wool, 12);
}

TEST(TalentUpkeep, TuftsLastAtMost150Seconds) {
    Meadow m;
    m.hero(Species::sheep, 100);
    // One tick takes the first tuft past 150 s. The new one must stay, which shows that removal
    // goes by age.
    m.talents().tufts = {{500, 29.5, m.w.now - 149.99, 0, true}, {600, 29.5, m.w.now, 0, true}};
    m.tick();
    ASSERT_EQ(m.talents().tufts.size(), 1u);
    EXPECT_EQ(m.talents().tufts[0].x, 600);
}

TEST(TalentUpkeep, FleeceGrowsOnlyWhileNoWorkRuns) {
    Meadow m;
    m.hero(Species::sheep, 500);
    m.talents().ready = 1e9;
    m.w.talentTick(dt);
    // From 0.43 a fleece needs 0.57 * 18 = 10.26 s without work to become full.
    EXPECT_EQ(m.talents().fleece, std::min(0.43 + dt / 18, 1.0));
    // The work starts now and lasts 1.3 s, so it still runs in the next step and the fleece must
    // keep its value.
    m.talents().work = Talents::Work{Talents::Activity::shedding, 500, 24, m.w.now, 1.3, std::nullopt};
    m.w.talentTick(dt);
    EXPECT_EQ(m.talents().fleece, std::min(0.43 + dt / 18, 1.0));
}

TEST(TalentUpkeep, DraggingFlightOrStunCancelsTheWorkAndBreaksUpThePack) {
    enum class Upset { dragged, flying, unlanded, stunned };
    for (Upset upset : {Upset::dragged, Upset::flying, Upset::unlanded, Upset::stunned}) {
        Meadow m;
        const AnimalPtr h = m.hero(Species::rabbit, 500);
        const AnimalPtr wolf = m.put(Species::wolf, 560);
        m.tick();
        // Without running work the later check for its absence would prove nothing, so the test
        // stops here if none began.
        ASSERT_TRUE(m.talents().work);
        ASSERT_EQ(h->pose, Pose::eat);
        // The pack and prey are planted on a rabbit's record, so breaking up a pack must not
        // depend on the hero being a wolf.
        m.talents().pack = {wolf->id};
        m.talents().prey = 42;
        wolf->target = 42;
        switch (upset) {
        case Upset::dragged: m.w.dragging = true; break;
        // Flight holds a ledge id and 0 is the ground, so this means a flight to the ground and
        // not the lack of one.
        case Upset::flying: h->flight = 0; break;
        case Upset::unlanded: h->landed.reset(); break;
        case Upset::stunned: h->stun = 0.5; break;
        }
        m.w.talentTick(dt);
        EXPECT_FALSE(m.talents().work);
        // The pause counts from the moment of cancelling, so the rabbit cannot begin again in the
        // very next step.
        EXPECT_EQ(m.talents().ready, m.w.now + 1.5);
        EXPECT_EQ(h->pose, Pose::idle);
        EXPECT_EQ(h->wait, 0);
        EXPECT_TRUE(m.talents().pack.empty());
        EXPECT_FALSE(m.talents().prey);
        EXPECT_FALSE(wolf->target);
    }
}
