// The shell's side of the layer path: a pass after each tick and after the
// gestures that change what the layers show, repainting only the regions
// the pass dirtied, and the hero's pixel test for hover and click-through.
#include "app/Desktop.h"
#include "app/MeadowView.h"
#include "scene/Scene.h"
#include "scene/Sprites.h"

namespace pq {

void Desktop::updateSprites() {
    if (!view || !scene || !w || !sprites) return;
    sprites->update(*scene, canvas(), QRectF(0, 0, view->width(), view->height()));
    const QRegion dirty = sprites->layers.takeDirty(view->height());
    if (!dirty.isEmpty()) view->update(dirty);
}

std::optional<bool> Desktop::spritesHit(QPointF point) const {
    if (!sprites) return std::nullopt;
    return sprites->hit(point);
}

}  // namespace pq
