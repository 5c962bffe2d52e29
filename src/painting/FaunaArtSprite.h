#pragma once
// The builder of one 40 by 30 pixel sprite of a wild animal or of meat: a grid
// of palette letters that figures are stamped into, then outlined and turned
// into an image. Used by the sprite pictures; it never draws into a context.
#include <QImage>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace pq::FaunaArt {

// One of a species' three coats: its highlight, middle and dark shades.
struct Coat {
    uint32_t h, m, d;
};

// Sprite pose codes; the number is part of the picture cache key.
enum class Code : uint8_t { idle, walk, run, eat, sleep, stun, airborne };

using Rows = std::span<const std::string_view>;

// One sprite under construction. Coordinates: x from the centre column
// (column = x + 20), y upward from the bottom row (y = 0 is the bottom row).
struct Sprite {
    static constexpr int width = 40;
    static constexpr int height = 30;

    int64_t variant = 0;  // coat variant 0 to 2
    Code pose = Code::idle;
    int64_t frame = 0;  // 0 to 7
    bool blink = false;
    std::array<uint32_t, 128> palette{};  // 0xRRGGBB by ASCII letter
    std::array<uint8_t, width * height> pixels{};  // row 0 at the top; 0 is empty

    Sprite();
    Sprite(int64_t variant, Code pose, int64_t frame, bool blink);

    // The tail's vertical offset for a pose code and frame.
    static int wag(Code pose, int64_t frame);
    // The body's lift for the sprite's pose and frame.
    int bounce() const;

    void coat(uint32_t h, uint32_t m, uint32_t d);
    void stamp(int x, int y, Rows rows);
    void stamp(int x, int y, std::initializer_list<std::string_view> rows);
    // The letter at (x, y), 0 when empty or outside the grid.
    uint8_t at(int x, int y) const;
    // Outlined in k, premultiplied RGBA; none when no image can be made.
    std::optional<QImage> image() const;

    void eye(int x, int y);
    void leaf(int x, int y);
    void leg(int x, int hip, bool rear, bool far, bool hoof);
    void canine(bool wolf);
    void drumstick(bool golden, int flash);

    // The frame as a table index and the variant as a coat index: both come
    // from outside (a save file's ids), so neither may read past a table.
    int slot() const { return static_cast<int>(frame & 7); }
    int coatIndex() const { return static_cast<int>((variant % 3 + 3) % 3); }
};

}  // namespace pq::FaunaArt
