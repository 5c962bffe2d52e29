#pragma once
// Talent state of a non-dragon hero and the scenery its talents left, which
// outlives the hero. Created and changed only by the world's talent rules;
// painters and sprite layers only read it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "simulation/Species.h"

namespace pq {

class Talents {
public:
    enum class Activity { digging, dozing, shedding, hiding, uncovering, howling };

    // A burrow, flower, cache or howl echo. y is the top of the ledge it lies
    // on (echoes float above the wolf).
    struct Site {
        double x = 0, y = 0;
        double born = 0;
        int64_t tint = 0;  // flower colour 0 to 2; an echo's facing +1 or -1
    };

    struct Tuft {
        double x = 0, y = 0;
        double born = 0;
        double drift = 0;  // sideways speed, points per second
        bool tucked = false;
    };

    struct Work {
        Activity kind = Activity::digging;
        double x = 0, y = 0;  // y is the top of the hero's ledge
        double start = 0;
        double duration = 0;
        std::optional<int64_t> item;  // the meat being hidden

        double progress(double now) const { return (now - start) / duration; }
    };

    struct Rect {
        double x, y, width, height;
    };

    // Stored fields, in the order of the saved keys.
    std::vector<Site> burrows;  // oldest first, at most 4
    std::vector<Site> flowers;  // oldest first, at most 14
    std::vector<Site> caches;
    std::vector<Tuft> tufts;  // oldest first, at most 7
    std::optional<int64_t> owner;
    Species species = Species::dragon;
    std::optional<Work> work;
    double ready = 0;  // no new activity before this world time
    double fleece = 0;
    double sprouting = 0;
    std::vector<int64_t> pack;  // nearest first, at most 3
    std::optional<int64_t> prey;
    double togetherUntil = 0;
    std::vector<Site> echoes;
    std::optional<Site> lastFlower;
    double lastWidth = 0;  // world size at the last upkeep; 0 before the first
    double lastHeight = 0;

    static std::shared_ptr<Talents> init();

    bool hasScenery() const;
    // One rectangle per piece of scenery: burrows, flowers, caches, tufts, echoes.
    std::vector<Rect> sceneryBounds() const;
    // The hero's talent overlay changes from frame to frame.
    bool animated() const;
    // Follows a resize: x scales by the width ratio, y about the ground line by
    // the height ratio, for the scenery and the work spot; echoes stay.
    void fit(double widthRatio, double heightRatio);
};

using TalentsPtr = std::shared_ptr<Talents>;

std::string_view name(Talents::Activity activity);
std::optional<Talents::Activity> activityNamed(std::string_view text);

}  // namespace pq
