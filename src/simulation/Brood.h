#pragma once
// The hero dragon's brood: its nest, a falling nest, the one egg, and the
// brood act with its clock and bookkeeping. Changed only by the world's rules
// and replaced whole by the gift rules; it draws nothing and knows no ledges.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
// seek, dig, haul, build, returnNest and lay: the acts a lost nest or a stun ends.
bool building(BroodAct act);
std::string_view name(BroodAct act);
std::optional<BroodAct> broodActNamed(std::string_view text);

class Nest {
public:
    Nest(double x, double y, int64_t pieces, int64_t wool, int64_t support)
        : x(x), y(y), pieces(pieces), wool(wool), support(support) {}

    double x;
    double y;
    int64_t pieces;  // 4 is complete
    int64_t wool;
    int64_t support;  // id of the ledge under it

    // Pieces and wool as loops and arithmetic may use them: a save file can
    // hold any count, play never leaves 0...4 and 0...12.
    int64_t built() const;
    int64_t tufts() const;
    // Height at which an egg lies in the nest.
    double seat() const;
};

class Egg {
public:
    enum class Place { nest, ground, falling, carried, held, perch };

    Egg(double x, double y, double vy, std::optional<bool> guarded, Place place)
        : x(x), y(y), vy(vy), guarded(guarded), place_(place) {}

    double x;
    double y;
    double vy;
    std::optional<bool> guarded;

    Place place() const { return place_; }
    // Moving the egg to another place forgets that it was guarded.
    void setPlace(Place place) {
        if (place != place_) guarded.reset();
        place_ = place;
    }

private:
    Place place_;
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

    // A fresh brood: idle, nothing built, nothing laid.
    static std::shared_ptr<Brood> init();

    // Switches the act and zeroes its clock; leaving grief forgets the witnesses.
    void begin(BroodAct next);
    // A new hero takes over: the nest and egg stay, the laying bookkeeping
    // and the act start afresh.
    void restart();
    bool raging() const { return recurringRage.value_or(false); }
};

// The brood's saved record as bytes (compact JSON), as a gift send keeps it;
// an absent brood is "null". Decoding builds new, independent objects and
// throws RecordError on anything else.
std::vector<uint8_t> broodBytes(const Brood* brood);
std::shared_ptr<Brood> broodFromBytes(std::span<const uint8_t> bytes);

}  // namespace pq
