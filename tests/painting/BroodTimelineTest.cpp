/*
 * Checks the arithmetic behind the brood scenes without painting anything: easing, egg wobble,
 * crack growth, the acts' timelines, tears and embers, and then the pose, mood, grief and scale an
 * act is drawn with. The tests call plain functions at chosen times and often write the expected
 * formula out again, so a constant changed in the timeline has to be changed here too. They share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "painting/BroodArt.h"
#include "painting/BroodTimeline.h"
#include "simulation/Numbers.h"

using namespace pq;

TEST(BroodTimeline, SmoothstepIsClampedAndFracKeepsTheFraction) {
    // Smoothstep is 3x² - 2x³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Inputs below 0 or above
    // 1 give the nearer end.
    const struct {
        double x;
        double s;
    } cases[] = {{-1, 0}, {0, 0}, {0.25, 0.15625}, {0.5, 0.5}, {1, 1}, {7, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(smoothstep(c.x), c.s) << c.x;
    EXPECT_DOUBLE_EQ(frac(3.25), 0.25);
    EXPECT_DOUBLE_EQ(frac(0.75), 0.75);
}

TEST(BroodTimeline, EggIsUprightAtClockZeroAndShiversNearHatching) {
    for (double hatch : {0.0, 0.62, 1.0}) EXPECT_EQ(eggWobble(hatch, 0), 0) << hatch;
    // Between the bursts (cos 4.15 t below 0) only the hatch⁵ term is left.
    const double t = 0.5;
    // Stops the test if t is ever moved into a burst, where the formulas below would no longer
    // hold. At 0.5 the cosine is about -0.48.
    ASSERT_LT(std::cos(4.15 * t), 0);
    EXPECT_EQ(eggWobble(0, t), 0);
    EXPECT_NEAR(eggWobble(1, t), (0.071 + 0.025) * std::sin(26 * t) * 0.42, 1e-15);
    // At the peak of a burst the factor is 1 + 0.42 hatch⁵.
    const double peak = 2 * M_PI / 4.15;
    EXPECT_NEAR(eggWobble(0.62, peak),
                (0.071 * 0.62 + 0.025) * std::sin(26 * peak) * (1 + 0.42 * std::pow(0.62, 5)), 1e-12);
}

TEST(BroodTimeline, CracksGrowByTheirOwnRule) {
    // A crack grows over 0.25 of hatch, or over what is left up to 1 when its threshold lies above
    // 0.75, so even the last one is complete at hatch 1. Threshold 0.85 leaves 0.15, which makes
    // growth a third at hatch 0.9.
    const struct {
        double hatch;
        double threshold;
        double growth;
    } cases[] = {
        {0, 0.18, 0},        {0.18, 0.18, 0},   {0.305, 0.18, 0.5},  {0.43, 0.18, 1},  {0.9, 0.18, 1},
        // Crack 2 is four fifths open at the guide's 0.62 and complete at 0.67.
        {0.62, 0.42, 4 * (0.62 - 0.42)}, {0.67, 0.42, 1}, {0.62, 0.63, 0},
        {0.9, 0.85, (0.9 - 0.85) / (1 - 0.85)}, {1, 0.85, 1}, {1, 0.78, 1}, {0.89, 0.78, (0.89 - 0.78) / (1 - 0.78)},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(crackGrowth(c.hatch, c.threshold), c.growth) << c.hatch << " " << c.threshold;
    EXPECT_GT(crackGrowth(0.1800001, 0.18), 0);
    EXPECT_LT(crackGrowth(0.62, 0.42), 1);
}

TEST(BroodTimeline, ScenesFollowTheirTimelinesAndHoldTheLastPose) {
    EXPECT_DOUBLE_EQ(bow(0.42).b, 1);
    EXPECT_DOUBLE_EQ(bow(0.45).l, 1);   // held low to 0.48
    EXPECT_DOUBLE_EQ(bow(0.71).l, 0);   // upright again, the bundle left down
    EXPECT_DOUBLE_EQ(bow(9).b, 1);

    const Scrape scraping = scrape(0.2);
    EXPECT_DOUBLE_EQ(scraping.g, 0);
    // The sine is moved from -1..1 into 0..1: at 0.2 this is (0.516 + 1) / 2, about 0.758.
    EXPECT_DOUBLE_EQ(scraping.p, (std::sin(13 * 0.2) + 1) / 2);
    EXPECT_DOUBLE_EQ(scrape(1.05).g, 1);
    EXPECT_DOUBLE_EQ(scrape(1.5).p, 0);

    EXPECT_DOUBLE_EQ(squat(0.48).q, 1);
    EXPECT_DOUBLE_EQ(squat(1.65).q, 0);
    EXPECT_DOUBLE_EQ(squat(1.18).m, 0);
    EXPECT_DOUBLE_EQ(squat(1.65).m, 1);

    EXPECT_DOUBLE_EQ(diveTilt(0, 0), -0.79);
    EXPECT_DOUBLE_EQ(diveTilt(0.17, 0), -0.79 - 0.38);

    EXPECT_DOUBLE_EQ(start(0).h, 0);
    EXPECT_NEAR(start(0.165).h, 1, 1e-12);
    EXPECT_NEAR(start(0.33).h, 0, 1e-12);
    EXPECT_DOUBLE_EQ(start(0.16).r, 1);

    const Flare spread = flare(0.34, 0);
    EXPECT_DOUBLE_EQ(spread.span, 1.04 + 1.09);
    // Lift follows span at a fixed distance: 2.13 and 2.25 here.
    EXPECT_DOUBLE_EQ(spread.lift, spread.span + 0.12);
    EXPECT_DOUBLE_EQ(spread.wing, 0.115);

    EXPECT_DOUBLE_EQ(slump(1).m, 1);
    EXPECT_DOUBLE_EQ(slump(4).m, 0);
    EXPECT_DOUBLE_EQ(slump(0).z, 0);
}

TEST(BroodTimeline, HaulAndCarryBobWithTheStagesWingBeat) {
    const double t = 0.3;
    const struct {
        int stage;
        double k;
    } stages[] = {{0, 20.5}, {1, 17}, {2, 14}};
    for (const auto& s : stages) {
        const double f = std::sin(s.k * t - 1.1);
        // When carrying, y holds 37 whatever the beat, the same height as the carry pivot; when
        // hauling, both values swing with f.
        const Bob carrying = bob(t, s.stage, true);
        EXPECT_DOUBLE_EQ(carrying.h, 5.1 + 0.8 * f);
        EXPECT_DOUBLE_EQ(carrying.y, 37);
        const Bob hauling = bob(t, s.stage, false);
        EXPECT_DOUBLE_EQ(hauling.h, 1.35 * f);
        EXPECT_DOUBLE_EQ(hauling.y, 33 + 1.3 * f);
    }
}

TEST(BroodTimeline, TearsFallOnlyInsideTheirWindowAndAtAVisibleSize) {
    // Both ends of the window, 0.55 and 3.7, are themselves without a tear.
    for (double e : {0.0, 0.55, 3.7, 5.0}) EXPECT_FALSE(tear(e)) << e;
    // Just after a tear begins it is too small to draw.
    EXPECT_FALSE(tear(0.55 + 0.005 / 0.94));
    // A tear's progress is (e - 0.55) * 0.94, so dividing by 0.94 picks the time for a wanted
    // progress: 0.5 falls at about 1.082.
    const std::optional<Tear> full = tear(0.55 + 0.5 / 0.94);
    ASSERT_TRUE(full);
    EXPECT_NEAR(full->u, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(full->size, 1);
    // Shrinking away at the end of its cycle.
    const std::optional<Tear> late = tear(0.55 + 0.9 / 0.94);
    ASSERT_TRUE(late);
    EXPECT_NEAR(late->size, 6 * (1 - 0.9), 1e-9);
}

TEST(BroodTimeline, EmbersRiseInTwoFountainsOrTrailBehind) {
    EXPECT_EQ(emberCount(false), 10);
    EXPECT_EQ(emberCount(true), 6);
    // Ember 0 at the start of its life is too small.
    EXPECT_FALSE(ember(0, 0, false));
    const double e = 0.25 / 1.9;  // ember 0 halfway through its life
    const std::optional<Ember> fountain = ember(e, 0, false);
    // Multiplied by the rate 1.9, this time gives a progress of 0.25: x is 36.5, y is 48 and the
    // size 4.3 sin(π/4), about 3.04.
    ASSERT_TRUE(fountain);
    EXPECT_NEAR(fountain->x, 26 + 42 * 0.25, 1e-12);
    EXPECT_NEAR(fountain->y, 36 + 48 * 0.25, 1e-12);
    EXPECT_DOUBLE_EQ(fountain->rotation, -0.41);
    EXPECT_NEAR(fountain->size, 4.3 * std::sin(M_PI * 0.25), 1e-12);
    const std::optional<Ember> trail = ember(e, 0, true);
    ASSERT_TRUE(trail);
    EXPECT_NEAR(trail->x, -26 - 43 * 0.25, 1e-12);
    EXPECT_DOUBLE_EQ(trail->rotation, 1.27);
    // Odd embers go to the other side, with the smaller size.
    const std::optional<Ember> odd = ember(e, 1, false);
    ASSERT_TRUE(odd);
    EXPECT_LT(odd->x, 0);
    EXPECT_DOUBLE_EQ(odd->rotation, 0.41);
}

TEST(BroodArtLook, ActTableChoosesPoseMoodAndGrief) {
    const struct {
        BroodAct act;
        Pose own;
        double elapsed;
        Pose pose;
        // Compared with the enumerator's number, so inserting or reordering moods shifts the
        // values expected in this table.
        int mood;
        bool grieving;  // with mournsEgg set
    } cases[] = {
        {BroodAct::idle, Pose::walk, 0, Pose::walk, 0, true},
        {BroodAct::seek, Pose::run, 0, Pose::run, 1, true},
        {BroodAct::dig, Pose::walk, 0.1, Pose::idle, 3, true},    // sin 1.3 > 0
        {BroodAct::dig, Pose::walk, 0.3, Pose::idle, 1, true},    // sin 3.9 < 0
        {BroodAct::dig, Pose::walk, -0.3, Pose::idle, 3, true},   // the raw value decides
        {BroodAct::haul, Pose::idle, 0, Pose::fly, 2, true},
        {BroodAct::build, Pose::walk, 0.4199, Pose::idle, 2, true},
        {BroodAct::build, Pose::walk, 0.42, Pose::idle, 4, true},
        {BroodAct::returnNest, Pose::fly, 0, Pose::fly, 1, true},
        {BroodAct::lay, Pose::walk, 0, Pose::idle, 4, true},
        {BroodAct::dive, Pose::fall, 0, Pose::fly, 1, true},
        {BroodAct::carry, Pose::idle, 0, Pose::fly, 2, true},
        {BroodAct::guardEgg, Pose::walk, 0, Pose::idle, 5, true},
        {BroodAct::shock, Pose::walk, 0, Pose::idle, 6, false},
        {BroodAct::flare, Pose::walk, 0, Pose::idle, 7, false},
        {BroodAct::rage, Pose::fly, 0, Pose::fly, 7, false},
        {BroodAct::rage, Pose::fall, 0, Pose::fly, 7, false},
        {BroodAct::rage, Pose::idle, 0, Pose::run, 7, false},
        {BroodAct::rage, Pose::drag, 0, Pose::run, 7, false},
        {BroodAct::returnToShell, Pose::idle, 0, Pose::fly, 0, true},
        {BroodAct::mourn, Pose::fly, 0, Pose::idle, 8, false},
    };
    for (const auto& c : cases) {
        const BroodArt::Look look = BroodArt::look(c.act, c.own, c.elapsed, true);
        // Rage keeps the dragon flying if its own pose is fly or fall; from idle or drag it runs.
        EXPECT_EQ(look.pose, c.pose) << name(c.act) << " " << c.elapsed;
        EXPECT_EQ(static_cast<int>(look.mood), c.mood) << name(c.act) << " " << c.elapsed;
        EXPECT_EQ(look.grieving, c.grieving) << name(c.act);
        EXPECT_FALSE(BroodArt::look(c.act, c.own, c.elapsed, false).grieving) << name(c.act);
    }
}

TEST(BroodArtLook, YoungDragonsScaleAboutTheActsPivot) {
    EXPECT_DOUBLE_EQ(BroodArt::youngScale(0), 0.66);
    EXPECT_DOUBLE_EQ(BroodArt::youngScale(1), 0.84);
    EXPECT_DOUBLE_EQ(BroodArt::youngScale(2), 1);
    EXPECT_DOUBLE_EQ(BroodArt::youngScale(7), 1);
    // Scaling about a pivot leaves that point in place: at age 0 the origin moves to (24 * 0.34,
    // 37 * 0.34), about (8.2, 12.6), while (24, 37) stays.
    EXPECT_EQ(BroodArt::pivot(BroodAct::carry), QPointF(24, 37));
    EXPECT_EQ(BroodArt::pivot(BroodAct::dive), QPointF(17, 12));
    EXPECT_EQ(BroodArt::pivot(BroodAct::dig), QPointF(0, 0));
}
