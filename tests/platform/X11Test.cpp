#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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

TEST(PreferX11, ChoosesXcbUnderWaylandUnlessThePlayerChoseAPlatform) {
    const auto platform = read("QT_QPA_PLATFORM");
    const auto wayland = read("WAYLAND_DISPLAY");
    struct Case {
        std::optional<std::string> platform, wayland, expected;
    };
    const Case cases[] = {
        {std::nullopt, "wayland-0", "xcb"},
        {"", "wayland-0", "xcb"},  // empty is no choice
        {"wayland", "wayland-0", "wayland"},
        {"offscreen", "wayland-0", "offscreen"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        put("QT_QPA_PLATFORM", c.platform);
        put("WAYLAND_DISPLAY", c.wayland);
        preferX11();
        EXPECT_EQ(read("QT_QPA_PLATFORM"), c.expected)
            << "platform " << c.platform.value_or("(unset)") << ", wayland " << c.wayland.value_or("(unset)");
    }
    put("QT_QPA_PLATFORM", platform);
    put("WAYLAND_DISPLAY", wayland);
}

}  // namespace
}  // namespace pq
