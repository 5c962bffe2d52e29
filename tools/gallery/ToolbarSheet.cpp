// The edit-mode tool bar: each tool selected with another button hovered,
// undo and redo dimmed and lit, each hint; then stroke previews of every
// tool, valid and refused, with the entry markers, over a small meadow.
#include "Sheet.h"

#include "scene/Palette.h"
#include "scene/Scene.h"
#include "simulation/Editor.h"

namespace pq::gallery {

namespace {

constexpr double wide = 700;
constexpr double tall = 400;

// Adds a ledge with full growth and one health value in every cell. The id comes from the world's
// running count, and both lists are sized by Ledge::cells() to suit the width.
LedgePtr addLedge(World& w, double x, double end, double y, bool rock, double health = 1) {
    const auto n = static_cast<size_t>(Ledge::cells(end - x));
    auto ledge = std::make_shared<Ledge>(++w.count, x, end, y, rock, std::vector<double>(n, 1.0),
                                         std::vector<double>(n, health));
    w.ledges.push_back(ledge);
    return ledge;
}

QPointF slotCentre(const edit::Palette& palette, int i) { return palette.slot(i).center(); }

}  // namespace

QImage toolbarSheet() {
    Grid grid;
    grid.columns = {QStringLiteral("tool bar")};
    grid.rows = {QStringLiteral("grass, hover rock"), QStringLiteral("rock, hover done"),
                 QStringLiteral("drop, hover undo"), QStringLiteral("move hovered, undo lit"),
                 QStringLiteral("erase, both lit"), QStringLiteral("too short"),
                 QStringLiteral("no room"),         QStringLiteral("repair")};
    grid.width = wide;
    grid.height = 180;
    grid.originX = 0;
    grid.originY = 10;
    grid.scale = 1.5;
    return render(grid, [&](Context& ctx, int, int row) {
        auto world = std::make_shared<World>(wide, 200, 5, false);
        auto editor = std::make_shared<Editor>(world);
        // Rows 0 to 4 are cast straight to Brush, so their titles must follow the enum's order.
        // The hint rows all use grass.
        editor->tool = row <= 4 ? static_cast<Brush>(row) : Brush::grass;
        // The plan is dereferenced unchecked, so these strokes must be ones that plan() accepts on
        // an empty world. One commit is enough to light undo.
        if (row == 3 || row == 4) editor->commit(*editor->plan({100, 80}, {260, 80}, Brush::grass));
        if (row == 4) {
            // A second stroke is committed and then undone: the first can still be undone and this
            // one redone, so both buttons light up.
            editor->commit(*editor->plan({300, 60}, {420, 60}, Brush::stone));
            editor->undo();
        }
        // The sketch is left uncommitted, as a stroke in progress, so that its hint shows. This
        // one is just 30 points long.
        if (row == 5) editor->sketch = editor->plan({100, 60}, {130, 60}, Brush::grass);
        if (row == 6) {
            // The stroke runs 4 points under this ledge and within its ends, which leaves it no
            // room.
            addLedge(*world, 100, 300, 90, false);
            editor->sketch = editor->plan({120, 86}, {180, 86}, Brush::stone);
        }
        if (row == 7) editor->sketch = editor->plan({200, 26}, {230, 26}, Brush::grass);
        // Made last, from the editor as the row has left it.
        edit::Palette palette = edit::Palette::make(*editor, {});
        // The slot under the pointer for each row, in the order of the titles; -1 leaves the
        // pointer unset.
        const int hovered[] = {1, 7, 5, 3, -1, -1, -1, -1};
        if (hovered[row] >= 0) palette.point = slotCentre(palette, hovered[row]);
        palette.render(ctx);
    });
}

QImage previewSheet() {
    struct Case {
        const char* title;
        Brush brush;
        Point from, to;
    };
    // The strokes are aimed at the meadow built below: (340, 200) is the middle of the floating
    // platform and (620, 134) is the stone. Moving either there means changing the cases here. A
    // start of -1 stands for no stroke.
    const std::vector<Case> cases{
        {"grass to the edge", Brush::grass, {4, 170}, {200, 170}},
        {"grass too short", Brush::grass, {300, 120}, {325, 120}},
        {"rock", Brush::stone, {60, 280}, {230, 280}},
        {"grass repair", Brush::grass, {300, 26}, {460, 26}},
        {"rock with no room", Brush::stone, {430, 180}, {697, 180}},
        {"stone drop", Brush::drop, {150, 260}, {165, 272}},
        {"move to the edge", Brush::move, {340, 200}, {90, 170}},
        {"move with no room", Brush::move, {340, 200}, {240, 130}},
        {"erase a platform", Brush::erase, {340, 200}, {340, 200}},
        {"erase a stone", Brush::erase, {620, 134}, {620, 134}},
        {"no stroke: markers", Brush::grass, {-1, -1}, {-1, -1}},
        {"no stroke, rock: none", Brush::stone, {-1, -1}, {-1, -1}},
    };
    Grid grid;
    // Two columns of cases, each column's titles joined in its row title.
    grid.columns = {QStringLiteral("left"), QStringLiteral("right")};
    // Pairs each case with the one half a list later, so the number of cases must stay even.
    for (size_t i = 0; i < cases.size() / 2; ++i)
        grid.rows.push_back(QString::fromLatin1(cases[i].title) + QStringLiteral(" | ") +
                            QString::fromLatin1(cases[i + cases.size() / 2].title));
    grid.width = wide;
    grid.height = tall;
    grid.originX = 0;
    grid.originY = 0;
    grid.scale = 1;
    return render(grid, [&](Context& ctx, int column, int row) {
        // The first six cases go down the left column and the rest down the right: column 1, row 2
        // is case 8, erasing a platform.
        const Case& c = cases[size_t(row) + size_t(column) * cases.size() / 2];
        auto world = std::make_shared<World>(wide, tall, 5, false);
        world->now = 2.3;
        addLedge(*world, 0, 200, 100, false);          // left edge, healthy: a marker
        addLedge(*world, 260, 420, 200, false);        // a floating platform to move or erase
        addLedge(*world, 540, wide, 120, false, 0.2);  // right edge, worn: no marker
        addLedge(*world, 560, wide, 240, false);       // right edge, healthy: a marker
        // Stones and ledges draw ids from the same count, so no two things in the world share one.
        const int64_t stoneId = ++world->count;
        world->stones.push_back(std::make_shared<Stone>(stoneId, 14, 620, 134));
        auto editor = std::make_shared<Editor>(world);
        editor->tool = c.brush;
        // Without a stroke both start and sketch stay unset, which is the state that shows the
        // entry markers.
        if (c.from.x >= 0) {
            editor->start = c.from;
            editor->sketch = editor->plan(c.from, c.to, c.brush);
        }
        Scene scene(world);
        ctx.setFill(colour(0x112E37, 0.1));
        ctx.fillRect(QRectF(0, 0, wide, tall));
        scene.draw(ctx, QRectF(0, 0, wide, tall));
        // The tool bar goes over the finished scene, as its last layer.
        edit::Palette::make(*editor, {}).render(ctx);
    });
}

}  // namespace pq::gallery
