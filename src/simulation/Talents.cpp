#include "simulation/Talents.h"

#include <array>

namespace pq {
namespace {
constexpr std::array<std::string_view, 6> activityNames{"digging", "dozing", "shedding",
                                                        "hiding", "uncovering", "howling"};
}

std::string_view name(Talents::Activity activity) {
    return activityNames[static_cast<size_t>(activity)];
}

std::optional<Talents::Activity> activityNamed(std::string_view text) {
    for (size_t i = 0; i < activityNames.size(); ++i)
        if (activityNames[i] == text) return static_cast<Talents::Activity>(i);
    return std::nullopt;
}

bool Talents::hasScenery() const {
    return !burrows.empty() || !flowers.empty() || !caches.empty() || !tufts.empty() ||
           !echoes.empty();
}

std::vector<Talents::Rect> Talents::sceneryBounds() const {
    std::vector<Rect> out;
    auto around = [&out](const auto& list, double dx, double dy, double w, double h) {
        for (const auto& s : list) out.push_back(Rect{s.x + dx, s.y + dy, w, h});
    };
    around(burrows, -34, -8, 68, 46);
    around(flowers, -16, -3, 32, 36);
    around(caches, -22, -6, 44, 32);
    around(tufts, -14, -13, 28, 26);
    around(echoes, -13, -12, 26, 24);
    return out;
}

}  // namespace pq
