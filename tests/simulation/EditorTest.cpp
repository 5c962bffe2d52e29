/*
 * Checks how the editor turns a press point, the current drag point and a brush into a planned
 * Stroke. The plan is an optional: move and erase give none when nothing lies under the press,
 * while a stroke that breaks a placement rule is returned with valid set to false. Most tests run
 * a table of cases, with a fresh meadow for each case so that none affects the next. Planning must
 * leave the world as it was, which the last test checks by comparing the encoded world.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

#include "simulation/Editor.h"
#include "simulation/World.h"

using namespace pq;

namespace {

using meadow::addLedge;

// A 1200 by 800 meadow with a grass platform (id 1) at 300 high from 500 to
// 700 and a rock one (id 2) at 500 high from 100 to 300.
struct Meadow {
    // Members are initialised in this order, so the world exists before the ledges are added.
    // Grass has to be added before rock for the ids to come out as 1 and 2, which the tables rely
    // on.
    std::shared_ptr<World> w = std::make_shared<World>(1200, 800, 5, false);
    LedgePtr grass = addLedge(*w, 500, 700, 300);
    LedgePtr rock = addLedge(*w, 100, 300, 500, true);
    // The editor shares the world through the pointer, so ledges and stones that a test adds later
    // count in its plans.
    Editor editor{w};
};

// One row of a table: start and current are the input points, and the fields from x onwards are
// the expected stroke. The defaults let rows leave out joins, rock and repair.
struct PlanCase {
    const char* name;
    Brush brush;
    Point start, current;
    double x, end, y;
    bool valid;
    std::vector<int64_t> joins = {};
    bool rock = false;
    bool repair = false;
};

}  // namespace

// Saved data holds these numbers, so the order of the brushes must stay as it is. A number outside
// 0 to 4 gives an empty optional instead of some brush.
TEST(Editor, BrushesAreSavedByTheirNumber) {
    for (int64_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(brushNumbered(i));
        EXPECT_EQ(number(*brushNumbered(i)), i);
        EXPECT_EQ(allBrushes[static_cast<size_t>(i)], *brushNumbered(i));
    }
    EXPECT_EQ(brushNumbered(1), Brush::stone);
    EXPECT_FALSE(brushNumbered(5));
    EXPECT_FALSE(brushNumbered(-1));
}

TEST(Editor, ANewEditorDrawsGrassWithEmptyHistory) {
    Meadow m;
    EXPECT_EQ(m.editor.tool, Brush::grass);
    EXPECT_TRUE(m.editor.undoStack.empty());
    EXPECT_TRUE(m.editor.redoStack.empty());
    EXPECT_FALSE(m.editor.start);
    EXPECT_FALSE(m.editor.sketch);
}

// The press alone sets the height, and with grass it also chooses between repair and platform: a
// press at 51 repairs the ground even when dragged to 400, and one at 52 makes a platform at the
// lowest height, 76. A repair needs a length of 4, a platform 42. Platforms that overlap must
// differ in height by more than 48, unless they share height and kind and merge.
TEST(Editor, PlansPlatformsAndRepairs) {
    // Snapping comes before merging. A press at (710, 310) is 10 from the grass platform's right
    // end in both directions, so it snaps to (700, 300); the stroke then joins that platform and
    // covers 500 to 751. Merging thus gives x and end of the whole joined platform, not of the
    // drag.
    const PlanCase cases[] = {
        {"low grass repairs the ground even dragged up", Brush::grass, {100, 51}, {300, 400}, 100, 300, 24, true,
         {}, false, true},
        {"a repair of 3 is invalid", Brush::grass, {100, 10}, {103, 10}, 100, 103, 24, false, {}, false, true},
        {"a repair of 4 is valid", Brush::grass, {100, 10}, {104, 10}, 100, 104, 24, true, {}, false, true},
        {"at 52 a platform at the lowest height", Brush::grass, {800, 52}, {900, 52}, 800, 900, 76, true},
        {"rock never repairs", Brush::stone, {800, 30}, {900, 30}, 800, 900, 76, true, {}, true},
        {"height from the press, capped at h - 100", Brush::grass, {800, 750}, {900, 100}, 800, 900, 700, true},
        {"ends near the edges go to them", Brush::grass, {1180, 150}, {20, 150}, 0, 1200, 150, true},
        {"ends are rounded halves away", Brush::grass, {800.5, 150.5}, {899.4, 150}, 801, 899, 151, true},
        {"41 long is too short", Brush::grass, {800, 150}, {841, 150}, 800, 841, 150, false},
        {"42 long is enough", Brush::grass, {800, 150}, {842, 150}, 800, 842, 150, true},
        {"snapping to a neighbour's end joins it", Brush::grass, {710, 310}, {751, 310}, 500, 751, 300, true,
         {1}},
        {"snapping a right end to a neighbour's left end", Brush::grass, {400, 290}, {480, 290}, 400, 700, 300,
         true, {1}},
        {"same height and kind merge", Brush::grass, {650, 300}, {900, 300}, 500, 900, 300, true, {1}},
        {"over rock at its height is invalid", Brush::grass, {200, 500}, {400, 500}, 200, 400, 500, false},
        {"rock over rock merges", Brush::stone, {200, 500}, {400, 500}, 100, 400, 500, true, {2}, true},
        {"overlap 48 lower is invalid", Brush::grass, {600, 252}, {800, 252}, 600, 800, 252, false},
        {"overlap 49 lower is allowed", Brush::grass, {600, 251}, {800, 251}, 600, 800, 251, true},
        {"overlap 48 higher is invalid", Brush::grass, {600, 348}, {800, 348}, 600, 800, 348, false},
        {"touching at another height is allowed", Brush::grass, {300, 270}, {500, 270}, 300, 500, 270, true},
    };
    for (const PlanCase& c : cases) {
        Meadow m;
        const std::optional<Stroke> s = m.editor.plan(c.start, c.current, c.brush);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->brush, c.brush) << c.name;
        EXPECT_EQ(s->x, c.x) << c.name;
        EXPECT_EQ(s->end, c.end) << c.name;
        EXPECT_EQ(s->y, c.y) << c.name;
        EXPECT_EQ(s->valid, c.valid) << c.name;
        EXPECT_EQ(s->joins, c.joins) << c.name;
        EXPECT_EQ(s->rock, c.rock) << c.name;
        EXPECT_EQ(s->repair, c.repair) << c.name;
        // Platform strokes leave r at zero and selected empty, as those describe a stone or a
        // picked object.
        EXPECT_EQ(s->r, 0) << c.name;
        EXPECT_FALSE(s->selected) << c.name;
    }
}

// A move shifts the picked platform by the drag and keeps its length of 200. Dragging from 600 to
// 1150 would give 1050 to 1250, so it is pushed back to 1000 to 1200. Dragging to 1080 gives an
// end of 1180, which is 20 short of the edge and goes to it.
TEST(Editor, PlansMoves) {
    const PlanCase cases[] = {
        {"drag by an offset", Brush::move, {600, 290}, {650, 340}, 550, 750, 350, true, {}},
        {"picked 38 below its top", Brush::move, {600, 262}, {600, 662}, 500, 700, 700, true},
        {"keeps its length at the right edge", Brush::move, {600, 300}, {1150, 300}, 1000, 1200, 300, true},
        {"within 24 of the right edge goes to it", Brush::move, {600, 300}, {1080, 300}, 1000, 1200, 300, true},
        {"never leaves on the left", Brush::move, {600, 300}, {-500, 300}, 0, 200, 300, true},
        {"touching rock at its height stays apart", Brush::move, {600, 300}, {400, 507}, 300, 500, 500, true},
    };
    for (const PlanCase& c : cases) {
        Meadow m;
        const std::optional<Stroke> s = m.editor.plan(c.start, c.current, c.brush);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->x, c.x) << c.name;
        EXPECT_EQ(s->end, c.end) << c.name;
        EXPECT_EQ(s->y, c.y) << c.name;
        EXPECT_EQ(s->valid, c.valid) << c.name;
        EXPECT_EQ(s->selected, m.grass->id) << c.name;
    }
}

// Dragging by 190 puts the right end at 890, 10 short of the neighbour at 900: the height snaps
// from 310 to 300, but the gap stays and nothing joins. Dragging by 200 makes the ends touch at
// 900, and the result covers both, 700 to 1000. The platform's own old place at 500 to 700 doesn't
// count as a neighbour.
TEST(Editor, MovesSnapTheirHeightAndJoinTheSameKind) {
    Meadow m;
    auto other = addLedge(*m.w, 900, 1000, 300);
    std::optional<Stroke> s = m.editor.plan({600, 300}, {790, 310}, Brush::move);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->y, 300);  // the neighbour's height, but a move keeps its ends
    EXPECT_EQ(s->x, 690);
    EXPECT_EQ(s->end, 890);
    EXPECT_TRUE(s->joins.empty());

    s = m.editor.plan({600, 300}, {800, 300}, Brush::move);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->joins, (std::vector<int64_t>{other->id}));
    EXPECT_EQ(s->x, 700);
    EXPECT_EQ(s->end, 1000);
    EXPECT_TRUE(s->valid);
    EXPECT_EQ(s->selected, m.grass->id);
}

// The window includes its borders: the full length of the platform, and from 38 below its top
// (262) to 12 above it (312).
TEST(Editor, PickWindowForMoveAndErase) {
    struct Case { Point at; bool picked; };
    const Case cases[] = {
        {{500, 300}, true},  {{700, 300}, true},  {{499, 300}, false}, {{701, 300}, false},
        {{600, 262}, true},  {{600, 261}, false}, {{600, 312}, true},  {{600, 313}, false},
    };
    for (const Case& c : cases) {
        Meadow m;
        for (Brush brush : {Brush::move, Brush::erase}) {
            const std::optional<Stroke> s = m.editor.plan(c.at, c.at, brush);
            EXPECT_EQ(s.has_value(), c.picked) << c.at.x << "," << c.at.y;
            if (s) {
                EXPECT_EQ(s->selected, m.grass->id);
            }
        }
    }
    Meadow m;
    EXPECT_FALSE(m.editor.plan({600, 24}, {600, 24}, Brush::erase));  // never the ground
    EXPECT_FALSE(m.editor.plan({600, 24}, {600, 24}, Brush::move));
}

TEST(Editor, EraseTakesTheNewestStoneThenTheNewestPlatform) {
    Meadow m;
    auto above = addLedge(*m.w, 550, 650, 310);  // newer, over the grass platform
    m.w->stones.push_back(std::make_shared<Stone>(++m.w->count, 20, 600, 300));
    m.w->stones.push_back(std::make_shared<Stone>(++m.w->count, 30, 610, 300));
    const int64_t newest = m.w->count;

    std::optional<Stroke> s = m.editor.plan({600, 300}, {600, 300}, Brush::erase);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->selected, newest);
    EXPECT_EQ(s->r, 30);
    EXPECT_EQ(s->x, 610);
    EXPECT_EQ(s->y, 300);
    EXPECT_TRUE(s->valid);

    // This point is 31 from the centre of the stone with radius 30 and 41 from the one with radius
    // 20, so it misses both. Two platforms lie under it, and the newer one is taken.
    s = m.editor.plan({641, 300}, {641, 300}, Brush::erase);  // 31 from the big stone
    ASSERT_TRUE(s);
    EXPECT_EQ(s->selected, above->id);
    EXPECT_EQ(s->x, 550);
    EXPECT_EQ(s->end, 650);
    EXPECT_EQ(s->y, 310);

    s = m.editor.plan({200, 490}, {200, 490}, Brush::erase);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->selected, m.rock->id);
    EXPECT_TRUE(s->rock);
}

// The drag length is rounded and held between 8 and 76 to give the radius, then the centre is
// moved until the stone fits. For (5, 10) to (35, 50) the radius is 50, so x becomes 50 and y
// becomes 24 + 50 = 74, resting on the ground.
TEST(Editor, DropsStonesInsideThePanel) {
    struct Case { Point start, current; double r, x, y; };
    const Case cases[] = {
        {{600, 400}, {603, 400}, 8, 600, 400},
        {{600, 400}, {800, 400}, 76, 600, 400},
        {{600, 400}, {630, 440}, 50, 600, 400},   // 3-4-5
        {{600, 400}, {600, 475.5}, 76, 600, 400}, // rounds up to 76 below 76
        {{5, 10}, {35, 50}, 50, 50, 74},          // off the side and below the ground
        {{1199, 799}, {1199, 798}, 8, 1192, 792},
    };
    for (const Case& c : cases) {
        Meadow m;
        const std::optional<Stroke> s = m.editor.plan(c.start, c.current, Brush::drop);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->r, c.r) << c.current.x << "," << c.current.y;
        EXPECT_EQ(s->x, c.x);
        EXPECT_EQ(s->end, c.x);
        EXPECT_EQ(s->y, c.y);
        EXPECT_TRUE(s->valid);
    }
    Meadow m;
    // With 36 stones present a drop is still planned, but as invalid.
    for (int i = 0; i < 36; ++i) m.w->stones.push_back(std::make_shared<Stone>(++m.w->count, 10, 600, 600));
    const std::optional<Stroke> full = m.editor.plan({100, 400}, {120, 400}, Brush::drop);
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->valid);
}

TEST(Editor, FortyNineLedgesStopOnlyNewPlatformsThatJoinNothing) {
    // The added ledges stand between 1100 and 1150, clear of the strokes below, which end at 900
    // or before. They can't snap to or join one, so their number is what counts.
    Meadow m;
    while (m.w->ledges.size() < 49) addLedge(*m.w, 1100, 1150, 600 - 2 * static_cast<double>(m.w->ledges.size()));
    EXPECT_FALSE(m.editor.plan({800, 150}, {900, 150}, Brush::grass)->valid);
    EXPECT_FALSE(m.editor.plan({800, 150}, {900, 150}, Brush::stone)->valid);
    EXPECT_TRUE(m.editor.plan({650, 300}, {900, 300}, Brush::grass)->valid);  // joins the grass platform
    EXPECT_TRUE(m.editor.plan({600, 300}, {650, 250}, Brush::move)->valid);
    EXPECT_TRUE(m.editor.plan({600, 150}, {630, 150}, Brush::drop)->valid);
    EXPECT_TRUE(m.editor.plan({100, 30}, {300, 30}, Brush::grass)->valid);  // a repair adds no ledge

    m.w->ledges.pop_back();  // 48 is still allowed
    EXPECT_TRUE(m.editor.plan({800, 150}, {900, 150}, Brush::grass)->valid);
}

TEST(Editor, PlanningChangesNothing) {
    Meadow m;
    // The stone gives erase something to pick at the press point, where move finds the grass
    // platform.
    m.w->stones.push_back(std::make_shared<Stone>(++m.w->count, 20, 600, 300));
    const Json before = m.w->encode();
    for (Brush brush : allBrushes) m.editor.plan({600, 300}, {700, 320}, brush);
    EXPECT_EQ(m.w->encode(), before);
}
