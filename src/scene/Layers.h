#pragma once
// The flat layer list of the layer path: one picture per visible thing with
// its frame, stacking and mirror, and the region those changes dirtied.
// Sprites fills it once a pass; the meadow view composites it.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "painting/PoolPainting.h"

namespace pq {

// An exact layer key: the kind of thing, its entity id, and its index
// among the things of one id (a butterfly's number, a spark's or a scenery
// patch's position).
struct LayerKey {
    enum class Kind : uint8_t {
        ledge,
        butterfly,
        nest,
        fallingNest,
        egg,
        shell,
        scenery,
        meat,
        animal,
        shadow,
        caption,
        spark
    };
    Kind kind = Kind::ledge;
    int64_t id = 0;
    int64_t index = 0;

    friend auto operator<=>(const LayerKey&, const LayerKey&) = default;
};

struct Layer {
    QRectF frame;          // view points, y up
    double z = 0;
    uint64_t created = 0;  // equal z stacks in creation order
    double mirror = 1;     // horizontal scale about the frame's centre
    QImage contents;       // shared; none until the first picture
    int density = 1;       // the picture's pixels a point; 1 for pixel art
    // Where the picture lies, from the frame's bottom-left corner, when it
    // covers only part of the frame (a trimmed pose); empty: the whole frame.
    QRectF inset;
    uint64_t pass = 0;  // the list's own: the last pass that placed it

    QRectF area() const {
        return inset.isEmpty() ? frame : inset.translated(frame.x(), frame.y());
    }
    // Where the picture lands: its area under the mirror.
    QRectF drawn() const;
};

class Layers {
public:
    // The layer under the key, created empty when there is none; frame, z
    // and mirror are written and dirtied only when they differ. Only where a
    // picture lands is dirtied, not the rest of its frame.
    Layer& place(const LayerKey& key, const QRectF& frame, double z, double mirror = 1);
    // Sets the picture unless it is the very image already shown.
    void show(Layer& layer, const QImage& image, int density, const QRectF& inset = {});
    // Ends a pass: drops every layer it did not place and answers their keys.
    std::vector<LayerKey> sweep();

    const Layer* find(const LayerKey& key) const;
    size_t size() const { return layers_.size(); }
    bool shown() const { return shown_; }
    // Shows or hides all layers at once; a change dirties the whole view.
    void setShown(bool shown);
    // The view's bounds (points); a change dirties them all.
    void setBounds(const QRectF& bounds);

    // The region changed since the last call, in the view's pixels of a
    // view viewHeight points tall (y down), and forgets it. It covers every
    // changed pixel; places close enough that their bounding box is no
    // larger than they are together come as that box.
    QRegion takeDirty(double viewHeight);
    bool clean() const { return dirty_.empty() && !whole_; }
    void markAll() { whole_ = true; }

    // Draws the layers that meet the region, in stacking order, into a
    // painter whose device is the view (y down, points). Vector pictures
    // are smoothed on a screen of fewer pixels a point; pixel art never.
    // Into a premultiplied image of a whole pixel ratio, under no other
    // transform, clip or opacity, the pictures that land on whole pixels,
    // unscaled or enlarged a whole number of times without smoothing, are
    // blended straight into its rows, exactly as Qt would.
    void composite(QPainter& painter, double viewHeight, const QRegion& region, double pixelRatio) const;
    // Makes the region (points) of a view's image transparent; no painter
    // may be open on the image.
    static void clear(QImage& image, const QRegion& region);

    // Where composite blends a picture: the image pixels it covers, each of
    // its pixels a square of scale by scale of them.
    struct Blended {
        QRect at;
        int scale = 1;
    };

private:
    // Qt's raster engine hands a fill of more pixel rows than about 96 to
    // its thread pool; bands of this many pixel rows stay on the painting
    // thread.
    static constexpr int bandRows = inPlaceRows;

    // A layer in stacking order.
    struct Stacked {
        const Layer* layer = nullptr;
        QRect reach;  // view points, y down
        std::optional<Blended> blended;
    };

    void dirty(const QRectF& frame);
    void stack(double viewHeight, const QRegion& region, double pixelRatio, int imageRatio) const;
    void blend(uchar* bits, qsizetype stride, const QRect& bounds, const QImage& picture, const Blended& placed,
               bool mirrored, const QRect& area) const;
    static void draw(QPainter& painter, const Layer& layer, double viewHeight, double pixelRatio);

    std::map<LayerKey, Layer> layers_;
    uint64_t next_ = 0;
    uint64_t pass_ = 1;
    mutable std::vector<Stacked> order_;  // kept for its capacity
    mutable std::vector<uint32_t> row_;   // a picture's row as blended
    bool shown_ = true;
    bool whole_ = false;
    QRectF bounds_;
    std::vector<QRectF> dirty_;  // y up
    // takeDirty's, kept for their capacity.
    std::vector<QRect> boxes_;
    std::vector<QRect> bands_;
    std::vector<int> edges_;
    std::vector<std::pair<int, int>> spans_;
};

}  // namespace pq
