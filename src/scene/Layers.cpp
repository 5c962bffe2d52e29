#include "scene/Layers.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

QRectF down(const QRectF& frame, double viewHeight) {
    return QRectF(frame.x(), viewHeight - frame.y() - frame.height(), frame.width(), frame.height());
}

}  // namespace

QRectF Layer::drawn() const {
    const QRectF at = area();
    if (mirror == 1) return at;
    const double cx = frame.center().x();
    const double a = cx + (at.left() - cx) * mirror;
    const double b = cx + (at.right() - cx) * mirror;
    return QRectF(std::min(a, b), at.y(), std::abs(b - a), at.height());
}

Layer& Layers::place(const LayerKey& key, const QRectF& frame, double z, double mirror) {
    auto [it, fresh] = layers_.try_emplace(key);
    Layer& layer = it->second;
    layer.pass = pass_;
    if (fresh) {
        layer.frame = frame;
        layer.z = z;
        layer.mirror = mirror;
        layer.created = next_++;
        return layer;  // dirtied once it has a picture
    }
    const bool moved = layer.frame != frame || layer.z != z || layer.mirror != mirror;
    const bool visible = moved && !layer.contents.isNull();
    if (visible) dirty(layer.drawn());
    layer.frame = frame;
    layer.z = z;
    layer.mirror = mirror;
    if (visible) dirty(layer.drawn());  // the same picture in its new place
    return layer;
}

void Layers::show(Layer& layer, const QImage& image, int density, const QRectF& inset) {
    if (!layer.contents.isNull() && layer.contents.cacheKey() == image.cacheKey() && layer.density == density &&
        layer.inset == inset)
        return;
    if (!layer.contents.isNull()) dirty(layer.drawn());
    layer.contents = image;
    layer.density = density;
    layer.inset = inset;
    dirty(layer.drawn());
}

std::vector<LayerKey> Layers::sweep() {
    std::vector<LayerKey> gone;
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.pass == pass_) {
            ++it;
            continue;
        }
        if (!it->second.contents.isNull()) dirty(it->second.drawn());
        gone.push_back(it->first);
        it = layers_.erase(it);
    }
    ++pass_;
    return gone;
}

const Layer* Layers::find(const LayerKey& key) const {
    auto it = layers_.find(key);
    return it == layers_.end() ? nullptr : &it->second;
}

void Layers::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    whole_ = true;
}

void Layers::setBounds(const QRectF& bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    whole_ = true;
}

void Layers::dirty(const QRectF& frame) {
    if (shown_ && !whole_ && !frame.isEmpty()) dirty_.push_back(frame);
}

QRegion Layers::takeDirty(double viewHeight) {
    if (whole_) {
        dirty_.clear();
        whole_ = false;
        return QRegion(down(bounds_, viewHeight).toAlignedRect());
    }
    // United in pairs, then pairs of pairs: adding the frames one by one
    // walks the whole region for each and costs the square of their number.
    std::vector<QRegion>& parts = parts_;
    parts.clear();
    for (const QRectF& frame : dirty_) parts.emplace_back(down(frame, viewHeight).toAlignedRect());
    dirty_.clear();
    while (parts.size() > 1) {
        size_t kept = 0;
        for (size_t i = 0; i + 1 < parts.size(); i += 2) parts[kept++] = parts[i].united(parts[i + 1]);
        if (parts.size() % 2 == 1) parts[kept++] = std::move(parts.back());
        parts.resize(kept);
    }
    QRegion region = parts.empty() ? QRegion() : std::move(parts.front());
    parts.clear();
    return region;
}

void Layers::composite(QPainter& painter, double viewHeight, const QRegion& region, double pixelRatio) const {
    if (!shown_) return;
    std::vector<const Layer*>& order = order_;
    order.clear();
    for (const auto& [key, layer] : layers_) {
        if (layer.contents.isNull() || !region.intersects(down(layer.frame, viewHeight).toAlignedRect()))
            continue;
        order.push_back(&layer);
    }
    std::sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) {
        return a->z != b->z ? a->z < b->z : a->created < b->created;
    });

    // Rectangle by rectangle and band by band, so that no fill reaches the
    // thread pool: under a clip of several rectangles Qt paints one span per
    // rectangle and row, and hands a fill of more than about 96 spans off.
    const int rows = std::max(1, static_cast<int>(bandRows / std::max(pixelRatio, 1.0)));
    painter.save();
    for (const QRect& rect : region)
        for (int top = rect.top(); top <= rect.bottom(); top += rows) {
            const QRect band(rect.left(), top, rect.width(), std::min(rows, rect.bottom() + 1 - top));
            painter.setClipRect(band);
            for (const Layer* layer : order)
                if (band.intersects(down(layer->frame, viewHeight).toAlignedRect()))
                    draw(painter, *layer, viewHeight, pixelRatio);
        }
    painter.restore();
}

void Layers::draw(QPainter& painter, const Layer& layer, double viewHeight, double pixelRatio) {
    const QRectF target = down(layer.area(), viewHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, layer.density > 1 && pixelRatio < layer.density);
    if (layer.mirror != 1) {
        painter.save();
        const double cx = down(layer.frame, viewHeight).center().x();
        painter.translate(cx, 0);
        painter.scale(layer.mirror, 1);
        painter.translate(-cx, 0);
        painter.drawImage(target, layer.contents);
        painter.restore();
    } else {
        painter.drawImage(target, layer.contents);
    }
}

}  // namespace pq
