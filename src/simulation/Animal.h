#pragma once
// Every creature, the hero included. Made only by World::add.
#include <cstdint>
#include <memory>
#include <optional>

#include "simulation/Species.h"

namespace pq {

class Animal {
public:
    int64_t id = 0;
    Species species = Species::dragon;
    double x = 0, y = 0;  // feet
    double face = 1;      // -1 left, +1 right
    double vx = 0, vy = 0;
    double phase = 0;  // gait phase in radians
    double stamina = 1;
    double food = 0.8;
    double wait = 0;
    double panic = 0;
    double stun = 0;
    double flash = 0;
    Pose pose = Pose::idle;
    std::optional<int64_t> landed;  // ledge it stands on
    std::optional<int64_t> flight;  // ledge the hero flies to
    std::optional<int64_t> target;  // animal hunted or meat sought
    double aim = 0;
    double rest = 0;  // seconds until the next spacing check
    bool incoming = false;
    bool exiting = false;
    bool hero = false;

    bool living() const { return stamina > 0 && food > 0; }

    // Body measures; the hero's value wins over its species'.
    double radius() const;
    double top() const;
    double pace() const;
    double gait() const;
    double toughness() const;
};

using AnimalPtr = std::shared_ptr<Animal>;

}  // namespace pq
