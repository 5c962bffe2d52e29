#include "painting/Context.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>

#include <cmath>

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

QPainterPath winding(const QPainterPath& path) {
    QPainterPath copy = path;
    copy.setFillRule(Qt::WindingFill);
    return copy;
}

// The device's whole area in the painter's logical (pre-transform) units.
QRectF deviceArea(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double ratio = device->devicePixelRatioF();
    return QRectF(0, 0, device->width() / ratio, device->height() / ratio);
}

}  // namespace

Context::Context(QPainter& painter, double height) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.translate(0, height);
    painter_.scale(1, -1);
}

Context::Context(QPainter& painter, Adopt) : painter_(painter) {}

void Context::save() {
    painter_.save();
    saved_.push_back(style_);
}

void Context::restore() {
    if (saved_.empty()) return;
    style_ = std::move(saved_.back());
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

void Context::fill(const QPainterPath& path) { painter_.fillPath(winding(path), style_.fill); }

void Context::stroke(const QPainterPath& path) { painter_.strokePath(path, pen()); }

void Context::fillRect(const QRectF& rect) { painter_.fillRect(rect, style_.fill); }

void Context::clip(const QPainterPath& path) {
    painter_.setClipPath(winding(path), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void Context::clip(const QRectF& rect) {
    painter_.setClipRect(rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

QRectF Context::clipBounds() const {
    const QRectF device = painter_.worldTransform().inverted().mapRect(deviceArea(painter_));
    if (!painter_.hasClipping()) return device;
    return painter_.clipBoundingRect() & device;
}

void Context::gradient(const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF box = path.controlPointRect();
    if (path.isEmpty() || !(box.width() > 0) || !(box.height() > 0)) return;
    painter_.save();
    clip(path);
    // With y up the rectangle's bottom() is its highest edge.
    const double x = box.center().x();
    QLinearGradient ramp(QPointF(x, box.bottom()), QPointF(x, box.top()));
    ramp.setColorAt(0, top);
    ramp.setColorAt(1, bottom);
    painter_.fillRect(box, QBrush(ramp));
    painter_.restore();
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
