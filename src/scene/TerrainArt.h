#pragma once
// The terrain's pixel art: the pixel buffer, the seeded hash that is its only
// randomness, and the rock, pasture and boulder generators. Called by the tile
// cache, the scene, the tool bar and the help pages. Pure functions of their
// inputs: never a clock, a random stream or state beyond the boulder cache.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace pq::TerrainArt {

// Widths and radii come from the save file unchecked; a buffer larger than
// this on either side stays empty instead of allocating without limit.
inline constexpr int64_t maxSide = 8192;

// A buffer of opaque-or-transparent pixels with y growing upwards from `base`.
struct Pixels {
    int64_t width = 0;
    int64_t height = 0;
    int64_t base = 0;                // the row that holds pixel height 0
    std::vector<uint32_t> colors;    // 0xAARRGGBB, row 0 at the top; 0 = transparent

    // All transparent; an empty buffer when a side is negative or above maxSide.
    Pixels(int64_t width, int64_t height, int64_t base);
    Pixels() = default;
    // The same in place, keeping the buffer's capacity.
    void reset(int64_t width, int64_t height, int64_t base);

    // Stores colour | 0xFF000000 at row base - y; writes outside are ignored.
    // Inline: a tile's repaint makes tens of thousands of these.
    void write(int64_t x, int64_t y, uint32_t color) {
        if (x < 0 || x >= width) return;
        // Compared before subtracting so that no height can overflow the row.
        if (y > base || y < base - height + 1) return;
        colors[static_cast<size_t>((base - y) * width + x)] = color | 0xFF000000u;
    }

    // The buffer as a premultiplied ARGB image; none for an empty buffer.
    std::optional<QImage> image() const;
};

// A generator's seed; for a ledge, its id times the golden-ratio constant.
using Field = uint64_t;

inline constexpr uint64_t golden = 0x9E3779B97F4A7C15ULL;
inline Field field(int64_t id) { return static_cast<uint64_t>(id) * golden; }

// The SplitMix64 finaliser.
inline uint64_t mix(uint64_t z) {
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ULL;
    z ^= z >> 27;
    z *= 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z;
}
// h(i, salt): one hash value per index and feature.
inline uint64_t hash(Field seed, int64_t i, uint64_t salt) {
    return mix(seed + static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ULL + salt);
}

// The value of a per-cell array at the centre of column i of n, within 0...1;
// 1 for an empty array, 0 for a value that is not a number.
inline double sample(const std::vector<double>& values, int64_t i, int64_t n) {
    if (values.empty()) return 1;
    const auto count = static_cast<int64_t>(values.size());
    int64_t cell = n == 0 ? 0 : (count * (2 * i + 1)) / (2 * n);
    // Callers pass 0 <= i < n; anything else still reads inside the array.
    cell = std::max<int64_t>(std::min<int64_t>(cell, count - 1), 0);
    const double v = values[static_cast<size_t>(cell)];
    if (std::isnan(v)) return 0;
    return std::max(std::min(v, 1.0), 0.0);
}

// The grass and earth colours of one pasture column.
struct Sod {
    uint32_t light, sun, green, deep, edge;
    uint32_t clay, soil, loam, peat, rim;
};

// What the later pasture steps read of each column.
struct Column {
    int64_t depth;   // rows of soil under the surface
    int64_t tuft;    // rows of turf
    double growth;
    double health;
    Sod sod;
};

// The sod palette for a column's health v and growth u.
const Sod& sod(double health, double growth);

// Rock: height 0 is the row just above the ledge's top, -1 the first row of rock.
void ledge(Pixels& pixels, Field seed, bool ground);

// Grass on soil; `time` drives the wind (the meadow passes quarter seconds).
void pasture(Pixels& pixels, Field seed, bool ground, const std::vector<double>& growth,
             const std::vector<double>& health, double time);
// The same in two steps, for a caller that keeps the first while the grass
// sways: the soil and turf, which time never moves, leaving the column
// records in `columns`; then what the wind moves, written over them.
void pastureSoil(Pixels& pixels, Field seed, bool ground, const std::vector<double>& growth,
                 const std::vector<double>& health, std::vector<Column>& columns);
void pastureSway(Pixels& pixels, Field seed, bool ground, double time, const std::vector<Column>& columns);

}  // namespace pq::TerrainArt
