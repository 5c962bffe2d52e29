#pragma once
// The one small glint of the whole program: a four-point star with concave
// sides meeting in the centre. Callers set colour and alpha; it sets none.
#include "painting/Context.h"

namespace pq {

// A star of the given radius centred (x, y), arms up, right, down and left,
// filled in the context's fill colour; the context's state is left as found.
void sparkle(Context& context, double x, double y, double radius);

}  // namespace pq
