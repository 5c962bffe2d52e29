#pragma once
// Qt's byte multiply and source-over of premultiplied pixels, four at a time
// (SSE2) and eight (AVX2, for callers that check the processor first), with
// the rounding of the one-pixel forms in ByteMul.h. The path filler's
// coverage blend and the layers' source-over both use them.
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace pq {

#if defined(__SSE2__)
// x a / 255 per channel of four pixels, a in both 16-bit halves of each
// pixel's lane.
inline __m128i byteMul4(__m128i x, __m128i a) {
    const __m128i low = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(x, low), a);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(x, 8), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), 8);
    return _mm_or_si128(rb, _mm_slli_epi16(ag, 8));
}

// source + destination (255 - alpha(source)) / 255, per pixel.
inline __m128i over4(__m128i source, __m128i destination) {
    __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
    keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    return _mm_add_epi32(source, byteMul4(destination, keep));
}
#endif

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) inline __m256i byteMul8(__m256i x, __m256i a) {
    const __m256i low = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(x, low), a);
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(x, 8), a);
    rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half), 8);
    ag = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half), 8);
    return _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
}

__attribute__((target("avx2"))) inline __m256i over8(__m256i source, __m256i destination) {
    __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(source, 24));
    keep = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
    return _mm256_add_epi32(source, byteMul8(destination, keep));
}
#endif

}  // namespace pq
