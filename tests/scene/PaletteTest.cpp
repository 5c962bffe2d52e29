/*
 * Pins the toolbar's geometry, hints, edge markers and stroke previews, partly through values the
 * palette returns and partly by reading pixels it has painted. The fixture holds a world, an
 * editor over that world and an image; a test changes the editor or the world, calls render or
 * preview, then samples the image through at or pill. Both drawing helpers build a new Palette
 * from the editor's present state, so a change shows up with the next call. Coordinates are world
 * points with y up, painted at two pixels a point.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "scene/Palette.h"
#include "simulation/Editor.h"
#include "simulation/World.h"
#include "TestApplication.h"

namespace pq {
namespace {

using edit::Palette;

// Leaves the flags valid, repair and rock at Stroke's defaults, so a test that needs a refused,
// repairing or rock stroke sets the flag afterwards.
Stroke made(Brush brush, double x, double end, double y, double r = 0) {
    Stroke stroke;
    stroke.brush = brush;
    stroke.x = x;
    stroke.end = end;
    stroke.y = y;
    stroke.r = r;
    return stroke;
}

struct Bar : ::testing::Test {
    static void SetUpTestSuite() {
        testsupport::ensureApplication();
    }

    static constexpr double W = 800;
    static constexpr double H = 400;
    static constexpr double scale = 2;

    WorldPtr world = std::make_shared<World>(W, H, 7, false);
    std::shared_ptr<Editor> editor = std::make_shared<Editor>(world);
    QImage image;

    // The default pointer lies outside the bar, so no button is hovered unless a test passes a
    // position.
    Palette palette(QPointF pointer = {-100, -100}) const { return Palette::make(*editor, pointer); }

    // Growth is full and has as many cells as health, so cases differ by health, rock and the two
    // ends alone.
    LedgePtr ledge(double x, double end, double y, std::vector<double> health, bool rock = false) {
        std::vector<double> growth(health.size(), 1.0);
        auto l = std::make_shared<Ledge>(++world->count, x, end, y, rock, growth, health);
        world->ledges.push_back(l);
        return l;
    }

    // Runs a drawing in world points (y up) at two pixels a point.
    template <typename Draw>
    void draw(Draw paint) {
        // The image is made anew for each drawing, so an alpha of 0 means that this drawing left
        // the pixel untouched.
        image = QImage(int(W * scale), int(H * scale), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The Context gets the height in pixels, 800, because the scale is applied after it; the
        // drawing then works in points.
        Context ctx(painter, image.height());
        ctx.scale(scale, scale);
        paint(ctx);
    }
    void render(QPointF pointer = {-100, -100}) {
        draw([&](Context& ctx) { palette(pointer).render(ctx); });
    }
    void preview(const Stroke& stroke) {
        draw([&](Context& ctx) { palette().preview(ctx, stroke); });
    }

    // Picks one pixel, half a point wide: y 205.75 gives int(411.5) = 411 counted from the bottom,
    // which is row 800 - 1 - 411 = 388. A fraction of .25 picks the lower or left half of a point,
    // .75 the upper or right half.
    QColor at(double x, double y) const {
        return image.pixelColor(int(x * scale), image.height() - 1 - int(y * scale));
    }
    // Masks alpha off, so a colour can be compared with a plain 0xRRGGBB value.
    static QRgb rgb(QColor c) { return c.rgb() & 0xFFFFFF; }

    // Whether an entry pill is drawn at the left or right edge over a platform top at y.
    bool pill(bool left, double y) const {
        // The pill is 88 points wide and centred 49 from its edge, so on the left it runs from 5
        // to 93. The sample at x 11, 31.5 above the platform, lies inside its left end.
        const double cx = left ? 49 : W - 49;
        const QColor c = at(cx - 38, y + 31.5);
        // Alpha 0.97 over nothing: premultiplied storage rounds the colour by a step.
        return c.alpha() > 200 && std::abs(c.red() - 0x13) <= 1 && std::abs(c.green() - 0x5E) <= 1 &&
               std::abs(c.blue() - 0x50) <= 1;
    }
};

// The width left over is halved and rounded: 1441 - 566 = 875, half of it is 437.5, so x is 438.
// The bar's lower edge lies 91 points under the top of the view, which is its height of 74 and a
// gap of 17.
TEST_F(Bar, SitsCentredNearTheTopRoundedToWholePoints) {
    struct Case {
        double width, height, x, y;
    };
    for (const Case& c : {Case{1440, 900, 437, 809}, Case{1024, 456, 229, 365}, Case{1441, 900, 438, 809},
                          Case{567, 200, 1, 109}}) {
        const QRectF box = Palette::bar(c.width, c.height);
        EXPECT_EQ(box, QRectF(c.x, c.y, 566, 74)) << c.width << " x " << c.height;
    }
    const Palette p = palette();
    EXPECT_EQ(p.box, QRectF(117, 309, 566, 74));
    EXPECT_EQ(p.ink, 0x224541);
    // Slots start 64 apart and are 61 wide, so 3 points stay free between neighbours; the 13 extra
    // from slot 5 on make room for the separator. Slot 5 thus starts at 117 + 10 + 320 + 13 = 460.
    for (int i = 0; i < 8; ++i) {
        const double gap = i >= 5 ? 13 : 0;
        EXPECT_EQ(p.slot(i), QRectF(117 + 10 + 64 * i + gap, 318, i == 7 ? 86 : 61, 56)) << i;
    }
}

// There are three kinds of answer: an index on a button, -1 on the bar beside the buttons, and
// nullopt outside. The bar takes in 3 more points above and below, so dy counts from -3 up to but
// not including 77, while dx must lie from 0 up to but not including 566.
TEST_F(Bar, HitsSlotsHalfOpenWithMarginsOnlyAboveAndBelow) {
    const Palette p = palette();
    // top() is the smaller y of a QRectF, so with y up it is the bar's lower edge.
    const double left = p.box.left(), bottom = p.box.top();
    struct Case {
        double dx, dy;
        std::optional<int> answer;
    };
    // Slot 0 covers dx 10 to 71 and dy 9 to 65, slot 7 covers dx 471 to 557; the lower bound
    // belongs to the slot and the upper one does not.
    const Case cases[] = {
        {10, 30, 0},     {70.9, 30, 0},   {71, 30, -1},    {74, 30, 1},       {330, 30, -1},  // gap before undo
        {334.5, 30, -1},  // the separator
        {343, 30, 5},    {407, 30, 6},    {471, 30, 7},    {556.9, 30, 7},    {557, 30, -1},
        {20, 9, 0},      {20, 8.9, -1},   {20, 64.9, 0},   {20, 65, -1},
        {20, 76, -1},    {20, 76.9, -1},  {20, 77, std::nullopt},  {20, 78, std::nullopt},  // above
        {20, -3, -1},    {20, -3.1, std::nullopt},                                           // below
        {-0.1, 30, std::nullopt},  {0, 30, -1},  {565.9, 30, -1},  {566, 30, std::nullopt},  // no side margin
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.hit(QPointF(left + c.dx, bottom + c.dy)), c.answer) << c.dx << ", " << c.dy;
}

// The state of a sketch outranks the tool: a refused stroke of 30 points is told it is too short,
// one of 60 that the place is blocked, and a repair has its own text. The move sketch keeps its
// tool's text.
TEST_F(Bar, HintsFollowTheSketchThenTheTool) {
    struct Case {
        Brush tool;
        std::optional<Stroke> sketch;
        const char* text;
        double width;
    };
    Stroke shortOne = made(Brush::grass, 100, 130, 200);
    shortOne.valid = false;
    Stroke blocked = made(Brush::grass, 100, 160, 200);
    blocked.valid = false;
    // As short as shortOne, yet as a repair it must not get the text about length.
    Stroke repair = made(Brush::grass, 100, 130, 24);
    repair.repair = true;
    const Stroke moved = made(Brush::move, 100, 300, 200);
    const Case cases[] = {
        {Brush::grass, std::nullopt, "横拖种草，接到屏幕边缘会有动物迁入。贴着地面画可修复草原", 382},
        {Brush::stone, std::nullopt, "横拖铺设悬空岩台，可以承重，动物不会从岩台迁入", 319.5},
        {Brush::drop, std::nullopt, "按下确定落点上方的圆心，向外拖得越远，石头越重", 319.5},
        {Brush::move, std::nullopt, "拖动悬空平台，小动物会从失去支撑的地方掉下去", 307},
        {Brush::erase, std::nullopt, "点击要移除的平台或落石，底部草原会保留", 269.5},
        {Brush::grass, shortOne, "再拉长一点，平台至少需要 42 点", 244.5},
        {Brush::grass, blocked, "这里放不下，试试换个高度或移除旧平台", 257},
        {Brush::grass, repair, "松手后，这段草地会恢复生机", 194.5},
        {Brush::move, moved, "拖动悬空平台，小动物会从失去支撑的地方掉下去", 307},
    };
    // The widths equal 12.5 points a character, spaces, digits and punctuation included, plus 32:
    // the 13 characters of the repair text give 162.5 + 32 = 194.5.
    for (const Case& c : cases) {
        editor->tool = c.tool;
        editor->sketch = c.sketch;
        const QString hint = palette().hint();
        EXPECT_EQ(hint, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(Palette::bubbleWidth(hint), c.width) << c.text;
    }
}

// Slots 5 and 6 are undo and redo: committing a stroke lights 5, and undoing it swaps the two.
TEST_F(Bar, ShowsTheToolSelectedAndTheButtonHoveredAndDimsAnEmptyHistory) {
    editor->tool = Brush::drop;
    const Palette p = palette();
    EXPECT_TRUE(p.selected(2));
    EXPECT_FALSE(p.selected(0));
    EXPECT_TRUE(p.dimmed(5));
    EXPECT_TRUE(p.dimmed(6));
    // A spot inside each slot's background, clear of its icon and label.
    auto spot = [&](int i) { return QPointF(p.slot(i).left() + 5, p.slot(i).center().y()); };

    // The pointer sits at the slot's centre but the colour is read near its left end, so hovering
    // must tint the background and not just the place under the pointer.
    render(p.slot(0).center());
    EXPECT_EQ(rgb(at(spot(2).x(), spot(2).y())), 0xC2EFD1u);  // selected
    EXPECT_EQ(rgb(at(spot(0).x(), spot(0).y())), 0xEDEAD9u);  // hovered
    EXPECT_EQ(rgb(at(spot(1).x(), spot(1).y())), 0xFFFBEBu);  // neither: the panel
    EXPECT_EQ(rgb(at(spot(7).x(), spot(7).y())), 0x20584Eu);
    // Moving on to slot 7 must also give slot 0 the panel's colour back. Slot 7 has a fill of its
    // own even without the pointer, and hovering lightens it.
    render(p.slot(7).center());
    EXPECT_EQ(rgb(at(spot(7).x(), spot(7).y())), 0x34756Bu);
    EXPECT_EQ(rgb(at(spot(0).x(), spot(0).y())), 0xFFFBEBu);
    // The separator between the tools and undo.
    EXPECT_EQ(rgb(at(p.box.left() + 334.5, p.box.top() + 30)), 0xDDDCC7u);
    // The bubble hangs under the bar, its middle in the bubble's colour.
    const double bubbleW = Palette::bubbleWidth(p.hint());
    // The sample lies 4 points inside the bubble's left end: the drop hint is 319.5 wide around x
    // 400, which gives 244.25.
    const QColor bubble = at(p.box.center().x() - bubbleW / 2 + 4, p.box.top() - 23);
    EXPECT_NEAR(bubble.alphaF(), 0.94, 0.01);

    editor->commit(*editor->plan({100, 150}, {300, 150}, Brush::grass));
    EXPECT_FALSE(palette().dimmed(5));
    EXPECT_TRUE(palette().dimmed(6));
    editor->undo();
    EXPECT_TRUE(palette().dimmed(5));
    EXPECT_FALSE(palette().dimmed(6));
}

// A marker needs a platform that ends exactly on the screen edge and whose three cells nearest
// that edge are healthy one by one. In the second case those cells average 0.5, yet the 0.2 among
// them is enough to refuse it; in the first, the 0.1 comes fourth and is not looked at.
TEST_F(Bar, MarksHealthyGrassPlatformsExactlyAtAnEdgeWhileGrassIsChosen) {
    struct Case {
        double x, end;
        std::vector<double> health;
        bool rock;
        bool left, right;
    };
    const Case cases[] = {
        {0, 300, {0.32, 0.5, 0.5, 0.1}, false, true, false},
        {0, 300, {0.4, 0.2, 0.9, 1}, false, false, false},
        {0.5, 300, {1, 1, 1}, false, false, false},
        {500, W, {0.1, 0.32, 0.5, 0.5}, false, false, true},
        {500, W - 0.5, {1, 1, 1}, false, false, false},
        {0, W, {1, 1, 1, 1, 1}, false, true, true},
        {0, W, {0.5, 0.5}, false, true, true},  // fewer than three cells: those it has
        {0, W, {0.2}, false, false, false},
        {0, W, {}, false, true, true},          // none: nothing to fail
        {0, W, {1, 1, 1}, true, false, false},  // rock
    };
    for (const Case& c : cases) {
        // Keeps the ground, which comes first, and drops the platform of the case before.
        world->ledges.resize(1);
        ledge(c.x, c.end, 150, c.health, c.rock);
        render();
        EXPECT_EQ(pill(true, 150), c.left) << c.x << " to " << c.end << " rock " << c.rock;
        EXPECT_EQ(pill(false, 150), c.right) << c.x << " to " << c.end << " rock " << c.rock;
    }
    // The ground reaches both edges and never gets one.
    world->ledges.resize(1);
    // Lifts the ground to 150 so that pill samples the spot where a platform's marker would be.
    world->ground()->y = 150;
    render();
    EXPECT_FALSE(pill(true, 150));
    // Nor does any platform while another tool is chosen.
    world->ground()->y = 24;
    // With grass chosen this platform would earn both markers, so their absence is due to the
    // tool.
    ledge(0, W, 150, {1, 1, 1});
    for (Brush tool : {Brush::stone, Brush::drop, Brush::move, Brush::erase}) {
        editor->tool = tool;
        render();
        EXPECT_FALSE(pill(true, 150)) << number(tool);
    }
}

// The outline is taller than the stroke's line: it runs from about 23 below y to 6 above it, 177
// to 206, and the four samples lie just inside its edges.
TEST_F(Bar, PreviewsAGrassPlatformWithTerrainOutlineHandlesAndItsOwnMarker) {
    Stroke stroke = made(Brush::grass, 0, 300, 200);
    preview(stroke);
    for (auto [x, y] : {std::pair{150.0, 205.75}, {150.0, 177.25}, {0.25, 190.0}, {299.75, 190.0}})
        EXPECT_EQ(rgb(at(x, y)), 0x52DEAAu) << x << ", " << y;
    // The samples lie 1.25 points inward of the ends, since part of the handle at x 0 falls
    // outside the image.
    EXPECT_EQ(rgb(at(1.25, 200.25)), 0xFFFCE3u);    // handle at x
    EXPECT_EQ(rgb(at(298.75, 200.25)), 0xFFFCE3u);  // handle at end
    EXPECT_GT(at(150, 185).alpha(), 200);           // terrain
    EXPECT_EQ(at(150, 160.5).alpha(), 0);           // nothing below the terrain's rows
    // The left pill spans (5, 219, 88, 25).
    EXPECT_TRUE(pill(true, 200));
    // Points just left, right, below and above hold the pill to its frame within a point.
    EXPECT_EQ(at(4.25, 231).alpha(), 0);
    EXPECT_EQ(at(93.75, 231).alpha(), 0);
    EXPECT_GT(at(49, 218.75).alpha(), 0);  // the terrain reaches up to 218 under it
    EXPECT_EQ(at(49, 244.75).alpha(), 0);
    EXPECT_FALSE(pill(false, 200));

    // Snapped short of the edge, refused, rock or a repair: no marker.
    Stroke inside = stroke;
    inside.x = 30;
    Stroke refused = stroke;
    refused.valid = false;
    Stroke rock = stroke;
    rock.rock = true;
    Stroke repair = stroke;
    repair.repair = true;
    // Each copy changes one thing in a stroke that did earn the marker, so each rule is tested
    // alone.
    for (const Stroke& s : {inside, refused, rock, repair}) {
        preview(s);
        EXPECT_FALSE(pill(true, 200));
    }
    preview(rock);
    EXPECT_EQ(rgb(at(150, 205.75)), 0xACB4EFu);
    preview(refused);
    EXPECT_EQ(rgb(at(150, 205.75)), 0xFF796Cu);
    EXPECT_LT(at(150, 185).alpha(), 50);  // no terrain, only the outline's tint
    Stroke erase = stroke;
    erase.brush = Brush::erase;
    preview(erase);
    EXPECT_EQ(rgb(at(150, 205.75)), 0xFF796Cu);
    EXPECT_LT(at(150, 185).alpha(), 50);
    // A repair is ground-deep: 21 rows drawn 42 points tall from 24 below its top.
    preview(repair);
    // The rows start at 200 - 24 = 176 and reach 218, so 178 lies inside and 175.5 just below.
    EXPECT_GT(at(150, 178).alpha(), 200);
    EXPECT_EQ(at(150, 175.5).alpha(), 0);
}

TEST_F(Bar, OutlinesEveryPlatformStrokeAtLeastThreePointsWide) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double end : {100.0, 98.0, nan, inf}) {
        Stroke stroke = made(Brush::grass, 100, end, 200);
        // The comparison is false for 100, 98 and NaN, so those are drawn as refused, while
        // infinity passes as valid. The outline must fall back to the same 3 points for each of
        // them.
        stroke.valid = end > 100;
        preview(stroke);
        // The tinted inside reaches 3 points from x, and no further.
        EXPECT_GT(at(102.75, 190).alpha(), 0) << end;
        EXPECT_EQ(at(104.25, 190).alpha(), 0) << end;
    }
}

TEST_F(Bar, PreviewsAStoneDropToWhereItWouldLand) {
    ledge(200, 400, 120, {1, 1, 1});
    Stroke stone = made(Brush::drop, 300, 300, 250, 20);
    preview(stone);
    // Dashes of 5 from the centre down: on 30 to 35 below it, off 25 to 30.
    EXPECT_EQ(rgb(at(300.25, 250 - 32.5)), 0xFFCF82u);
    EXPECT_EQ(at(300.25, 250 - 27.5).alpha(), 0);
    // Dashes repeat every 10 points, so one would cover 130 to 135 below the centre. A clear pixel
    // 131 below therefore shows that the line has stopped, not that it has a gap there.
    EXPECT_EQ(at(300.25, 119).alpha(), 0);  // the line ends at the platform's top (130 below)
    // This is 126.25 below the centre, in a gap of the dashes, so the colour can come from the
    // landing ring alone.
    EXPECT_EQ(rgb(at(300.25, 123.75)), 0xFFCF82u);  // the landing ring's top at 124
    // A dash covers 20 to 25 below the centre, so the stone's ring has to be painted after the
    // line to show here.
    EXPECT_EQ(rgb(at(300.25, 250 - 23.25)), 0xFFDC79u);  // the ring around the stone
    EXPECT_GT(at(300, 250).alpha(), 200);                // the boulder
    EXPECT_EQ(at(300, 250 + 24.5).alpha(), 0);
    EXPECT_FALSE(pill(true, 250));
}

// The platform stays in the world throughout; the sketch alone makes its marker disappear.
TEST_F(Bar, DrawsThePreviewWhileSketchingAndTheMarkersOtherwise) {
    ledge(0, 300, 150, {1, 1, 1});
    render();
    EXPECT_TRUE(pill(true, 150));
    editor->sketch = made(Brush::grass, 400, 600, 100);
    render();
    EXPECT_FALSE(pill(true, 150));
    EXPECT_EQ(rgb(at(500, 105.75)), 0x52DEAAu);
}

}  // namespace
}  // namespace pq
