#include "scene/TerrainArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pq::TerrainArt {

namespace {

bool fits(int64_t side) { return side >= 0 && side <= maxSide; }

}  // namespace

Pixels::Pixels(int64_t width, int64_t height, int64_t base) { reset(width, height, base); }

void Pixels::reset(int64_t width, int64_t height, int64_t base) {
    this->base = base;
    const bool fit = fits(width) && fits(height);
    this->width = fit ? width : 0;
    this->height = fit ? height : 0;
    colors.assign(static_cast<size_t>(this->width * this->height), 0);
}

void Pixels::write(int64_t x, int64_t y, uint32_t color) {
    if (x < 0 || x >= width) return;
    // Compared before subtracting so that no height can overflow the row.
    if (y > base || y < base - height + 1) return;
    const int64_t row = base - y;
    colors[static_cast<size_t>(row * width + x)] = color | 0xFF000000u;
}

std::optional<QImage> Pixels::image() const {
    if (width <= 0 || height <= 0) return std::nullopt;
    QImage out(static_cast<int>(width), static_cast<int>(height),
               QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return std::nullopt;
    // Every word is opaque or zero, so it is already premultiplied.
    for (int64_t row = 0; row < height; ++row)
        std::memcpy(out.scanLine(static_cast<int>(row)), &colors[static_cast<size_t>(row * width)],
                    static_cast<size_t>(width) * 4);
    return out;
}

uint64_t mix(uint64_t z) {
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ULL;
    z ^= z >> 27;
    z *= 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z;
}

uint64_t hash(Field seed, int64_t i, uint64_t salt) {
    return mix(seed + static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ULL + salt);
}

double sample(const std::vector<double>& values, int64_t i, int64_t n) {
    if (values.empty()) return 1;
    const auto count = static_cast<int64_t>(values.size());
    int64_t cell = n == 0 ? 0 : (count * (2 * i + 1)) / (2 * n);
    // Callers pass 0 <= i < n; anything else still reads inside the array.
    cell = std::max<int64_t>(std::min<int64_t>(cell, count - 1), 0);
    const double v = values[static_cast<size_t>(cell)];
    if (std::isnan(v)) return 0;
    return std::max(std::min(v, 1.0), 0.0);
}

}  // namespace pq::TerrainArt
