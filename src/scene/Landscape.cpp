#include "scene/Landscape.h"

#include <QPainter>
#include <bit>
#include <cmath>
#include <cstring>

#include "painting/Context.h"
#include "simulation/Numbers.h"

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

// The art at two pixels a point from the tile's third row down, written
// directly when the tile is exactly twice as wide as the art: the same
// pixels Qt's unsmoothed scaling gives, without a painter.
bool doubled(QImage& tile, const TerrainArt::Pixels& art, double width) {
    if (width != static_cast<double>(2 * art.width) || tile.width() != 2 * art.width ||
        tile.height() < 2 + 2 * art.height)
        return false;
    for (int64_t row = 0; row < art.height; ++row) {
        const uint32_t* from = &art.colors[static_cast<size_t>(row * art.width)];
        auto* to = reinterpret_cast<uint32_t*>(tile.scanLine(static_cast<int>(2 + 2 * row)));
        for (int64_t x = 0; x < art.width; ++x) to[2 * x] = to[2 * x + 1] = from[x];
        std::memcpy(tile.scanLine(static_cast<int>(3 + 2 * row)), to, static_cast<size_t>(tile.width()) * 4);
    }
    return true;
}

}  // namespace

bool Landscape::paint(QImage& tile, Soil& soil, const Ledge& ledge, double now) {
    const double width = ledge.end - ledge.x;
    const bool drawable = width > 0 && width <= maxWidth;  // false for NaN too
    const int64_t pixelsWide = drawable ? std::max<int64_t>(toInt(std::ceil(width)), 1) : 1;
    // The previous picture is painted over only when nobody else holds it.
    if (tile.isDetached() && tile.width() == pixelsWide && tile.height() == 60)
        tile.fill(Qt::transparent);
    else
        tile = blankImage(static_cast<int>(pixelsWide), 60);
    if (tile.isNull()) return false;
    if (!drawable) return true;

    const bool ground = ledge.id == 0;
    const int64_t artWide = toInt(std::ceil(width / 2)), artHigh = ground ? 21 : 29, base = 8;
    const TerrainArt::Field seed = TerrainArt::field(ledge.id);
    if (ledge.rock) {
        pixels_.reset(artWide, artHigh, base);
        TerrainArt::ledge(pixels_, seed, ground);
    } else {
        // Compared exactly: the tenths the hash reads are not what is drawn.
        if (soil.width != width || soil.growth != ledge.growth || soil.health != ledge.health) {
            soil.pixels.reset(artWide, artHigh, base);
            TerrainArt::pastureSoil(soil.pixels, seed, ground, ledge.growth, ledge.health, soil.columns);
            soil.width = width;
            soil.growth = ledge.growth;
            soil.health = ledge.health;
        }
        pixels_ = soil.pixels;
        TerrainArt::pastureSway(pixels_, seed, ground, std::floor(now * 4) / 4, soil.columns);
    }
    if (pixels_.width <= 0 || pixels_.height <= 0 || doubled(tile, pixels_, width)) return true;
    const std::optional<QImage> art = pixels_.image();
    if (!art) return true;

    QPainter painter(&tile);
    Context ctx(painter, 60);
    painter.setRenderHint(QPainter::Antialiasing, false);
    ctx.translate(0, 40);
    const QRectF box = ground ? QRectF(0, -24, width, 42) : QRectF(0, -40, width, 58);
    ctx.drawImage(box, *art, false);
    return true;
}

std::optional<QImage> Landscape::tile(const Ledge& ledge, double now) {
    const uint64_t hash = content(ledge, now);
    auto found = tiles.find(ledge.id);
    if (found != tiles.end() && found->second.hash == hash) return found->second.image;
    if (tiles.size() > 64) {
        tiles.clear();
        found = tiles.end();
    }

    const bool known = found != tiles.end();
    if (!known) found = tiles.emplace(ledge.id, Tile{}).first;
    Tile& kept = found->second;
    QImage canvas = std::move(kept.spare);
    if (!paint(canvas, kept.soil, ledge, now)) {
        if (!known) {
            tiles.erase(found);
            return std::nullopt;
        }
        return kept.image;
    }
    kept.hash = hash;
    kept.spare = std::move(kept.image);
    kept.image = std::move(canvas);
    return kept.image;
}

}  // namespace pq
