/*
 * Paints the gift badge in a 72 by 72 point space and turns it into a pixmap. giftBadge prepares a
 * transparent image and a Context, and drawGiftBadge does the drawing, so the same picture can
 * also go into another context.
 */
#include "app/GiftBadge.h"

#include <QPainter>
#include <algorithm>
#include <tuple>

#include "painting/BroodArt.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/Sparkle.h"

namespace pq {

void drawGiftBadge(Context& ctx) {
    {
        SavedState scaled(ctx);
        ctx.translate(36, 6);
        ctx.scale(0.77, 0.77);
        {
            SavedState round(ctx);
            ctx.setLineJoin(Qt::RoundJoin);
            ctx.setLineCap(Qt::RoundCap);
            HeroPainter dragon{ctx};
            dragon.wings = 1;
            dragon.wear(palette(Species::dragon));
            dragon.nest(4, 12);
        }
        // The inner scope has ended but the outer scale still holds, so the egg's origin rises by
        // 9 * 0.77, about 7 points, to about 13.
        ctx.translate(0, 9);
        BroodArt::stillEgg(ctx, 12);
    }
    ctx.setFill(QColor::fromRgbF(1, 187 / 255.0, 49 / 255.0));
    for (const auto& [x, y, r] : {std::tuple{58.0, 51.0, 7.0}, std::tuple{17.0, 44.0, 4.0}}) {
        SavedState star(ctx);
        sparkle(ctx, x, y, r);
    }
}

QPixmap giftBadge(double ratio) {
    ratio = std::max(ratio, 1.0);
    QImage image(QSize(giftBadgeSize * ratio, giftBadgeSize * ratio), QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the image has 144 pixels a side, while the painter still counts 72 points. This
    // must be set before the painter opens.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Context ctx(painter, giftBadgeSize);
    drawGiftBadge(ctx);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace pq
