#pragma once
// Premultiplied source-over of one row of pixels onto another, rounded as
// Qt rounds it, so that the layers' own compositing gives Qt's bytes. The
// layers call it for every row of every picture they blend.
#include <cstdint>

namespace pq {

// dst = src + dst (255 - alpha(src)) / 255 for each of `count` pixels, eight
// at a time where the processor has AVX2, else as sourceOverNarrow.
void sourceOver(uint32_t* dst, const uint32_t* src, int count);

// The same four pixels at a time with SSE2 (one at a time without), the form
// every x86-64 processor runs; apart so that tests hold both forms to it.
void sourceOverNarrow(uint32_t* dst, const uint32_t* src, int count);

}  // namespace pq
