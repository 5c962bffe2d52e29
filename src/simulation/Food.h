#pragma once
// One piece of meat.
#include <cstdint>
#include <memory>

namespace pq {

class Food {
public:
    Food(int64_t id, double x, double y) : id(id), x(x), y(y) {}

    int64_t id;
    double x, y;      // resting point
    double vy = 0;    // falling speed
    double life = 52; // seconds before it spoils
};

using FoodPtr = std::shared_ptr<Food>;

}  // namespace pq
