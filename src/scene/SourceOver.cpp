/*
 * Blends one row of premultiplied pixels over another in steps of eight, four and one. sourceOver
 * picks the widest form that the processor and the row allow, and each form hands the pixels left
 * at its end to the next narrower one: with AVX2 and SSE2 a row of 15 is done as 8, 4 and 3. The
 * block forms skip clear blocks and copy opaque ones without reading the destination.
 */
#include "scene/SourceOver.h"

#include "painting/ByteMul.h"
#include "painting/ByteMulWide.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PQ_X86 1
#endif

namespace pq {

namespace {

// An opaque source pixel replaces the destination, a clear one leaves it.
void overEach(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        // An alpha of 255 puts a pixel at 0xff000000 or above. For the blend, both rows must be
        // premultiplied, or a sum could carry into the next channel: with alpha 128 a source
        // channel is at most 128 and the destination adds at most 127.
        const uint32_t s = src[i];
        if (s >= 0xff000000u)
            dst[i] = s;
        else if (s != 0)
            dst[i] = s + byteMul(dst[i], 255 - alphaOf(s));
    }
}

#if defined(PQ_X86)
// Eight pixels at a time, skipping clear runs and copying opaque ones, as
// Qt's own blend does.
__attribute__((target("avx2"))) void overWide(uint32_t* dst, const uint32_t* src, int count) {
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, s)) continue;
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, opaque), opaque)) == -1) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        _mm256_storeu_si256(out, over8(s, _mm256_loadu_si256(out)));
    }
    sourceOverNarrow(dst + i, src + i, count - i);
}

bool wide() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

void sourceOverNarrow(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xffff) continue;
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque)) == 0xffff) {
            _mm_storeu_si128(out, s);
            continue;
        }
        _mm_storeu_si128(out, over4(s, _mm_loadu_si128(out)));
    }
#endif
    overEach(dst + i, src + i, count - i);
}

void sourceOver(uint32_t* dst, const uint32_t* src, int count) {
#if defined(PQ_X86)
    // overWide holds AVX2 instructions, which a processor without them cannot run, so wide has to
    // be asked first. Fewer than eight pixels would give it no full block.
    if (count >= 8 && wide()) return overWide(dst, src, count);
#endif
    sourceOverNarrow(dst, src, count);
}

}  // namespace pq
