#pragma once
// A short-lived particle; the scene draws it by style.
#include <optional>
#include <string_view>

namespace pq {

struct Spark {
    enum class Style { leaf, dust, shine, heart, chip, shock, alert, glint, feather, clod, wool };

    double x = 0, y = 0, vx = 0, vy = 0;
    double ttl = 0;    // seconds left
    double total = 0;  // the lifetime it was given
    Style style = Style::leaf;
};

std::string_view name(Spark::Style style);
std::optional<Spark::Style> sparkStyleNamed(std::string_view text);

}  // namespace pq
