#include "simulation/Change.h"

#include <algorithm>
#include <cmath>

#include "simulation/World.h"

namespace pq {
namespace {

bool holds(const std::vector<LedgePtr>& ledges, int64_t id) {
    return std::any_of(ledges.begin(), ledges.end(), [id](const LedgePtr& l) { return l->id == id; });
}

// Animals that stood on a ledge taken out stand on whatever now lies under
// their feet, or fall from where they are in their next step.
void resettle(World& world, const std::vector<LedgePtr>& takenOut) {
    for (const AnimalPtr& a : world.animals) {
        if (!a->landed || !holds(takenOut, *a->landed)) continue;
        const Ledge& under = *world.support(a->x, a->y);
        if (std::abs(under.y - a->y) < 0.01)
            a->landed = under.id;
        else
            a->landed.reset();
        a->incoming = false;
    }
}

}  // namespace

void Change::apply(World& world, bool reverse) const {
    const std::vector<LedgePtr>& out = reverse ? fresh : old;
    const std::vector<LedgePtr>& in = reverse ? old : fresh;

    // A damaged save may give platforms the ground's id 0: those go only as
    // the very objects named, and the ground only when a new ground (a
    // repair, or its undo) takes its place, so no edit leaves the world
    // without its ground.
    const LedgePtr ground = world.ground();
    const bool swapsGround = !in.empty() && std::find(out.begin(), out.end(), ground) != out.end();
    const LedgePtr nextGround = swapsGround ? in.front() : ground;
    std::erase_if(world.ledges, [&](const LedgePtr& l) {
        if (l == ground) return swapsGround;
        if (l->id == 0) return std::find(out.begin(), out.end(), l) != out.end();
        return holds(out, l->id);
    });
    world.ledges.insert(world.ledges.end(), in.begin(), in.end());
    // Ids only grow, so the ground (id 0) stays first.
    std::stable_sort(world.ledges.begin(), world.ledges.end(),
                     [](const LedgePtr& a, const LedgePtr& b) { return a->id < b->id; });
    std::stable_partition(world.ledges.begin(), world.ledges.end(),
                          [&nextGround](const LedgePtr& l) { return l == nextGround; });

    resettle(world, out);
    world.checkNest();

    const std::optional<Stone>& stoneOut = reverse ? added : removed;
    const std::optional<Stone>& stoneIn = reverse ? removed : added;
    if (stoneOut) {
        const int64_t id = stoneOut->id;
        std::erase_if(world.stones, [id](const StonePtr& s) { return s->id == id; });
    }
    if (stoneIn) world.stones.push_back(std::make_shared<Stone>(stoneIn->id, stoneIn->r, stoneIn->x, stoneIn->y));
}

}  // namespace pq
