#pragma once
// What the studio's tables of modes share: the actions a mode scripts while
// it runs, carried out by the studio's tick, and the lookup of a mode's row
// by its name. Each scene builder owns its table, beside the traits table;
// a name that no builder's table holds gets the default meadow.
#include <array>
#include <cstddef>
#include <string_view>

namespace pq {

// What a mode does by itself once it runs, beyond its staging.
enum class Script {
    none,
    poll,    // the state line read at a steady interval, for a pointer driven from outside
    story,   // a stone dropped on the hero, then the heir's line
    edit,    // edit mode on from the start
    morph,   // the hero transformed
    starve,  // the hero's food gone
    drag,    // the egg carried from its nest and let go
    reel,    // the talent scenes in turn, each on a fresh world
    erase,   // the shelf under the nest erased
    rescue,  // erased, then a rock ledge drawn beside it
};

// The row of the table whose name is the mode, or null.
template <typename Row, std::size_t n>
const Row* rowOf(const std::array<Row, n>& table, std::string_view mode) {
    for (const Row& row : table)
        if (row.name == mode) return &row;
    return nullptr;
}

}  // namespace pq
