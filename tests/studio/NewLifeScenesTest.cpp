/*
 * Builds the new-life scenes by mode name and checks the exact world each one leaves: ledges,
 * animals, brood, meat and the flags handed back to the studio. Every scene starts from a cleared
 * stage, and an empty result means the name belongs to another builder. The last test needs no
 * world: it samples the scripted hand's path as a function of mode and time. Its coordinates
 * continue the cradle's, since the path starts at the nest.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "simulation/Brood.h"
#include "studio/MeadowScenes.h"
#include "studio/NewLifeScenes.h"

using namespace pq;

namespace {

// Keeps the staging result beside the world it describes, so that a test can check both after the
// builder has returned.
struct Staged {
    studio::Stage stage;
    std::optional<NewLifeStaging> staging;
    World& world() { return *stage.world; }
};

// The stage is cleared before building because the builder adds to what it finds; the starting
// herd would otherwise be counted among the scene's animals.
std::unique_ptr<Staged> staged(const std::string& mode) {
    auto s = std::make_unique<Staged>();
    clearStage(s->world());
    s->staging = stageNewLife(s->world(), mode);
    return s;
}

}  // namespace

TEST(NewLifeScenes, OtherNamesAreLeftToTheNextBuilder) {
    for (const char* mode : {"meadow", "talents", "rescue", "input", ""}) {
        auto s = staged(mode);
        EXPECT_FALSE(s->staging) << mode;
        // One ledge and no animals is what clearing leaves, so an unknown name must not have
        // changed the world before being turned down.
        EXPECT_EQ(s->world().ledges.size(), 1u) << mode;
        EXPECT_TRUE(s->world().animals.empty()) << mode;
    }
}

TEST(NewLifeScenes, TheCradleHoldsTheEggInAFinishedWoolledNest) {
    auto s = staged("cradle");
    World& w = s->world();
    ASSERT_TRUE(s->staging);
    EXPECT_TRUE(s->staging->freeze);
    EXPECT_FALSE(s->staging->card);
    // Index 0 is the ledge that clearing keeps; the scene appends its grass ledge and then its
    // rock shelf.
    ASSERT_EQ(w.ledges.size(), 3u);
    const Ledge& grass = *w.ledges[1];
    const Ledge& shelf = *w.ledges[2];
    EXPECT_EQ(std::tuple(grass.x, grass.end, grass.y, grass.rock, grass.growth.size()),
              std::tuple(0.0, 320.0, 164.0, false, size_t{8}));
    EXPECT_EQ(std::tuple(shelf.x, shelf.end, shelf.y, shelf.rock), std::tuple(423.0, 710.0, 217.0, true));
    // Growth and health run in parallel with equal lengths. The shelf, 710 - 423 = 287 wide, has 7
    // entries where the 320-wide grass ledge has 8; bare rock starts with no growth but full
    // health.
    EXPECT_EQ(shelf.growth, std::vector<double>(7, 0.0));
    EXPECT_EQ(shelf.health, std::vector<double>(7, 1.0));
    EXPECT_EQ(grass.id + 1, shelf.id);
    EXPECT_EQ(w.generation, 3);
    EXPECT_EQ(w.lineage, "青柚");
    EXPECT_EQ(w.nextTrip, 999);

    ASSERT_EQ(w.animals.size(), 7u);
    const AnimalPtr hero = w.hero();
    ASSERT_TRUE(hero);
    // The hero is added last, so it is found at the back of the herd.
    EXPECT_EQ(hero, w.animals.back());
    EXPECT_EQ(hero->species, Species::dragon);
    EXPECT_EQ(std::tuple(hero->x, hero->y, hero->face), std::tuple(493.0, 217.0, 1.0));
    for (const AnimalPtr& a : w.animals) {
        EXPECT_EQ(std::tuple(a->rest, a->food, a->wait), std::tuple(60.0, 0.96, 90.0));
    }

    const Brood& brood = *w.brood;
    // Stops the test here when either is absent, since both are dereferenced below.
    ASSERT_TRUE(brood.nest && brood.egg);
    // The nest sits at the middle of the shelf, (423 + 710) / 2 = 566.5, and names the shelf's id
    // as its support. The egg rests 9 above the shelf's surface.
    EXPECT_EQ(std::tuple(brood.nest->x, brood.nest->y, brood.nest->pieces, brood.nest->wool, brood.nest->support),
              std::tuple(566.5, 217.0, int64_t{4}, int64_t{12}, shelf.id));
    EXPECT_EQ(std::tuple(brood.egg->x, brood.egg->y, brood.egg->place()), std::tuple(566.5, 226.0, Egg::Place::nest));
    // Matches the world's generation of 3 set above: the egg was laid by the hero now living.
    EXPECT_EQ(brood.laidGeneration, 3);
}

TEST(NewLifeScenes, EachModeSetsItsHeroStageCardAndRunning) {
    struct Case {
        const char* mode;
        // Optional because no count differs from a count of zero: cub expects 0 meals, not an
        // empty value.
        std::optional<int64_t> meals;
        double x;
        double food;
        bool card;
        bool freeze;
        bool egg;
        size_t meat;
    };
    // The same shelf height holds for every row; the rows differ in where the hero stands and what
    // is due to happen. The four still portraits freeze, while the scenes with something left to
    // play run.
    for (const Case& c : {
             Case{"cub", 0, 529, 0.82, true, true, false, 0},
             Case{"young", 2, 529, 0.82, true, true, false, 0},
             Case{"adult", 4, 529, 0.82, true, true, false, 0},
             Case{"hover", 4, 529, 0.82, false, true, false, 0},
             Case{"growth", 0, 456, 0.7, true, false, false, 4},
             Case{"morph", 4, 573, 0.76, true, false, false, 0},
             Case{"dragrescue", 4, 462, 0.96, false, false, true, 0},
             Case{"nextlife", 4, 493, 0.96, true, false, true, 4},
         }) {
        auto s = staged(c.mode);
        World& w = s->world();
        ASSERT_TRUE(s->staging) << c.mode;
        EXPECT_EQ(w.growthMeals, c.meals) << c.mode;
        EXPECT_EQ(w.hero()->x, c.x) << c.mode;
        EXPECT_EQ(w.hero()->y, 217) << c.mode;
        EXPECT_EQ(w.hero()->food, c.food) << c.mode;
        EXPECT_EQ(s->staging->card, c.card) << c.mode;
        EXPECT_EQ(s->staging->freeze, c.freeze) << c.mode;
        EXPECT_EQ(s->staging->hover, std::string(c.mode) == "hover") << c.mode;
        // Compares presence alone, and relies on each of these modes leaving a brood in the world
        // even when it has no egg.
        EXPECT_EQ(w.brood->egg != nullptr, c.egg) << c.mode;
        EXPECT_EQ(w.meat.size(), c.meat) << c.mode;
    }
}

TEST(NewLifeScenes, GrowthFeedsTheNewbornOnTheShelf) {
    auto s = staged("growth");
    World& w = s->world();
    EXPECT_FALSE(w.nextGrowthMeal);
    EXPECT_EQ(w.newborn, 26);
    EXPECT_EQ(w.hero()->wait, 0.85);
    std::vector<double> xs;
    for (const FoodPtr& m : w.meat) {
        xs.push_back(m->x);
        EXPECT_EQ(std::tuple(m->y, m->vy, m->life), std::tuple(217.0, 0.0, 140.0));
    }
    // Order counts, not just the set: the inner pair, left then right, comes before the outer
    // pair. All four lie within the shelf's span of 423 to 710.
    EXPECT_EQ(xs, (std::vector<double>{489, 612, 448, 651}));
    // The last piece carries the world's current count as its id, so the counter has not moved
    // since that piece was numbered.
    EXPECT_EQ(w.meat.back()->id, w.count);
}

TEST(NewLifeScenes, TheMorphHasADeerWithoutANestAndTheLossADragonOnTheGround) {
    auto morph = staged("morph");
    EXPECT_EQ(morph->world().hero()->species, Species::deer);
    EXPECT_FALSE(morph->world().brood->nest);

    auto loss = staged("dragloss");
    const AnimalPtr hero = loss->world().hero();
    // Landed holds 0 here, which is a real landing place; an empty optional would mean the hero is
    // in the air.
    EXPECT_EQ(std::tuple(hero->x, hero->y, hero->landed), std::tuple(139.0, 24.0, std::optional<int64_t>(0)));
}

TEST(NewLifeScenes, TheEggDragArchesFromTheNestToItsRelease) {
    using eggDrag::hand;
    // The hand starts 26 above the egg, 226 + 26 = 252, the same offset at which it later lets go.
    EXPECT_EQ(hand("dragloss", eggDrag::start).point, QPointF(566.5, 252));
    EXPECT_FALSE(hand("dragloss", eggDrag::start).release);
    // At half time the hand has covered half the sideways run: 153 to the right for dragloss, 169
    // to the left for dragrescue. For dragloss the straight line between the ends would be at (252
    // + 342) / 2 = 297, so 344 shows an arch 47 high.
    const double middle = eggDrag::start + eggDrag::length / 2;
    EXPECT_NEAR(hand("dragloss", middle).point.x(), 566.5 + 153 / 2.0, 1e-9);
    EXPECT_NEAR(hand("dragloss", middle).point.y(), 344, 1e-9);
    EXPECT_NEAR(hand("dragrescue", middle).point.x(), 566.5 - 169 / 2.0, 1e-9);
    const eggDrag::Hand loss = hand("dragloss", eggDrag::start + eggDrag::length);
    EXPECT_TRUE(loss.release);
    EXPECT_NEAR(loss.point.x(), 719.5, 1e-9);
    EXPECT_NEAR(loss.point.y(), 342, 1e-9);  // the egg, 26 below, lets go at 316
    // A time far past the end stays at the release point, 566.5 - 169 = 397.5, instead of running
    // on.
    EXPECT_NEAR(hand("dragrescue", 9).point.x(), 397.5, 1e-9);
}
