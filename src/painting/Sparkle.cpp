/*
 * Moves the context to the centre and fills four quadratic curves that share the origin as control
 * point, which pulls the sides inward between the tips.
 */
#include "painting/Sparkle.h"

#include <QPainterPath>

namespace pq {

void sparkle(Context& context, double x, double y, double radius) {
    SavedState saved(context);
    context.translate(x, y);
    QPainterPath star;
    star.moveTo(0, radius);
    star.quadTo(0, 0, radius, 0);
    star.quadTo(0, 0, 0, -radius);
    star.quadTo(0, 0, -radius, 0);
    star.quadTo(0, 0, 0, radius);
    context.fill(star);
}

}  // namespace pq
