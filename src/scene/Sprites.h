#pragma once
// The layer renderer: keeps one layer per visible thing in step with the
// world and repaints a layer's picture only when what it shows changed,
// with the scene's own routines. The shell runs a pass after every tick and
// asks `hit` whether the pointer is over the hero; the view composites
// `layers`. A pass that repaints no vector picture allocates nothing, even
// when it repaints a swaying grass tile.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "painting/Cache.h"
#include "painting/Context.h"
#include "painting/Outlines.h"
#include "painting/PathFiller.h"
#include "scene/Layers.h"
#include "simulation/Species.h"

namespace pq {

class Animal;
class Ledge;
class Nest;
class Scene;

class Sprites {
public:
    // Vector pictures are painted at density pixels a point.
    explicit Sprites(int density) : density_(density) {}
    // The density for a screen: its pixel ratio rounded up, at least 1.
    static int densityFor(double devicePixelRatio);
    int density() const { return density_; }
    // A new density repaints every picture at the next pass.
    void setDensity(int density);

    // The hero's pose images: bounded by their bytes, never by their count.
    static constexpr size_t poseBytes = 20'971'520;
    // The number of shared shape images: butterflies 0 to 3, the shadow 8.
    static constexpr int shadowShape = 8;

    // What a layer's picture was made from; equal stamps, equal pictures.
    // Unused values stay 0.
    struct Stamp {
        std::array<int64_t, 7> values{};
        std::string text;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    // Everything an idle, walking or sleeping hero's picture depends on.
    struct PoseKey {
        int64_t stage = 0;
        bool mourns = false;
        Species species = Species::dragon;
        bool injured = false;
        Pose pose = Pose::idle;
        uint64_t face = 0;  // the bit pattern, -0 counted as +0
        int64_t index = 0;
        friend auto operator<=>(const PoseKey&, const PoseKey&) = default;
    };

    // A cached pose cut to its opaque pixels, so that more poses fit.
    struct Trimmed {
        QImage image;
        QRectF inset;
    };

    // One pass. canvas: the full-frame path shows the meadow, so the layers
    // hide. bounds: the view's, in points.
    void update(const Scene& scene, bool canvas, const QRectF& bounds);

    // Whether the hero's picture is opaque at the point (view points, y up);
    // none while there is nothing to test.
    std::optional<bool> hit(QPointF point) const;

    // The frame index of a cached pose, and the clock it is painted at.
    static int64_t frameIndex(Pose pose, double now, double phase);
    static double sampleTime(Pose pose, int64_t index);

    Layers layers;

    bool active() const { return active_; }
    // Pictures painted by the last pass (ready tiles and sprites excluded).
    int drawn() const { return drawn_; }
    const std::map<LayerKey, Stamp>& stamps() const { return stamps_; }
    size_t cachedPoses() const { return poses_.size(); }

private:
    struct Body {
        QImage image;
        QRectF frame;
        QRectF inset;  // where a trimmed image lies in the frame
        int density = 1;
        bool mirrored = false;
    };
    using Paint = std::function<void(Context&)>;

    Layer& place(const LayerKey& key, const QRectF& frame, double z, double mirror = 1);
    // Places a painted thing: repainted when its stamp differs, or on every
    // pass without one. The drawing becomes a Paint only when it paints.
    template <typename Draw>
    void painted(const LayerKey& key, const QRectF& frame, double z, std::optional<Stamp> stamp,
                 int pixelsPerPoint, const Draw& draw) {
        if (Layer* layer = stale(key, frame, z, stamp)) repaint(*layer, key, std::move(stamp), frame, pixelsPerPoint, draw);
    }
    // The placed layer when its picture must be painted; none while its stamp holds.
    Layer* stale(const LayerKey& key, const QRectF& frame, double z, const std::optional<Stamp>& stamp);
    void repaint(Layer& layer, const LayerKey& key, std::optional<Stamp> stamp, const QRectF& frame,
                 int pixelsPerPoint, const Paint& paint);
    // A picture of the frame at the density, drawn in view points.
    std::optional<QImage> picture(const QRectF& frame, int pixelsPerPoint, const Paint& paint);

    void ledges(const Scene& scene);
    void butterflies(const Scene& scene, const Ledge& ledge);
    void brood(const Scene& scene);
    void nest(const Scene& scene, LayerKey::Kind kind, const Nest& nest);
    void scenery(const Scene& scene);
    void meat(const Scene& scene);
    void animal(const Scene& scene, const Animal& animal);
    void hero(const Scene& scene, const Animal& hero);
    void caption(const Scene& scene, const Animal& hero);
    void sparks(const Scene& scene);
    const QImage* shape(int number, const QRectF& frame, const Paint& paint);

    int density_;
    std::map<int, QImage> shapes_;
    std::map<LayerKey, Stamp> stamps_;
    std::vector<QRectF> patches_;  // the scenery's, kept for their capacity
    bool active_ = false;
    Cache<PoseKey, Trimmed> poses_{SIZE_MAX, poseBytes};
    Outlines outlines_;  // the strokes of the pictures it paints
    PathFiller filler_;  // the buffers of their fills
    std::optional<Body> body_;
    int drawn_ = 0;
};

}  // namespace pq
