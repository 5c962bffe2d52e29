#pragma once
// A 128-bit gift id; its text form is the upper-case canonical 8-4-4-4-12.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pq {

struct Uuid {
    std::array<uint8_t, 16> bytes{};

    std::string text() const;
    static std::optional<Uuid> parse(std::string_view text);

    auto operator<=>(const Uuid&) const = default;
};

}  // namespace pq
