#pragma once
// SourceOver of a premultiplied colour, or of a colour per pixel, onto a row
// of pixels each at its own coverage out of 255, rounded as Qt's span
// functions round it. The path filler's sweep calls it for every row it
// paints; it never allocates.
#include <cstdint>

namespace pq {

// pixel = c + pixel (255 - alpha(c)) / 255 with c = colour coverage / 255,
// for each of `count` pixels; eight at a time where the processor has AVX2,
// else as the narrow form. A pixel at coverage 0 keeps its bytes.
void blendCovered(uint32_t* pixels, const uint8_t* coverage, uint32_t colour, int count);
void blendCovered(uint32_t* pixels, const uint8_t* coverage, const uint32_t* colours, int count);

// The same four pixels at a time with SSE2 (one at a time without), the form
// every x86-64 processor runs; apart so that tests hold both forms to it.
void blendCoveredNarrow(uint32_t* pixels, const uint8_t* coverage, uint32_t colour, int count);
void blendCoveredNarrow(uint32_t* pixels, const uint8_t* coverage, const uint32_t* colours, int count);

}  // namespace pq
