// The egg lying still, with the wool of its nest in front of it, and the
// flying fragments of dirt and wool.
#include <algorithm>

#include "painting/BroodArt.h"

namespace pq::BroodArt {

void stillEgg(Context& context, int64_t wool) {
    const HeroPainter painter = eggRecord(context);
    painter.paintEgg(0);
    if (wool <= 0) return;
    SavedState saved(context);
    context.setLineJoin(Qt::RoundJoin);
    context.setLineCap(Qt::RoundCap);
    SavedState lowered(context);
    // The front tufts over the egg's lower part, so it seems to sit in the wool.
    context.translate(0, -9);
    painter.bedding(std::min<int64_t>(wool, 12), true);
}

void fragment(Context& context, bool wool) {
    const HeroPainter painter = eggRecord(context);
    SavedState saved(context);
    context.setLineJoin(Qt::RoundJoin);
    context.setLineCap(Qt::RoundCap);
    SavedState scaled(context);
    if (wool) {
        context.scale(0.54, 0.54);
        painter.woolTuft(0, 0, 0, 1, 1, false);
    } else {
        context.scale(0.56, 0.62);
        painter.clod();
    }
}

}  // namespace pq::BroodArt
