/*
 * Maps activities to their saved names and back, and answers questions about a hero's scenery:
 * whether there is any, what area each piece covers, and where it goes when the world is resized.
 * The queries change nothing; fit edits the stored positions in place.
 */
#include "simulation/Talents.h"

#include <array>

namespace pq {
namespace {

// Indexed by the enum's value in both directions, so the order must match Activity: hiding is 3
// and reads entry 3.
constexpr std::array<std::string_view, 6> activityNames{"digging", "dozing", "shedding",
                                                        "hiding", "uncovering", "howling"};

// The height rule is the world's own resize rule: the ground line stays put.
void adapt(double& x, double& y, double a, double b) {
    x = x * a;
    // With b = 0.5 a y of 124 becomes 74, while a y of 24 stays 24.
    y = 24 + (y - 24) * b;
}

}  // namespace

std::string_view name(Talents::Activity activity) {
    return activityNames[static_cast<size_t>(activity)];
}

std::optional<Talents::Activity> activityNamed(std::string_view text) {
    for (size_t i = 0; i < activityNames.size(); ++i)
        if (activityNames[i] == text) return static_cast<Talents::Activity>(i);
    return std::nullopt;
}

std::shared_ptr<Talents> Talents::init() { return std::make_shared<Talents>(); }

bool Talents::hasScenery() const {
    return !burrows.empty() || !flowers.empty() || !caches.empty() || !tufts.empty() ||
           !echoes.empty();
}

std::vector<Talents::Rect> Talents::sceneryBounds() const {
    std::vector<Rect> out;
    auto around = [&out](const auto& list, double dx, double dy, double w, double h) {
        for (const auto& s : list) out.push_back(Rect{s.x + dx, s.y + dy, w, h});
    };
    // A burrow at (100, 50) covers x 66 to 134 and y 42 to 88.
    around(burrows, -34, -8, 68, 46);
    around(flowers, -16, -3, 32, 36);
    around(caches, -22, -6, 44, 32);
    around(tufts, -14, -13, 28, 26);
    around(echoes, -13, -12, 26, 24);
    return out;
}

bool Talents::animated() const {
    return work.has_value() || species == Species::sheep || sprouting > 0;
}

void Talents::fit(double a, double b) {
    for (Site& s : burrows) adapt(s.x, s.y, a, b);
    for (Site& s : flowers) adapt(s.x, s.y, a, b);
    for (Site& s : caches) adapt(s.x, s.y, a, b);
    for (Tuft& t : tufts) adapt(t.x, t.y, a, b);
    if (work) adapt(work->x, work->y, a, b);
}

}  // namespace pq
