#pragma once
// The hero dragon's brood: its nest, a falling nest, the one egg, and the
// brood act with its clock and bookkeeping. Changed only by the world's rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "simulation/Uuid.h"

namespace pq {

enum class BroodAct {
    idle, seek, dig, haul, build, returnNest, lay, dive, carry, guardEgg,
    shock, flare, rage, returnToShell, mourn
};

// The last five acts.
bool grieving(BroodAct act);
std::string_view name(BroodAct act);
std::optional<BroodAct> broodActNamed(std::string_view text);

class Nest {
public:
    double x = 0;
    double y = 0;
    int64_t pieces = 0;  // 4 is complete
    int64_t wool = 0;
    int64_t support = 0;  // id of the ledge under it
};

class Egg {
public:
    enum class Place { nest, ground, falling, carried, held, perch };

    double x = 0;
    double y = 0;
    double vy = 0;
    std::optional<bool> guarded;

    Place place() const { return place_; }
    // Moving the egg to another place forgets that it was guarded.
    void setPlace(Place place) {
        if (place != place_) guarded.reset();
        place_ = place;
    }

private:
    Place place_ = Place::nest;
};

std::string_view name(Egg::Place place);
std::optional<Egg::Place> eggPlaceNamed(std::string_view text);

class Brood {
public:
    struct NestFall {
        std::shared_ptr<Nest> nest;
        double vy = 0;
    };

    std::shared_ptr<Nest> nest;
    std::optional<NestFall> fallingNest;
    std::shared_ptr<Egg> egg;
    std::optional<Uuid> giftID;
    BroodAct act = BroodAct::idle;
    double elapsed = 0;
    bool firstMeal = false;
    bool layingReady = false;
    std::optional<double> afterBuild;
    std::optional<int64_t> laidGeneration;
    std::optional<int64_t> brokenGeneration;
    double brokenX = 0;
    double brokenY = 0;
    double fragments = 0;
    std::vector<int64_t> witnesses;
    std::optional<double> nextRageCheck;
    std::optional<bool> recurringRage;
    double digX = 0;
    bool returning = false;

    // Switches the act and zeroes its clock; leaving grief forgets the witnesses.
    void begin(BroodAct next);
};

}  // namespace pq
