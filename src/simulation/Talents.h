#pragma once
// Talent state of a non-dragon hero and the scenery it left.
namespace pq {
class Talents {};
}  // namespace pq
