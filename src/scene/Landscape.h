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

#include "simulation/Ledge.h"
#include "scene/TerrainArt.h"

namespace pq {

class Landscape {
public:
    struct Tile {
        uint64_t hash;  // content hash, stable within one run
        QImage image;
        QImage spare;  // the picture before, painted over next
    };

    // The ledge's tile, (end - x) by 60 points with the ledge's top 40 points
    // above its bottom; none when no image could be made.
    std::optional<QImage> tile(const Ledge& ledge, double now);

    std::map<int64_t, Tile> tiles;

private:
    bool paint(QImage& tile, const Ledge& ledge, double now);

    // The pixel art's buffers, kept for their capacity.
    TerrainArt::Pixels pixels_;
    std::vector<TerrainArt::Column> columns_;
};

}  // namespace pq
