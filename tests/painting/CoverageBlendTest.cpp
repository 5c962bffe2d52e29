#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "painting/ByteMul.h"
#include "painting/CoverageBlend.h"

namespace pq {
namespace {

// Qt's source-over of one colour at one coverage, a pixel at a time.
uint32_t over(uint32_t pixel, uint32_t colour, int coverage) {
    if (coverage == 0) return pixel;
    const uint32_t source = coverage == 255 ? colour : byteMul(colour, coverage);
    return source + byteMul(pixel, 255 - alphaOf(source));
}

uint32_t premultiplied(std::mt19937& random, int alpha) {
    std::uniform_int_distribution<int> channel(0, alpha);
    return uint32_t(alpha) << 24 | uint32_t(channel(random)) << 16 | uint32_t(channel(random)) << 8 |
           uint32_t(channel(random));
}

// Runs of 1 to 20 of one kind each: clear, opaque or partial pixels, and
// coverage 0, 255 or partial, so that whole blocks take the short cuts.
struct Row {
    std::vector<uint32_t> pixels, colours;
    std::vector<uint8_t> coverage;
};

Row anyRow(int width, std::mt19937& random) {
    Row row;
    std::uniform_int_distribution<int> kind(0, 2), length(1, 20), byte(0, 255);
    const auto alpha = [&](int k) { return k == 0 ? 0 : k == 1 ? 255 : byte(random); };
    for (int x = 0; x < width;) {
        const int under = kind(random), colour = kind(random), coverage = kind(random);
        for (const int end = std::min(width, x + length(random)); x < end; ++x) {
            row.pixels.push_back(premultiplied(random, alpha(under)));
            row.colours.push_back(premultiplied(random, alpha(colour)));
            row.coverage.push_back(uint8_t(alpha(coverage)));
        }
    }
    return row;
}

// Both forms, with one colour or a colour per pixel, give the pixel-at-a-time
// bytes at every length, so that neither a short tail nor a block edge rounds
// differently.
TEST(CoverageBlend, EveryFormGivesQtsBytesPixelByPixel) {
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> width(0, 70);
    using One = void (*)(uint32_t*, const uint8_t*, uint32_t, int);
    using Each = void (*)(uint32_t*, const uint8_t*, const uint32_t*, int);
    const One ones[] = {&blendCovered, &blendCoveredNarrow};
    const Each eaches[] = {&blendCovered, &blendCoveredNarrow};
    for (int round = 0; round < 400; ++round) {
        const int w = width(random);
        const Row row = anyRow(w, random);
        // Opaque, clear and partial in turn.
        const uint32_t colour = premultiplied(random, round % 3 == 0 ? 255 : round % 3 == 1 ? 0 : 128);
        std::vector<uint32_t> oneWant = row.pixels, eachWant = row.pixels;
        for (int i = 0; i < w; ++i) {
            oneWant[i] = over(row.pixels[i], colour, row.coverage[i]);
            eachWant[i] = over(row.pixels[i], row.colours[i], row.coverage[i]);
        }
        for (int form = 0; form < 2; ++form) {
            const char* name = form == 0 ? "dispatched" : "narrow";
            std::vector<uint32_t> got = row.pixels;
            ones[form](got.data(), row.coverage.data(), colour, w);
            ASSERT_EQ(got, oneWant) << "round " << round << ", width " << w << ", one colour, " << name;
            got = row.pixels;
            eaches[form](got.data(), row.coverage.data(), row.colours.data(), w);
            ASSERT_EQ(got, eachWant) << "round " << round << ", width " << w << ", colour per pixel, " << name;
        }
    }
}

}  // namespace
}  // namespace pq
