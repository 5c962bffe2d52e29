// The hero's pictures against pinned ones, in the layer renderer's frame at
// 1 and 2 pixels per point. Pins hold the mean of each 4 by 4 block of
// pixels: edge coverage that rounds another way averages out, while a part
// that is missing, moved by a pixel or in another colour does not.
// PEBBLEQUILL_PIN_HEROES=1 writes the pins afresh from the painter as it is.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "BlockMeans.h"
#include "Canvas.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"

using namespace pq;
using pq::test::blockMeans;
using pq::test::Canvas;
using pq::test::tolerance;

namespace {

struct Moment {
    const char* name;
    Species species;
    Pose pose;
    int64_t age;
    double time;
    Mood mood = Mood::neutral;
    bool injured = false;
    bool grieving = false;
    double hover = 0;
};

const Moment moments[] = {
    {"dragon-adult-idle", Species::dragon, Pose::idle, 2, 1.3},
    {"dragon-adult-fly", Species::dragon, Pose::fly, 2, 2.2},
    {"dragon-adult-drag", Species::dragon, Pose::drag, 2, 0.7},
    {"dragon-young-eat", Species::dragon, Pose::eat, 1, 3.1},
    {"dragon-baby-sleep", Species::dragon, Pose::sleep, 0, 1.9},
    {"dragon-baby-stun", Species::dragon, Pose::stun, 0, 0.4, Mood::fierce},
    {"rabbit-adult-walk", Species::rabbit, Pose::walk, 2, 1.1, Mood::intent},
    {"rabbit-young-idle", Species::rabbit, Pose::idle, 1, 5.6, Mood::shocked},
    {"rabbit-baby-fall", Species::rabbit, Pose::fall, 0, 2.5},
    {"deer-adult-run", Species::deer, Pose::run, 2, 0.9, Mood::effort, true},
    {"deer-young-sleep", Species::deer, Pose::sleep, 1, 4.2, Mood::neutral, false, true},
    {"deer-baby-idle", Species::deer, Pose::idle, 0, 3.58},
    {"sheep-adult-eat", Species::sheep, Pose::eat, 2, 2.7, Mood::mouthFull},
    {"sheep-young-drag", Species::sheep, Pose::drag, 1, 1.6},
    {"sheep-baby-walk", Species::sheep, Pose::walk, 0, 0.8, Mood::neutral, false, false, 0.5},
    {"fox-adult-fly", Species::fox, Pose::fly, 2, 3.3, Mood::howling},
    {"fox-young-stun", Species::fox, Pose::stun, 1, 2.0},
    {"fox-baby-eat", Species::fox, Pose::eat, 0, 1.4, Mood::strain},
    {"wolf-adult-idle", Species::wolf, Pose::idle, 2, 4.8, Mood::sorrow, false, true},
    {"wolf-young-run", Species::wolf, Pose::run, 1, 2.4, Mood::fierce, true},
    {"wolf-baby-fly", Species::wolf, Pose::fly, 0, 0.6, Mood::guarding},
};

// The hero in its layer frame of 120 by 108 points, feet 12 above the bottom
// edge, the young scaled down as their callers do.
QImage picture(const Moment& m, int ratio) {
    Canvas canvas(120, 108, ratio, -60, -12);
    const double young = m.age == 0 ? 0.66 : m.age == 1 ? 0.84 : 1;
    canvas.context->scale(young, young);
    HeroPainter hero{.context = *canvas.context, .species = m.species, .pose = m.pose, .time = m.time,
                     .phase = 1.7 * m.time, .wings = 1, .injured = m.injured, .mood = m.mood, .age = m.age,
                     .grieving = m.grieving, .hover = m.hover};
    hero.wear(palette(m.species));
    hero.paint();
    return canvas.done();
}

std::string pinPath(const Moment& m, int ratio) {
    return std::string(FIXTURES) + "/heroes/" + m.name + "-" + std::to_string(ratio) + "x.png";
}

}  // namespace

TEST(HeroPictures, MatchTheirPinsWithinAntialiasingAtOneAndTwoPixelsAPoint) {
    pq::test::ensureApplication();
    const bool pinning = std::getenv("PEBBLEQUILL_PIN_HEROES") != nullptr;
    for (const Moment& m : moments)
        for (int ratio : {1, 2}) {
            const QImage means = blockMeans(picture(m, ratio));
            const QString path = QString::fromStdString(pinPath(m, ratio));
            if (pinning) {
                ASSERT_TRUE(means.save(path)) << path.toStdString();
                continue;
            }
            const QImage pin = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(pin.size(), means.size()) << m.name << " at " << ratio;
            int worst = 0;
            int worstX = 0;
            int worstY = 0;
            for (int y = 0; y < pin.height(); ++y)
                for (int x = 0; x < 4 * pin.width(); ++x) {
                    const int d = std::abs(pin.constScanLine(y)[x] - means.constScanLine(y)[x]);
                    if (d > worst) {
                        worst = d;
                        worstX = x / 4;
                        worstY = y;
                    }
                }
            EXPECT_LE(worst, tolerance) << m.name << " at " << ratio << "x, block " << worstX << ", " << worstY
                                        << " from the top left";
        }
}
