#include "simulation/Editor.h"

#include <algorithm>

#include "simulation/World.h"

namespace pq {
namespace {

bool listed(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The first platform with this id, never the ground, even where a damaged
// save gave a platform the ground's id.
LedgePtr platformOf(const World& w, std::optional<int64_t> id) {
    if (!id) return nullptr;
    for (size_t i = 1; i < w.ledges.size(); ++i)
        if (w.ledges[i]->id == *id) return w.ledges[i];
    return nullptr;
}

// The ground refilled between the stroke's ends; the old ground keeps its
// worn cells so that undo brings them back.
Change repairGround(World& w, const Stroke& s) {
    const LedgePtr g = w.ground();
    auto ground = Ledge::ground(w.width, g->growth, g->health);
    ground->lastHit = g->lastHit;
    const size_t cells = g->growth.size();
    const size_t first = g->bin(s.x);
    const size_t last = g->bin(s.end);
    for (size_t k = first; k <= last && k < cells; ++k) {
        ground->growth[k] = 1;
        if (k < ground->health.size()) ground->health[k] = 1;
        w.burst(2, Spark::Style::leaf, g->x + (static_cast<double>(k) + 0.5) * (g->end - g->x) / static_cast<double>(cells),
                g->y, 0.67);
    }
    return Change{{g}, {ground}, std::nullopt, std::nullopt};
}

// Grass of a new platform taken from the old ones it covers, cell by cell.
void inherit(Ledge& platform, const std::vector<LedgePtr>& old, std::optional<int64_t> selected) {
    const size_t n = platform.growth.size();
    const double length = platform.end - platform.x;
    for (size_t i = 0; i < n; ++i) {
        const double centre = platform.x + (static_cast<double>(i) + 0.5) * length / static_cast<double>(n);
        for (const LedgePtr& l : old) {
            if (selected && l->id == *selected) continue;
            if (!(l->x <= centre && centre <= l->end)) continue;
            const size_t k = l->bin(centre);
            if (k < l->growth.size() && k < l->health.size()) {
                platform.growth[i] = l->growth[k];
                platform.health[i] = l->health[k];
            }
            break;
        }
    }
}

// A new or moved platform; a move is a new ledge with a new id, so undoing it
// brings back the earlier ledge object.
Change placePlatform(World& w, const Stroke& s) {
    Change change;
    for (size_t i = 1; i < w.ledges.size(); ++i) {  // every ledge but the ground
        const LedgePtr& l = w.ledges[i];
        if (listed(s.joins, l->id) || (s.selected && l->id == *s.selected)) change.old.push_back(l);
    }

    w.count += 1;
    const auto n = static_cast<size_t>(Ledge::cells(s.end - s.x));
    auto platform = std::make_shared<Ledge>(w.count, s.x, s.end, s.y, s.rock, std::vector<double>(n, s.rock ? 0.0 : 1.0),
                                            std::vector<double>(n, 1.0));
    platform->leftWait = 2.2;
    platform->rightWait = 2.9;
    const LedgePtr moved = platformOf(w, s.selected);
    if (moved && s.joins.empty()) {
        // A plain move keeps its grass whole, even where a resize left it
        // with another cell count than its length would give.
        platform->growth = moved->growth;
        platform->health = moved->health;
        platform->lastHit = moved->lastHit;
    } else if (!s.rock) {
        inherit(*platform, change.old, s.selected);
    }
    w.nextTrip = std::min(w.nextTrip, w.now + 2.8);
    if (!s.rock) w.burst(9, Spark::Style::leaf, (s.x + s.end) / 2, s.y, 1);
    change.fresh.push_back(platform);
    return change;
}

}  // namespace

Editor::Editor(std::shared_ptr<World> world) : w(std::move(world)) {}

Change Editor::build(const Stroke& s) {
    World& world = *w;
    switch (s.brush) {
        case Brush::erase: {
            Change change;
            if (const LedgePtr l = platformOf(world, s.selected)) {
                change.old.push_back(l);
                return change;
            }
            for (const StonePtr& stone : world.stones) {
                if (s.selected && stone->id == *s.selected) {
                    change.removed = *stone;
                    break;
                }
            }
            return change;
        }
        case Brush::drop:
            world.count += 1;
            return Change{{}, {}, Stone(world.count, s.r, s.x, s.y), std::nullopt};
        case Brush::grass:
            if (s.repair) return repairGround(world, s);
            return placePlatform(world, s);
        case Brush::stone:
        case Brush::move:
            return placePlatform(world, s);
    }
    return Change{};
}

void Editor::commit(const Stroke& stroke) {
    if (!stroke.valid) return;
    Change change = build(stroke);
    change.apply(*w, false);
    undoStack.push_back(std::move(change));
    redoStack.clear();
    if (undoStack.size() > depth) undoStack.erase(undoStack.begin());
}

void Editor::finish(Point point) {
    if (start) sketch = plan(*start, point, tool);
    if (sketch && sketch->valid) {
        const Stroke stroke = *sketch;
        commit(stroke);
    }
    start.reset();
    sketch.reset();
}

void Editor::undo() {
    start.reset();
    sketch.reset();
    if (undoStack.empty()) return;
    Change change = std::move(undoStack.back());
    undoStack.pop_back();
    change.apply(*w, true);
    redoStack.push_back(std::move(change));
}

void Editor::redo() {
    start.reset();
    sketch.reset();
    if (redoStack.empty()) return;
    Change change = std::move(redoStack.back());
    redoStack.pop_back();
    change.apply(*w, false);
    undoStack.push_back(std::move(change));
}

}  // namespace pq
