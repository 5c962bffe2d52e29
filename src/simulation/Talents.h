#pragma once
// Talent state of a non-dragon hero and the scenery its talents left, which
// outlives the hero. Created and changed only by the world's talent rules.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "simulation/Species.h"

namespace pq {

class Talents {
public:
    enum class Activity { digging, dozing, shedding, hiding, uncovering, howling };

    struct Site {
        double x = 0, y = 0;
        double born = 0;
        int64_t tint = 0;
    };

    struct Tuft {
        double x = 0, y = 0;
        double born = 0;
        double drift = 0;
        bool tucked = false;
    };

    struct Work {
        Activity kind = Activity::digging;
        double x = 0, y = 0;
        double start = 0;
        double duration = 0;
        std::optional<int64_t> item;
    };

    struct Rect {
        double x, y, width, height;
    };

    std::vector<Site> burrows;
    std::vector<Site> flowers;
    std::vector<Site> caches;
    std::vector<Tuft> tufts;
    std::optional<int64_t> owner;
    Species species = Species::dragon;
    std::optional<Work> work;
    double ready = 0;
    double fleece = 0;
    double sprouting = 0;
    std::vector<int64_t> pack;
    std::optional<int64_t> prey;
    double togetherUntil = 0;
    std::vector<Site> echoes;
    std::optional<Site> lastFlower;
    double lastWidth = 0;
    double lastHeight = 0;

    bool hasScenery() const;
    std::vector<Rect> sceneryBounds() const;
};

std::string_view name(Talents::Activity activity);
std::optional<Talents::Activity> activityNamed(std::string_view text);

}  // namespace pq
