#include "scene/Layers.h"

#include <QSysInfo>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene/SourceOver.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pq {

namespace {

QRectF down(const QRectF& frame, double viewHeight) {
    return QRectF(frame.x(), viewHeight - frame.y() - frame.height(), frame.width(), frame.height());
}

int64_t area(const QRect& rect) {
    return int64_t(rect.width()) * rect.height();
}

// Places whose bounding box is no larger than the two together become that
// box, until none are left: fewer and larger rectangles cost less to unite
// and to composite, and never more pixels than the places add up to.
void gather(std::vector<QRect>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size();) {
                const QRect box = boxes[i].united(boxes[j]);
                if (area(box) > area(boxes[i]) + area(boxes[j])) {
                    ++j;
                    continue;
                }
                boxes[i] = box;
                boxes[j] = boxes.back();
                boxes.pop_back();
                merged = true;
            }
    }
}

// The union of the boxes in the form QRegion keeps: bands from top to
// bottom, each a row of separate rectangles of the band's height from left
// to right, and no band directly above one with the same columns.
void unite(const std::vector<QRect>& boxes, std::vector<int>& edges, std::vector<std::pair<int, int>>& spans,
           std::vector<QRect>& bands) {
    edges.clear();
    bands.clear();
    for (const QRect& box : boxes) {
        edges.push_back(box.top());
        edges.push_back(box.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    size_t last = 0;  // where the band above begins in bands
    int lastEnd = 0;  // and the row below it
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], end = edges[i + 1];
        spans.clear();
        for (const QRect& box : boxes)
            if (box.top() <= top && box.bottom() + 1 >= end) spans.emplace_back(box.left(), box.right() + 1);
        if (spans.empty()) continue;
        std::sort(spans.begin(), spans.end());
        size_t kept = 0;
        for (const auto& span : spans) {
            if (kept > 0 && span.first <= spans[kept - 1].second)
                spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
            else
                spans[kept++] = span;
        }
        spans.resize(kept);
        const bool same = last < bands.size() && lastEnd == top && bands.size() - last == kept &&
                          std::equal(spans.begin(), spans.end(), bands.begin() + last, [](const auto& span, const QRect& r) {
                              return span.first == r.left() && span.second == r.right() + 1;
                          });
        if (same) {
            for (size_t k = last; k < bands.size(); ++k) bands[k].setBottom(end - 1);
        } else {
            last = bands.size();
            for (const auto& span : spans) bands.emplace_back(span.first, top, span.second - span.first, end - top);
        }
        lastEnd = end;
    }
}

// The pixel ratio of a painter's device when the layers may be blended
// straight into it: a premultiplied image of its own, of a whole ratio,
// painted under that scale alone, over, unclipped and opaque. Else 0.
// A premultiplied image's whole pixel ratio, up to 16; else 0.
int wholeRatio(const QImage& image) {
    const double ratio = image.devicePixelRatio();
    if (image.format() != QImage::Format_ARGB32_Premultiplied || ratio < 1 || ratio > 16 || ratio != std::floor(ratio))
        return 0;
    return static_cast<int>(ratio);
}

int blendRatio(const QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return 0;
    const auto* image = static_cast<const QImage*>(device);
    const int ratio = wholeRatio(*image);
    if (ratio == 0 || !image->isDetached()) return 0;
    const QTransform m = painter.deviceTransform();
    if (m.type() > QTransform::TxScale || m.m11() != ratio || m.m22() != ratio || m.dx() != 0 || m.dy() != 0)
        return 0;
    if (painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.testRenderHint(QPainter::Antialiasing))
        return 0;
    return ratio;
}

bool whole(double v) {
    return std::floor(v) == v && std::abs(v) < (1 << 24);
}

bool smoothed(const Layer& layer, double pixelRatio) {
    return layer.density > 1 && pixelRatio < layer.density;
}

// A picture's own pixels are read as they are; premultiplied RGBA ones are
// swapped into place where a 32-bit word holds them as A, B, G, R.
bool readable(const QImage& picture) {
    return picture.format() == QImage::Format_ARGB32_Premultiplied ||
           (picture.format() == QImage::Format_RGBA8888_Premultiplied &&
            QSysInfo::ByteOrder == QSysInfo::LittleEndian);
}

// Where a picture lands when it covers whole image pixels, each of its
// pixels a whole number of them across and down, unsmoothed and turned by
// +1 or -1: then blending it row by row gives Qt's very bytes. Anything
// else is left to Qt.
std::optional<Layers::Blended> blendable(const Layer& layer, double viewHeight, double pixelRatio, int ratio) {
    if ((layer.mirror != 1 && layer.mirror != -1) || smoothed(layer, pixelRatio) || !readable(layer.contents))
        return std::nullopt;
    const QRectF target = down(layer.area(), viewHeight);
    double left = target.left();
    if (layer.mirror == -1) {
        const double cx = down(layer.frame, viewHeight).center().x();
        left = cx - (target.right() - cx);
    }
    const double x = left * ratio, y = target.top() * ratio;
    const double width = target.width() * ratio, height = target.height() * ratio;
    const int pictureWidth = layer.contents.width(), pictureHeight = layer.contents.height();
    const double scale = width / pictureWidth;
    if (!whole(x) || !whole(y) || scale < 1 || scale > 16 || !whole(scale) || width != scale * pictureWidth ||
        height != scale * pictureHeight)
        return std::nullopt;
    const int n = static_cast<int>(scale);
    return Layers::Blended{QRect(static_cast<int>(x), static_cast<int>(y), n * pictureWidth, n * pictureHeight), n};
}

uint32_t fromRgba(uint32_t p) {
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
}

// RGBA pixels turned into ARGB ones in place: red and blue trade bytes.
void fromRgba(uint32_t* pixels, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaGreen = _mm_set1_epi32(int(0xff00ff00u));
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i redBlue = _mm_andnot_si128(alphaGreen, p);
        const __m128i swapped = _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16));
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(p, alphaGreen), swapped));
    }
#endif
    for (; i < count; ++i) pixels[i] = fromRgba(pixels[i]);
}

// `count` pixels read from `src` backwards: out[i] = src[-i].
void reversed(const uint32_t* src, int count, uint32_t* out) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi32(p, _MM_SHUFFLE(0, 1, 2, 3)));
    }
#endif
    for (; i < count; ++i) out[i] = src[-i];
}

// Each of the picture's columns from `column` on, read in `step`, repeated
// over the image pixels it covers at `scale`: the first `rest` times, then
// `scale` times each.
void repeated(const uint32_t* src, int column, int step, int scale, int rest, int count, uint32_t* out) {
    for (int i = 0; i < count; column += step, rest = scale) {
        const uint32_t pixel = src[column];
        for (const int end = std::min(count, i + rest); i < end; ++i) out[i] = pixel;
    }
}

// As `repeated` at scale 2, eight image pixels at a time where SSE2 is there.
void doubled(const uint32_t* src, int column, int step, int rest, int count, uint32_t* out) {
    int i = 0;
    if (rest == 1 && count > 0) {
        out[i++] = src[column];
        column += step;
    }
#if defined(__SSE2__)
    for (; i + 8 <= count; i += 8, column += 4 * step) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(step > 0 ? src + column : src + column - 3));
        if (step < 0) p = _mm_shuffle_epi32(p, _MM_SHUFFLE(0, 1, 2, 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi32(p, p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi32(p, p));
    }
#endif
    repeated(src, column, step, 2, 2, count - i, out + i);
}

// The picture's pixels that land on image pixels from `left` on, `count`
// of them, in row `y` of the image, in the image's order and format.
void fetch(const QImage& picture, const Layers::Blended& placed, bool mirrored, int y, int left, int count,
           uint32_t* out) {
    const auto* src = reinterpret_cast<const uint32_t*>(picture.constScanLine((y - placed.at.top()) / placed.scale));
    const int offset = mirrored ? placed.at.right() - left : left - placed.at.left();
    if (placed.scale == 1 && mirrored)
        reversed(src + offset, count, out);
    else if (placed.scale == 1)
        std::memcpy(out, src + offset, sizeof(uint32_t) * size_t(count));
    else {
        const int column = offset / placed.scale;
        const int step = mirrored ? -1 : 1;
        // The image pixels left in the first column: offsets fall where it is turned.
        const int rest = mirrored ? offset % placed.scale + 1 : placed.scale - offset % placed.scale;
        if (placed.scale == 2)
            doubled(src, column, step, rest, count, out);
        else
            repeated(src, column, step, placed.scale, rest, count, out);
    }
    if (picture.format() == QImage::Format_RGBA8888_Premultiplied) fromRgba(out, count);
}

}  // namespace

// Blends the part of a picture that lies in `area` (image pixels), reading
// its rows backwards when it is turned.
void Layers::blend(uchar* bits, qsizetype stride, const QRect& bounds, const QImage& picture, const Blended& placed,
                   bool mirrored, const QRect& area) const {
    const QRect part = placed.at.intersected(area).intersected(bounds);
    if (part.isEmpty()) return;
    // A picture's own rows serve as they are; others are read into one of
    // the image's, once for each of the picture's rows.
    const bool direct = placed.scale == 1 && !mirrored && picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (!direct && row_.size() < size_t(part.width())) row_.resize(part.width());
    int fetched = -1;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* dst = reinterpret_cast<uint32_t*>(bits + y * stride) + part.left();
        const int row = (y - placed.at.top()) / placed.scale;
        if (direct) {
            const auto* src = reinterpret_cast<const uint32_t*>(picture.constScanLine(row));
            sourceOver(dst, src + (part.left() - placed.at.left()), part.width());
            continue;
        }
        if (row != fetched) fetch(picture, placed, mirrored, y, part.left(), part.width(), row_.data());
        fetched = row;
        sourceOver(dst, row_.data(), part.width());
    }
}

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
    // Uniting QRegions frame by frame costs an allocation and a walk of
    // the region each; the frames are few enough to gather and cut into
    // bands in place.
    boxes_.clear();
    for (const QRectF& frame : dirty_) boxes_.push_back(down(frame, viewHeight).toAlignedRect());
    dirty_.clear();
    gather(boxes_);
    unite(boxes_, edges_, spans_, bands_);
    QRegion region;
    if (!bands_.empty()) region.setRects(bands_.data(), static_cast<int>(bands_.size()));
    return region;
}

void Layers::stack(double viewHeight, const QRegion& region, double pixelRatio, int imageRatio) const {
    order_.clear();
    for (const auto& [key, layer] : layers_) {
        if (layer.contents.isNull()) continue;
        const QRect reach = down(layer.frame, viewHeight).toAlignedRect();
        if (!region.intersects(reach)) continue;
        std::optional<Blended> blended;
        if (imageRatio > 0) blended = blendable(layer, viewHeight, pixelRatio, imageRatio);
        order_.push_back({&layer, reach, blended});
    }
    std::sort(order_.begin(), order_.end(), [](const Stacked& a, const Stacked& b) {
        return a.layer->z != b.layer->z ? a.layer->z < b.layer->z : a.layer->created < b.layer->created;
    });
}

void Layers::composite(QPainter& painter, double viewHeight, const QRegion& region, double pixelRatio) const {
    if (!shown_) return;
    const int ratio = blendRatio(painter);
    stack(viewHeight, region, pixelRatio, ratio);
    uchar* bits = nullptr;
    qsizetype stride = 0;
    QRect bounds;
    if (ratio > 0) {
        auto* image = static_cast<QImage*>(painter.device());
        bits = image->bits();  // detached already: the painter's own rows
        stride = image->bytesPerLine();
        bounds = image->rect();
    }

    // Rectangle by rectangle and band by band, so that no fill reaches the
    // thread pool: under a clip of several rectangles Qt paints one span per
    // rectangle and row, and hands a fill of more than about 96 spans off.
    // A blended picture needs no clip.
    const int rows = std::max(1, static_cast<int>(bandRows / std::max(pixelRatio, 1.0)));
    bool saved = false;
    for (const QRect& rect : region)
        for (int top = rect.top(); top <= rect.bottom(); top += rows) {
            const QRect band(rect.left(), top, rect.width(), std::min(rows, rect.bottom() + 1 - top));
            bool clipped = false;
            for (const Stacked& stacked : order_) {
                if (!band.intersects(stacked.reach)) continue;
                if (stacked.blended) {
                    const QRect pixels(band.topLeft() * ratio, band.size() * ratio);
                    blend(bits, stride, bounds, stacked.layer->contents, *stacked.blended, stacked.layer->mirror == -1,
                          pixels);
                    continue;
                }
                if (!saved) painter.save();
                if (!clipped) painter.setClipRect(band);
                saved = clipped = true;
                draw(painter, *stacked.layer, viewHeight, pixelRatio);
            }
        }
    if (saved) painter.restore();
}

void Layers::clear(QImage& image, const QRegion& region) {
    const int k = wholeRatio(image);
    if (k == 0) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& rect : region) painter.fillRect(rect, Qt::transparent);
        return;
    }
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& rect : region) {
        const QRect pixels = QRect(rect.topLeft() * k, rect.size() * k).intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::memset(bits + y * stride + pixels.left() * 4, 0, size_t(pixels.width()) * 4);
    }
}

void Layers::draw(QPainter& painter, const Layer& layer, double viewHeight, double pixelRatio) {
    const QRectF target = down(layer.area(), viewHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothed(layer, pixelRatio));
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
