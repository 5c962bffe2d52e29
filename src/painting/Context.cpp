#include "painting/Context.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>

#include <algorithm>
#include <bit>
#include <cmath>

#include "painting/Outlines.h"
#include "painting/TransformScale.h"

namespace pq {

QColor colour(int64_t rgb, double alpha) {
    QColor c = QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QImage blankImage(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// Qt flattens curves in user space, and a curve under one unit long to a fixed
// tolerance whatever the scale, so the many small curves of a creature (glints,
// round joins, short strokes) turned into hundreds of sub-pixel segments each.
// Paths go to Qt in units this many times finer, under a transform coarser by
// as much: a power of two, so every device coordinate stays exactly the same
// and only the flattening follows the scale.
constexpr double fine = 64;

QPainterPath finer(const QPainterPath& path) {
    QPainterPath copy = QTransform::fromScale(fine, fine).map(path);
    copy.setFillRule(Qt::WindingFill);
    return copy;
}

// Puts the painter in the finer units for one call and back again.
class FineUnits {
public:
    explicit FineUnits(QPainter& painter) : painter_(painter), user_(painter.worldTransform()) {
        painter_.setWorldTransform(QTransform::fromScale(1 / fine, 1 / fine) * user_);
    }
    ~FineUnits() { painter_.setWorldTransform(user_); }
    FineUnits(const FineUnits&) = delete;
    FineUnits& operator=(const FineUnits&) = delete;

private:
    QPainter& painter_;
    const QTransform user_;
};

// The smallest scale the transform gives any direction's length, or less.
double leastScale(const QTransform& t) {
    const double columns = std::min(t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22());
    const double rows = std::min(t.m11() * t.m11() + t.m12() * t.m12(), t.m21() * t.m21() + t.m22() * t.m22());
    return std::sqrt(std::min(columns, rows));
}

// A wide solid pen's stroke is outlined and filled; Qt keeps its own way for
// lines a device pixel wide or less, and for dashes.
bool outlinedStroke(const Context::Style& style, const QTransform& device) {
    return style.dashes.empty() && style.width * leastScale(device) > 1;
}

// The lines Qt draws with its own thin-line stroker: dashes, hairlines, and
// solid lines a device pixel wide or less under a uniform transform. Any
// other line Qt outlines in user space and fills, as the outlines do.
bool qtsOwnLine(const Context::Style& style, const QTransform& device) {
    if (!style.dashes.empty() || !(style.width > 0)) return true;
    const TransformScale measure = transformScale(device);
    return measure.uniform && style.width * measure.scale <= 1;
}

bool opaque(const QColor& c) { return c.alpha() == 255; }

bool sameNumber(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Whether two transforms give the same products: the same numbers to the bit
// and the same type, which picks Qt's way of multiplying.
bool sameTransform(const QTransform& a, const QTransform& b) {
    return a.type() == b.type() && sameNumber(a.m11(), b.m11()) && sameNumber(a.m12(), b.m12()) &&
           sameNumber(a.m13(), b.m13()) && sameNumber(a.m21(), b.m21()) && sameNumber(a.m22(), b.m22()) &&
           sameNumber(a.m23(), b.m23()) && sameNumber(a.m31(), b.m31()) && sameNumber(a.m32(), b.m32()) &&
           sameNumber(a.m33(), b.m33());
}

// The ramp from the top of the path's box (control points counted) to its
// bottom, in the finer units.
QBrush rampOver(const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF box = path.controlPointRect();
    // With y up the rectangle's bottom() is its highest edge.
    const double x = box.center().x() * fine;
    QLinearGradient ramp(QPointF(x, box.bottom() * fine), QPointF(x, box.top() * fine));
    ramp.setColorAt(0, top);
    ramp.setColorAt(1, bottom);
    return QBrush(ramp);
}

// The pixels Qt's raster engine clips to for a rectangle in device space:
// each edge rounded to the nearest pixel edge, halves upward.
QRect devicePixels(const QRectF& area) {
    const auto edge = [](double v) { return static_cast<int>(std::clamp(std::floor(v + 0.5), -1e9, 1e9)); };
    const int left = edge(area.left());
    const int top = edge(area.top());
    return QRect(left, top, edge(area.right()) - left, edge(area.bottom()) - top);
}

// The device's whole area in the painter's logical (pre-transform) units.
QRectF deviceArea(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double ratio = device->devicePixelRatioF();
    return QRectF(0, 0, device->width() / ratio, device->height() / ratio);
}

}  // namespace

Context::Context(QPainter& painter, double height) : painter_(painter) {
    if (painter_.hasClipping()) clip_.kind = Clip::Kind::other;  // the caller's, unknown here
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.translate(0, height);
    painter_.scale(1, -1);
}

Context::Context(QPainter& painter, Adopt) : painter_(painter) {}

void Context::save() {
    painter_.save();
    saved_.push_back({style_, clip_});
}

void Context::restore() {
    if (saved_.empty()) return;
    style_ = std::move(saved_.back().style);
    clip_ = saved_.back().clip;
    saved_.pop_back();
    painter_.restore();
}

void Context::translate(double x, double y) { painter_.translate(x, y); }

void Context::rotate(double radians) {
    // Built from the angle itself: QPainter::rotate goes through degrees.
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    painter_.setWorldTransform(QTransform(c, s, -s, c, 0, 0) * painter_.worldTransform());
}

void Context::scale(double x, double y) { painter_.scale(x, y); }

void Context::setDash(std::vector<double> lengths, double phase) {
    style_.dashes = std::move(lengths);
    style_.dashPhase = phase;
}

QPen Context::pen() const {
    QPen pen(QBrush(style_.stroke), style_.width, Qt::SolidLine, style_.cap, style_.join);
    pen.setMiterLimit(style_.miterLimit);
    if (!style_.dashes.empty() && style_.width > 0) {
        // Qt measures dashes in pen widths and wants them in pairs.
        QList<qreal> pattern;
        for (double length : style_.dashes) pattern.append(length / style_.width);
        if (pattern.size() % 2 == 1) pattern.append(pattern);
        pen.setDashPattern(pattern);
        pen.setDashOffset(style_.dashPhase / style_.width);
    }
    return pen;
}

PenShape Context::penShape() const { return {style_.width, style_.cap, style_.join, style_.miterLimit}; }

const QBrush& Context::solid(const QColor& colour) {
    // Recoloured in place unless Qt still holds it.
    solid_.setColor(colour);
    return solid_;
}

void Context::fill(const QPainterPath& path) { fillDevice(path, 1, solid(style_.fill)); }

QImage* Context::fillerImage() {
    QPaintDevice* device = painter_.device();
    if (device == device_.device) return device_.image;
    device_ = {device, nullptr};
    if (device->devType() != QInternal::Image || painter_.paintEngine()->type() != QPaintEngine::Raster) return nullptr;
    device_.image = static_cast<QImage*>(device);
    return device_.image;
}

QImage* Context::fillerTarget(const QPainterPath& path, double units, const QBrush& brush) {
    QImage* image = fillerImage();
    if (!image) return nullptr;
    const bool plain = painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
                       painter_.testRenderHint(QPainter::Antialiasing) && painter_.brushOrigin().isNull() &&
                       painter_.deviceTransform().type() != QTransform::TxProject;
    const bool clipped = painter_.hasClipping() && clip_.kind != Clip::Kind::rectangle;
    // Qt fills a path in the finer units by its own rule; ours always wind.
    const bool winding = units == 1 || path.fillRule() == Qt::WindingFill;
    if (!plain || clipped || !winding || !PathFiller::paintsInto(*image) || !PathFiller::reads(brush)) return nullptr;
    return image;
}

const QTransform& Context::fineToDevice(const QTransform& device) {
    if (!fine_.device || !sameTransform(*fine_.device, device)) {
        fine_.device = device;
        fine_.fine = QTransform::fromScale(1 / fine, 1 / fine) * device;
    }
    return fine_.fine;
}

void Context::fillDevice(const QPainterPath& path, double units, const QBrush& brush) {
    if (QImage* image = fillerTarget(path, units, brush)) {
        const QTransform& device = painter_.deviceTransform();
        const QTransform& fineToDevice = this->fineToDevice(device);
        std::optional<QRect> clip;
        if (painter_.hasClipping()) clip = clip_.rect;
        filler().fill(*image, {.path = path,
                               .toDevice = units == 1 ? device : fineToDevice,
                               .brush = brush,
                               .brushToDevice = fineToDevice,
                               .clip = clip,
                               .opacity = painter_.opacity(),
                               .curveScale = fine / units});
        return;
    }
    FineUnits fineUnits(painter_);
    painter_.fillPath(units == 1 ? finer(path) : path, brush);
}

void Context::stroke(const QPainterPath& path) {
    if (qtsOwnLine(style_, painter_.deviceTransform())) {
        painter_.strokePath(path, pen());
        return;
    }
    // The outline is made in points, where the stroker's tolerance is meant,
    // and filled in the finer units.
    const QPainterPath region = outlines_ ? outlines_->find(path, penShape(), fine) : outline(path, pen(), fine);
    if (region.isEmpty()) return;
    fillDevice(region, fine, solid(style_.stroke));
}

void Context::outlined(const QPainterPath& path, const std::optional<Ramp>& ramp) {
    if (!outlinedStroke(style_, painter_.deviceTransform()) || !opaquely(ramp)) {
        fillOrRamp(path, ramp);
        stroke(path);
        return;
    }
    const Outline edges = outlines_ ? outlines_->findRinged(path, penShape(), fine) : ringedOutline(path, pen(), fine);
    if (edges.ringed()) {
        fillDevice(edges.outer, fine, solid(style_.stroke));
        if (ramp)
            fillDevice(edges.inner, fine, rampOver(path, ramp->top, ramp->bottom));
        else
            fillDevice(edges.inner, fine, solid(style_.fill));
        return;
    }
    fillOrRamp(path, ramp);
    if (edges.region.isEmpty()) return;
    fillDevice(edges.region, fine, solid(style_.stroke));
}

void Context::fillOrRamp(const QPainterPath& path, const std::optional<Ramp>& ramp) {
    if (ramp)
        gradient(path, ramp->top, ramp->bottom);
    else
        fill(path);
}

// The outer ring in the stroke's colour and the inner ring in the fill's
// cover exactly what the fill and the stroke over it do as long as each
// paints opaquely: the fill seen through the stroke, or either under a global
// alpha, would differ.
bool Context::opaquely(const std::optional<Ramp>& ramp) const {
    const bool fills = ramp ? opaque(ramp->top) && opaque(ramp->bottom) : opaque(style_.fill);
    return fills && opaque(style_.stroke) && painter_.opacity() == 1;
}

void Context::fillRect(const QRectF& rect) { painter_.fillRect(rect, style_.fill); }

void Context::clip(const QPainterPath& path) {
    clip_.kind = Clip::Kind::other;
    const Qt::ClipOperation operation = painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
    FineUnits units(painter_);
    painter_.setClipPath(finer(path), operation);
}

void Context::clip(const QRectF& rect) {
    const bool intersect = painter_.hasClipping();
    const QTransform device = painter_.deviceTransform();
    if (intersect && clip_.kind != Clip::Kind::rectangle) {
        clip_.kind = Clip::Kind::other;
    } else if (device.type() > QTransform::TxScale) {
        clip_.kind = Clip::Kind::other;  // Qt clips to the turned rectangle's antialiased outline
    } else {
        QRect pixels = devicePixels(device.mapRect(rect));
        if (intersect) pixels &= clip_.rect;
        clip_ = {Clip::Kind::rectangle, pixels};
    }
    painter_.setClipRect(rect, intersect ? Qt::IntersectClip : Qt::ReplaceClip);
}

QRectF Context::clipBounds() const {
    const QRectF device = painter_.worldTransform().inverted().mapRect(deviceArea(painter_));
    if (!painter_.hasClipping()) return device;
    return painter_.clipBoundingRect() & device;
}

void Context::gradient(const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF box = path.controlPointRect();
    if (path.isEmpty() || !(box.width() > 0) || !(box.height() > 0)) return;
    // The path filled with the ramp: the box filled under the path's clip,
    // within edge coverage, for one rasterization of the path instead of two.
    const QBrush ramp = rampOver(path, top, bottom);
    fillDevice(path, 1, ramp);
}

void Context::drawImage(const QRectF& rect, const QImage& image, bool smooth) {
    painter_.save();
    painter_.translate(rect.x(), rect.y() + rect.height());
    painter_.scale(1, -1);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter_.drawImage(QRectF(0, 0, rect.width(), rect.height()), image);
    painter_.restore();
}

void Context::drawText(const QString& text, double x, double y, const QFont& font) {
    const QFontMetricsF metrics(font);
    painter_.save();
    painter_.translate(x, y + metrics.descent());
    painter_.scale(1, -1);
    painter_.setFont(font);
    painter_.setPen(QPen(style_.fill));
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

QSizeF Context::textSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

void Context::layer(const std::function<void(Context&)>& draw, std::optional<QRectF> bounds) {
    const QTransform toDevice = painter_.deviceTransform();
    const double ratio = painter_.device()->devicePixelRatioF();
    const QRect device(0, 0, painter_.device()->width(), painter_.device()->height());
    QRectF area = device;
    if (bounds) area &= toDevice.mapRect(*bounds);
    if (painter_.hasClipping()) area &= toDevice.mapRect(painter_.clipBoundingRect());
    const QRect pixels = area.toAlignedRect() & device;
    if (pixels.isEmpty()) return;

    QImage group = blankImage(pixels.width(), pixels.height());
    group.setDevicePixelRatio(ratio);
    {
        QPainter inner(&group);
        inner.setRenderHints(painter_.renderHints());
        inner.setWorldTransform(painter_.worldTransform() *
                                QTransform::fromTranslate(-pixels.x() / ratio, -pixels.y() / ratio));
        Context context(inner, Adopt{});
        context.outlines_ = outlines_;
        context.filler_ = &filler();
        context.style_ = style_;
        draw(context);
    }
    // Composited under the caller's clip and alpha, pixel for pixel.
    painter_.save();
    painter_.resetTransform();
    painter_.drawImage(QPointF(pixels.x() / ratio, pixels.y() / ratio), group);
    painter_.restore();
}

QFont Context::font(int pixels, QFont::Weight weight) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(weight);
    return font;
}

QFont Context::symbolFont(int pixels, QFont::Weight weight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(weight);
    return font;
}

}  // namespace pq
