// The hero's layer with its pose cache, the caption over it, and the pixel
// test the shell's click-through asks.
#include <QPainter>
#include <bit>
#include <cmath>
#include <numbers>

#include "scene/Scene.h"
#include "scene/Sprites.h"
#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/Talents.h"

namespace pq {

namespace {

using Kind = LayerKey::Kind;

// The rest animations repeat every 5.625 s, sampled 12.8 times a second; a
// gait cycle of 2 pi takes 20 steps.
constexpr double restCycle = 5.625;
constexpr double restRate = 12.8;
constexpr int64_t gaitSteps = 20;
// A pixel this opaque or more counts as the hero.
constexpr int solidAlpha = 115;

bool cachedPose(Pose pose) {
    return pose == Pose::idle || pose == Pose::walk || pose == Pose::run || pose == Pose::sleep;
}

bool restPose(Pose pose) { return pose == Pose::idle || pose == Pose::sleep; }

// The picture cut to its opaque pixels, widened to whole points so that it
// stays on the screen's pixels (and keeps them when mirrored), and where
// that lies from the frame's bottom-left corner (points). A picture with
// nothing in it keeps one clear point.
Sprites::Trimmed trim(const QImage& image, int density) {
    const int width = image.width();
    const int height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(row[first]) == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (qAlpha(row[last]) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) left = right = top = bottom = 0;
    const auto up = [density](int pixels) { return pixels + (density - pixels % density) % density; };
    left -= left % density;
    top -= top % density;
    right = std::min(up(right + 1), image.width());
    bottom = std::min(up(bottom + 1), image.height());
    const QRect kept(left, top, right - left, bottom - top);
    const double d = density;
    return {image.copy(kept),
            QRectF(left / d, (image.height() - bottom) / d, kept.width() / d, kept.height() / d)};
}

}  // namespace

int64_t Sprites::frameIndex(Pose pose, double now, double phase) {
    if (restPose(pose)) return toInt(std::fmod(now, restCycle) * restRate);
    return toInt(phase * 10 / std::numbers::pi) % gaitSteps;
}

double Sprites::sampleTime(Pose pose, int64_t index) {
    return restPose(pose) ? static_cast<double>(index) / restRate
                          : static_cast<double>(index) / static_cast<double>(gaitSteps);
}

void Sprites::hero(const Scene& scene, const Animal& hero) {
    const World& world = *scene.w;
    // On whole pixels of the picture, so that a cached pose fits any place.
    const double d = density_;
    const double x = std::round(d * hero.x) / d;
    const double y = std::round(d * hero.y) / d;
    const bool large =
        scene.morph || (hero.species == Species::dragon && world.brood && world.brood->act != BroodAct::idle);
    const QRectF frame = large ? QRectF(x - 82, y - 23, 164, 142) : QRectF(x - 60, y - 12, 120, 108);
    const LayerKey key{Kind::animal, hero.id, 0};

    const Talents* talents = world.talents.get();
    const bool eligible = !large && cachedPose(hero.pose) &&
                          (!talents || (!talents->work && talents->species != Species::sheep && talents->sprouting <= 0)) &&
                          hero.landed && hero.flash <= 0 && world.newborn <= 0;
    // A cached pose facing left is the one facing right, mirrored by the
    // layer: nothing in it is drawn outside the facing's scale.
    const bool mirrored = eligible && hero.face == -1;
    Layer& layer = place(key, frame, 5, mirrored ? -1 : 1);
    if (eligible) {
        const double face = mirrored ? 1 : hero.face;
        const PoseKey pose{world.growthStage(),
                           world.mournsEgg(),
                           hero.species,
                           hero.stamina < 1,
                           hero.pose,
                           std::bit_cast<uint64_t>(face == 0 ? 0.0 : face),
                           frameIndex(hero.pose, world.now, hero.phase)};
        const Stamp stamp{{pose.stage, pose.mourns, static_cast<int64_t>(pose.species), pose.injured,
                           static_cast<int64_t>(pose.pose), static_cast<int64_t>(pose.face), pose.index},
                          {}};
        auto found = stamps_.find(key);
        if (found == stamps_.end() || found->second != stamp) {
            if (const Trimmed* cached = poses_.find(pose)) {
                layers.show(layer, cached->image, density_, cached->inset);
                stamps_[key] = stamp;
            } else {
                const double t = sampleTime(hero.pose, pose.index);
                Animal facing = hero;
                facing.face = face;
                // Position-free: the feet land on the frame's anchor.
                std::optional<QImage> image = picture(frame, density_, [&](Context& ctx) {
                    ctx.translate(frame.center().x() - hero.x, frame.y() + 12 - hero.y);
                    scene.creature(ctx, facing, std::nullopt, t);
                });
                if (image) {
                    Trimmed kept = trim(*image, density_);
                    const size_t cost = static_cast<size_t>(kept.image.bytesPerLine()) *
                                        static_cast<size_t>(kept.image.height());
                    layers.show(layer, kept.image, density_, kept.inset);
                    poses_.insert(pose, std::move(kept), cost);
                    stamps_[key] = stamp;
                }
            }
        }
    } else {
        stamps_.erase(key);
        if (std::optional<QImage> image = picture(
                frame, density_, [&](Context& ctx) { scene.creature(ctx, hero, std::nullopt, std::nullopt); }))
            layers.show(layer, *image, density_);
    }

    if (!layer.contents.isNull())
        body_ = Body{layer.contents, frame, layer.inset, layer.density, layer.mirror == -1};
    caption(scene, hero);
}

void Sprites::caption(const Scene& scene, const Animal& hero) {
    const World& world = *scene.w;
    const std::optional<std::string> text = scene.captionText(hero);
    if (!text) return;
    const double cx = std::max(std::min(std::round(hero.x), world.width - 200), 200.0);
    const QRectF frame(cx - 200, std::round(scene.captionY(hero)) - 19, 400, 38);
    painted({Kind::caption, 0, 0}, frame, 7, Stamp{{toInt(std::round(hero.x - cx))}, *text}, density_,
            [&](Context& ctx) { scene.caption(ctx, hero); });
}

std::optional<bool> Sprites::hit(QPointF point) const {
    if (!body_ || !active_) return std::nullopt;
    const QRectF& frame = body_->frame;
    if (!(point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
          point.y() < frame.bottom()))
        return false;
    // Pixels of the whole frame's picture, less what trimming cut away.
    const QImage& image = body_->image;
    const QRectF& inset = body_->inset;
    const double d = body_->density;
    const int64_t fullWidth = toInt(std::ceil(frame.width() * d));
    const int64_t fullHeight = toInt(std::ceil(frame.height() * d));
    const int64_t left = inset.isEmpty() ? 0 : toInt(inset.x() * d);
    const int64_t top = inset.isEmpty() ? 0 : fullHeight - toInt((inset.y() + inset.height()) * d);
    int64_t across = toInt((point.x() - frame.x()) * d);
    if (body_->mirrored) across = fullWidth - 1 - across;
    const int64_t column = across - left;
    const int64_t row = fullHeight - toInt((point.y() - frame.y()) * d) - 1 - top;
    if (column < 0 || column >= image.width() || row < 0 || row >= image.height()) return false;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(row)));
    return qAlpha(pixels[column]) > solidAlpha;
}

}  // namespace pq
