/*
 * Sizes and clears the pixel buffer, then copies it row by row into a Qt image that shares no
 * memory with it.
 */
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
    // One unfit side empties both: 9000 by 10 becomes 0 by 0, so the product below never exceeds
    // 8192 * 8192.
    const bool fit = fits(width) && fits(height);
    this->width = fit ? width : 0;
    this->height = fit ? height : 0;
    // Assigning rewrites every element, so a reused buffer keeps no old pixels.
    colors.assign(static_cast<size_t>(this->width * this->height), 0);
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

}  // namespace pq::TerrainArt
