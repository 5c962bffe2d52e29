#pragma once
// Looking into terrain pixel buffers from the scene tests.
#include <QCryptographicHash>
#include <cstdint>
#include <string>

#include "scene/TerrainArt.h"

namespace probe {

// A short fingerprint of every pixel, to pin a picture.
inline std::string digest(const pq::TerrainArt::Pixels& p) {
    const QByteArray bytes(reinterpret_cast<const char*>(p.colors.data()),
                           static_cast<qsizetype>(p.colors.size() * 4));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

// The pixel at x, y with y up from the buffer's base row.
inline uint32_t at(const pq::TerrainArt::Pixels& p, int64_t x, int64_t y) {
    return p.colors[static_cast<size_t>((p.base - y) * p.width + x)];
}

}  // namespace probe
