#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/X11.h"

namespace pq {
namespace {

std::optional<std::string> read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void put(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

TEST(PreferX11, ChoosesXcbUnderWaylandAndOverAWaylandPlatformButKeepsOtherChoices) {
    const auto platform = read("QT_QPA_PLATFORM");
    const auto wayland = read("WAYLAND_DISPLAY");
    struct Case {
        std::optional<std::string> platform, wayland, expected;
        bool replaced;  // a Wayland choice overridden, which is said on standard error
    };
    const Case cases[] = {
        {std::nullopt, "wayland-0", "xcb", false},
        {"", "wayland-0", "xcb", false},  // empty is no choice
        {"wayland", "wayland-0", "xcb", true},
        {"wayland", std::nullopt, "xcb", true},  // no compositor: Qt would abort
        {"wayland-egl", "wayland-0", "xcb", true},
        {"wayland;xcb", "wayland-0", "xcb", true},  // Qt tries the first entry first
        {"xcb;wayland", "wayland-0", "xcb;wayland", false},
        {"xcb", "wayland-0", "xcb", false},
        {"offscreen", "wayland-0", "offscreen", false},
        {std::nullopt, std::nullopt, std::nullopt, false},
        {"", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        put("QT_QPA_PLATFORM", c.platform);
        put("WAYLAND_DISPLAY", c.wayland);
        testing::internal::CaptureStderr();
        const bool replaced = preferX11();
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string where = "platform " + c.platform.value_or("(unset)") + ", wayland " +
                                  c.wayland.value_or("(unset)");
        EXPECT_EQ(read("QT_QPA_PLATFORM"), c.expected) << where;
        EXPECT_EQ(replaced, c.replaced) << where;
        EXPECT_EQ(said.find("X11") != std::string::npos, c.replaced) << where << ": " << said;
    }
    put("QT_QPA_PLATFORM", platform);
    put("WAYLAND_DISPLAY", wayland);
}

TEST(IndependentPoint, ScalesAboutTheCornerOfTheScreenThatHoldsThePoint) {
    // A 2x screen of 2880 by 1800 device pixels, and a 1x one right of it.
    const std::vector<ScreenScale> screens = {{QRect(0, 0, 1440, 900), 2}, {QRect(2880, 0, 1920, 1080), 1}};
    struct Case {
        QPoint device, expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{2000, 1000}, {1000, 500}},
        {{2879, 1799}, {1440, 900}},  // rounds as Qt does
        {{2880, 10}, {2880, 10}},     // the second screen keeps its own scale
        {{4799, 1079}, {4799, 1079}},
        {{6000, 2000}, {3000, 1000}},  // on no screen: the first one's
    };
    for (const Case& c : cases)
        EXPECT_EQ(independentPoint(c.device, screens), c.expected) << c.device.x() << ", " << c.device.y();
    EXPECT_EQ(independentPoint({1234, 567}, {{QRect(0, 0, 1440, 900), 1}}), QPoint(1234, 567));
    EXPECT_EQ(independentPoint({1234, 567}, {}), QPoint(1234, 567));
}

}  // namespace
}  // namespace pq
