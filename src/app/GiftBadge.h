#pragma once
// The badge every gift dialog shows: the nest with the resting egg and two
// golden glints, 72 by 72 points. Painted anew for each dialog.
#include <QPixmap>

#include "painting/Context.h"

namespace pq {

constexpr double giftBadgeSize = 72;

// Draws the badge into a context whose y runs up over 72 by 72 points.
void drawGiftBadge(Context& ctx);
// The badge as a picture, sharp at the screen's pixel ratio.
QPixmap giftBadge(double ratio);

}  // namespace pq
