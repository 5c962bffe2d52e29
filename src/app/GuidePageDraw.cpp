// The how-to-play page's painted parts, drawn anew at every exposure from the
// meadow's own painters with fixed clocks, seeds and ids, so every drawing of
// a page is the same.
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

#include "app/GuideInk.h"
#include "app/GuidePage.h"
#include "painting/FaunaArt.h"
#include "painting/Glyphs.h"
#include "painting/HeroPainter.h"
#include "painting/Paths.h"
#include "painting/Sparkle.h"
#include "scene/TerrainArt.h"
#include "scene/TerrainArtBoulder.h"

namespace pq {

namespace {

using Picture = GuidePage::Picture;

QPainterPath rectangle(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Text centred on (x, y) with its origin rounded to whole points.
void centred(Context& ctx, const QString& text, const QFont& font, double x, double y) {
    // Centring uses the font's line height, not the shape of the letters, so different texts at
    // the same y share a baseline.
    const QFontMetricsF metrics(font);
    ctx.drawText(text, std::round(x - metrics.horizontalAdvance(text) / 2), std::round(y - metrics.height() / 2),
                 font);
}

// Pixel art goes up without interpolation or antialiasing.
void pixelArt(Context& ctx, const QRectF& box, const QImage& image) {
    // The saved state brings antialiasing back for the smooth shapes drawn afterwards.
    SavedState saved(ctx);
    ctx.painter().setRenderHint(QPainter::Antialiasing, false);
    ctx.drawImage(box, image, false);
}

void sprite(Context& ctx, Species species, double time, double phase) {
    // The 80 by 60 box stands on the origin and is centred across it, so a mirrored sprite stays
    // in place. Without a picture nothing is drawn.
    if (auto image = FaunaArt::picture(species, Pose::idle, time, phase, 0))
        pixelArt(ctx, QRectF(-40, 0, 80, 60), *image);
}

// Returns a painter already posed and dressed but draws nothing; the caller goes on with paint or
// paintEgg.
HeroPainter creature(Context& ctx, Species species, Pose pose, double time, double wings) {
    HeroPainter hero{ctx};
    hero.species = species;
    hero.pose = pose;
    hero.time = time;
    hero.phase = 0;
    hero.wings = wings;
    hero.wear(palette(species));
    return hero;
}

// A small ledge of grass or rock, 29 pixels shown as 58 points before the scale.
void ledgePicture(Context& ctx, bool rock) {
    // Read from the last step back: the 58 points are centred on the origin, shrunk to 46.4, then
    // raised by 7. The image box from -40 to 18 thus ends up from -25 to 21.4.
    ctx.translate(0, 7);
    ctx.scale(0.8, 0.8);
    ctx.translate(-29, 0);
    TerrainArt::Pixels pixels(29, 29, 8);
    if (rock)
        TerrainArt::ledge(pixels, TerrainArt::field(2), false);
    else
        TerrainArt::pasture(pixels, TerrainArt::field(1), false, {1}, {1}, 0);
    if (auto image = pixels.image()) pixelArt(ctx, QRectF(0, -40, 58, 58), *image);
}

// A symbol on a rounded tile, tinted in the accent; nothing for an unknown symbol.
void symbolTile(Context& ctx, const GuideInk& ink, const char* name) {
    const std::optional<Glyph> glyph = glyphNamed(name);
    if (!glyph) return;
    ctx.setFill(ink.tile());
    ctx.fill(roundedRect(QRectF(-20, -20, 40, 40), 12));
    drawGlyph(ctx, *glyph, 21, ink.accent(), QPointF(0, 0));
}

}  // namespace

double GuidePage::farHill(double x) {
    // The waves add at most 12 either way, so heights stay between 17 and 41; at x 0 the height is
    // 29 + 5 = 34. Rounding down gives the hills whole-point steps.
    return std::floor(29 + 7 * std::sin(0.035 * x) + 5 * std::cos(0.41 * 0.035 * x));
}

double GuidePage::nearHill(double x) {
    // The far hill's wave moved on by 2 and set 10 points lower, so the two ridges do not run in
    // parallel. At x 0 it is 28.
    return std::floor(19 + 7 * std::sin(0.035 * x + 2) + 5 * std::cos(0.41 * (0.035 * x + 2)));
}

void GuidePage::draw(Context& ctx) const {
    const GuideInk ink(*this, appearance_);
    const QRectF bounds(0, 0, width, height);
    SavedState card(ctx);
    const QPainterPath outline = roundedRect(bounds, 23);
    // Everything below is cut to the rounded card, so the banner and footer can be plain
    // rectangles and still get round corners.
    ctx.clip(outline);
    ctx.setFill(ink.background());
    ctx.fillRect(bounds);

    banner(ctx, ink);

    ctx.setFill(ink.divider());
    // Lies along the tabs' bottom edge. Child widgets paint after the page, so the chosen tab's
    // underline covers it.
    ctx.fillRect(QRectF(0, 322, width, 1));

    const auto& rows = pages_[page_];
    for (size_t r = 0; r < rows.size(); ++r) {
        const double y = pictureY(page_, static_cast<int>(r));
        {
            // Illustrations move and scale the context without undoing it; this scope does, so
            // that the next row and the badge start from page coordinates again.
            SavedState row(ctx);
            ctx.translate(48, y);
            illustration(ctx, ink, rows[r].picture);
        }
        // Page 1 is the tools chapter, the same index as toolsChapter in GuidePage.cpp. If
        // chapters are reordered, both must change.
        if (page_ == 1) badge(ctx, ink, static_cast<int>(r), y);
    }
    if (page_ == 1) footer(ctx, ink);

    ctx.setStroke(ink.border());
    ctx.setLineWidth(1.4);
    // The clip still holds, so only the inner half of the line shows, about 0.7 points.
    ctx.stroke(outline);
}

void GuidePage::banner(Context& ctx, const GuideInk& ink) const {
    SavedState saved(ctx);
    ctx.translate(0, bannerBottom);
    // The clip follows the move, so it is in the banner's own coordinates: 506 - 374 = 132 points
    // high. It also cuts off the part of the meadow strip that hangs below the banner.
    ctx.clip(QRectF(0, 0, width, height - bannerBottom));
    ctx.gradient(rectangle(QRectF(0, 0, width, 132)), ink.skyTop(), ink.skyBottom());

    ctx.setFill(ink.sun());
    QPainterPath sun;
    sun.addEllipse(QRectF(270, 63, 43, 43));
    ctx.fill(sun);

    ctx.setFill(ink.cloud());
    // Each cloud is three stacked bars, 59, 36 and 17 wide, and the point is the lower left corner
    // of the widest.
    for (QPointF at : {QPointF(193, 64), QPointF(424, 98), QPointF(309, 48)}) {
        ctx.fillRect(QRectF(at.x(), at.y(), 59, 5));
        ctx.fillRect(QRectF(at.x() + 9, at.y() + 5, 36, 5));
        ctx.fillRect(QRectF(at.x() + 18, at.y() + 10, 17, 5));
    }

    ctx.setFill(ink.farHills());
    // The last column starts at 532 and is 4 wide, so it ends exactly at the width of 536. The
    // near hills must come second to stand in front.
    for (int x = 0; x <= 532; x += 4) ctx.fillRect(QRectF(x, 0, 4, farHill(x)));
    ctx.setFill(ink.nearHills());
    for (int x = 0; x <= 532; x += 4) ctx.fillRect(QRectF(x, 0, 4, nearHill(x)));

    ctx.setFill(ink.star());
    sparkle(ctx, 329, 102, 5);
    sparkle(ctx, 411, 67, 4);
    sparkle(ctx, 221, 96, 3);
    sparkle(ctx, 471, 51, 3);

    QFont small = Context::font(11, QFont::Bold);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.9);
    ctx.setFill(ink.smallTitle());
    ctx.drawText("PEBBLEQUILL", 32, 88, small);
    ctx.setFill(ink.largeTitle());
    ctx.drawText("玩法说明", 30, 43, Context::font(30, QFont::Bold));

    // This state lasts to the end of the method, so the animals below are placed from the strip's
    // origin, 11 points above the banner's lower edge.
    SavedState strip(ctx);
    ctx.translate(0, 11);
    TerrainArt::Pixels pixels(268, 21, 8);
    TerrainArt::pasture(pixels, TerrainArt::field(30), true, {1}, {1}, 0);
    // 268 by 21 pixels fill 536 by 42 points, two points to a pixel. The box runs from -13 to 29
    // in the banner, and what lies below 0 is clipped.
    if (auto image = pixels.image()) pixelArt(ctx, QRectF(0, -24, 536, 42), *image);
    {
        // Each animal has its own scope, so its x counts from the page's left edge and the sheep's
        // mirroring does not reach the dragon.
        SavedState rabbit(ctx);
        ctx.translate(249, 0);
        sprite(ctx, Species::rabbit, 1.1, 0.3);
    }
    {
        SavedState sheep(ctx);
        ctx.translate(469, 0);
        ctx.scale(-1, 1);
        sprite(ctx, Species::sheep, 1.1, 0.3);
    }
    {
        SavedState dragon(ctx);
        ctx.translate(369, 24);
        ctx.scale(-1.09, 1.09);
        creature(ctx, Species::dragon, Pose::fly, 0.23, 1).paint();
    }
}

void GuidePage::illustration(Context& ctx, const GuideInk& ink, Picture picture) const {
    // Expects the origin at the row's picture point and leaves the context changed, so the caller
    // must save it. Several pictures share a drawing: brush and grass the same ledge, stone and
    // danger the same boulder.
    switch (picture) {
        case Picture::dragon:
            // The hero is drawn upwards from its origin, so it is lowered to sit around the
            // picture point.
            ctx.translate(0, -19);
            ctx.scale(0.51, 0.51);
            creature(ctx, Species::dragon, Pose::idle, 1, 1).paint();
            break;
        case Picture::brush:
        case Picture::grass:
            ledgePicture(ctx, false);
            break;
        case Picture::rock:
            ledgePicture(ctx, true);
            break;
        case Picture::arrival:
            ctx.translate(0, -16);
            sprite(ctx, Species::rabbit, 1, 0);
            break;
        case Picture::hunt:
            ctx.translate(0, -16);
            sprite(ctx, Species::fox, 1, 0);
            break;
        case Picture::stone:
        case Picture::danger:
            TerrainArt::boulder(ctx, 17, 4);
            break;
        case Picture::profile:
            symbolTile(ctx, ink, "heart.fill");
            break;
        case Picture::move:
            symbolTile(ctx, ink, "arrow.up.and.down.and.arrow.left.and.right");
            break;
        case Picture::erase:
            symbolTile(ctx, ink, "eraser.fill");
            break;
        case Picture::wings:
            ctx.translate(0, -19);
            ctx.scale(0.51, 0.51);
            // Uses the hero painter with wings at 1, unlike the plain rabbit sprite of the arrival
            // row.
            creature(ctx, Species::rabbit, Pose::idle, 1, 1).paint();
            break;
        case Picture::egg:
            ctx.translate(0, -19);
            ctx.scale(0.7, 0.7);
            creature(ctx, Species::dragon, Pose::idle, 1, 0).paintEgg(0.62);
            break;
    }
}

void GuidePage::badge(Context& ctx, const GuideInk& ink, int r, double y) const {
    ctx.setFill(ink.tile());
    // Uses page coordinates. Its top at y + 21 meets the top of the title label, and it starts 43
    // points right of the labels' edge, so a tools title wider than that would run over it.
    ctx.fill(roundedRect(QRectF(130, y + 4, 19, 17), 5));
    ctx.setFill(ink.accent());
    centred(ctx, QString::number(r + 1), Context::font(11, QFont::DemiBold), 139.5, y + 12);
}

// The other desktop's command-key glyphs read as Ctrl and Shift here.
void GuidePage::footer(Context& ctx, const GuideInk& ink) const {
    ctx.setFill(ink.tile());
    // The fifth tools row has its copy hanging from 96 - 23 = 73, which leaves 27 points above
    // this 46 point bar. The texts are centred at 23, half its height.
    ctx.fillRect(QRectF(0, 0, width, 46));
    ctx.setFill(ink.accent());
    const QFont keys = Context::font(12, QFont::DemiBold);
    centred(ctx, "Ctrl Z   撤销", keys, 64, 23);
    centred(ctx, "Shift Ctrl Z   重做", keys, 171, 23);
    ctx.setFill(ink.copy());
    centred(ctx, "已发生的伤亡不会随编辑撤销", Context::font(12, QFont::Medium), 384, 23);
}

}  // namespace pq
