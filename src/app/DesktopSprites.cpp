// The shell's side of the layer path: a pass after each tick and after the
// gestures that change what the layers show, repainting only the regions
// the pass dirtied, and the hero's pixel test for hover and click-through.
#include "app/Desktop.h"
#include "app/MeadowView.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

void Desktop::updateSprites() {
    if (!view_ || !scene_ || !w_ || !sprites_) return;
    sprites_->setDensity(Sprites::densityFor(view_->devicePixelRatioF()));
    sprites_->update(*scene_, canvas(), QRectF(0, 0, view_->width(), view_->height()));
    const QRegion dirty = sprites_->layers.takeDirty(view_->height());
    view_->present(dirty);
}

std::optional<bool> Desktop::spritesHit(QPointF point) const {
    if (!sprites_) return std::nullopt;
    return sprites_->hit(point);
}

}  // namespace pq
