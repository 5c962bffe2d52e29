// Rock platforms and rocky ground: cut stone blocks with a pale top face, a
// seam a few rows down, shaded faces and an outline along the ends and bottom.
#include <algorithm>

#include "scene/TerrainArt.h"

namespace pq::TerrainArt {

namespace {

constexpr uint32_t top = 0xEBE6E3, pale = 0xBCBFD0, mid = 0x999BB0, vein = 0x9DD0DB,
                   face = 0x787996, shade = 0x615E7C, dark = 0x48455F, outline = 0x343047;

struct Block {
    int64_t U, r, g, V, n;
};

Block cut(Field s, int64_t U) {
    return Block{U,
                 static_cast<int64_t>(hash(s, U, 0x10AE6689BF957FE6ULL) % 9 + 7),
                 static_cast<int64_t>((hash(s, U, 0xA57EB044D2C691D1ULL) & 3) | 4),
                 static_cast<int64_t>(hash(s, U, 0xF8BFD7311F8AD97DULL) % 5),
                 static_cast<int64_t>(hash(s, U, 0x3A4EF9FFE5F7A3BCULL) % 5)};
}

// The colour at depth d (2 ... e) of a column a columns into its block and l before its end.
uint32_t stone(const Block& k, int64_t a, int64_t l, int64_t dEnd, int64_t d, int64_t e) {
    const int64_t g = k.g;
    if (dEnd == 0 || d == e) return outline;
    if (d == 2) return l == 0 ? face : pale;
    if (d >= e - 2) return a == 2 && d == e - 1 ? shade : dark;
    if (d == g) return dark;
    if (d < g) {
        if (l == (d - 3) / 2) return shade;
        return a + d < 8 ? mid : face;
    }
    if (k.V == 1 && d == g + 3 && l <= 2) return shade;
    if (k.V == 0 && a >= 2 && a <= 6 && d == g - a / 2 + 4) return a == 6 ? mid : vein;
    const int64_t q = a + (d - g) / 2;
    if (q == 3) return dark;
    if (d == g + 1) return face;
    if (q < 6) return shade;
    return dark;
}

void column(Pixels& p, const Block& k, int64_t i, bool ground) {
    const int64_t W = p.width;
    const int64_t a = i - k.U;
    const int64_t l = k.U + k.r - 1 - i;
    const int64_t b = std::min(a, l);
    const int64_t dEnd = std::min(i, W - 1 - i);
    const int64_t e = ground ? 12 : std::min(dEnd + 6, k.n + (b < 2 ? 10 + b : 12));
    p.write(i, -1, l == 0 ? pale : top);
    for (int64_t d = 2; d <= e; ++d) p.write(i, -d, stone(k, a, l, dEnd, d, e));
}

// Flat stones, pebbles, cracks and flecks every 16 columns.
void details(Pixels& p, Field s) {
    const int64_t W = p.width;
    for (int64_t j = 4;; j += 16) {
        const int64_t m = j + static_cast<int64_t>(hash(s, j - 4, 0x15F46C863F7469B3ULL) % 6);
        const uint64_t kind = hash(s, j - 4, 0xAAC4B64152A57B9EULL) % 6;
        if (m + 3 >= W) return;
        switch (kind) {
        case 0:
            p.write(m - 1, 0, mid);
            p.write(m, 0, face);
            p.write(m + 1, 0, face);
            p.write(m + 2, 0, face);
            p.write(m + 3, 0, shade);
            p.write(m, 1, pale);
            p.write(m + 1, 1, pale);
            break;
        case 1:
            p.write(m - 1, 0, shade);
            p.write(m, 0, shade);
            p.write(m + 1, 0, shade);
            p.write(m + 2, 0, face);
            p.write(m - 1, 1, mid);
            p.write(m, 1, pale);
            p.write(m, 2, top);
            break;
        case 2:
            p.write(m, -1, face);
            p.write(m + 1, -1, face);
            p.write(m + 1, -2, shade);
            p.write(m + 2, -3, shade);
            p.write(m + 3, -3, pale);
            break;
        default:
            p.write(m, -3, mid);
            p.write(m + 1, -3, mid);
            p.write(m + 2, -4, pale);
            break;
        }
    }
}

}  // namespace

void ledge(Pixels& pixels, Field seed, bool ground) {
    const int64_t W = pixels.width;
    if (W <= 0) return;
    for (int64_t U = 0; U < W;) {
        const Block k = cut(seed, U);
        // The last block is cut off by the buffer; l still counts its full width.
        for (int64_t i = U; i < std::min(U + k.r, W); ++i) column(pixels, k, i, ground);
        U += k.r;
    }
    if (W >= 5) details(pixels, seed);
}

}  // namespace pq::TerrainArt
