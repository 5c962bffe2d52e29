/*
 * Turns a radius and a stone's id into a square pixel picture and draws it at the context's
 * origin. The radius and id are first reduced to a side and one of 20 variants, which alone decide
 * the pixels. Building then fills a cut disc with facet colours, adds strokes to larger stones and
 * outlines the result last, so that the outline also closes round the strokes. Drawing goes
 * through the image cache, while boulderPixels() builds afresh on each call.
 */
#include "scene/TerrainArtBoulder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "simulation/Numbers.h"

namespace pq::TerrainArt {

namespace {

constexpr uint32_t outline = 0x2B2942, edge = 0x403C59, shadow = 0x565676, body = 0x727E9A,
                   lightBody = 0x97AAC0, light = 0xBDCDD6, highlight = 0xEAF0E9;

// The rounded radius, the image side and the variant (a, b) of one stone.
struct Size {
    int64_t w, n, a, b;
    // 4 * a + b runs from 0 to 19, so sides never share a key. Radii rounding to 5 or less do
    // share n = 5, harmlessly: w only matters to the strokes, which start at 11.
    int64_t key() const { return n * 20 + 4 * a + b; }
};

std::optional<Size> size(double r, int64_t seed) {
    // Written as a negation so that NaN is refused too. A radius of 0.3 passes, rounds to 0 and
    // still gets the smallest side, 5.
    if (!(r > 0) || !std::isfinite(r)) return std::nullopt;
    const double rounded = std::round(r);
    if (rounded > static_cast<double>(maxBoulder)) return std::nullopt;
    const int64_t w = toInt(rounded);
    const uint64_t A = static_cast<uint64_t>(seed) * golden;
    return Size{w, std::max<int64_t>(w, 5), static_cast<int64_t>(mix(A + 0x4756DBC664443202ULL) % 5),
                static_cast<int64_t>(mix(A + 0xDC272581777543EDULL) & 3)};
}

uint32_t shade(double H, double I, double E, double F) {
    const double J = H * H + I * I;
    const double P = H - 0.42 * I;
    if (H < 0.34 && I < -0.45 && J > 0.72) return shadow;
    if (H > 0.79 || I < -0.73 || H - I > 1.04) return edge;
    if (P > 0.57 - F || I < 0.32 * H - 0.36 || H - I > 0.71) return shadow;
    if (I - H > 0.77 && J > 0.65) return highlight;
    if (0.26 * H + I > E + 0.5 && H < 0.25 * I + 0.29) return H < -0.18 && I > 0.68 ? highlight : light;
    if (I > -0.26 && H < -0.45 && P < E - 0.58) return light;
    if (H + I > -0.95 && P < E - 0.39) return lightBody;
    if (H + I > 0.58) return H < 0.56 ? lightBody : body;
    return body;
}

int64_t at(double v) { return toInt(v); }

// The crack and the highlight and shadow strokes of larger stones.
void marks(Pixels& p, const Size& s, double G, double E) {
    const int64_t n = s.n;
    const int64_t x0 = at((E + 1.29) * G), y0 = at(1.77 * G);
    for (int64_t m = 0; m < n / 4; ++m) {
        // The crack drifts left one pixel every two rows and jumps by n / 18 halfway down. For n =
        // 20, k runs 0, 0, 2, 2, 3; the inner loop fills the jump's row so that the line stays
        // joined.
        const int64_t k = m / 2 + (m >= n / 8 ? n / 18 : 0);
        p.write(x0 - k, y0 - m, shadow);
        p.write(x0 - k + 1, y0 - m, light);
        if (m == n / 8)
            for (int64_t j = 0; j <= n / 18; ++j) p.write(x0 - k + j, y0 - m, shadow);
    }
    for (int64_t m = 0; m < n / 10; ++m) p.write(at(0.48 * G) + m, at(1.47 * G), highlight);
    for (int64_t m = 0; m < n / 10; ++m) p.write(at(0.68 * G) + m, at(0.71 * G), shadow);
    // Sides 11 to 13 would get q = -1 and no stroke; the test keeps one pixel for them.
    const int64_t q = s.w < 14 ? 0 : n / 14 - 1;
    for (int64_t k = 0; k <= q; ++k) p.write(at(0.68 * G) + k, at(0.71 * G) - 1, lightBody);
    p.write(at(0.53 * G), at(0.83 * G), lightBody);
    // From 19 on, each loop below runs at least once.
    if (s.w < 19) return;
    for (int64_t j = 0; j < n / 12; ++j) {
        p.write(at(1.33 * G) + j, at(0.78 * G) + j, body);
        p.write(at(1.33 * G) + j + 1, at(0.78 * G) + j, body);
        p.write(at(1.29 * G) + j, at(0.71 * G) + j, edge);
        p.write(at(1.29 * G) + j + 1, at(0.71 * G) + j, edge);
    }
    for (int64_t m = 0; m < n / 16; ++m) p.write(at(0.82 * G) + m, at(0.79 * G), shadow);
    for (int64_t m = 0; m < n / 16; ++m) p.write(at(0.38 * G) + m, at(1.09 * G), highlight);
    for (int64_t m = 0; m < n / 17; ++m) p.write(at(0.52 * G) + m, at(0.57 * G), shadow);
}

// Every stone pixel on the border or beside a transparent one becomes outline;
// outline already drawn still counts as stone.
void outlineEdges(Pixels& p) {
    const int64_t n = p.width;
    auto word = [&](int64_t x, int64_t y) -> uint32_t& {
        return p.colors[static_cast<size_t>((p.base - y) * n + x)];
    };
    for (int64_t x = 0; x < n; ++x)
        for (int64_t y = 0; y < n; ++y) {
            if (word(x, y) == 0) continue;
            // Tested first because word() has no bounds check: the border must short-circuit the
            // neighbour reads.
            const bool border = x == 0 || y == 0 || x == n - 1 || y == n - 1;
            if (border || word(x - 1, y) == 0 || word(x + 1, y) == 0 || word(x, y - 1) == 0 ||
                word(x, y + 1) == 0)
                p.write(x, y, outline);
        }
}

Pixels build(const Size& s) {
    const int64_t n = s.n;
    Pixels p(n, n, n - 1);
    // Read as real halving: H and I then run symmetrically from -1 to 1, so
    // an odd-sized stone stays centred in its image.
    const double G = static_cast<double>(n) / 2;
    // E lies within -0.09...0.09 and F within 0...0.075; they shift both the facets and the cuts
    // in the silhouette.
    const double E = 0.045 * static_cast<double>(s.a - 2);
    const double F = 0.025 * static_cast<double>(s.b);
    for (int64_t x = 0; x < n; ++x)
        for (int64_t y = 0; y < n; ++y) {
            const double H = (static_cast<double>(x) + 0.5 - G) / G;
            const double I = (static_cast<double>(y) + 0.5 - G) / G;
            const double J = H * H + I * I;
            // A unit disc reaches 1.414 along a diagonal, so these limits flatten three of its
            // corners slightly; the lower left stays round. With a = 4 the first limit is 1.44 and
            // cuts nothing.
            if (J <= 1 && H + I <= 1.35 + E && H - I <= 1.39 - F && I - H <= 1.37)
                p.write(x, y, shade(H, I, E, F));
        }
    if (s.w >= 11) marks(p, s, G, E);
    outlineEdges(p);
    return p;
}

}  // namespace

StoneImages& stones() {
    static StoneImages cache;
    return cache;
}

Pixels boulderPixels(double r, int64_t seed) {
    const std::optional<Size> s = size(r, seed);
    if (!s) return Pixels(0, 0, 0);
    return build(*s);
}

void boulder(Context& ctx, double radius, int64_t seed, StoneImages& cache) {
    const std::optional<Size> s = size(radius, seed);
    if (!s) return;
    QImage image;
    if (const QImage* cached = cache.images.find(s->key())) {
        image = *cached;
    } else {
        const std::optional<QImage> built = build(*s).image();
        if (!built) return;
        image = *built;
        // The cost is the image's bytes; the largest side, 512, costs 1048576, below the cache's
        // 1500000.
        cache.images.insert(s->key(), image, static_cast<size_t>(s->n * s->n * 4));
    }
    SavedState saved(ctx);
    ctx.painter().setRenderHint(QPainter::Antialiasing, false);
    // The unrounded radius sets the drawn size: 19.6 and 20.4 share one 20-pixel image but cover
    // 39.2 and 40.8 units.
    ctx.drawImage(QRectF(-radius, -radius, 2 * radius, 2 * radius), image, false);
}

}  // namespace pq::TerrainArt
