#pragma once
// The graphics context every painter draws into: a QPainter seen with y up,
// winding fills, butt caps and miter joins, and a style stack saved with the
// painter's own state. Painters take a Context and never touch the device.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "painting/PathFiller.h"

namespace pq {

class Outlines;
struct PenShape;

// A 0xRRGGBB colour, each byte over 255, at the given alpha.
QColor colour(int64_t rgb, double alpha = 1);

// A transparent premultiplied image, the one pixel format painters draw into.
QImage blankImage(int width, int height);

class Context {
public:
    // What save and restore keep besides the painter's transform and clip.
    struct Style {
        QColor fill = Qt::black;
        QColor stroke = Qt::black;
        double width = 1;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
        double miterLimit = 10;
        std::vector<double> dashes;  // in points; empty is a solid line
        double dashPhase = 0;
    };

    // Flips the painter so that y runs up from the bottom of a device that is
    // height units tall (the painter's logical units).
    Context(QPainter& painter, double height);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    QPainter& painter() { return painter_; }
    // Strokes are outlined through the cache from now on; the owner keeps it
    // alive while the context draws.
    void useOutlines(Outlines* outlines) { outlines_ = outlines; }
    // Fills reuse the filler's buffers from now on, kept alive as the cache.
    void useFiller(PathFiller* filler) { filler_ = filler; }
    const Style& style() const { return style_; }

    void save();
    // An unmatched restore does nothing, so a caller's state is never lost.
    void restore();

    void translate(double x, double y);
    void rotate(double radians);  // counter-clockwise with y up
    void scale(double x, double y);

    void setFill(int64_t rgb) { style_.fill = colour(rgb); }
    void setFill(const QColor& fill) { style_.fill = fill; }
    void setStroke(int64_t rgb) { style_.stroke = colour(rgb); }
    void setStroke(const QColor& stroke) { style_.stroke = stroke; }
    void setLineWidth(double width) { style_.width = width; }
    void setLineCap(Qt::PenCapStyle cap) { style_.cap = cap; }
    void setLineJoin(Qt::PenJoinStyle join) { style_.join = join; }
    void setMiterLimit(double limit) { style_.miterLimit = limit; }
    void setDash(std::vector<double> lengths, double phase);
    // Sets the global alpha; it does not multiply the one in force.
    void setAlpha(double alpha) { painter_.setOpacity(alpha); }
    double alpha() const { return painter_.opacity(); }

    // Fills and strokes in the current colours; every path fills with the winding rule.
    void fill(const QPainterPath& path);
    void stroke(const QPainterPath& path);
    // A vertical two-stop gradient, as gradient() draws it.
    struct Ramp {
        QColor top;
        QColor bottom;
    };
    // The path filled (in the fill colour, or with the ramp when given) and
    // then stroked: an outlined shape, drawn as two fills where that paints
    // the same pixels within antialiasing.
    void outlined(const QPainterPath& path, const std::optional<Ramp>& ramp = std::nullopt);
    void fillRect(const QRectF& rect);
    void clip(const QPainterPath& path);
    void clip(const QRectF& rect);
    // The clip's bounding box in user space; the whole device while unclipped.
    QRectF clipBounds() const;

    // The vertical two-stop gradient: top at the box's top edge (max y), bottom
    // at its bottom edge, drawn only inside the path. The box counts control
    // points. An empty path draws nothing.
    void gradient(const QPainterPath& path, const QColor& top, const QColor& bottom);

    // An image drawn upright: its first row along the rectangle's top edge.
    void drawImage(const QRectF& rect, const QImage& image, bool smooth = true);

    // Text in the fill colour, upright, its line box's bottom-left corner at the
    // point (so the baseline sits one descent above it). Always plain text.
    void drawText(const QString& text, double x, double y, const QFont& font);
    // A line's measured size: its advance by its line box's height.
    static QSizeF textSize(const QString& text, const QFont& font);

    // Draws a group into a transparent layer and composites it at the alpha in
    // force, so overlapping shapes show as one. The group starts with this
    // style and alpha 1. Bounds (user space) limit the layer's size.
    void layer(const std::function<void(Context&)>& draw,
               std::optional<QRectF> bounds = std::nullopt);

    // Fonts by pixel size: the player's texts, and symbols such as hearts.
    static QFont font(int pixels, QFont::Weight weight = QFont::Normal);
    static QFont symbolFont(int pixels, QFont::Weight weight = QFont::Normal);

private:
    struct Adopt {};
    Context(QPainter& painter, Adopt);
    // The painter's clip as far as fills can see it: a rectangle of device
    // pixels is followed exactly; any other clip keeps fills with Qt.
    struct Clip {
        enum class Kind { none, rectangle, other };
        Kind kind = Kind::none;
        QRect rect;
    };
    struct Saved {
        Style style;
        Clip clip;
    };

    QPen pen() const;
    PenShape penShape() const;
    // A solid brush of the colour, recoloured in place: fills come by the
    // hundred per picture. Valid until the next call.
    const QBrush& solid(const QColor& colour);
    bool opaquely(const std::optional<Ramp>& ramp) const;
    void fillOrRamp(const QPainterPath& path, const std::optional<Ramp>& ramp);
    // Fills a path given in `units` to a point (1 or the finer units) with a
    // brush in the finer units, through our filler wherever it paints
    // exactly what Qt would, and through Qt elsewhere.
    void fillDevice(const QPainterPath& path, double units, const QBrush& brush);
    QImage* fillerTarget(const QPainterPath& path, double units, const QBrush& brush);
    QImage* fillerImage();
    const QTransform& fineToDevice(const QTransform& device);
    PathFiller& filler() { return filler_ ? *filler_ : ownFiller_; }

    QPainter& painter_;
    Outlines* outlines_ = nullptr;
    PathFiller* filler_ = nullptr;
    PathFiller ownFiller_;
    Style style_;
    Clip clip_;
    std::vector<Saved> saved_;

    // The painter's device, and the same as an image when the raster engine paints it.
    struct Device {
        const QPaintDevice* device = nullptr;
        QImage* image = nullptr;
    };
    Device device_;
    // The finer units' transform to the device for the last device transform.
    struct FineToDevice {
        std::optional<QTransform> device;
        QTransform fine;
    };
    FineToDevice fine_;
    QBrush solid_{Qt::black};
};

// Saves the context's state for one scope.
class SavedState {
public:
    explicit SavedState(Context& context) : context_(context) { context_.save(); }
    ~SavedState() { context_.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    Context& context_;
};

}  // namespace pq
