// The tool bar's drawing in the meadow under it: the preview of the stroke
// being drawn and the pills where animals will walk in.
#include <cmath>

#include "painting/Paths.h"
#include "scene/Palette.h"
#include "scene/TerrainArt.h"
#include "scene/TerrainArtBoulder.h"
#include "simulation/Editor.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq::edit {

namespace {

constexpr double healthy = 0.32;  // the least health of an edge's cells that lets animals in

// Whether the first (or last) three cells, or as many as there are, are healthy.
bool edgeHealthy(const std::vector<double>& health, bool left) {
    // Short ledges are judged by the cells they have: with two cells both are tested, and none at
    // all counts as healthy.
    const size_t n = std::min<size_t>(3, health.size());
    for (size_t k = 0; k < n; ++k) {
        const double v = left ? health[k] : health[health.size() - 1 - k];
        // Written as a negated comparison so that a NaN health also fails.
        if (!(v >= healthy)) return false;
    }
    return true;
}

void outline(Context& ctx, const QPainterPath& path, const QColor& fill, const QColor& line, double width) {
    ctx.setFill(fill);
    ctx.fill(path);
    ctx.setStroke(line);
    ctx.setLineWidth(width);
    ctx.stroke(path);
}

// The platform the stroke would make, as a new ledge with the next id draws it.
void terrain(Context& ctx, const Stroke& stroke, const World& world) {
    SavedState saved(ctx);
    ctx.translate(stroke.x, stroke.y);
    ctx.setAlpha(0.88);
    const double w = stroke.end - stroke.x;
    // An empty, reversed or non-finite stroke has no picture; stopping here also keeps such a
    // width out of the conversion to int below.
    if (!(w > 0) || !std::isfinite(w)) return;
    // One column stands for 2 points, rounded up: a stroke 101 wide gets 51 columns, then squeezed
    // into the exact width. The rows match the heights drawn below, 21 for 42 points and 29 for
    // 58.
    TerrainArt::Pixels pixels(toInt(std::ceil(w / 2)), stroke.repair ? 21 : 29, 8);
    // The seed comes from the id after world.count. The time given to pasture moves in quarters
    // (7.9 becomes 7.75), so its input holds still between steps.
    const TerrainArt::Field seed = static_cast<uint64_t>(world.count + 1) * TerrainArt::golden;
    if (stroke.rock)
        TerrainArt::ledge(pixels, seed, stroke.repair);
    else
        TerrainArt::pasture(pixels, seed, stroke.repair, {1.0}, {1.0}, std::floor(world.now * 4) / 4);
    const auto image = pixels.image();
    if (!image) return;
    ctx.painter().setRenderHint(QPainter::Antialiasing, false);
    ctx.drawImage(stroke.repair ? QRectF(0, -24, w, 42) : QRectF(0, -40, w, 58), *image, false);
}

void stone(Context& ctx, const Stroke& stroke, const World& world) {
    SavedState saved(ctx);
    ctx.translate(stroke.x, stroke.y);
    const World::Landing landing = world.landing(stroke.x, stroke.y, stroke.r);
    // Negative when the ledge is below the stroke, since y points up; without a ledge the guide
    // has no length and its ellipse lies at the stone itself.
    const double d = landing.ledge ? landing.ledge->y - stroke.y : 0;
    const double r = stroke.r;
    ctx.setStroke(0xFFCF82);
    ctx.setLineWidth(2);
    ctx.setDash({5, 5}, 0);
    ctx.stroke(segment(0, 0, 0, d));
    ctx.setDash({}, 0);
    ctx.stroke(ellipseIn(QRectF(-r, d - 4, 2 * r, 8)));
    TerrainArt::boulder(ctx, r, world.count + 1);
    ctx.setStroke(0xFFDC79);
    ctx.setLineWidth(2);
    ctx.stroke(ellipseIn(QRectF(-3 - r, -3 - r, 2 * r + 6, 2 * r + 6)));
}

}  // namespace

void Palette::entry(Context& ctx, bool left, double y) const {
    if (!editor || !editor->w) return;
    // The pill is 88 wide, so a centre 49 from the edge leaves 5 points free.
    const double cx = left ? 49 : editor->w->width - 49;
    outline(ctx, roundedRect(QRectF(cx - 44, y + 19, 88, 25), 12), colour(0x135E50, 0.97), colour(0xBDFFCB), 1);
    const QString label = QString::fromUtf8(left ? "迁入口  →" : "←  迁入口");
    const QFont font = Context::font(12, QFont::DemiBold);
    const QSizeF size = Context::textSize(label, font);
    ctx.setFill(0xEAFFDA);
    ctx.drawText(label, std::round(cx - size.width() / 2), std::round(y + 31 - size.height() / 2), font);
}

void Palette::markers(Context& ctx) const {
    if (!editor || !editor->w) return;
    const World& world = *editor->w;
    for (const LedgePtr& ledge : world.ledges) {
        if (ledge->rock || ledge->id == 0) continue;
        // The edges are compared exactly. A ledge spanning the whole world takes both tests and
        // can get two pills.
        if (ledge->x == 0 && edgeHealthy(ledge->health, true)) entry(ctx, true, ledge->y);
        if (ledge->end == world.width && edgeHealthy(ledge->health, false)) entry(ctx, false, ledge->y);
    }
}

void Palette::preview(Context& ctx, const Stroke& stroke) const {
    if (!editor || !editor->w) return;
    const World& world = *editor->w;
    const bool refused = !stroke.valid || stroke.brush == Brush::erase;
    const int64_t rgb = refused ? 0xFF796C : stroke.rock ? 0xACB4EF : 0x52DEAA;

    // A positive radius marks a falling stone, which has its own preview; the band, handles and
    // pills below are for the other strokes.
    if (stroke.r > 0) {
        stone(ctx, stroke, world);
        return;
    }
    if (!refused) terrain(ctx, stroke, world);

    // Never thinner than 3 points, so a click without a drag still shows.
    const double span = stroke.end - stroke.x;
    const double width = std::isfinite(span) && span > 3 ? span : 3;
    outline(ctx, roundedRect(QRectF(stroke.x, stroke.y - 23, width, 29), 6), colour(rgb, 0.13), colour(rgb), 2);
    for (double v : {stroke.x, stroke.end})
        if (std::isfinite(v)) outline(ctx, roundedRect(QRectF(v - 4, stroke.y - 4, 8, 8), 4), colour(0xFFFCE3), colour(ink), 1);

    // Only a new grass platform announces entries. Unlike in markers, no cell health is tested
    // here.
    if (!refused && !stroke.rock && !stroke.repair) {
        if (stroke.x == 0) entry(ctx, true, stroke.y);
        if (stroke.end == world.width) entry(ctx, false, stroke.y);
    }
}

}  // namespace pq::edit
