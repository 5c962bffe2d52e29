#pragma once
// The ledge editor of one world: plans strokes for the preview, commits them
// as undoable changes and walks the undo and redo stacks. Called by the shell
// and the studio between world steps; planning never changes the world.
#include <optional>
#include <vector>

#include "simulation/Brush.h"
#include "simulation/Change.h"
#include "simulation/Point.h"
#include "simulation/Stroke.h"

namespace pq {

class World;

class Editor {
public:
    // At most this many changes are kept between the two stacks.
    static constexpr size_t depth = 60;

    explicit Editor(std::shared_ptr<World> world);

    std::shared_ptr<World> w;
    Brush tool = Brush::grass;
    std::vector<Change> undoStack;  // oldest first
    std::vector<Change> redoStack;  // most recently undone last
    std::optional<Point> start;     // press point of the stroke in progress
    std::optional<Stroke> sketch;   // latest plan of that stroke, for the preview

    // The edit a stroke from start to current would make; none only when a
    // move or an erase picks nothing at start.
    std::optional<Stroke> plan(Point start, Point current, Brush brush) const;
    // Ends the stroke in progress at a point, committing it when valid.
    void finish(Point point);
    // Builds, applies and records the change of a valid stroke.
    void commit(const Stroke& stroke);
    void undo();
    void redo();

private:
    Change build(const Stroke& stroke);
};

}  // namespace pq
