#pragma once
// The scene's terrain tile per ledge, regenerated only when what it shows
// changes. Owned by the Scene; the full-frame path and the layer renderer ask
// it for tiles. Never keeps more than 65 tiles. A grass tile that sways is
// repainted into the ledge's previous picture once no layer shows it, so a
// repaint allocates nothing.
#include <QImage>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "simulation/Ledge.h"
#include "scene/TerrainArt.h"

namespace pq {

class Landscape {
public:
    // A grass tile's soil and turf, which the wind does not move, and what
    // they were made of.
    struct Soil {
        double width = 0;
        std::vector<double> growth, health;
        TerrainArt::Pixels pixels;
        std::vector<TerrainArt::Column> columns;
    };
    struct Tile {
        uint64_t hash = 0;  // content hash, stable within one run
        QImage image;
        QImage spare;  // the picture before, painted over next
        Soil soil;
    };

    // The ledge's tile, (end - x) by 60 points with the ledge's top 40 points
    // above its bottom; none when no image could be made.
    std::optional<QImage> tile(const Ledge& ledge, double now);

    std::map<int64_t, Tile> tiles;

private:
    bool paint(QImage& tile, Soil& soil, const Ledge& ledge, double now);

    TerrainArt::Pixels pixels_;  // the pixel art's buffer, kept for its capacity
};

}  // namespace pq
