#pragma once
// Qt's premultiplied arithmetic, rounded as its raster engine rounds it, for
// our own fills and blends that must give Qt's bytes: the path filler and
// the layers' source-over.
#include <cstdint>

namespace pq {

// x * a / 255 per channel: (c a + (c a >> 8) + 128) >> 8.
inline uint32_t byteMul(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

inline uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

}  // namespace pq
