#pragma once
// The painted creature's expression: the hero painter's faces and bodies
// draw it, the scene and the brood scenes choose it.
#include <cstdint>

namespace pq {

// Coded 0 to 9 in this order.
enum class Mood : uint8_t { neutral, intent, mouthFull, effort, strain, guarding, shocked, fierce, sorrow, howling };

}  // namespace pq
