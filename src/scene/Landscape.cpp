#include "scene/Landscape.h"

#include <QPainter>
#include <bit>
#include <cmath>

#include "painting/Context.h"
#include "simulation/Numbers.h"
#include "scene/TerrainArt.h"

namespace pq {

namespace {

// Ledges wider than a few screens get an empty tile rather than a huge one.
constexpr double maxWidth = 16384;

// Everything the tile shows: its width and kind, and for grass the third of a
// second and every cell's tenth of growth and health.
uint64_t content(const Ledge& ledge, double now) {
    uint64_t h = 0;
    auto feed = [&h](uint64_t v) { h = TerrainArt::mix(h + v + TerrainArt::golden); };
    feed(std::bit_cast<uint64_t>(ledge.end - ledge.x));
    feed(ledge.rock ? 1 : 0);
    feed(ledge.id == 0 ? 1 : 0);
    if (!ledge.rock) {
        feed(static_cast<uint64_t>(toInt(now * 3)));
        for (double g : ledge.growth) feed(static_cast<uint64_t>(toInt(g * 10)));
        for (double v : ledge.health) feed(static_cast<uint64_t>(toInt(v * 10)));
    }
    return h;
}

std::optional<QImage> paint(const Ledge& ledge, double now) {
    const double width = ledge.end - ledge.x;
    const bool drawable = width > 0 && width <= maxWidth;  // false for NaN too
    const int64_t pixelsWide = drawable ? std::max<int64_t>(toInt(std::ceil(width)), 1) : 1;
    QImage tile = blankImage(static_cast<int>(pixelsWide), 60);
    if (tile.isNull()) return std::nullopt;
    if (!drawable) return tile;

    const bool ground = ledge.id == 0;
    TerrainArt::Pixels pixels(toInt(std::ceil(width / 2)), ground ? 21 : 29, 8);
    const TerrainArt::Field seed = TerrainArt::field(ledge.id);
    if (ledge.rock)
        TerrainArt::ledge(pixels, seed, ground);
    else
        TerrainArt::pasture(pixels, seed, ground, ledge.growth, ledge.health,
                            std::floor(now * 4) / 4);
    const std::optional<QImage> art = pixels.image();
    if (!art) return tile;

    QPainter painter(&tile);
    Context ctx(painter, 60);
    painter.setRenderHint(QPainter::Antialiasing, false);
    ctx.translate(0, 40);
    const QRectF box = ground ? QRectF(0, -24, width, 42) : QRectF(0, -40, width, 58);
    ctx.drawImage(box, *art, false);
    return tile;
}

}  // namespace

std::optional<QImage> Landscape::tile(const Ledge& ledge, double now) {
    const uint64_t hash = content(ledge, now);
    auto found = tiles.find(ledge.id);
    if (found != tiles.end() && found->second.hash == hash) return found->second.image;
    if (tiles.size() > 64) tiles.clear();

    std::optional<QImage> image = paint(ledge, now);
    if (!image) {
        found = tiles.find(ledge.id);
        if (found == tiles.end()) return std::nullopt;
        return found->second.image;
    }
    tiles[ledge.id] = Tile{hash, *image};
    return image;
}

}  // namespace pq
