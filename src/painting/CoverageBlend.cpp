/*
 * Blends premultiplied colour onto rows of pixels by a byte of coverage each, in blocks of eight,
 * four or one. The blendCovered pair picks a form for each row: AVX2 when the row holds at least
 * eight pixels and the processor has it, otherwise the narrow form. Both forms walk whole blocks
 * first, skip blocks without coverage, then finish with one block that ends at the row's end and
 * overlaps pixels already done. That overlap is masked to coverage 0, since blending a pixel twice
 * would change it. No state outlives a call.
 */
#include "painting/CoverageBlend.h"

#include <cstring>

#include "painting/ByteMul.h"
#include "painting/ByteMulWide.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Set apart from __SSE2__ because the AVX2 code is compiled through target attributes, whatever
// instruction set the build assumes as its baseline.
#define PQ_X86 1
#endif

namespace pq {

namespace {

// Scaling by coverage 255 keeps a colour and by 0 clears it, so one formula
// serves every pixel; skipping the uncovered ones only saves the work.
inline void overOne(uint32_t& pixel, uint32_t colour, int coverage) {
    if (coverage == 0) return;
    const uint32_t source = coverage == 255 ? colour : byteMul(colour, coverage);
    // An opaque colour at coverage 128 gives a source of alpha 128, so the pixel keeps 127/255 of
    // itself. Adding whole words relies on premultiplied colours: no channel exceeds its alpha, so
    // no byte carries into the next.
    pixel = source + byteMul(pixel, 255 - alphaOf(source));
}

template <typename Word>
Word load(const uint8_t* bytes) {
    // Copying through memcpy allows any alignment, which blocks starting at arbitrary offsets in
    // the coverage row need.
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The last block of a row ends at the row's end and overlaps the block
// before it; the overlapped pixels take coverage 0 there, which keeps them.
inline uint32_t tail4(const uint8_t* block, int left) { return load<uint32_t>(block) & (~uint32_t(0) << 8 * (4 - left)); }
// left must be 1 to 7, as a shift by 64 is undefined. With 3 left the shift is 40, which clears
// the five low bytes; on little-endian x86 those are the block's first five pixels.
inline uint64_t tail8(const uint8_t* block, int left) { return load<uint64_t>(block) & (~uint64_t(0) << 8 * (8 - left)); }

#if defined(__SSE2__)
// Four coverage bytes, each in both halves of its pixel's lane.
inline __m128i spread4(uint32_t four) {
    // A coverage of 0x80 becomes the lane 0x00800080.
    const __m128i wide = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), _mm_setzero_si128());
    return _mm_unpacklo_epi16(wide, wide);
}

// Four pixels under four colours, each at its coverage.
inline void cover4(uint32_t* pixels, __m128i colours, uint32_t four) {
    auto* out = reinterpret_cast<__m128i*>(pixels);
    _mm_storeu_si128(out, over4(byteMul4(colours, spread4(four)), _mm_loadu_si128(out)));
}
#endif

#if defined(PQ_X86)
// Eight coverage bytes, each in both halves of its pixel's lane.
__attribute__((target("avx2"))) inline __m256i spread8(uint64_t eight) {
    const __m256i wide = _mm256_cvtepu8_epi32(_mm_set_epi64x(0, static_cast<long long>(eight)));
    return _mm256_or_si256(wide, _mm256_slli_epi32(wide, 16));
}

__attribute__((target("avx2"))) inline void cover8(uint32_t* pixels, __m256i colours, uint64_t eight) {
    auto* out = reinterpret_cast<__m256i*>(pixels);
    _mm256_storeu_si256(out, over8(byteMul8(colours, spread8(eight)), _mm256_loadu_si256(out)));
}

// Eight pixels at a time, skipping uncovered blocks and filling fully
// covered ones of an opaque colour.
__attribute__((target("avx2"))) void coveredWide(uint32_t* pixels, const uint8_t* coverage, uint32_t colour,
                                                 int count) {
    // Only an opaque colour at full coverage replaces what lies beneath; a translucent one must
    // still be blended there.
    const bool opaque = alphaOf(colour) == 255;
    const __m256i colours = _mm256_set1_epi32(int(colour));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const auto eight = load<uint64_t>(coverage + i);
        if (eight == 0) continue;
        if (eight == ~uint64_t(0) && opaque)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), colours);
        else
            cover8(pixels + i, colours, eight);
    }
    // Needs count of at least 8, or the block would start before the row. For count 10, i is 8 and
    // the block covers pixels 2 to 9, of which 2 to 7 are masked.
    if (i < count) cover8(pixels + count - 8, colours, tail8(coverage + count - 8, count - i));
}

// Colours are loaded at the same offset as their pixels, in the tail too, so the lanes stay
// paired. There is no shortcut for full coverage, as alpha can differ within a block.
__attribute__((target("avx2"))) void coveredWide(uint32_t* pixels, const uint8_t* coverage,
                                                 const uint32_t* colours, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const auto eight = load<uint64_t>(coverage + i);
        if (eight != 0)
            cover8(pixels + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + i)), eight);
    }
    if (i < count)
        cover8(pixels + count - 8, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + count - 8)),
              tail8(coverage + count - 8, count - i));
}

// Must be true before either coveredWide runs; elsewhere its instructions would be illegal.
bool wide() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

void blendCoveredNarrow(uint32_t* pixels, const uint8_t* coverage, uint32_t colour, int count) {
    int i = 0;
#if defined(__SSE2__)
    const bool opaque = alphaOf(colour) == 255;
    const __m128i colours = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4) {
        const auto four = load<uint32_t>(coverage + i);
        if (four == 0) continue;
        if (four == ~uint32_t(0) && opaque)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), colours);
        else
            cover4(pixels + i, colours, four);
    }
    // Rows of one to three pixels have no room for an overlapping block and fall through to the
    // single-pixel loop, which without SSE2 does the whole row.
    if (i < count && count >= 4) return cover4(pixels + count - 4, colours, tail4(coverage + count - 4, count - i));
#endif
    for (; i < count; ++i) overOne(pixels[i], colour, coverage[i]);
}

void blendCoveredNarrow(uint32_t* pixels, const uint8_t* coverage, const uint32_t* colours, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const auto four = load<uint32_t>(coverage + i);
        if (four != 0) cover4(pixels + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i)), four);
    }
    if (i < count && count >= 4)
        return cover4(pixels + count - 4, _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + count - 4)),
                     tail4(coverage + count - 4, count - i));
#endif
    for (; i < count; ++i) overOne(pixels[i], colours[i], coverage[i]);
}

void blendCovered(uint32_t* pixels, const uint8_t* coverage, uint32_t colour, int count) {
#if defined(PQ_X86)
    if (count >= 8 && wide()) return coveredWide(pixels, coverage, colour, count);
#endif
    blendCoveredNarrow(pixels, coverage, colour, count);
}

void blendCovered(uint32_t* pixels, const uint8_t* coverage, const uint32_t* colours, int count) {
#if defined(PQ_X86)
    if (count >= 8 && wide()) return coveredWide(pixels, coverage, colours, count);
#endif
    blendCoveredNarrow(pixels, coverage, colours, count);
}

}  // namespace pq
