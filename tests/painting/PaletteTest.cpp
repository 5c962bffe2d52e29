/*
 * Pins the colours that palette gives each of the six species to literal 0xRRGGBB values, so an
 * intended change of colour has to be made here as well.
 */
#include <gtest/gtest.h>

#include "painting/Palette.h"

using namespace pq;

namespace {

// Compares all seven slots as one array, so two swapped slots fail just as a wrong colour does; a
// row must list them in the order used here.
void expectRow(Palette p, std::array<int64_t, 7> row) {
    EXPECT_EQ((std::array<int64_t, 7>{p.outline, p.body, p.shade, p.light, p.belly, p.accent, p.blush}), row);
}

}  // namespace

TEST(Palette, EachSpeciesWearsItsOwnRowInSlotOrder) {
    expectRow(palette(Species::dragon), {0x193C47, 0x64E5BD, 0x21AC9F, 0xB3F8D2, 0xFFF1C6, 0xE9B87C, 0xFF9085});
    expectRow(palette(Species::rabbit), {0x513544, 0xFFF4E3, 0xEBBDA6, 0xFFFFFF, 0xFFFCF4, 0xDD9879, 0xFF9899});
    expectRow(palette(Species::deer), {0x4B2C32, 0xE49252, 0xAD543E, 0xFFCB7A, 0xFFF0D1, 0xE4AC82, 0xFA8575});
    expectRow(palette(Species::sheep), {0x482E3F, 0xA96957, 0x754352, 0xCD8F69, 0xFFF6DE, 0xE6B997, 0xFF908E});
    expectRow(palette(Species::fox), {0x502D31, 0xFB8537, 0xCB4532, 0xFFB950, 0xFFF0D1, 0xEDB480, 0xF77D6D});
    expectRow(palette(Species::wolf), {0x282942, 0x8097BF, 0x495B83, 0xBBCDE1, 0xF2F0E5, 0xBAC8DC, 0xFE9393});
}
