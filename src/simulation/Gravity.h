#pragma once
// The one pull on everything that falls: stones, flying animals, pieces,
// the falling nest and the egg.
namespace pq {

// Points per second squared, downward.
inline constexpr double gravity = 970;

}  // namespace pq
