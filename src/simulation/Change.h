#pragma once
// One undoable edit of the meadow. It holds the very Ledge objects it takes out
// and puts in, so undo and redo bring back their grass as it was; stones are
// only remembered as values and put back as fresh copies.
#include <optional>
#include <vector>

#include "simulation/Ledge.h"
#include "simulation/Stone.h"

namespace pq {

class World;

struct Change {
    std::vector<LedgePtr> old;    // platforms the edit takes out
    std::vector<LedgePtr> fresh;  // platforms the edit puts in
    std::optional<Stone> added;
    std::optional<Stone> removed;

    // Performs the edit forward, or backward with reverse.
    void apply(World& world, bool reverse) const;
};

}  // namespace pq
