#pragma once
// A stone dropped by the player: falls, spins, strikes, then fades.
#include <cstdint>
#include <memory>
#include <vector>

namespace pq {

class Stone {
public:
    Stone(int64_t id, double r, double x, double y) : id(id), r(r), x(x), y(y) {}

    int64_t id;
    double r;     // radius
    double x, y;  // centre
    double vy = 0;
    double angle = 0;  // spin in radians
    double fade = 0;   // 0 while falling; counts down from 0.32 after touchdown
    std::vector<int64_t> hits;  // animals already struck
};

using StonePtr = std::shared_ptr<Stone>;

}  // namespace pq
