#pragma once
// The editor's five tools, saved by number in the shell's save record.
#include <array>
#include <cstdint>
#include <optional>

namespace pq {

enum class Brush { grass = 0, stone = 1, drop = 2, move = 3, erase = 4 };

inline constexpr std::array<Brush, 5> allBrushes{Brush::grass, Brush::stone, Brush::drop, Brush::move,
                                                 Brush::erase};

inline int64_t number(Brush brush) { return static_cast<int64_t>(brush); }

// The brush saved as a number; none for anything but 0 to 4.
inline std::optional<Brush> brushNumbered(int64_t value) {
    if (value < 0 || value > 4) return std::nullopt;
    return static_cast<Brush>(value);
}

}  // namespace pq
