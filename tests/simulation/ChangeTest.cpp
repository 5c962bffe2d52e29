/*
 * Checks what an editor stroke does to the world once it is committed, and that undo and redo
 * reverse and repeat it. A stroke is planned from two points and a brush, and committing it
 * changes ledges or stones and pushes an entry on the undo stack; undo moves that entry to the
 * redo stack and redo moves it back. Many tests compare pointers as well as values, because
 * history puts the same ledge objects back while stones return as fresh copies. The ground stays
 * first in the list with id 0 through these edits.
 */
#include <gtest/gtest.h>

#include "Meadow.h"

#include <algorithm>

#include "simulation/Brood.h"
#include "simulation/Editor.h"
#include "simulation/World.h"

using namespace pq;

namespace {

using meadow::addLedge;

// A sheep on its way in, standing on the ledge.
AnimalPtr addAnimal(World& w, double x, const Ledge& on) {
    AnimalPtr a = meadow::place(w, Species::sheep, x, on);
    // Set so that the erase test can tell the animals whose ledge was removed, which lose the
    // flag, from those left alone.
    a->incoming = true;
    return a;
}

// The editor holds the same world as w, so a test can change the world directly between strokes.
// This world starts with the ground as its sole ledge and its id counter at 0, which is why the
// first new platform or stone gets id 1.
struct Meadow {
    std::shared_ptr<World> w = std::make_shared<World>(1200, 800, 9, false);
    Editor editor{w};

    // Stops short of committing, so a test can alter the stroke or the world in between. A refused
    // plan fails the test but yields an empty stroke, so the optional is not read while empty.
    Stroke plan(Point from, Point to, Brush brush) {
        std::optional<Stroke> s = editor.plan(from, to, brush);
        EXPECT_TRUE(s);
        return s.value_or(Stroke{});
    }
    // Sets the state a press would leave, then finish plans and commits in one go. Without a start
    // point, finish does nothing.
    void draw(Point from, Point to, Brush brush) {
        editor.tool = brush;
        editor.start = from;
        editor.finish(to);
    }
};

std::vector<int64_t> ids(const World& w) {
    std::vector<int64_t> out;
    for (const LedgePtr& l : w.ledges) out.push_back(l->id);
    return out;
}

// Equal neighbouring ids pass the order check; the second condition is what ties the ground to the
// front. It reads front, so the list must not be empty.
bool sorted(const World& w) {
    return std::is_sorted(w.ledges.begin(), w.ledges.end(),
                          [](const LedgePtr& a, const LedgePtr& b) { return a->id < b->id; }) &&
           w.ledges.front()->id == 0;
}

}  // namespace

TEST(Change, NewGrassPlatformIsFullAndSparksLeavesAtItsMiddle) {
    Meadow m;
    m.w->now = 10;
    m.draw({300, 400}, {500, 400}, Brush::grass);
    ASSERT_EQ(m.w->ledges.size(), 2u);
    const Ledge& l = *m.w->ledges[1];
    EXPECT_EQ(l.id, 1);
    EXPECT_EQ(m.w->count, 1);
    // A width of 200 makes five cells of 40, and new grass is full grown.
    EXPECT_EQ(l.growth, std::vector<double>(5, 1.0));
    EXPECT_EQ(l.health, std::vector<double>(5, 1.0));
    EXPECT_EQ(l.lastHit, -100);
    EXPECT_EQ(l.leftWait, 2.2);
    EXPECT_EQ(l.rightWait, 2.9);
    // A new platform can only bring the next trip forward: the smaller of 6 and 10 + 2.8 stays 6.
    // In the rock test the time is 2, so 4.8 wins.
    EXPECT_EQ(m.w->nextTrip, 6);  // already sooner than now + 2.8
    ASSERT_EQ(m.w->sparks.size(), 9u);
    for (const Spark& s : m.w->sparks) {
        EXPECT_EQ(s.style, Spark::Style::leaf);
        EXPECT_EQ(s.x, 400);
        EXPECT_EQ(s.y, 400);
    }
    EXPECT_EQ(m.editor.undoStack.size(), 1u);
    EXPECT_FALSE(m.editor.start);
    EXPECT_FALSE(m.editor.sketch);
}

TEST(Change, NewRockPlatformIsBareAndSilentAndCallsAnimalsSoon) {
    Meadow m;
    m.w->now = 2;
    // A copy of the generator. An equal seed afterwards shows that the edit drew no random
    // numbers.
    const Stream before = m.w->rng;
    m.draw({300, 400}, {520, 400}, Brush::stone);
    ASSERT_EQ(m.w->ledges.size(), 2u);
    const Ledge& l = *m.w->ledges[1];
    EXPECT_TRUE(l.rock);
    EXPECT_EQ(l.growth, std::vector<double>(6, 0.0));  // Int(220 / 40 + 0.5)
    EXPECT_EQ(l.health, std::vector<double>(6, 1.0));
    EXPECT_TRUE(m.w->sparks.empty());
    EXPECT_EQ(m.w->rng.seed, before.seed);
    EXPECT_EQ(m.w->nextTrip, 2 + 2.8);
}

TEST(Change, InvalidStrokesCommitNothing) {
    Meadow m;
    m.draw({300, 400}, {330, 400}, Brush::grass);  // too short
    m.draw({300, 400}, {300, 400}, Brush::erase);  // picks nothing
    Stroke s = m.plan({300, 400}, {500, 400}, Brush::grass);
    s.valid = false;
    // The stroke was planned as valid and spoiled by hand, so commit has to check the flag itself
    // and not rely on finish.
    m.editor.commit(s);
    EXPECT_EQ(m.w->ledges.size(), 1u);
    EXPECT_EQ(m.w->count, 0);
    EXPECT_TRUE(m.editor.undoStack.empty());
    m.editor.finish({500, 400});  // no stroke in progress
    EXPECT_TRUE(m.editor.undoStack.empty());
}

TEST(Change, JoinUndoAndRedoMoveTheVeryLedgesAndRestoreTheRecord) {
    Meadow m;
    auto left = addLedge(*m.w, 100, 300, 400);
    auto right = addLedge(*m.w, 500, 700, 400);
    left->growth = {0.1, 0.2, 0.3, 0.4, 0.5};
    right->health = {0.9, 0.8, 0.7, 0.6, 0.5};
    right->lastHit = 3;
    // The record compares values and the pointer checks further down compare identity; undo has to
    // satisfy both.
    const Json ledgesBefore = m.w->encode()["ledges"];

    // The stroke spans 250 to 550 and touches both platforms, so the result runs from 100 to 700
    // as one new ledge. The old two have ids 1 and 2, hence id 3.
    m.draw({250, 400}, {550, 400}, Brush::grass);
    ASSERT_EQ(ids(*m.w), (std::vector<int64_t>{0, 3}));
    const LedgePtr merged = m.w->ledges[1];
    EXPECT_EQ(merged->x, 100);
    EXPECT_EQ(merged->end, 700);
    // 15 cells of 40: the joined platforms' cells under each centre, fresh between.
    ASSERT_EQ(merged->growth.size(), 15u);
    // Cell k has its centre at 120 + 40k. Cell 4 at 280 reads the left platform's last cell, cell
    // 7 at 400 lies in the gap and is fresh, and cell 10 at 520 reads the right platform's first
    // cell.
    EXPECT_EQ(merged->growth[0], 0.1);
    EXPECT_EQ(merged->growth[4], 0.5);
    EXPECT_EQ(merged->growth[7], 1);
    EXPECT_EQ(merged->health[10], 0.9);
    EXPECT_EQ(merged->health[14], 0.5);
    EXPECT_EQ(merged->lastHit, -100);

    merged->growth[7] = 0.25;  // grass keeps changing while the platform is in the world
    m.editor.undo();
    EXPECT_EQ(m.w->ledges[1], left);
    EXPECT_EQ(m.w->ledges[2], right);
    EXPECT_EQ(m.w->encode()["ledges"], ledgesBefore);
    EXPECT_EQ(m.editor.redoStack.size(), 1u);

    m.editor.redo();
    ASSERT_EQ(m.w->ledges.size(), 2u);
    // Redo puts the same merged object back, so the growth of 0.25 set after the commit survives
    // the round trip.
    EXPECT_EQ(m.w->ledges[1], merged);
    EXPECT_EQ(merged->growth[7], 0.25);
    m.editor.undo();
    EXPECT_EQ(m.w->encode()["ledges"], ledgesBefore);
    EXPECT_EQ(m.w->count, 3);  // the counter only grows
}

TEST(Change, PlainMoveKeepsItsGrassUnderANewId) {
    Meadow m;
    auto p = addLedge(*m.w, 500, 700, 300);
    p->lastHit = 42;
    p->leftWait = 0.3;
    // After a resize: 7 cells over 200 points, copied whole.
    p->growth = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    p->health = {1, 0.5, 1, 0.5, 1, 0.5, 1};
    // The stroke's offset of 200 across and 100 up is added to the platform, wherever it was
    // grabbed: 500 becomes 700 and 300 becomes 400.
    m.draw({600, 300}, {800, 400}, Brush::move);
    ASSERT_EQ(ids(*m.w), (std::vector<int64_t>{0, 2}));
    const Ledge& moved = *m.w->ledges[1];
    EXPECT_EQ(moved.x, 700);
    EXPECT_EQ(moved.end, 900);
    EXPECT_EQ(moved.y, 400);
    // Seven cells stay seven, although a new platform 200 wide would get five. A plain move copies
    // the cells and lastHit but starts both waits afresh.
    EXPECT_EQ(moved.growth, p->growth);
    EXPECT_EQ(moved.health, p->health);
    EXPECT_EQ(moved.lastHit, 42);
    EXPECT_EQ(moved.leftWait, 2.2);
    EXPECT_EQ(moved.rightWait, 2.9);
    m.editor.undo();
    EXPECT_EQ(ids(*m.w), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(m.w->ledges[1], p);
}

TEST(Change, MoveThatJoinsTakesGrassFromTheJoinedOnly) {
    Meadow m;
    auto p = addLedge(*m.w, 500, 700, 300);
    auto other = addLedge(*m.w, 750, 950, 300);
    p->growth.assign(5, 0.2);
    other->growth = {0.6, 0.7, 0.8, 0.9, 0.95};
    m.draw({600, 300}, {700, 300}, Brush::move);  // to 600 .. 800, over the other
    ASSERT_EQ(ids(*m.w), (std::vector<int64_t>{0, 3}));
    const Ledge& l = *m.w->ledges[1];
    EXPECT_EQ(l.x, 600);
    EXPECT_EQ(l.end, 950);
    // The union from 600 to 950 is 350 wide, and 350 / 40 + 0.5 truncates to 9 cells of about
    // 38.9. Cell 3 has its centre near 736, short of the other platform at 750, so it is fresh;
    // cell 4 near 775 reads that platform's first cell.
    ASSERT_EQ(l.growth.size(), 9u);
    EXPECT_EQ(l.growth[0], 1);  // over the moved platform's old span: fresh
    EXPECT_EQ(l.growth[3], 1);
    EXPECT_EQ(l.growth[4], 0.6);
    EXPECT_EQ(l.growth[8], 0.95);
    m.editor.undo();
    EXPECT_EQ(ids(*m.w), (std::vector<int64_t>{0, 1, 2}));
}

TEST(Change, ErasingAPlatformLetsItsAnimalsFallUnlessALedgeLiesJustBelow) {
    Meadow m;
    auto top = addLedge(*m.w, 100, 300, 400);
    // The shelf lies 0.005 below the erased platform and spans 250 to 350. The animal at 280 is
    // therefore taken over by it, while the one at 150 has nothing close beneath and falls.
    auto shelf = addLedge(*m.w, 250, 350, 399.995);
    auto lone = addAnimal(*m.w, 150, *top);
    auto held = addAnimal(*m.w, 280, *top);
    auto ground = addAnimal(*m.w, 600, *m.w->ground());
    m.draw({200, 400}, {200, 400}, Brush::erase);
    EXPECT_EQ(ids(*m.w), (std::vector<int64_t>{0, shelf->id}));
    EXPECT_FALSE(lone->landed);
    EXPECT_EQ(held->landed, shelf->id);
    EXPECT_FALSE(lone->incoming);
    EXPECT_FALSE(held->incoming);
    EXPECT_EQ(ground->landed, 0);
    EXPECT_TRUE(ground->incoming);  // not on a changed ledge
}

TEST(Change, ANestWhoseLedgeIsErasedFallsAndComesBackOnlyAsALedge) {
    Meadow m;
    auto rock = addLedge(*m.w, 100, 300, 400, true);
    m.w->brood = Brood::init();
    // The last argument ties the nest to the rock by id, so removing that ledge empties nest and
    // sets fallingNest.
    m.w->brood->nest = std::make_shared<Nest>(200, 400, 4, 0, rock->id);
    m.draw({150, 400}, {150, 400}, Brush::erase);
    EXPECT_FALSE(m.w->brood->nest);
    ASSERT_TRUE(m.w->brood->fallingNest);
    m.editor.undo();
    EXPECT_EQ(m.w->ledges[1], rock);
}

TEST(Change, StonesComeBackAsFreshCopiesFromWhereTheyWereDropped) {
    Meadow m;
    m.w->spawns = false;  // newcomers through the gates would take ids of their own
    m.draw({600, 500}, {630, 540}, Brush::drop);
    ASSERT_EQ(m.w->stones.size(), 1u);
    const int64_t id = m.w->stones[0]->id;
    EXPECT_EQ(id, 1);
    // The radius is the stroke's length: 30 across and 40 up give 50.
    EXPECT_EQ(m.w->stones[0]->r, 50);
    for (int i = 0; i < 20; ++i) m.w->step(World::fixedStep);
    EXPECT_LT(m.w->stones[0]->y, 500);

    m.editor.undo();
    EXPECT_TRUE(m.w->stones.empty());
    m.editor.redo();
    ASSERT_EQ(m.w->stones.size(), 1u);
    const Stone& again = *m.w->stones[0];
    EXPECT_EQ(again.id, id);
    // The stone had already fallen below 500, so this height shows that redo builds it anew from
    // the drop point, at rest. It keeps its old id, and the counter does not advance.
    EXPECT_EQ(again.y, 500);
    EXPECT_EQ(again.vy, 0);
    EXPECT_EQ(m.w->count, 1);

    // Erase it where it has fallen to; undo puts it back there, from rest.
    for (int i = 0; i < 10; ++i) m.w->step(World::fixedStep);
    // Taken as values because the erase removes the stone from the world, after which the
    // reference may no longer be usable.
    const double x = again.x, y = again.y;
    m.draw({x, y}, {x, y}, Brush::erase);
    EXPECT_TRUE(m.w->stones.empty());
    m.editor.undo();
    ASSERT_EQ(m.w->stones.size(), 1u);
    EXPECT_EQ(m.w->stones[0]->y, y);
    EXPECT_EQ(m.w->stones[0]->vy, 0);
    EXPECT_EQ(m.w->stones[0]->id, id);
}

TEST(Change, EraseOfAVanishedStoneRecordsAChangeThatDoesNothing) {
    Meadow m;
    m.w->stones.push_back(std::make_shared<Stone>(++m.w->count, 20, 600, 300));
    const Stroke s = m.plan({600, 300}, {600, 300}, Brush::erase);
    // The stone goes between planning and committing, so the commit finds nothing to remove. It
    // still adds a history entry, and undoing that entry must not bring a stone back.
    m.w->stones.clear();
    m.editor.commit(s);
    EXPECT_EQ(m.editor.undoStack.size(), 1u);
    m.editor.undo();
    EXPECT_TRUE(m.w->stones.empty());
    EXPECT_EQ(m.w->ledges.size(), 1u);
}

TEST(Change, GroundRepairRefillsTheNewGroundAndUndoBringsBackTheWornOne) {
    Meadow m;
    const LedgePtr worn = m.w->ground();
    for (size_t k = 0; k < worn->growth.size(); ++k) {
        // Neighbouring cells differ, so a repair that copied worn cells to shifted places would
        // show up.
        worn->growth[k] = 0.1 * static_cast<double>(k % 5);
        worn->health[k] = 0.3;
    }
    worn->lastHit = 8;
    worn->leftWait = 1;
    const Json before = m.w->encode()["ledges"];
    const std::vector<double> wornGrowth = worn->growth;

    // A grass stroke this close to the ground repairs it and adds no platform. From 100 to 300 it
    // covers cells 2 to 7, with two leaves for each of the six cells.
    m.draw({100, 40}, {300, 40}, Brush::grass);
    const LedgePtr g = m.w->ground();
    ASSERT_NE(g, worn);
    EXPECT_EQ(g->id, 0);
    EXPECT_EQ(g->end, 1200);
    EXPECT_EQ(g->lastHit, 8);
    EXPECT_EQ(g->leftWait, 0);
    for (size_t k = 0; k < g->growth.size(); ++k) {
        const bool refilled = k >= 2 && k <= 7;
        EXPECT_EQ(g->growth[k], refilled ? 1 : wornGrowth[k]) << k;
        EXPECT_EQ(g->health[k], refilled ? 1 : 0.3) << k;
    }
    // A repair replaces the ground with a new ledge and leaves the worn one untouched, which is
    // what lets undo simply put it back.
    EXPECT_EQ(worn->growth, wornGrowth);
    ASSERT_EQ(m.w->sparks.size(), 12u);
    EXPECT_EQ(m.w->sparks[0].x, 100);  // centre of cell 2
    EXPECT_EQ(m.w->sparks[11].x, 300);
    EXPECT_EQ(m.w->count, 0);

    m.editor.undo();
    EXPECT_EQ(m.w->ground(), worn);
    EXPECT_EQ(m.w->encode()["ledges"], before);
}

TEST(Change, HistoryKeepsSixtyChangesAndANewCommitDropsTheRedoStack) {
    Meadow m;
    // Entry i is the ground after i repairs, so entry 0 is the original.
    std::vector<LedgePtr> grounds{m.w->ground()};
    for (int i = 0; i < 61; ++i) {
        m.draw({100, 30}, {200, 30}, Brush::grass);
        grounds.push_back(m.w->ground());
    }
    EXPECT_EQ(m.editor.undoStack.size(), 60u);
    // Ten more undos than the history holds; the surplus ones must do nothing.
    for (int i = 0; i < 70; ++i) m.editor.undo();
    EXPECT_TRUE(m.editor.undoStack.empty());
    EXPECT_EQ(m.editor.redoStack.size(), 60u);
    EXPECT_EQ(m.w->ground(), grounds[1]);  // the first repair can no longer be undone

    m.editor.redo();
    m.draw({600, 400}, {602, 400}, Brush::drop);
    EXPECT_TRUE(m.editor.redoStack.empty());
    // After the single redo the undo stack holds one repair, and the drop makes two. The other 59
    // redo entries are discarded by the new commit.
    EXPECT_EQ(m.editor.undoStack.size(), 2u);
    EXPECT_EQ(m.w->ground(), grounds[2]);

    m.editor.start = Point{1, 2};
    m.editor.sketch = Stroke{};
    m.editor.redo();  // empty: only clears the stroke in progress
    EXPECT_FALSE(m.editor.start);
    EXPECT_FALSE(m.editor.sketch);
    EXPECT_EQ(m.editor.undoStack.size(), 2u);
}

TEST(Change, EveryEditKeepsTheLedgesSortedWithTheGroundFirst) {
    Meadow m;
    m.draw({100, 300}, {300, 300}, Brush::grass);
    m.draw({500, 500}, {700, 500}, Brush::stone);
    m.draw({200, 300}, {900, 200}, Brush::move);
    m.draw({100, 40}, {500, 40}, Brush::grass);
    EXPECT_TRUE(sorted(*m.w));
    m.draw({600, 500}, {600, 500}, Brush::erase);
    EXPECT_TRUE(sorted(*m.w));
    for (int i = 0; i < 5; ++i) {
        m.editor.undo();
        EXPECT_TRUE(sorted(*m.w));
    }
    EXPECT_EQ(m.w->ledges.size(), 1u);
    for (int i = 0; i < 5; ++i) {
        m.editor.redo();
        EXPECT_TRUE(sorted(*m.w));
    }
    // The first platform has id 1 and the stone one id 2. The move replaces 1 with 3, the ground
    // repair uses no new id, and the erase removes 2.
    EXPECT_EQ(ids(*m.w), (std::vector<int64_t>{0, 3}));
}

// A damaged save may give a platform the ground's id 0 (ids are not checked
// when loading): no edit of that platform, nor any other, takes the ground away.
TEST(Change, NoEditRemovesTheGroundWhenAPlatformSharesItsId) {
    struct Edit {
        const char* what;
        Point from, to;
        Brush brush;
    };
    const Edit edits[] = {
        {"move it", {400, 200}, {700, 400}, Brush::move},
        {"join it", {500, 200}, {650, 200}, Brush::grass},
        {"erase it", {400, 200}, {400, 200}, Brush::erase},
        {"repair the ground", {100, 40}, {300, 40}, Brush::grass},
        {"draw elsewhere", {700, 500}, {900, 500}, Brush::stone},
    };
    // The twin also has id 0, so the ground must be recognised by its place and extent too.
    const auto groundLike = [](const World& w) {
        const Ledge& g = *w.ledges.front();
        return g.id == 0 && g.x == 0 && g.end == w.width && g.y == 24;
    };
    for (const Edit& edit : edits) {
        Meadow m;
        auto twin = std::make_shared<Ledge>(0, 300, 500, 200, false, std::vector<double>(5, 0.5),
                                            std::vector<double>(5, 1.0));
        m.w->ledges.push_back(twin);
        meadow::addLedge(*m.w, 800, 1000, 300);
        const std::vector<LedgePtr> before = m.w->ledges;
        const size_t undone = m.editor.undoStack.size();
        m.draw(edit.from, edit.to, edit.brush);
        ASSERT_EQ(m.editor.undoStack.size(), undone + 1) << edit.what;
        EXPECT_TRUE(groundLike(*m.w)) << edit.what;
        // The one row that replaces the ground. There the twin must survive beside the new ground;
        // in the other rows the very same ground object must stay in front.
        const bool repair = edit.brush == Brush::grass && edit.from.y < 52;
        if (repair) {
            EXPECT_NE(std::find(m.w->ledges.begin(), m.w->ledges.end(), twin), m.w->ledges.end());
        } else {
            EXPECT_EQ(m.w->ledges.front(), before.front()) << edit.what;
        }
        const std::vector<LedgePtr> after = m.w->ledges;
        EXPECT_TRUE(World::decode(m.w->encode())) << edit.what;
        m.editor.undo();
        // Vectors of pointers are compared, so the same objects must return in the same order,
        // which ids could not show while two ledges share one.
        EXPECT_EQ(m.w->ledges, before) << edit.what;
        m.editor.redo();
        EXPECT_EQ(m.w->ledges, after) << edit.what;
    }
}
