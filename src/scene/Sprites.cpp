/*
 * Keeps the layers in step with the world, one pass at a time. update walks the ledges, brood,
 * scenery, meat, animals and sparks; each thing places its layer under a key, which also gives it
 * its new frame, and most pictures are painted again only when their stamp changes. Vector
 * pictures go through stale, repaint and picture, while butterflies and shadows share a few images
 * from shape. A stamp must live and die with its layer's picture: it is stored after the picture
 * is shown, and erased when the key is swept or painted without a stamp.
 */
#include "scene/Sprites.h"

#include <QPainter>
#include <bit>
#include <cmath>

#include "painting/FaunaArt.h"
#include "painting/PoolPainting.h"
#include "scene/Ink.h"
#include "scene/Scene.h"
#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/Talents.h"

namespace pq {

namespace {

using Kind = LayerKey::Kind;

// No bitmap beyond this many pixels a side: a frame from a damaged save
// file draws nothing instead of asking for gigabytes.
constexpr double largestSide = 16384;

// Positive-area overlap, as the platform's rectangles meet.
bool meets(const QRectF& a, const QRectF& b) {
    return a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0 && a.x() < b.x() + b.width() &&
           b.x() < a.x() + a.width() && a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

// -0.0 compares equal to 0 and becomes +0.0, so the two give the same bits and cause no needless
// repaint.
int64_t bits(double v) { return std::bit_cast<int64_t>(v == 0 ? 0.0 : v); }

}  // namespace

int Sprites::densityFor(double devicePixelRatio) {
    // Beyond any screen: a broken ratio must not ask for huge pictures.
    constexpr double densest = 8;
    if (!(devicePixelRatio > 1)) return 1;  // NaN too
    return static_cast<int>(std::ceil(std::min(devicePixelRatio, densest)));
}

void Sprites::setDensity(int density) {
    // An unchanged density must leave early, or each call would throw the caches away. shapes_ is
    // kept, since its images are painted at one pixel a point whatever the density.
    if (density == density_) return;
    density_ = density;
    poses_.clear();
    stamps_.clear();
}

void Sprites::update(const Scene& scene, bool canvas, const QRectF& bounds) {
    // Reset ahead of the early returns, so a canvas pass reports no pictures.
    drawn_ = 0;
    if (!scene.w) return;
    if (canvas) {
        // Only the pass that switches over hides the layers and drops the hero's body; later
        // canvas passes have nothing left to do.
        if (active_) {
            active_ = false;
            layers.setShown(false);
            body_.reset();
        }
        return;
    }
    if (!active_) {
        active_ = true;
        layers.setShown(true);
        layers.markAll();  // the view drops the last full frame
    }
    layers.setBounds(bounds);

    const World& world = *scene.w;
    ledges(scene);
    if (world.brood) brood(scene);
    if (world.talents && world.talents->hasScenery()) scenery(scene);
    meat(scene);
    for (const AnimalPtr& animal : world.animals) {
        if (animal->hero)
            hero(scene, *animal);
        else
            this->animal(scene, *animal);
    }
    sparks(scene);

    // Has to follow all the placing. A stamp left behind for a swept key could match when the
    // thing comes back, and its new layer would get no picture.
    for (const LayerKey& key : layers.sweep()) stamps_.erase(key);
}

Layer& Sprites::place(const LayerKey& key, const QRectF& frame, double z, double mirror) {
    return layers.place(key, frame, z, mirror);
}

Layer* Sprites::stale(const LayerKey& key, const QRectF& frame, double z, const std::optional<Stamp>& stamp) {
    // The layer is placed even when its stamp holds, so a moving thing gets its new frame without
    // a repaint. Without a stamp the old one is erased, or a later stamped call could match a
    // picture that has since been replaced.
    Layer& layer = place(key, frame, z);
    if (stamp) {
        auto found = stamps_.find(key);
        if (found != stamps_.end() && found->second == *stamp) return nullptr;
    } else {
        stamps_.erase(key);
    }
    return &layer;
}

void Sprites::repaint(Layer& layer, const LayerKey& key, std::optional<Stamp> stamp, const QRectF& frame,
                      int pixelsPerPoint, const Paint& paint) {
    // The stamp is kept only with its picture, so a failed one is tried again.
    if (std::optional<QImage> image = picture(frame, pixelsPerPoint, paint)) {
        layers.show(layer, *image, pixelsPerPoint);
        if (stamp) stamps_[key] = std::move(*stamp);
    }
}

std::optional<QImage> Sprites::picture(const QRectF& frame, int s, const Paint& paint) {
    // Rounding up keeps a partial last row or column: 23.4 points at density 2 make 46.8, so 47
    // pixels. An empty frame still gets an image of one pixel.
    const double w = std::ceil(frame.width() * s);
    const double h = std::ceil(frame.height() * s);
    if (!(w <= largestSide && h <= largestSide)) return std::nullopt;  // NaN too
    QImage image = blankImage(static_cast<int>(std::max(w, 1.0)), static_cast<int>(std::max(h, 1.0)));
    if (image.isNull()) return std::nullopt;
    // The painter lives inside the lambda, so it has let go of the image before the image is
    // returned. The lambda borrows locals by reference and must have run to its end before picture
    // returns.
    const auto draw = [&] {
        QPainter painter(&image);
        painter.scale(s, s);
        Context ctx(painter, image.height() / s);
        ctx.useOutlines(&outlines_);
        ctx.useFiller(&filler_);
        ctx.translate(-frame.x(), -frame.y());
        paint(ctx);
    };
    // A spark or a butterfly is painted in less time than a hand-off takes.
    if (image.height() <= inPlaceRows)
        draw();
    else
        paintInPool(draw);
    ++drawn_;
    return image;
}

void Sprites::ledges(const Scene& scene) {
    const World& world = *scene.w;
    for (const LedgePtr& ledge : world.ledges) {
        Layer& layer = place({Kind::ledge, ledge->id, 0}, QRectF(ledge->x, ledge->y - 40, ledge->end - ledge->x, 60), 0);
        if (std::optional<QImage> tile = scene.landscape.tile(*ledge, world.now)) layers.show(layer, *tile, 1);
        if (!ledge->rock) butterflies(scene, *ledge);
    }
}

void Sprites::butterflies(const Scene& scene, const Ledge& ledge) {
    const World& world = *scene.w;
    // Ledge 0 has three butterflies, any other even ledge longer than 190 has one, and the rest
    // have none.
    const int count = ledge.id == 0 ? 3 : (ledge.id % 2 == 0 && ledge.end - ledge.x > 190 ? 1 : 0);
    const auto n = static_cast<int64_t>(ledge.growth.size());
    for (int j = 0; j < count && n > 0; ++j) {
        const double a = world.now * 1.14 + (static_cast<double>(ledge.id) + 17 * j);
        // Each butterfly sways about the middle of its own share of the ledge: with length 300 and
        // count 3, j = 1 stays within 33 of the point at 150.
        const double bx = ledge.x + (j + 0.5 + 0.33 * std::sin(0.42 * a)) * (ledge.end - ledge.x) / count;
        // Picks the growth sample under the butterfly. The least length of 1 avoids a division by
        // zero, and the clamp keeps the index within 0 to n - 1.
        const int64_t cell = std::max<int64_t>(
            std::min<int64_t>(toInt((bx - ledge.x) / std::max(ledge.end - ledge.x, 1.0) * static_cast<double>(n)),
                              n - 1),
            0);
        if (ledge.growth[static_cast<size_t>(cell)] < 0.38) continue;
        const double by = ledge.y + 23 + 5 * std::sin(2.44 * a) + 8 * std::cos(a);
        const int number = (std::abs(std::sin(9 * a)) > 0.49 ? 2 : 0) + j % 2;
        const QRectF frame(std::round(bx) - 6, std::round(by) - 4, 12, 10);
        const LayerKey key{Kind::butterfly, ledge.id, j};
        Layer& layer = place(key, frame, 1);
        const Stamp stamp{{number}, {}};
        if (auto found = stamps_.find(key); found != stamps_.end() && found->second == stamp) continue;
        const QImage* image = shape(number, frame, [&](Context& ctx) { scene.butterflies(ctx, ledge); });
        if (!image) continue;
        layers.show(layer, *image, 1);
        stamps_[key] = stamp;
    }
}

const QImage* Sprites::shape(int number, const QRectF& frame, const Paint& paint) {
    // The number alone decides: once an image is stored, the frame and paint of later calls are
    // ignored. The returned pointer stays good as more images are added, because std::map does not
    // move its entries. A failed picture is not stored, so the next call tries again.
    if (auto found = shapes_.find(number); found != shapes_.end()) return &found->second;
    std::optional<QImage> image = picture(frame, 1, paint);
    if (!image) return nullptr;
    return &shapes_.emplace(number, *image).first->second;
}

void Sprites::brood(const Scene& scene) {
    const Brood& brood = *scene.w->brood;
    if (brood.nest && brood.nest->pieces >= 1) nest(scene, Kind::nest, *brood.nest);
    if (brood.fallingNest && brood.fallingNest->nest && brood.fallingNest->nest->pieces >= 1)
        nest(scene, Kind::fallingNest, *brood.fallingNest->nest);

    if (std::shared_ptr<Egg> egg = scene.visibleEgg()) {
        const QRectF frame(egg->x - 60, egg->y - 18, 120, 92);
        const LayerKey key{Kind::egg, 0, 0};
        // A held egg is painted on every pass, any other only when its wool count changes. The
        // position is no part of the stamp, because the frame moves with the egg.
        if (egg->place() == Egg::Place::held) {
            painted(key, frame, 8, std::nullopt, density_, [&](Context& ctx) {
                ctx.translate(egg->x, egg->y);
                scene.handEgg(ctx, *egg);
            });
        } else {
            const int64_t wool = egg->place() == Egg::Place::nest && brood.nest ? brood.nest->wool : 0;
            painted(key, frame, 3.5, Stamp{{wool}, {}}, density_, [&](Context& ctx) {
                ctx.translate(egg->x, egg->y);
                scene.stillEgg(ctx, *egg, wool);
            });
        }
    }

    if (brood.fragments > 0) {
        // From 1 up the shell is fully opaque and its stamp stays 12, so one painting serves.
        // Below 1 it is repainted only when the scaled fade reaches another whole number: 0.5
        // gives 6.
        const double fade = std::min(brood.fragments, 1.0);
        painted({Kind::shell, 0, 0}, QRectF(brood.brokenX - 58, brood.brokenY - 6, 116, 46), 1.9,
                Stamp{{toInt(fade * 12)}, {}}, density_, [&](Context& ctx) {
                    ctx.translate(brood.brokenX, brood.brokenY);
                    ctx.setAlpha(fade);
                    roundEnds(ctx);
                    scene.brokenEgg(ctx);
                });
    }
}

void Sprites::nest(const Scene& scene, LayerKey::Kind kind, const Nest& nest) {
    // The raw counts: a save file's 40 pieces must not look like 4.
    painted({kind, 0, 0}, QRectF(nest.x - 60, nest.y - 8, 120, 52), 1.8, Stamp{{nest.pieces, nest.wool}, {}}, density_,
            [&](Context& ctx) {
                ctx.translate(nest.x, nest.y);
                roundEnds(ctx);
                scene.nest(ctx, std::min<int64_t>(nest.pieces, 4),
                           std::max<int64_t>(std::min<int64_t>(nest.wool, 12), 0));
            });
}

void Sprites::scenery(const Scene& scene) {
    const World& world = *scene.w;
    std::vector<QRectF>& patches = patches_;
    patches.clear();
    for (const Talents::Rect& r : world.talents->sceneryBounds()) {
        const QRectF box(r.x, r.y, r.width, r.height);
        // A box joins the first patch it overlaps, which grows to hold both: spans 0 to 10 and 5
        // to 20 become 0 to 20.
        auto into = std::find_if(patches.begin(), patches.end(), [&](const QRectF& p) { return meets(p, box); });
        if (into == patches.end())
            patches.push_back(box);
        else
            *into = into->united(box);
    }
    // Limits the repaints to one for each eighth of world time, unless a patch changes its size.
    const int64_t eighth = toInt(world.now * 8);
    for (size_t k = 0; k < patches.size(); ++k) {
        const QRectF frame = patches[k];
        painted({Kind::scenery, 0, static_cast<int64_t>(k)}, frame, 1.6,
                Stamp{{eighth, bits(frame.width()), bits(frame.height())}, {}}, density_, [&](Context& ctx) {
                    // scene.scenery is not told which patch is wanted, so the clip holds the
                    // drawing to this one's frame.
                    ctx.clip(frame);
                    scene.scenery(ctx);
                });
    }
}

void Sprites::meat(const Scene& scene) {
    for (const FoodPtr& piece : scene.w->meat) {
        const double x = std::round(piece->x);
        const double y = std::round(piece->y);
        const double life = piece->life;
        // Above a life of 4 the stamp stays 36 and the picture holds. Then the meat fades in
        // steps: life 2 gives stamp 18 and opacity 0.5.
        painted({Kind::meat, piece->id, 0}, QRectF(x - 18, y, 36, 28), 2, Stamp{{toInt(std::min(life, 4.0) * 9)}, {}},
                1, [&](Context& ctx) {
                    ctx.translate(x, y);
                    ctx.setAlpha(std::min(life * 0.25, 1.0));
                    scene.meat(ctx);
                });
    }
}

void Sprites::animal(const Scene& scene, const Animal& animal) {
    const World& world = *scene.w;
    const double x = std::round(animal.x);
    const double y = std::round(animal.y);
    const LayerKey key{Kind::animal, animal.id, 0};
    // These effects move with time, so there is no stamp. creature draws the shadow as well, which
    // is why the method returns before the shadow layer.
    if (animal.stun > 0 || animal.flash > 0) {
        painted(key, QRectF(x - 41, y - 6, 82, 70), 3, std::nullopt, 1,
                [&](Context& ctx) { scene.creature(ctx, animal, std::nullopt, std::nullopt); });
        return;
    }
    Layer& layer = place(key, QRectF(x - 40, y, 80, 60), 3, animal.face);
    stamps_.erase(key);
    if (std::optional<QImage> image =
            FaunaArt::picture(animal.species, animal.pose, world.now, animal.phase, animal.id))
        layers.show(layer, *image, 1);

    // An animal off the ground places no shadow layer in this pass.
    if (!animal.landed) return;
    const double h = animal.species == Species::rabbit ? 11.7 : 17.1;
    const QRectF frame(x - h, animal.y - 3, 2 * h, 6);
    const LayerKey shadow{Kind::shadow, animal.id, 0};
    Layer& under = place(shadow, frame, 1);
    const Stamp stamp{{shadowShape}, {}};
    if (auto found = stamps_.find(shadow); found != stamps_.end() && found->second == stamp) return;
    // The width is rounded up, for a rabbit from 23.4 to 24, so that the ellipse spans the whole
    // pixels of its image.
    const QRectF box(frame.x(), frame.y(), std::ceil(frame.width()), 6);
    const QImage* image =
        shape(shadowShape, box, [&](Context& ctx) { ellipse(ctx, box, colour(0x213334, 0.28)); });
    if (!image) return;
    layers.show(under, *image, 1);
    stamps_[shadow] = stamp;
}

void Sprites::sparks(const Scene& scene) {
    const std::vector<Spark>& sparks = scene.w->sparks;
    // The key is the spark's place in the list, which can come to mean another spark when the list
    // changes. Without a stamp each spark is repainted on every pass, so no old picture is kept
    // under a reused key.
    for (size_t j = 0; j < sparks.size(); ++j) {
        const Spark& spark = sparks[j];
        const double w = spark.style == Spark::Style::shock ? 180 : 32;
        const bool glyph = spark.style == Spark::Style::heart || spark.style == Spark::Style::alert;
        painted({Kind::spark, 0, static_cast<int64_t>(j)}, QRectF(spark.x - w / 2, spark.y - 16, w, 32), 6,
                std::nullopt, glyph ? density_ : 1, [&](Context& ctx) {
                    ctx.translate(spark.x, spark.y);
                    scene.particle(ctx, spark);
                });
    }
}

}  // namespace pq
