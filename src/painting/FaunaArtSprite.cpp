/*
 * Builds a figure as palette letters in a byte grid, then turns the finished grid into an outlined
 * image. The eye, leaf and leg methods pick their shapes from the pose and frame the sprite was
 * made with and write them through stamp, where a later letter replaces an earlier one, so the
 * order of calls decides what lies on top. Colours are looked up only in image, which leaves the
 * grid unchanged.
 */
#include "painting/FaunaArtSprite.h"

#include <algorithm>
#include <cstdlib>

namespace pq::FaunaArt {
namespace {

constexpr int walkBounce[8] = {0, 1, 1, 0, 0, 1, 1, 0};
constexpr int runBounce[8] = {0, 1, 2, 2, 1, 0, 0, 0};
constexpr int walkWag[8] = {0, 0, 1, 1, 0, 0, -1, -1};

// The foot is lifted at entries 7, 0 and 1, while the swing climbs from -1 to 1, and stays down
// for entries 2 to 6, while it slides from 2 back to -2. Changing one table without the other
// makes the planted foot skate.
constexpr int walkSwing[8] = {0, 1, 2, 1, 0, -1, -2, -1};
constexpr int walkLift[8] = {1, 1, 0, 0, 0, 0, 0, 1};
constexpr int runSwing[8] = {0, 2, 4, 3, 1, -1, -2, -1};
constexpr int runLift[8] = {0, 1, 3, 2, 0, 0, 1, 1};

}  // namespace

Sprite::Sprite() : Sprite(0, Code::idle, 0, false) {}

Sprite::Sprite(int64_t variant, Code pose, int64_t frame, bool blink)
    : variant(variant), pose(pose), frame(frame), blink(blink) {
    palette['k'] = 0x43303D;
    palette['e'] = 0x281F2D;
    palette['s'] = 0x88515A;
    palette['w'] = 0xFFFFF9;
    palette['l'] = 0xFFF6DC;
    palette['u'] = 0xE9C9AD;
    palette['p'] = 0xF98F91;
    palette['b'] = 0xFFB399;
    palette['g'] = 0x74AC43;
    palette['v'] = 0xD0ED54;
    palette['a'] = 0x9D5E3E;
    palette['y'] = 0xFFD276;
}

int Sprite::wag(Code pose, int64_t frame) {
    // The mask keeps the index within the tables even for a negative frame: -1 gives 7.
    const int f = static_cast<int>(frame & 7);
    switch (pose) {
    case Code::walk:
    case Code::run: return walkWag[f];
    case Code::eat: return f <= 2 ? 1 : 0;
    case Code::airborne: return f % 2 == 1 ? 1 : -1;
    case Code::idle: return f == 2 || f == 3 ? 1 : 0;
    case Code::stun: return f == 1 ? 1 : 0;
    case Code::sleep: return 0;
    }
    return 0;
}

int Sprite::bounce() const {
    switch (pose) {
    case Code::walk: return walkBounce[slot()];
    case Code::run: return runBounce[slot()];
    case Code::airborne: return 2;
    default: return 0;
    }
}

// Until this runs, h, m and d are 0 and show as opaque black. It may come before or after the
// stamping, as long as it precedes image.
void Sprite::coat(uint32_t h, uint32_t m, uint32_t d) {
    palette['h'] = h;
    palette['m'] = m;
    palette['d'] = d;
}

void Sprite::stamp(int x, int y, Rows rows) {
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        // Rows are listed from the top down while y names the lowest one: three rows stamped at y
        // = 10 land on 12, 11 and 10. Whatever falls outside the grid is dropped, and a '.' keeps
        // the letter already there.
        const int row = y + (count - 1 - i);
        if (row < 0 || row >= height) continue;
        const std::string_view text = rows[static_cast<size_t>(i)];
        for (int j = 0; j < static_cast<int>(text.size()); ++j) {
            const int column = x + 20 + j;
            if (column < 0 || column >= width || text[static_cast<size_t>(j)] == '.') continue;
            pixels[static_cast<size_t>((height - 1 - row) * width + column)] =
                static_cast<uint8_t>(text[static_cast<size_t>(j)]);
        }
    }
}

void Sprite::stamp(int x, int y, std::initializer_list<std::string_view> rows) {
    stamp(x, y, Rows(rows.begin(), rows.size()));
}

uint8_t Sprite::at(int x, int y) const {
    const int column = x + 20;
    if (column < 0 || column >= width || y < 0 || y >= height) return 0;
    return pixels[static_cast<size_t>((height - 1 - y) * width + column)];
}

std::optional<QImage> Sprite::image() const {
    QImage out(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (out.isNull()) return std::nullopt;
    // Reads the grid as built, so the outline is one cell wide and never grows on itself.
    auto cell = [&](int row, int column) -> uint8_t {
        if (row < 0 || row >= height || column < 0 || column >= width) return 0;
        return pixels[static_cast<size_t>(row * width + column)];
    };
    for (int row = 0; row < height; ++row) {
        uchar* line = out.scanLine(row);
        for (int column = 0; column < width; ++column) {
            uint8_t c = cell(row, column);
            // Only the four direct neighbours count, so corners stay open. A figure touching the
            // grid's edge gets no outline on that side, as there is no cell to hold it.
            if (c == 0 && (cell(row - 1, column) != 0 || cell(row + 1, column) != 0 ||
                           cell(row, column - 1) != 0 || cell(row, column + 1) != 0))
                c = 'k';
            uchar* px = line + column * 4;
            if (c == 0) {
                px[0] = px[1] = px[2] = px[3] = 0;
                continue;
            }
            // A byte above 127 can only come from a stray stamp: it shows like an unset letter.
            const uint32_t colour = c < palette.size() ? palette[c] : 0;
            px[0] = static_cast<uchar>(colour >> 16);
            px[1] = static_cast<uchar>(colour >> 8);
            px[2] = static_cast<uchar>(colour);
            px[3] = 255;
        }
    }
    return out;
}

// Sleep and stun win over blink, and blink wins over the airborne stare. The wider shapes start at
// x - 1 to stay around the same spot.
void Sprite::eye(int x, int y) {
    if (pose == Code::sleep)
        stamp(x, y, {"ee"});
    else if (pose == Code::stun)
        stamp(x - 1, y, {"ee.", "..e", "ee."});
    else if (blink)
        stamp(x, y, {"ee"});
    else if (pose == Code::airborne)
        stamp(x - 1, y, {".ww.", "weew", ".ww."});
    else
        stamp(x, y, {"we", "ee", ".e"});
}

void Sprite::leaf(int x, int y) {
    if (pose != Code::eat || slot() > 5) return;
    if (slot() <= 2)
        stamp(x, y, {"..v", ".vg", "gg."});
    else
        stamp(x, y, {"gv"});
}

void Sprite::leg(int x, int hip, bool rear, bool far, bool hoof) {
    if (pose == Code::sleep || pose == Code::stun) return;
    const int sigma = rear ? -1 : 1;
    int dx = 0;
    int lift = 0;
    if (pose == Code::walk) {
        // The two offsets cancel for the far rear leg, so it moves with the near front one, and
        // the other diagonal pair runs half a cycle behind.
        const int k = (slot() + (far ? 4 : 0) + (rear ? 4 : 0)) % 8;
        dx = walkSwing[k];
        lift = walkLift[k];
    } else if (pose == Code::run) {
        const int k = (slot() + (far ? 1 : 0)) % 8;
        dx = sigma * runSwing[k];
        lift = runLift[k];
    } else if (pose == Code::airborne) {
        dx = sigma * (far ? 1 : 3);
        lift = (slot() + (far ? 1 : 0) + (rear ? 1 : 0)) % 2 == 1 ? 2 : 0;
    }

    const int foot = x + dx;
    // With this n the last row is exactly the hip: hip 7 and lift 3 give n = 3 and rows 4 to 7.
    // The floor of 1 keeps the division below from dividing by zero.
    const int n = std::max(hip - 1 - lift, 1);
    const int t1 = n / 3;
    const int t2 = (2 * n) / 3;
    const char fill = far ? 's' : 'm';
    int previous = foot;
    for (int r = 0; r <= n; ++r) {
        const int row = lift + 1 + r;
        // The foot's offset shrinks to nothing on the way up, so the top of the leg stays at x
        // however far the foot swings.
        int column = foot + (-dx * r) / n;
        if (rear && t1 < r && r < t2) --column;  // the hock
        // A steep leg can skip cells between rows. With dx = 4 and n = 3 the columns are foot,
        // foot - 1, foot - 2 and foot - 4, so foot - 3 is filled in on the last row.
        if (std::abs(column - previous) >= 2) {
            const char gap[2] = {fill, 0};
            for (int c = std::min(column, previous) + 1; c < std::max(column, previous); ++c)
                stamp(c, row, {std::string_view(gap, 1)});
        }
        std::string_view segment;
        if (r == 0)
            segment = far ? "k" : (hoof ? "kk" : "kl");
        else if (r <= t1)
            segment = far ? "s" : (hoof ? "l" : "s");
        else
            segment = far ? "d" : (rear ? "mm" : "hm");
        stamp(column, row, {segment});
        previous = column;
    }
}

}  // namespace pq::FaunaArt
