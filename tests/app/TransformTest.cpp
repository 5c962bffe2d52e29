/*
 * Tests turning the hero into a dragon on a real Desktop. Stage sends saving to a temporary
 * folder, supplies a clock that moves only when a test says so, and puts a wolf hero on stage. The
 * species changes at once inside transform, while the morph then runs on ticks and holds the
 * world's time for about two seconds. Refused calls must leave world and scene as they were.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Desktop.h"
#include "scene/Scene.h"
#include "simulation/Brood.h"
#include "TestApplication.h"

namespace pq {
namespace {

// A shell on a small world whose hero is a wolf heir; the save folder is a
// temporary one, so that saving writes nowhere else.
bool application() {
    testsupport::ensureApplication();
    // The result exists so that Stage can call this from a member initializer, before the Desktop
    // is built.
    return true;
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // Copies the text, because a later setenv may invalidate the pointer that getenv returned.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

struct Stage {
    // The order of these members matters: application, folder, old variable, new variable, and
    // only then the Desktop. Reading the old value after dataSet would restore the temporary path.
    bool started = application();
    QTemporaryDir data;
    std::optional<std::string> outer = variable("XDG_DATA_HOME");  // put back afterwards
    // The comma expression runs setenv for its effect and yields true whatever it returns.
    bool dataSet = (::setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1), true);
    double clock = 1000;
    Desktop desktop{{"pebblequill"}, {}, [this] { return clock; }};
    WorldPtr world = std::make_shared<World>(1440, 900, 7, false);
    AnimalPtr wolf;

    ~Stage() {
        if (outer)
            ::setenv("XDG_DATA_HOME", outer->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    Stage() {
        wolf = world->add(Species::wolf, 500, *world->ground(), true);
        world->talents = Talents::init();
        // The talents belong to the wolf, so that a test can see transform take that owner away.
        world->talents->owner = wolf->id;
        world->talents->species = Species::wolf;
        desktop.restage(world);
        desktop.setModal(false);  // the tick clock starts now
    }

    // The world as the save file on disk holds it.
    QByteArray saved() const {
        QFile file(QDir(data.path()).filePath("Pebblequill/Meadow.json"));
        // A file that cannot be opened gives an empty array, which the caller tests for.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void tick(double seconds) {
        clock += seconds;
        desktop.tick();
    }
};

struct Transform : ::testing::Test, Stage {};

TEST_F(Transform, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> arrange;
        std::function<int64_t(Stage&)> id;
    };
    auto own = [](Stage& t) { return t.wolf->id; };
    const Case cases[] = {
        {"a morph runs", [](Stage& t) { t.desktop.scene()->morph = MorphSequence{Species::fox, 0.5}; }, own},
        {"the egg is held",
         [](Stage& t) {
             t.world->brood = std::make_shared<Brood>();
             t.world->brood->egg = std::make_shared<Egg>(600, 24, 0, std::nullopt, Egg::Place::held);
         },
         own},
        {"another animal's id", [](Stage&) {}, [](Stage& t) { return t.wolf->id + 1; }},
        {"not the first hero",
         [](Stage& t) {
             t.world->add(Species::fox, 300, *t.world->ground(), true);
             // Moves the last animal to the front, turning wolf, fox into fox, wolf. The wolf is
             // still a hero with the right id, but no longer the first one.
             std::rotate(t.world->animals.begin(), t.world->animals.end() - 1, t.world->animals.end());
         },
         own},
        {"no hero", [](Stage& t) { t.wolf->hero = false; }, own},
        {"already a dragon", [](Stage& t) { t.wolf->species = Species::dragon; }, own},
        {"dragged", [](Stage& t) { t.world->dragging = true; }, own},
        {"a hand-over runs", [](Stage& t) { t.world->legacy = Legacy{}; }, own},
    };
    for (const Case& c : cases) {
        // Each case gets its own Stage beside the fixture's. This inner one finds the outer folder
        // in the variable and puts it back when it ends.
        Stage t;
        c.arrange(t);
        const Species before = t.wolf->species;
        // The snapshots are taken after arrange, so they hold the case's own changes and show just
        // what transform does.
        const auto morph = t.desktop.scene()->morph;
        const std::string world = t.world->encode().dump();
        // A successful transform clears hover, so finding it still set proves that the refusal
        // came before that step.
        t.desktop.scene()->hover = true;
        EXPECT_FALSE(t.desktop.transform(c.id(t))) << c.what;
        EXPECT_EQ(t.wolf->species, before) << c.what;
        EXPECT_EQ(t.world->encode().dump(), world) << c.what;
        EXPECT_EQ(t.desktop.scene()->morph.has_value(), morph.has_value()) << c.what;
        EXPECT_TRUE(t.desktop.scene()->hover) << c.what;
    }
}

TEST_F(Transform, TheHeroIsADragonAtOnceAndASecondCallIsRefused) {
    desktop.scene()->hover = true;
    ASSERT_TRUE(desktop.transform(wolf->id));
    EXPECT_EQ(wolf->species, Species::dragon);
    EXPECT_EQ(world->growthMeals, 4);
    EXPECT_FALSE(world->talents && world->talents->owner);
    ASSERT_TRUE(desktop.scene()->morph);
    EXPECT_EQ(desktop.scene()->morph->from, Species::wolf);
    EXPECT_EQ(desktop.scene()->morph->elapsed, 0);
    EXPECT_FALSE(desktop.scene()->hover);
    EXPECT_EQ(desktop.hz(), 40);  // a morph is lively
    // The hero is now a dragon and a morph is running; either is a ground for refusal in the cases
    // above.
    EXPECT_FALSE(desktop.transform(wolf->id));
}

TEST_F(Transform, TheMorphHoldsTheWorldForTwoSecondsAndEndsWithFeathers) {
    wolf->x = 640;
    ASSERT_TRUE(desktop.transform(wolf->id));
    const double now = world->now;
    // Sixteen steps of 0.12 s stop just short of the two seconds, so the morph must still be there
    // and the world's time unchanged.
    for (int i = 0; i < 16; ++i) tick(0.12);  // 1.92 s
    ASSERT_TRUE(desktop.scene()->morph);
    EXPECT_NEAR(desktop.scene()->morph->elapsed, 1.92, 1e-9);
    EXPECT_EQ(world->now, now);
    EXPECT_EQ(desktop.hz(), 40);
    EXPECT_TRUE(world->sparks.empty());
    tick(0.05);
    ASSERT_TRUE(desktop.scene()->morph);
    tick(0.05);  // 2.02 s: this tick ends it
    EXPECT_FALSE(desktop.scene()->morph);
    // The tick that ends the morph does not move the world either; time goes on with the next one.
    EXPECT_EQ(world->now, now);
    ASSERT_EQ(world->sparks.size(), 8u);
    for (const Spark& spark : world->sparks) {
        EXPECT_EQ(spark.style, Spark::Style::feather);
        EXPECT_EQ(spark.x, 640);
        // The feathers start 28 above the hero's y of 24.
        EXPECT_EQ(spark.y, 24 + 28);
    }
    tick(0.05);
    EXPECT_GT(world->now, now);  // the meadow moves again
}

TEST_F(Transform, TheSaveOnDiskHoldsTheDragonBeforeTheMorphEnds) {
    // Saving is allowed once start-up has finished.
    ASSERT_TRUE(desktop.start());
    // Puts the wolf's world back after start-up, so that transform finds this hero whatever world
    // start set up.
    desktop.restage(world);
    ASSERT_TRUE(desktop.transform(wolf->id));
    ASSERT_TRUE(desktop.scene()->morph);
    // No tick has run since transform, so the file must have been written by that call and not at
    // the end of the morph.
    const QByteArray file = saved();
    ASSERT_FALSE(file.isEmpty());
    const Json record = Json::parse(file.toStdString());
    bool dragonHero = false;
    for (const Json& animal : record.at("world").at("animals"))
        if (animal.at("hero").get<bool>()) dragonHero = animal.at("species").get<std::string>() == "dragon";
    EXPECT_TRUE(dragonHero);
}

}  // namespace
}  // namespace pq
