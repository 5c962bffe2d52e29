/*
 * Turns symbol names into glyphs and draws those glyphs as tinted pictures at any size. Each glyph
 * is built as a path in a small box with y upward, scaled to the wanted point size, filled into an
 * image and coloured there, and then placed around a centre point in a context. Size and path use
 * the same scale, so a shape that fits its design box also fits its image.
 */
#include "painting/Glyphs.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace pq {

namespace {

// Every glyph is drawn at 17 points, the tool bar's size, and scaled from there.
constexpr double design = 17;
// The semibold line width at that size.
constexpr double line = 1.9;

struct Named {
    std::string_view name;
    Glyph glyph;
};

// Names match exactly, case included. The length is written out, so adding a name means raising
// the 6 too.
constexpr std::array<Named, 6> names{{
    {"arrow.up.and.down.and.arrow.left.and.right", Glyph::move},
    {"eraser.fill", Glyph::erase},
    {"arrow.uturn.backward", Glyph::undo},
    {"arrow.uturn.forward", Glyph::redo},
    {"gift", Glyph::gift},
    {"heart.fill", Glyph::heart},
}};

QSizeF designSize(Glyph glyph) {
    switch (glyph) {
        case Glyph::move: return {20, 20};
        case Glyph::erase: return {21, 18};
        case Glyph::undo:
        case Glyph::redo: return {17, 17};
        case Glyph::gift: return {18, 19};
        case Glyph::heart: return {19, 17};
    }
    return {};
}

// Turns a stroke into the area it covers, 0.95 to each side, so that lines and solid shapes can
// share one path and one fill.
QPainterPath outlined(const QPainterPath& path) {
    QPainterPathStroker stroker;
    stroker.setWidth(line);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// A chevron whose tip is at (x, y), its arms reaching back by k along dx, dy.
void chevron(QPainterPath& path, double x, double y, double dx, double dy, double k) {
    // The arms stand at 45 degrees to the direction (dx, dy), which must have length 1. With the
    // tip at (1.2, 11.9), direction (1, 0) and k = 4 they end at (5.2, 15.9) and (5.2, 7.9).
    path.moveTo(x + k * dx - k * dy, y + k * dy + k * dx);
    path.lineTo(x, y);
    path.lineTo(x + k * dx + k * dy, y + k * dy - k * dx);
}

QPainterPath move() {
    const double c = 10, near = 1.2, far = 18.8, k = 3.0;
    QPainterPath path;
    path.moveTo(near, c);
    path.lineTo(far, c);
    path.moveTo(c, near);
    path.lineTo(c, far);
    chevron(path, near, c, 1, 0, k);
    chevron(path, far, c, -1, 0, k);
    chevron(path, c, near, 0, 1, k);
    chevron(path, c, far, 0, -1, k);
    return outlined(path);
}

QPainterPath undo() {
    // Left-pointing arrow along the top, a half turn on the right, a short tail home.
    const double top = 11.9, bottom = 2.5, turn = 10.2, tail = 5.0, tip = 1.2, k = 4.0;
    const double r = (top - bottom) / 2;
    QPainterPath path;
    path.moveTo(tip, top);
    path.lineTo(turn, top);
    // With y upward here, Qt's -90 degrees is the top of the circle, just where the line before it
    // ends. The sweep of 180 passes the right side and ends at the bottom, where the tail starts.
    path.arcTo(QRectF(turn - r, bottom, 2 * r, 2 * r), -90, 180);  // Qt angles run y-down
    path.lineTo(tail, bottom);
    chevron(path, tip, top, 1, 0, k);
    return outlined(path);
}

QPainterPath erase() {
    // A block tilted up to the right with its tip cut off, resting on a line.
    // The pieces never overlap, so one winding fill shows them all.
    const double length = 12.7, thick = 8.5, cut = 0.36 * length, gap = 1.1;
    QTransform tilt;
    // The rotation applies to the block first and the move second, so the block turns about the
    // middle of its short end, which then sits at (3.5, 6).
    tilt.translate(3.5, 6.0);
    tilt.rotate(45);
    QPainterPath block;
    block.addRoundedRect(QRectF(0, -thick / 2, cut, thick), 2.2, 2.2);
    block.addRoundedRect(QRectF(cut + gap, -thick / 2, length - cut - gap, thick), 2.2, 2.2);
    QPainterPath base;
    // Half a line width above 0, so the stroke rests on the box's bottom edge; its round cap ends
    // exactly at the right edge, 21.
    base.moveTo(7.0, line / 2);
    base.lineTo(21 - line / 2, line / 2);
    QPainterPath path = tilt.map(block);
    path.addPath(outlined(base));
    return path;
}

QPainterPath gift() {
    // Lid and box split by the ribbon, the bow sitting just clear of the lid.
    const double left = 9 - 0.85, right = 9 + 0.85;
    QPainterPath path;
    path.addRoundedRect(QRectF(0.2, 9.0, left - 0.2, 4.4), 1.4, 1.4);
    path.addRoundedRect(QRectF(right, 9.0, 17.8 - right, 4.4), 1.4, 1.4);
    path.addRoundedRect(QRectF(1.6, 0, left - 1.6, 8.2), 1.4, 1.4);
    path.addRoundedRect(QRectF(right, 0, 16.4 - right, 8.2), 1.4, 1.4);
    QPainterPath bow;
    // Two loops that both start and end at the knot (9, 14.5). Half the line width reaches down to
    // 13.55, just above the lid's top at 13.4.
    bow.moveTo(9, 14.5);
    bow.cubicTo(7.5, 18.9, 2.5, 18.9, 4.0, 15.9);
    bow.cubicTo(4.8, 14.6, 7.5, 14.5, 9, 14.5);
    bow.cubicTo(10.5, 18.9, 15.5, 18.9, 14.0, 15.9);
    bow.cubicTo(13.2, 14.6, 10.5, 14.5, 9, 14.5);
    path.addPath(outlined(bow));
    return path;
}

QPainterPath heart() {
    QPainterPath path;
    path.moveTo(9.5, 0.6);
    path.cubicTo(3, 5.5, 0.2, 8.8, 0.2, 12);
    path.cubicTo(0.2, 14.9, 2.3, 16.8, 5.0, 16.8);
    path.cubicTo(7, 16.8, 8.6, 15.6, 9.5, 14.0);
    path.cubicTo(10.4, 15.6, 12, 16.8, 14, 16.8);
    path.cubicTo(16.7, 16.8, 18.8, 14.9, 18.8, 12);
    path.cubicTo(18.8, 8.8, 16, 5.5, 9.5, 0.6);
    path.closeSubpath();
    return path;
}

QPainterPath designPath(Glyph glyph) {
    switch (glyph) {
        case Glyph::move: return move();
        case Glyph::erase: return erase();
        case Glyph::undo: return undo();
        // Mirrors undo within its box, x becoming 17 - x, so the tip at 1.2 moves to 15.8 and a
        // change to undo carries over.
        case Glyph::redo: return QTransform(-1, 0, 0, 1, designSize(glyph).width(), 0).map(undo());
        case Glyph::gift: return gift();
        case Glyph::heart: return heart();
    }
    return {};
}

}  // namespace

std::optional<Glyph> glyphNamed(std::string_view name) {
    for (const Named& entry : names)
        if (entry.name == name) return entry.glyph;
    return std::nullopt;
}

QSizeF glyphSize(Glyph glyph, double pointSize) { return designSize(glyph) * (pointSize / design); }

QPainterPath glyphPath(Glyph glyph, double pointSize) {
    const double s = pointSize / design;
    QPainterPath path = QTransform::fromScale(s, s).map(designPath(glyph));
    // Stroked pieces overlap, as where the move arrows cross; the default odd-even rule would
    // leave holes there.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QImage glyphImage(Glyph glyph, double pointSize, const QColor& tint, double ratio) {
    ratio = std::max(ratio, 1.0);
    const QSizeF size = glyphSize(glyph, pointSize);
    // Rounded up so that no part of a pixel is lost: the eraser at 13 points and ratio 1 is about
    // 16.06 by 13.76 and gets 17 by 14.
    QImage image = blankImage(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(ratio, ratio);
        // Flips the glyph's upward y into the image's downward one: y = 0 lands on the bottom
        // edge.
        painter.translate(0, size.height());
        painter.scale(1, -1);
        painter.fillPath(glyphPath(glyph, pointSize), Qt::black);
        painter.resetTransform();
        // Keeps the tint only where the black shape already is, in proportion to its alpha, so
        // smooth edges stay smooth. The reset before it lets the rectangle be given in pixels.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    // Set only after painting: a painter opened on an image that already has a ratio scales by it
    // itself, and the glyph would be enlarged twice.
    image.setDevicePixelRatio(ratio);
    return image;
}

void drawGlyph(Context& ctx, Glyph glyph, double pointSize, const QColor& tint, QPointF centre, double opacity) {
    // As many pixels per point as the context's scale shows, so the glyph stays sharp.
    const QTransform device = ctx.painter().deviceTransform();
    // The root of the area scale, so rotation and mirroring don't matter. A scale of 1.5 both ways
    // has determinant 2.25 and gives 1.5, rounded up to 2 pixels per point. The limits below keep
    // the ratio between 1 and 8, and a scale that isn't finite counts as 1.
    const double scale = std::sqrt(std::abs(device.determinant()));
    const double ratio = std::min(std::max(std::ceil(std::isfinite(scale) ? scale : 1), 1.0), 8.0);
    const QSizeF size = glyphSize(glyph, pointSize);
    const QImage image = glyphImage(glyph, pointSize, tint, ratio);
    SavedState saved(ctx);
    ctx.setAlpha(opacity);
    ctx.drawImage(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                         size.height()),
                  image);
}

}  // namespace pq
