/*
 * Turns a press point, a current point and a brush into a Stroke. The plan first clamps the drag
 * to the screen. A drop, an erase and a low grass repair then return their own finished stroke,
 * while the other strokes run on through a shared end: snap aligns with near neighbours, the
 * length is checked, and join swallows or rejects what the stroke touches. That order matters,
 * because join compares heights for equality and snap is what makes a nearly level stroke exactly
 * level.
 */
#include <algorithm>
#include <cmath>

#include "simulation/Editor.h"
#include "simulation/World.h"

namespace pq {
namespace {

// An end within 24 points of a screen edge goes to that edge.
double toEdge(double v, double width) {
    if (v <= 24) return 0;
    if (v >= width - 24) return width;
    return std::round(v);
}

// Platforms lie at least 76 and at most h - 100 high.
double platformHeight(double y, double height) { return std::max(std::min(std::round(y), height - 100), 76.0); }

// The newest platform (never the ground) under a press point.
const Ledge* pick(const World& w, Point at) {
    // The test reads i before lowering it, so the body sees size - 1 down to 1, and a list with
    // only the ground ends at once.
    for (size_t i = w.ledges.size(); i-- > 1;) {
        const Ledge& l = *w.ledges[i];
        // The band reaches further below the top than above it: a platform at height 200 is hit
        // from 162 to 212.
        if (l.x <= at.x && at.x <= l.end && l.y - 38 <= at.y && at.y <= l.y + 12) return &l;
    }
    return nullptr;
}

// A platform being moved is still in the world's list at its old place, so it must not snap to or
// join itself.
bool skipped(const Ledge& l, size_t index, const Stroke& s, bool moving) {
    return index == 0 || (moving && s.selected && l.id == *s.selected);
}

// Takes the height of near neighbours; a new platform also meets their ends.
void snap(const World& w, Stroke& s, bool moving) {
    // The stroke's height changes as the loop runs, so later platforms are measured from the
    // adopted one: a stroke at 200 takes 215 from one platform and may then take 230 from the
    // next.
    for (size_t i = 0; i < w.ledges.size(); ++i) {
        const Ledge& l = *w.ledges[i];
        if (skipped(l, i, s, moving)) continue;
        if (!(std::abs(s.y - l.y) < 22 && l.end >= s.x - 22 && l.x <= s.end + 22)) continue;
        s.y = l.y;
        // A move keeps the platform's length, so its ends stay put; shifting just one would
        // stretch it.
        if (moving) continue;
        if (std::abs(l.end - s.x) <= 22) s.x = l.end;
        if (std::abs(l.x - s.end) <= 22) s.end = l.x;
    }
}

// Swallows touching platforms of the same height and kind; any other true
// overlap closer than 49 in height forbids the edit.
void join(const World& w, Stroke& s, bool moving) {
    for (size_t i = 0; i < w.ledges.size(); ++i) {
        const Ledge& l = *w.ledges[i];
        if (skipped(l, i, s, moving)) continue;
        // Bare contact is enough to join, while the height conflict below needs a real overlap. A
        // stroke from 200 to 300 meeting a like platform from 300 to 380 becomes 200 to 380, and
        // later platforms are tested against that wider span.
        if (!(s.x <= l.end && l.x <= s.end)) continue;
        if (l.y == s.y && l.rock == s.rock) {
            s.joins.push_back(l.id);
            s.x = std::min(s.x, l.x);
            s.end = std::max(s.end, l.end);
        } else if (s.x < l.end && l.x < s.end && std::abs(l.y - s.y) < 49) {
            s.valid = false;
        }
    }
}

}  // namespace

std::optional<Stroke> Editor::plan(Point start, Point current, Brush brush) const {
    const World& world = *w;
    const double width = world.width;
    const double height = world.height;
    Stroke s;
    s.brush = brush;
    s.x = toEdge(std::min(start.x, current.x), width);
    s.end = toEdge(std::max(start.x, current.x), width);
    s.y = platformHeight(start.y, height);

    bool moving = false;
    switch (brush) {
        case Brush::grass:
        case Brush::stone:
            s.rock = brush == Brush::stone;
            if (brush == Brush::grass && start.y < 52) {
                s.repair = true;
                s.y = 24;
                s.valid = s.end - s.x >= 4;
                return s;
            }
            break;
        case Brush::drop: {
            const double distance = std::hypot(current.x - start.x, current.y - start.y);
            // The drag distance is the radius, kept from 8 to 76, so a click without a drag gives
            // 8.
            s.r = distance >= 76 ? 76 : std::max(std::round(distance), 8.0);
            s.x = std::max(s.r, std::min(start.x, width - s.r));
            s.end = s.x;
            s.y = std::max(s.r + 24, std::min(start.y, height - s.r));
            s.valid = world.stones.size() < 36;
            return s;
        }
        case Brush::erase: {
            // Stones are tried before platforms and the newest first, so a stone resting on a
            // platform is the one picked.
            for (size_t i = world.stones.size(); i-- > 0;) {
                const Stone& stone = *world.stones[i];
                if (std::hypot(stone.x - start.x, stone.y - start.y) < stone.r) {
                    s.r = stone.r;
                    s.x = stone.x;
                    s.y = stone.y;
                    s.selected = stone.id;
                    return s;
                }
            }
            const Ledge* l = pick(world, start);
            if (!l) return std::nullopt;
            s.x = l->x;
            s.end = l->end;
            s.y = l->y;
            s.selected = l->id;
            s.rock = l->rock;
            return s;
        }
        case Brush::move: {
            const Ledge* l = pick(world, start);
            if (!l) return std::nullopt;
            s.selected = l->id;
            s.rock = l->rock;
            const double length = l->end - l->x;
            double nx = toEdge(current.x + l->x - start.x, width);
            nx = std::max(std::min(nx, width - length), 0.0);
            // toEdge saw just the left end, so the right end gets its own edge test: with width
            // 1000, length 200 and nx 780 the gap is 20, and nx becomes 800.
            if (width - nx - length <= 24) nx = width - length;
            s.x = nx;
            s.end = nx + length;
            s.y = platformHeight(current.y + l->y - start.y, height);
            moving = true;
            break;
        }
    }

    snap(world, s, moving);
    // Set before join, which can only turn it to false.
    s.valid = s.end - s.x >= 42;
    join(world, s, moving);
    // The size includes the ground, so a new platform that swallows nothing is refused once 48
    // others exist.
    if (!moving && s.joins.empty() && world.ledges.size() > 48) s.valid = false;
    return s;
}

}  // namespace pq
