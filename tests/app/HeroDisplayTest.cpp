/*
 * Checks the hero's card: its texts and meter, the portrait's animation figures, the presses on it
 * and its painting. The texts are derived from the world alone, plus a morph if one runs, so those
 * tests set fields and read strings. The gesture tests build cards with callbacks that record hero
 * ids, then feed presses with explicit times and let the event loop deliver what follows. A hold
 * is the exception, as it takes real time.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

#include "app/HeroDisplay.h"
#include "painting/Context.h"
#include "TestApplication.h"

namespace {

using pq::HeroDisplay;
using pq::Species;

void ensureApplication() {
    testsupport::ensureApplication();
}

// A meadow whose only creature is a hero of the given species, or none.
std::shared_ptr<pq::World> meadow(std::optional<Species> hero) {
    auto world = std::make_shared<pq::World>(1024, 456, pq::studioSeed, false);
    // The last argument of add marks the hero. Without one the world has no hero, and the card
    // falls back to an heir or an egg.
    if (hero) world->add(*hero, 300, *world->ground(), true);
    return world;
}

TEST(CardTexts, HeroHeirAndEgg) {
    ensureApplication();
    auto dragon = meadow(Species::dragon);
    dragon->generation = 3;
    dragon->growthMeals = 9;
    // In binary 0.29 x 100 falls just short of 29, so this value tells cutting off from rounding.
    dragon->hero()->food = 0.29;
    auto t = HeroDisplay::texts(*dragon, std::nullopt, false);
    EXPECT_EQ(t.name, "小龙");
    EXPECT_EQ(t.line, "第 3 代 · 成年龙 · 肉食");
    ASSERT_TRUE(t.meter);
    EXPECT_EQ(t.meter->title, "饱腹");
    EXPECT_EQ(t.meter->percent(), "28%");  // the integer part of 0.29 x 100
    EXPECT_EQ(t.meter->colour, 0xE89934);
    EXPECT_EQ(HeroDisplay::texts(*dragon, std::nullopt, true).meter->colour, 0xFFBF61);
    EXPECT_EQ(t.label(), "小龙，第 3 代 · 成年龙 · 肉食，饱腹 28%");
    // A lineage name takes the place of the species name.
    dragon->lineage = "焰";
    dragon->growthMeals = 2;
    EXPECT_EQ(HeroDisplay::texts(*dragon, std::nullopt, false).name, "焰");
    EXPECT_EQ(HeroDisplay::texts(*dragon, std::nullopt, false).line, "第 3 代 · 少年龙 · 肉食");

    auto rabbit = meadow(Species::rabbit);
    rabbit->generation = 2;
    // The growth stage appears only for dragons; a rabbit's line goes from generation straight to
    // diet.
    EXPECT_EQ(HeroDisplay::texts(*rabbit, std::nullopt, false).line, "第 2 代 · 草食");
    // For the first 0.6 s of a morph the card still names the former species.
    auto turning = meadow(Species::dragon);
    EXPECT_EQ(HeroDisplay::texts(*turning, pq::MorphSequence{Species::fox, 0.5}, false).name, "赤狐");
    EXPECT_EQ(HeroDisplay::texts(*turning, pq::MorphSequence{Species::fox, 0.6}, false).name, "小龙");

    // A hand-over towards an heir: the heir shown, one generation on.
    auto handOver = meadow(std::nullopt);
    auto heir = handOver->add(Species::sheep, 200, *handOver->ground(), false);
    // The last value is the time elapsed. 1.8 is half of 3.6, the time at which the heir's wings
    // are full, and the meter reads 50%.
    handOver->legacy = pq::Legacy{200, 0, heir->id, 1.8};
    auto h = HeroDisplay::texts(*handOver, std::nullopt, false);
    EXPECT_EQ(HeroDisplay::subject(*handOver), heir);
    EXPECT_EQ(h.name, "绵羊");
    EXPECT_EQ(h.line, "第 2 代 · 草食");
    EXPECT_EQ(h.meter->title, "传承");
    EXPECT_EQ(h.meter->percent(), "50%");
    EXPECT_EQ(h.meter->y, 28);

    // An heir that is gone leaves the egg; without an heir the egg hatches.
    handOver->legacy->heir = 999;
    EXPECT_EQ(HeroDisplay::texts(*handOver, std::nullopt, false).name, "龙蛋");
    handOver->legacy = pq::Legacy{0, 0, std::nullopt, 11};
    auto e = HeroDisplay::texts(*handOver, std::nullopt, false);
    EXPECT_EQ(e.name, "龙蛋");
    EXPECT_EQ(e.line, "第 2 代");
    EXPECT_EQ(e.meter->title, "孵化");
    EXPECT_DOUBLE_EQ(HeroDisplay::hatch(*handOver), 0.5);

    auto empty = meadow(std::nullopt);
    auto n = HeroDisplay::texts(*empty, std::nullopt, false);
    EXPECT_EQ(n.line, "第 1 代");
    EXPECT_FALSE(n.meter);
    // The label keeps the comma after the line even when no meter follows it.
    EXPECT_EQ(n.label(), "龙蛋，第 1 代，");
    // No hand-over is under way here, so there is no elapsed time and hatching stands at 0.
    EXPECT_EQ(HeroDisplay::hatch(*empty), 0);
}

TEST(CardMeter, PercentBarAndRadius) {
    struct Case {
        double v;
        const char* percent;
        double width, radius;
    };
    // The bar is 94 wide at full value, and its radius is half the width but at most 3.5. So 0.05
    // gives 4.7 and 2.35, while 0.29 gives 27.26, whose half is cut to 3.5. Values outside 0 to 1
    // are clamped first.
    for (Case c : {Case{0, "0%", 0, 0}, Case{0.05, "5%", 4.7, 2.35}, Case{0.29, "28%", 0.29 * 94, 3.5},
                   Case{1, "100%", 94, 3.5}, Case{1.4, "100%", 94, 3.5}, Case{-1, "0%", 0, 0}}) {
        HeroDisplay::Meter m{"饱腹", c.v, 0, 31};
        EXPECT_EQ(m.percent(), c.percent) << c.v;
        EXPECT_NEAR(m.barWidth(), c.width, 1e-12) << c.v;
        EXPECT_NEAR(m.barRadius(), c.radius, 1e-12) << c.v;
    }
}

TEST(CardPortrait, ScalesDuringAMorphAndAHold) {
    EXPECT_DOUBLE_EQ(HeroDisplay::morphScale(0), 0.95);
    EXPECT_DOUBLE_EQ(HeroDisplay::morphScale(1.2), 0.95);
    // The portrait is smallest halfway through the 1.2 s morph, the moment the card changes to the
    // new name, and is back at 0.95 at the end.
    EXPECT_NEAR(HeroDisplay::morphScale(0.6), 0.65, 1e-12);
    // 0.06 is a twentieth of 1.2, hence the 0.05. The shrink is 0.3 x 8.5 x 0.05 = 0.1275, giving
    // 0.8225.
    EXPECT_NEAR(HeroDisplay::morphScale(0.06), 0.95 - 0.3 * 8.5 * 0.05, 1e-12);
    EXPECT_EQ(HeroDisplay::holdScale(0), std::make_pair(0.95, 0.0));
    EXPECT_EQ(HeroDisplay::holdScale(-1), std::make_pair(0.95, 0.0));
    auto [scale, glow] = HeroDisplay::holdScale(0.1);
    // The glow also drives the shrink: 0.35 of the full 0.035 leaves 0.93775. A finished hold has
    // glow 1 and scale 0.915.
    EXPECT_NEAR(scale, 0.95 - 0.035 * 0.35, 1e-12);
    EXPECT_NEAR(glow, 0.35, 1e-12);
    EXPECT_EQ(HeroDisplay::holdScale(1), std::make_pair(0.915, 1.0));
    // Grass time moves in steps, so 1.37 is held at 1.25 while 2 stays as it is.
    EXPECT_EQ(HeroDisplay::grassTime(1.37), 1.25);
    EXPECT_EQ(HeroDisplay::grassTime(2), 2);
    auto handOver = meadow(std::nullopt);
    handOver->legacy = pq::Legacy{0, 0, 5, 0};
    // The wings stay at 0 up to 2.088, which is 0.58 of 3.6, then grow to 1 at 3.6 and stay there.
    for (auto [elapsed, wings] : std::vector<std::pair<double, double>>{{0, 0}, {2.088, 0}, {3.6, 1}, {9, 1}}) {
        handOver->legacy->elapsed = elapsed;
        EXPECT_NEAR(HeroDisplay::heirWings(*handOver), wings, 1e-9) << elapsed;
    }
}

struct Gestures : ::testing::Test {
    Gestures() { ensureApplication(); }
    pq::Appearance light{false, nullptr};
    double clock = 100;
    std::vector<int64_t> renamed, turned;

    std::unique_ptr<HeroDisplay> card(Species species) {
        auto c = std::make_unique<HeroDisplay>(meadow(species), light);
        c->uptime = [this] { return clock; };
        c->onName = [this](int64_t id) { renamed.push_back(id); };
        c->onTransform = [this](int64_t id) { turned.push_back(id); };
        return c;
    }
    static void settle() {
        // Callbacks may come through posted events; several rounds also deliver events posted
        // while others were handled.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    static void waitHold() {
        // The hold runs on real time, not on the fixed clock, so the loop is kept turning for 1.25
        // s to let it finish.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1250) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

// Points given to press have y up on the 116 high card, whereas mouse events have y down: the
// portrait's 60 is 56 in an event.
const QPointF name(200, 90);
const QPointF portrait(60, 60);

TEST_F(Gestures, DoublePressOnTheNameWithinTheIntervalRenamesOnce) {
    auto c = card(Species::dragon);
    // Qt gives the interval in milliseconds, while press takes seconds.
    const double interval = QApplication::doubleClickInterval() / 1000.0;
    int dismissed = 0;
    QObject::connect(c.get(), &HeroDisplay::dismiss, [&] { ++dismissed; });
    c->press(name, 10);
    c->press(name, 10 + interval / 2);
    settle();
    EXPECT_EQ(renamed, std::vector<int64_t>{c->world()->hero()->id});
    EXPECT_EQ(dismissed, 1);
    renamed.clear();
    c->press(name, 20);
    c->press(name, 20 + interval + 0.01);  // too late: a new first press
    settle();
    EXPECT_TRUE(renamed.empty());
    // The late press counted as a first one, so this press, about half an interval after it,
    // completes a pair.
    c->press(name, 20 + interval * 1.5);
    settle();
    EXPECT_EQ(renamed.size(), 1u);
}

TEST_F(Gestures, APressElsewhereOrANewHeroForgetsTheFirstTap) {
    auto c = card(Species::dragon);
    c->press(name, 10);
    // This press drops the tap at 10, so the one at 10.1 starts over although it is within the
    // interval of the first.
    c->press(portrait, 10.05);
    c->press(name, 10.1);
    settle();
    EXPECT_TRUE(renamed.empty());
    // The line passed on between the two presses.
    c->press(name, 11);
    // A tap belongs to the hero it was made on. With a new id the next press is a first one, or
    // the wrong hero would be renamed.
    c->world()->hero()->id += 100;
    c->press(name, 11.05);
    settle();
    EXPECT_TRUE(renamed.empty());
    c->endTracking();
    c->press(name, 11.1);
    settle();
    EXPECT_TRUE(renamed.empty());
}

TEST_F(Gestures, HoldingTheWildHerosPortraitTransformsIt) {
    auto c = card(Species::fox);
    c->press(portrait, 1);
    EXPECT_TRUE(c->holding());
    waitHold();
    EXPECT_FALSE(c->holding());
    EXPECT_EQ(turned, std::vector<int64_t>{c->world()->hero()->id});
}

TEST_F(Gestures, HoldsThatEndEarlyOrDoNotApplyTransformNothing) {
    auto released = card(Species::fox);
    released->press(portrait, 1);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(60, 56), QPointF(60, 56), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(released.get(), &up);
    EXPECT_FALSE(released->holding());

    auto draggedOut = card(Species::fox);
    draggedOut->press(portrait, 1);
    // Moving to x 200 with the button down leaves the portrait, which ends the hold without a
    // release.
    QMouseEvent out(QEvent::MouseMove, QPointF(200, 56), QPointF(200, 56), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(draggedOut.get(), &out);
    EXPECT_FALSE(draggedOut->holding());

    auto dragon = card(Species::dragon);
    dragon->press(portrait, 1);
    EXPECT_FALSE(dragon->holding());  // a dragon's portrait holds nothing

    auto morphing = card(Species::fox);
    morphing->setMorph(pq::MorphSequence{Species::fox, 0.2});
    morphing->press(portrait, 1);
    EXPECT_FALSE(morphing->holding());

    auto changed = card(Species::fox);
    changed->press(portrait, 1);
    // The species allowed the hold at the press but no longer does at its end, so it has to be
    // checked again then.
    changed->world()->hero()->species = Species::dragon;  // became a dragon meanwhile
    // The cards above are still alive and record into the same list, so this one wait would also
    // expose a hold they had failed to drop.
    waitHold();
    EXPECT_TRUE(turned.empty());
}

TEST_F(Gestures, RefreshFollowsTwelveFramesAWorldSecond) {
    auto c = card(Species::dragon);
    c->restart();
    // A frame is due after 1/12 s, about 0.083. The first 0.05 is too short, and the two together,
    // 0.1, are enough. Passing true draws regardless of the time since the last frame.
    c->world()->now += 0.05;
    c->refresh(false);
    EXPECT_EQ(c->lastDraw(), 0);
    c->world()->now += 0.05;
    c->refresh(false);
    EXPECT_DOUBLE_EQ(c->lastDraw(), 0.1);
    c->world()->now += 0.01;
    c->refresh(true);
    EXPECT_DOUBLE_EQ(c->lastDraw(), 0.11);
}

TEST(CardDrawing, AnEggAloneAndAHeroBothPaint) {
    ensureApplication();
    pq::Appearance light(false, nullptr);
    for (auto species : {std::optional<Species>{}, std::optional<Species>{Species::rabbit}}) {
        HeroDisplay card(meadow(species), light);
        QImage image = pq::blankImage(318, 116);
        QPainter painter(&image);
        pq::Context ctx(painter, 116);
        card.draw(ctx);
        painter.end();
        // The meter's track shows only with a hero; the portrait always.
        EXPECT_GT(qAlpha(image.pixel(60, 50)), 0);
        // The meter lies 31 above the bottom, which is row 116 - 31 = 85 in an image counted from
        // the top.
        const bool track = qAlpha(image.pixel(200, 116 - 31)) > 0;
        EXPECT_EQ(track, species.has_value());
    }
}

}  // namespace
