// Grass ledges and the grassy ground: banded soil with pebbles, turf that
// follows the grass's health and growth, vines, tufts, cracks and flowers.
#include <algorithm>
#include <cmath>

#include "simulation/Numbers.h"
#include "scene/TerrainArt.h"

namespace pq::TerrainArt {

namespace {

// The five palettes sod() chooses from, in order of rising health. The first row of each fills
// light to edge, the second clay to rim; alpha is left out because write() sets it.
const Sod dead{0x97858B, 0x725E65, 0x59484F, 0x443641, 0x332936,
               0x876D73, 0x654C54, 0x4C3943, 0x352B36, 0x261E2B};
const Sod worn{0xC49A82, 0x966D5D, 0x7E5449, 0x684541, 0x493234,
               0xB5836D, 0x85564D, 0x64403C, 0x4F3436, 0x36272D};
const Sod dry{0xFACA73, 0xE9A94E, 0xB58246, 0x9B663E, 0x6C4535,
              0xD58851, 0xA85F43, 0x7C4736, 0x603635, 0x432C30};
const Sod fair{0xEDE88E, 0xC4CE62, 0x88AC4F, 0x69894E, 0x51613E,
               0xE29958, 0xBD7246, 0x995034, 0x6D3D37, 0x462D32};
const Sod lush{0xE1F891, 0xA5DF58, 0x67BF51, 0x38945A, 0x24604C,
               0xF6AD64, 0xC87C49, 0x9F5639, 0x6D3D37, 0x462D32};

int64_t low(uint64_t v, uint64_t n) { return static_cast<int64_t>(v % n); }

// The wind's one-column lean at column c.
int64_t sway(double time, int64_t c) {
    // The column term delays the phase, so gusts travel towards higher columns. At a = 1 the sum
    // is about 0.84 + 0.21 = 1.05 and the lean is 1; at a = 0 it is 0.
    const double a = 2.8 * time - 0.065 * static_cast<double>(c);
    const double v = std::sin(a) + 0.28 * std::sin(2.3 * a);
    if (v > 0.85) return 1;
    if (v < -0.85) return -1;
    return 0;
}

// Lays the banded soil and records one Column per pixel column, which the later steps index
// directly by x.
void columns(Pixels& p, Field s, bool ground, const std::vector<double>& growth, const std::vector<double>& health,
             std::vector<Column>& out) {
    const int64_t W = p.width, last = W - 1;
    out.clear();
    out.reserve(static_cast<size_t>(W));
    for (int64_t j = 0; j < W; ++j) {
        const double u = sample(growth, j, W), v = sample(health, j, W);
        const Sod& palette = sod(v, u);
        const int64_t dEnd = std::min(j, last - j);
        // Hashing j / 13, (j + 2) / 5 and j / 2 gives the underside steps of different lengths, 11
        // to 16 rows deep in all. The first term tapers the ends of a ledge: depths there are at
        // most 5, 7, 9, 10, 11 from the end inwards.
        const int64_t D = ground ? 12
                                 : std::min(dEnd + std::min<int64_t>(dEnd, 2) + 5,
                                            11 + low(hash(s, j / 13, 0x64F32B09D31BC519ULL), 3) +
                                                low(hash(s, (j + 2) / 5, 0xF9C374C4E64CD704ULL), 3) +
                                                static_cast<int64_t>(hash(s, j / 2, 0x8E93BE7FF97DE8EFULL) & 1));
        // The poorer of growth and health limits the turf, which comes to 2 to 6 rows.
        const int64_t T = static_cast<int64_t>(std::round(2 * std::min(u, v))) + 2 +
                          static_cast<int64_t>(hash(s, (j + 3) / 4, 0x2364083B0CAEFADAULL) & 1) +
                          static_cast<int64_t>(hash(s, j / 2, 0xB83451F61FE00CC5ULL) & 1);
        out.push_back(Column{D, T, u, v, palette});
        const int64_t o = low(hash(s, j / 6, 0x4D049BB133111EB0ULL), 3);
        // The ledge's rim and underside are tested before the bands. Away from the ends, with D =
        // 14 and o = 0, rows 1 to 7 are soil, 8 to 10 loam, 11 to 13 peat and 14 rim.
        for (int64_t i = 1; i <= D; ++i) {
            uint32_t c;
            if (!ground && (dEnd == 0 || i == D)) c = palette.rim;
            else if (!ground && (dEnd == 1 || i >= D - 2)) c = palette.peat;
            else if (i <= 7 + o) c = palette.soil;
            else if (i <= 10 + o) c = palette.loam;
            else c = palette.peat;
            p.write(j, -i, c);
        }
    }
}

void pebbles(Pixels& p, Field s, const std::vector<Column>& col) {
    const int64_t W = p.width, last = W - 1;
    if (W <= 1) return;
    for (int64_t j = 1; j < W; j += 5) {
        const int64_t e = std::min(last, j + low(hash(s, j, 0x35160C5893067847ULL), 3));
        // Starts at least two rows below the recorded turf depth. The raised pixel of a clay
        // pebble may come one row higher, where turf(), running later, covers it.
        const int64_t w = col[e].tuft + static_cast<int64_t>(hash(s, j, 0xC9E65613A6378A32ULL) & 3) + 2;
        const int64_t n = low(hash(s, j, 0xF386E989CC99AE08ULL), 3) + 1;
        const uint64_t P = hash(s, j, 0x5EB69FCEB9689C1DULL);
        const uint64_t q = P & 3;
        const Sod& c = col[e].sod;
        for (int64_t k = 0; k < n; ++k) {
            const int64_t x = e + k;
            // Spares the last column and the bottom row. With w = 6 the pebble fills rows 6 and 7,
            // so the column must be at least 8 deep.
            if (x >= last || w + 1 >= col[x].depth) continue;
            // Bit 1 of P picks the kind: set, a clay pebble with a peat underside and a raised
            // second column; clear, a peat or soil one over loam.
            p.write(x, -w, q == 0 ? c.peat : q == 1 ? c.soil : c.clay);
            p.write(x, -w - 1, (P & 2) ? c.peat : c.loam);
            if ((P & 2) && k == 1) p.write(x, -w + 1, c.clay);
        }
    }
}

void turf(Pixels& p, Field s, bool ground, const std::vector<Column>& col) {
    const int64_t W = p.width, last = W - 1;
    for (int64_t k = 0; k < W; ++k) {
        const Column& c = col[k];
        const Sod& g = c.sod;
        const int64_t D = c.depth;
        // Kept below the depth so that the dark edge row under the turf still falls inside the
        // soil.
        const int64_t R = std::min(c.tuft, D - 1);
        const int64_t o = low(hash(s, (k + 1) / 4, 0x88573344DFCABFF3ULL), 5);
        for (int64_t row = 1; row <= R; ++row) {
            uint32_t colour;
            if (row == 1) colour = o == 4 ? g.sun : g.light;
            else if (row == 2) colour = R <= 2 ? g.deep : o == 0 ? g.green : g.sun;
            // Read as: the o = 4 exception belongs to rows 3 ... R - 1, so it
            // never darkens row 2, which keeps its own rule when R is 3.
            else if (row < R) colour = row == R - 1 && o == 4 ? g.deep : g.green;
            else colour = g.deep;
            p.write(k, -row, colour);
        }
        p.write(k, -R - 1, g.edge);
        if (R + 2 < D) p.write(k, -R - 2, g.loam);
        // Comes last because the edge row may have covered the rim: depth 5 and tuft 5 give R = 4
        // and an edge at row 5, which turns back to rim here. Row 1 keeps its grass colour.
        if (!ground && (k == 0 || k == last)) {
            for (int64_t row = 2; row <= D - 1; ++row) p.write(k, -row, g.edge);
            p.write(k, -D, g.rim);
        }
    }
}

// Hangs at most one vine in each 36 columns, from the turf down to row B, 9 to 19. Soil is at most
// 16 deep, so long vines dangle below the ledge.
void vines(Pixels& p, Field s, double time, const std::vector<Column>& col) {
    const int64_t W = p.width;
    for (int64_t off = 0; off < W; off += 36) {
        const int64_t x = off + 4 + low(hash(s, off, 0x0538EDA752F12B75ULL), 20);
        if (x + 4 >= W || col[x].health <= 0.55) continue;
        const int64_t e = low(hash(s, off, 0x9A09376266223D60ULL), 11);
        const int64_t N = col[x].tuft, B = e + 9;
        const int64_t z = B % 2 == 1 ? -1 : 1;
        const Sod& c = col[x].sod;
        for (int64_t l = N; l <= B; ++l) {
            // Only the last three rows follow the wind; the stem also shifts by one column in
            // alternate runs of six rows, towards the side z.
            const int64_t cx = x + (l > e + 6 ? sway(time, x) : 0) + ((x + l) % 12 < 6 ? z : 0);
            p.write(cx, -l, c.edge);
            if (l < N + 4) p.write(cx + z, -l, c.deep);
            // Leaves are counted from the tip, every third row on alternating sides. The tip's own
            // leaf, at l = e + 9, misses the extra pixels below.
            if ((B - l) % 3 != 0) continue;
            const int64_t side = (B - l) % 6 == 0 ? 1 : -1;
            p.write(cx + side, -l + 1, c.green);
            p.write(cx + side, -l, c.deep);
            p.write(cx + side, -l - 1, c.edge);
            p.write(cx + 2 * side, -l, c.green);
            p.write(cx + 2 * side, -l - 1, c.edge);
            if (l < e + 8) {
                p.write(cx + 2 * side, -l + 1, c.sun);
                p.write(cx + 3 * side, -l + 1, c.green);
                p.write(cx + 3 * side, -l, c.deep);
            }
        }
    }
}

// A jagged split through the turf, seven rows deep, with one lit pixel beside it; f is the column
// left of g.
void crack(Pixels& p, int64_t f, int64_t g, const Sod& c) {
    p.write(g, -1, c.edge);
    p.write(g, -2, c.peat);
    p.write(f, -3, c.peat);
    p.write(f, -4, c.peat);
    p.write(g, -5, c.rim);
    p.write(g + 1, -6, c.rim);
    p.write(g, -7, c.rim);
    p.write(g + 1, -3, c.light);
}

// Sizes build on each other: a larger S draws the smaller tufts first and recolours some of their
// pixels. s mirrors the shape. The wind w moves only pixels at height 3 or more, and the tip at
// height 5 twice as far, so sizes 1 and 2 stand still.
void tuft(Pixels& p, int64_t g, int64_t S, int64_t s, int64_t w, const Sod& c) {
    if (S >= 1) {
        p.write(g - 1, 0, c.green);
        p.write(g + 1, 0, c.green);
        p.write(g, 0, c.sun);
    }
    if (S >= 2) {
        p.write(g + s, 1, c.green);
        p.write(g - 2 * s, 1, c.sun);
        p.write(g + 2 * s, 0, c.green);
        p.write(g + 3 * s, 1, c.sun);
    }
    if (S >= 3) {
        p.write(g, 1, c.sun);
        p.write(g, 2, c.green);
        p.write(g + 2 * s, 1, c.deep);
        p.write(g + 3 * s, 2, c.green);
        p.write(g - s, 0, c.deep);
        p.write(g - s, 1, c.green);
        p.write(g - 2 * s, 2, c.green);
        p.write(g - 2 * s + w, 3, c.sun);
    }
    if (S >= 4) {
        p.write(g + s, 2, c.sun);
        p.write(g + w, 3, c.green);
        p.write(g + 3 * s + w, 3, c.sun);
    }
    if (S == 5) {
        p.write(g + w, 4, c.green);
        p.write(g + 2 * w, 5, c.sun);
    }
}

void tufts(Pixels& p, Field s, double time, const std::vector<Column>& col) {
    const int64_t W = p.width, last = W - 1;
    for (int64_t X = 0; X < W; X += 9) {
        const int64_t f = X + low(hash(s, X, 0x2ED9811D79534F4BULL), 6), g = f + 1;
        // Also keeps the column lookup below in range.
        if (g >= last) continue;
        const Column& c = col[g];
        // The same limit at which sod() leaves the worn palette: bare columns get a crack two
        // times in three and no grass.
        if (c.health < 0.32) {
            if (low(hash(s, X, 0xC3A9CAD88C846136ULL), 3) != 2) crack(p, f, g, c.sod);
            continue;
        }
        // Health and growth of at least 0.9 with a draw of 5 give 0.9 * 5 + 0.55 = 5.05, the
        // tallest tuft; a minimum of 0.5 with a draw of 1 gives 1.05, the smallest.
        const double size =
            std::min(c.health, c.growth) *
                static_cast<double>(low(hash(s, X, 0x587A14939FB57321ULL), 5) + 1) +
            0.55;
        const int64_t S = toInt(size);
        if (S == 0) continue;
        const int64_t lean = (hash(s, X, 0xED4A5E4EB2E6850CULL) & 1) == 0 ? -1 : 1;
        tuft(p, g, S, lean, sway(time, g), c.sod);
    }
}

// Takes no wind. The spots go over the finished cap and the two grass pixels over the foot, so
// both must stay after the fills.
void mushroom(Pixels& p, int64_t x) {
    for (int64_t c = x - 1; c <= x + 1; ++c) {
        p.write(c, 0, 0xFFDDA6);
        p.write(c, 1, 0xFFEDC9);
        p.write(c, 2, 0xBD7151);
    }
    for (int64_t c = x - 3; c <= x + 3; ++c) {
        p.write(c, 3, 0xAF314D);
        p.write(c, 4, 0xF34F4E);
    }
    for (int64_t c = x - 2; c <= x + 2; ++c) p.write(c, 5, 0xFF6E4D);
    for (int64_t c = x - 1; c <= x + 1; ++c) p.write(c, 6, 0xFF9363);
    p.write(x - 1, 5, 0xFFFCD9);
    p.write(x + 2, 4, 0xFFFCD9);
    p.write(x - 3, 4, 0xFFC582);
    p.write(x - 2, 0, 0x72C644);
    p.write(x - 1, 0, 0x72C644);
}

// t picks the colours, L lengthens the stem by 0 to 2 rows, and o is the head's column: the stem
// stays at x while the head leans. The stem comes first so that the head covers its top.
void flower(Pixels& p, int64_t x, int64_t t, int64_t L, int64_t o) {
    static constexpr uint32_t inner[4] = {0xF15468, 0xFFAB28, 0xFFE0B9, 0x9273DF};
    static constexpr uint32_t outer[4] = {0xFFA4A0, 0xFFF095, 0xFFFCEC, 0xD4C5FF};
    for (int64_t y = 0; y <= L + 3; ++y) p.write(x, y, 0x297A51);
    p.write(x - 1, 1, 0x489F50);
    p.write(x - 2, 2, 0x80C449);
    p.write(x + 1, 1, 0x91D549);
    p.write(o, L + 5, outer[t]);
    p.write(o - 1, L + 4, outer[t]);
    p.write(o + 1, L + 4, outer[t]);
    p.write(o, L + 3, inner[t]);
    if (t != 2) {
        p.write(o - 1, L + 3, inner[t]);
        p.write(o + 1, L + 3, inner[t]);
        p.write(o, L + 2, 0x397853);
    }
    p.write(o, L + 4, t == 1 ? 0xE26B2F : 0xFFAD2C);
}

// Stands six columns right of the flower at x and ignores the wind. The petal colour at height 1
// replaces a stem pixel written above.
void bud(Pixels& p, int64_t x) {
    p.write(x + 6, 0, 0x297A51);
    p.write(x + 6, 1, 0x297A51);
    p.write(x + 5, 1, 0x489F50);
    p.write(x + 4, 2, 0x80C449);
    p.write(x + 7, 1, 0x91D549);
    p.write(x + 6, 3, 0xFFF095);
    p.write(x + 5, 2, 0xFFF095);
    p.write(x + 7, 2, 0xFFF095);
    p.write(x + 6, 1, 0xFFAB28);
    p.write(x + 6, 2, 0xE26B2F);
}

void blooms(Pixels& p, Field s, double time, const std::vector<Column>& col) {
    const int64_t W = p.width;
    for (int64_t off = 0; off < W; off += 38) {
        const int64_t x = off + 4 + low(hash(s, off, 0x408B853AFFAACCB8ULL), 28);
        // Needs both growth and health, but these limits lie below those of the lush palette, so
        // flowers also appear on fair grass.
        if (x + 4 >= W || !(col[x].growth > 0.62) || !(col[x].health > 0.65)) continue;
        // Of twelve outcomes 0 is a mushroom, 1 to 8 are flowers and 9 to 11 leave the stretch
        // empty. c & 3 gives each flower colour two outcomes, and only 3 adds a bud.
        const int64_t c = low(hash(s, off, 0xD55BCEF612DBDEA3ULL), 12);
        if (c == 0) {
            mushroom(p, x);
        } else if (c <= 8) {
            const int64_t L = low(hash(s, off, 0x6A2C18B1260CF08EULL), 3);
            flower(p, x, c & 3, L, x + sway(time, x));
            if (c == 3 && x + 8 < W) bud(p, x);
        }
    }
}

}  // namespace

const Sod& sod(double health, double growth) {
    if (health < 0.12) return dead;
    if (health < 0.32) return worn;
    if (health < 0.55) return dry;
    if (growth < 0.35 || health < 0.8) return fair;
    return lush;
}

void pasture(Pixels& pixels, Field seed, bool ground, const std::vector<double>& growth,
             const std::vector<double>& health, double time) {
    std::vector<Column> col;
    pastureSoil(pixels, seed, ground, growth, health, col);
    pastureSway(pixels, seed, ground, time, col);
}

void pastureSoil(Pixels& pixels, Field seed, bool ground, const std::vector<double>& growth,
                 const std::vector<double>& health, std::vector<Column>& col) {
    // Cleared before the width test so that an empty buffer leaves no records from an earlier
    // call.
    col.clear();
    if (pixels.width <= 0) return;
    columns(pixels, seed, ground, growth, health, col);
    // Pebbles read the depths that columns() records, and turf must follow to cover what reaches
    // into it.
    pebbles(pixels, seed, col);
    turf(pixels, seed, ground, col);
}

// Needs the records pastureSoil() made for the same width, since they are indexed unchecked.
// Writes cannot clear a pixel, so each new time must start from the unswayed soil picture;
// otherwise the previous blades remain.
void pastureSway(Pixels& pixels, Field seed, bool ground, double time, const std::vector<Column>& col) {
    if (pixels.width <= 0) return;
    if (!ground) vines(pixels, seed, time, col);
    tufts(pixels, seed, time, col);
    // Drawn last so that flowers and mushrooms stand in front of the tufts.
    blooms(pixels, seed, time, col);
}

}  // namespace pq::TerrainArt
