#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Instance.h"
#include "platform/Screens.h"

namespace pq {
namespace {

TEST(UsableFrame, NeedsAFiniteAreaTallerThan120Points) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(usable(QRectF(0, 0, 1440, 900)));
    EXPECT_TRUE(usable(QRectF(0, 0, 1, 121)));
    EXPECT_FALSE(usable(QRectF(0, 0, 1440, 120)));
    EXPECT_FALSE(usable(QRectF(0, 0, 0, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, -5, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, nan, 900)));
    EXPECT_FALSE(usable(QRectF(0, 0, 1440, inf)));
    EXPECT_FALSE(usable(QRectF(nan, 0, 1440, 900)));
}

TEST(InstanceRequest, CarriesReopenOrTheFilePaths) {
    bool reopen = false;
    EXPECT_TRUE(Instance::filesOf(Instance::request({}), &reopen).isEmpty());
    EXPECT_TRUE(reopen);
    const QStringList files = {"/home/a/龙蛋礼物.pquill", "/tmp/b c.pquill"};
    EXPECT_EQ(Instance::filesOf(Instance::request(files), &reopen), files);
    EXPECT_FALSE(reopen);
    EXPECT_TRUE(Instance::filesOf("nonsense\n/etc/passwd\n", &reopen).isEmpty());
    EXPECT_FALSE(reopen);
}

}  // namespace
}  // namespace pq
