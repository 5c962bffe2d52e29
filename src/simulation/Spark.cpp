/*
 * Converts spark styles to names and back through one table, whose order must match the enum
 * because a style's value is its index there.
 */
#include "simulation/Spark.h"

#include <array>

namespace pq {
namespace {
constexpr std::array<std::string_view, 11> styleNames{
    "leaf", "dust", "shine", "heart", "chip", "shock", "alert", "glint", "feather", "clod", "wool"};
}

std::string_view name(Spark::Style style) { return styleNames[static_cast<size_t>(style)]; }

std::optional<Spark::Style> sparkStyleNamed(std::string_view text) {
    for (size_t i = 0; i < styleNames.size(); ++i)
        if (styleNames[i] == text) return static_cast<Spark::Style>(i);
    return std::nullopt;
}

}  // namespace pq
