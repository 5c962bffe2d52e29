/*
 * Looks up a species' seven colours by gathering one entry from each parallel table, with the
 * dragon's row kept whole as the fallback.
 */
#include "painting/Palette.h"

#include <array>

namespace pq {

namespace {

constexpr Palette dragon{0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2, 0xFFF1C6, 0xE9B87C, 0xFF9085};

// One table per slot, in the order rabbit, deer, sheep, fox, wolf.
constexpr std::array<int64_t, 5> outlines{0x513544, 0x4B2C32, 0x482E3F, 0x502D31, 0x282942};
constexpr std::array<int64_t, 5> bodies{0xFFF4E3, 0xE49252, 0xA96957, 0xFB8537, 0x8097BF};
constexpr std::array<int64_t, 5> shades{0xEBBDA6, 0xAD543E, 0x754352, 0xCB4532, 0x495B83};
constexpr std::array<int64_t, 5> lights{0xFFFFFF, 0xFFCB7A, 0xCD8F69, 0xFFB950, 0xBBCDE1};
constexpr std::array<int64_t, 5> bellies{0xFFFCF4, 0xFFF0D1, 0xFFF6DE, 0xFFF0D1, 0xF2F0E5};
constexpr std::array<int64_t, 5> accents{0xDD9879, 0xE4AC82, 0xE6B997, 0xEDB480, 0xBAC8DC};
constexpr std::array<int64_t, 5> blushes{0xFF9899, 0xFA8575, 0xFF908E, 0xF77D6D, 0xFE9393};

}  // namespace

Palette palette(Species species) {
    if (species == Species::dragon) return dragon;
    // Slots start at species value 1, so value 2 reads index 1, body 0xE49252; value 0 would wrap
    // to a huge index that the next check catches.
    const size_t i = static_cast<size_t>(species) - 1;
    if (i >= outlines.size()) return dragon;
    // Filled by position: all fields are int64_t, so reordering them in Palette would swap colours
    // without a compile error.
    return Palette{outlines[i], bodies[i], shades[i], lights[i], bellies[i], accents[i], blushes[i]};
}

}  // namespace pq
