/*
 * Tests how an animal's state becomes a cached picture. clock() shifts the time by the animal's
 * id, moment() reduces pose, clock and phase to a code, a frame and a blink, and key() packs these
 * with species and coat into the number under which frames().cache keeps the image. picture() runs
 * that whole path, and meat() draws its sprite through the same cache under small keys of its own.
 * frames() is shared by the tests in this process, so a test that needs a fresh build must remove
 * the key first or use a Frames of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

#include "painting/FaunaArt.h"
#include "painting/FaunaArtSpecies.h"

using namespace pq;
using namespace pq::FaunaArt;

namespace {

// The dragon is left out because it has no figure, and the tests that use this list expect a
// usable key for each entry.
constexpr Species wild[] = {Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf};
constexpr Pose poses[] = {Pose::idle, Pose::walk, Pose::run, Pose::eat, Pose::fly,
                          Pose::drag, Pose::stun, Pose::sleep, Pose::fall};

// Two missing pictures do not count as the same, so a species that draws nothing cannot pass a
// comparison.
bool same(const std::optional<QImage>& a, const std::optional<QImage>& b) {
    return a && b && *a == *b;
}

}  // namespace

TEST(FaunaArt, ChoosesPoseCodeFrameAndBlinkFromTheClockAndPhase) {
    const double pi = std::numbers::pi;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Pose pose;
        double clock, phase;
        Code code;
        int64_t frame;
        bool blink;
    };
    // C is the clock times 8 rounded down, and idle frames are looked up from C modulo 32. Walk
    // and run ignore the clock and take one frame per quarter pi of phase modulo 8, so -0.1 gives
    // -1 and then 7. Phases that no integer can hold must still give a valid frame: 1e300 gives 7
    // and NaN gives 0.
    const std::vector<Case> cases = {
        {Pose::idle, 0, 0, Code::idle, 1, false},       // C = 0
        {Pose::idle, 0.625, 0, Code::idle, 3, false},   // C = 5
        {Pose::idle, 0.875, 0, Code::idle, 0, false},   // C = 7
        {Pose::idle, 1.0, 0, Code::idle, 2, false},     // C = 8
        {Pose::idle, 2.375, 0, Code::idle, 1, false},   // C = 19
        {Pose::idle, 2.875, 0, Code::idle, 2, false},   // C = 23
        {Pose::idle, 0.95, 0, Code::idle, 0, true},     // floor(9.5) = 9
        {Pose::idle, 4.65, 0, Code::idle, 3, true},     // 46 mod 37 = 9, C = 37 mod 32 = 5
        {Pose::idle, -0.05, 0, Code::idle, 0, false},   // C = -1 keeps its low bits: 31
        {Pose::walk, 99, pi / 4 * 3 + 0.01, Code::walk, 3, false},
        {Pose::walk, 0, -0.1, Code::walk, 7, false},
        {Pose::run, 0, -pi, Code::run, 4, false},
        {Pose::run, 0, 1e300, Code::run, 7, false},
        {Pose::walk, 0, nan, Code::walk, 0, false},
        {Pose::eat, 0.5, 0, Code::eat, 3, false},
        {Pose::sleep, 0.9, 0, Code::sleep, 1, false},
        {Pose::stun, 0.2, 0, Code::stun, 1, false},
        {Pose::fly, 0.3, 0, Code::airborne, 3, false},
        {Pose::drag, 0.4, 0, Code::airborne, 0, false},
        {Pose::fall, 0.1, 0, Code::airborne, 1, false},
    };
    for (const Case& c : cases) {
        const Moment m = moment(c.pose, c.clock, c.phase);
        EXPECT_EQ(m.pose, c.code) << c.clock << " " << c.phase;
        EXPECT_EQ(m.frame, c.frame) << c.clock << " " << c.phase;
        EXPECT_EQ(m.blink, c.blink) << c.clock << " " << c.phase;
    }
}

TEST(FaunaArt, OffsetsEachAnimalsClockByItsIdWrappedAtFortyOne) {
    // The offset is 0.337 seconds times the id modulo 41, taken as a value from 0 to 40: id 41 is
    // back at 0 and id -1 counts as 40.
    EXPECT_EQ(clock(1, 0), 1);
    EXPECT_EQ(clock(1, 41), 1);
    EXPECT_EQ(clock(1, 2), 1 + 2.0 * 0.337);
    EXPECT_EQ(clock(1, -1), 1 + 40.0 * 0.337);
    EXPECT_TRUE(std::isfinite(clock(1, std::numeric_limits<int64_t>::min())));
}

TEST(FaunaArt, GivesEveryDistinctPictureItsOwnKeyAboveTheMeatKeys) {
    std::set<int64_t> keys;
    for (Species s : wild)
        for (int64_t v = 0; v < 3; ++v)
            for (int code = 0; code <= static_cast<int>(Code::airborne); ++code)
                for (int64_t frame = 0; frame < 8; ++frame)
                    for (bool blink : {false, true}) {
                        const int64_t k = key(s, v, Moment{Code(code), frame, blink});
                        EXPECT_GE(k, 384);
                        keys.insert(k);
                    }
    // Blending any two of these 1680 combinations into one key would show an animal in another's
    // picture, and the set would come out smaller.
    EXPECT_EQ(keys.size(), 5u * 3 * 7 * 8 * 2);
    EXPECT_EQ(key(Species::rabbit, 0, Moment{Code::idle, 0, false}), 384);
    // The two ends fit steps of 384 per species, 128 per coat, 16 per code and 2 per frame: 5 *
    // 384 + 2 * 128 + 6 * 16 + 7 * 2 + 1 = 2287.
    EXPECT_EQ(key(Species::wolf, 2, Moment{Code::airborne, 7, true}), 2287);
    // Ids and frames from outside land on the keys of their normalised values.
    EXPECT_EQ(key(Species::fox, -1, Moment{Code::walk, 9, false}), key(Species::fox, 2, Moment{Code::walk, 1, false}));
}

TEST(FaunaArt, DragonHasNoPictureInAnyPose) {
    for (Pose pose : poses) EXPECT_FALSE(picture(Species::dragon, pose, 1.5, 0.7, 4));
}

TEST(FaunaArt, BuildsEachPictureOnceAndServesItFromTheCache) {
    const double t = 3.1;
    auto first = picture(Species::deer, Pose::eat, t, 0, 7);
    ASSERT_TRUE(first);
    const Moment m = moment(Pose::eat, clock(t, 7), 0);
    // Coat 1 is id 7 modulo 3. The moment has to be taken from the clock already shifted by the
    // id, as picture() does, or the lookup would use another key.
    const QImage* kept = frames().cache.find(key(Species::deer, 1, m));
    ASSERT_NE(kept, nullptr);
    // Equal cacheKey() values mean that both QImage objects share one set of pixels, which equal
    // contents alone would not prove.
    EXPECT_EQ(kept->cacheKey(), first->cacheKey());
    EXPECT_EQ(picture(Species::deer, Pose::eat, t, 0, 7)->cacheKey(), first->cacheKey());
    EXPECT_EQ(*first, *figure(Species::deer, 1, m.pose, m.frame, m.blink)->image());
}

// Coats repeat every 3 ids and clock offsets every 41, so two animals match in every pose only
// when their ids differ by a multiple of 123.
TEST(FaunaArt, AnimalsWhoseIdsShareCoatAndClockShareTheirPicture) {
    // Walking frames come from the phase alone: ids 0 and 3 share a coat.
    EXPECT_EQ(picture(Species::rabbit, Pose::walk, 2, 1.3, 0)->cacheKey(),
              picture(Species::rabbit, Pose::walk, 7, 1.3, 3)->cacheKey());
    // Ids 0 and 123 share coat and clock offset, so idle frames match too.
    EXPECT_EQ(picture(Species::sheep, Pose::idle, 0.95, 0, 0)->cacheKey(),
              picture(Species::sheep, Pose::idle, 0.95, 0, 123)->cacheKey());
    // A negative id takes the coat of its value modulo 3.
    EXPECT_TRUE(same(picture(Species::fox, Pose::run, 0, 2.0, -1), picture(Species::fox, Pose::run, 0, 2.0, 2)));
    // The extreme ids must survive the reduction to coat and offset without overflow and still
    // give a picture.
    EXPECT_TRUE(picture(Species::wolf, Pose::idle, 1, 0, std::numeric_limits<int64_t>::min()));
    EXPECT_TRUE(picture(Species::wolf, Pose::idle, 1, 0, std::numeric_limits<int64_t>::max()));
}

TEST(FaunaArt, CacheKeepsAtMostSixHundredAndFortyImages) {
    Frames bounded;
    const QImage image(40, 30, QImage::Format_RGBA8888_Premultiplied);
    // Each image costs 40 * 30 * 4 = 4800 bytes. Of 700 insertions 640 stay, so keys 0 to 59 go,
    // oldest first, and 60 is the oldest one left.
    for (int64_t k = 0; k < 700; ++k) bounded.cache.insert(k, image, static_cast<size_t>(image.sizeInBytes()));
    EXPECT_EQ(bounded.cache.size(), 640u);
    EXPECT_EQ(bounded.cache.find(59), nullptr);
    EXPECT_NE(bounded.cache.find(60), nullptr);
}

TEST(FaunaArt, MeatDrawsItsSpriteUprightAtTwoPointsAPixelWithoutSmoothing) {
    QImage target(80, 60, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        // The painter lives in an inner block so that it has finished with the target before the
        // pixels are read.
        QPainter p(&target);
        Context context(p, 60);
        // Sprite column 20 is x = 0, and at two points a column it lies 40 points from the left
        // edge, so the sprite fills the target exactly.
        context.translate(40, 0);
        meat(context, 0.25, true);  // flash frame floor(1.25) mod 4 = 1
    }
    Sprite golden;
    golden.drumstick(true, 1);
    const QImage expected = golden.image()->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    // Each sprite pixel must fill a block of two by two target pixels; smoothing would mix colours
    // along the block edges and be counted.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) differing += target.pixel(x, y) != expected.pixel(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
    EXPECT_NE(frames().cache.find(11), nullptr);
}

TEST(FaunaArt, GoldenMeatCyclesFourFlashImagesAtFivePerSecond) {
    QImage target(80, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&target);
    Context context(p, 60);
    for (int n = 0; n < 8; ++n) {
        // Without the removal an image left by an earlier round or test would be found, and the
        // check would pass without meat() building anything.
        frames().cache.remove(10 + n % 4);
        // The extra 0.01 keeps the time off the exact change of frame, where rounding could pick
        // the one before: n = 5 gives 1.01 * 5 = 5.05, so flash 1 and key 11.
        meat(context, n * 0.2 + 0.01, true);
        const QImage* kept = frames().cache.find(10 + n % 4);
        ASSERT_NE(kept, nullptr) << n;
        Sprite golden;
        golden.drumstick(true, n % 4);
        EXPECT_EQ(*kept, *golden.image()) << n;
    }
    // At this time golden meat would show flash 2; plain meat has the single key 1 and no flash.
    meat(context, 0.41, false);
    ASSERT_NE(frames().cache.find(1), nullptr);
    Sprite plain;
    plain.drumstick(false, 0);
    EXPECT_EQ(*frames().cache.find(1), *plain.image());
}
