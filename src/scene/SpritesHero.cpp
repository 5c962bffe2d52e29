// The hero's layer with its pose cache, the caption over it, and the pixel
// test the shell's click-through asks.
#include <QPainter>
#include <bit>
#include <cmath>
#include <numbers>

#include "scene/Caption.h"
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

// Until the caption module gives the scene its own: the caption's centre
// height, kept below the view's top.
double captionHeight(const World& world, const Animal& hero) {
    const int stage = world.growthStage();
    const double k = hero.species != Species::dragon ? 102 : stage == 0 ? 74 : stage == 1 ? 88 : 100;
    return std::min(hero.y + k, world.height - 18);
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
    const double x = std::round(2 * hero.x) / 2;
    const double y = std::round(2 * hero.y) / 2;
    const bool large =
        scene.morph || (hero.species == Species::dragon && world.brood && world.brood->act != BroodAct::idle);
    const QRectF frame = large ? QRectF(x - 82, y - 23, 164, 142) : QRectF(x - 60, y - 12, 120, 108);
    const LayerKey key{Kind::animal, hero.id, 0};
    Layer& layer = place(key, frame, 5);

    const Talents* talents = world.talents.get();
    const bool eligible = !large && cachedPose(hero.pose) &&
                          (!talents || (!talents->work && talents->species != Species::sheep && talents->sprouting <= 0)) &&
                          hero.landed && hero.flash <= 0 && world.newborn <= 0;
    if (eligible) {
        const PoseKey pose{world.growthStage(),
                           world.mournsEgg(),
                           hero.species,
                           hero.stamina < 1,
                           hero.pose,
                           std::bit_cast<uint64_t>(hero.face == 0 ? 0.0 : hero.face),
                           frameIndex(hero.pose, world.now, hero.phase)};
        const Stamp stamp{{pose.stage, pose.mourns, static_cast<int64_t>(pose.species), pose.injured,
                           static_cast<int64_t>(pose.pose), static_cast<int64_t>(pose.face), pose.index},
                          {}};
        auto found = stamps_.find(key);
        if (found == stamps_.end() || found->second != stamp) {
            if (const QImage* cached = poses_.find(pose)) {
                layers.show(layer, *cached, true);
                stamps_[key] = stamp;
            } else {
                const double t = sampleTime(hero.pose, pose.index);
                // Position-free: the feet land on the frame's anchor.
                std::optional<QImage> image = picture(frame, 2, [&](Context& ctx) {
                    ctx.translate(frame.center().x() - hero.x, frame.y() + 12 - hero.y);
                    scene.creature(ctx, hero, std::nullopt, t);
                });
                if (image) {
                    poses_.insert(pose, *image, static_cast<size_t>(image->bytesPerLine()) *
                                                     static_cast<size_t>(image->height()));
                    layers.show(layer, *image, true);
                    stamps_[key] = stamp;
                }
            }
        }
    } else {
        stamps_.erase(key);
        if (std::optional<QImage> image =
                picture(frame, 2, [&](Context& ctx) { scene.creature(ctx, hero, std::nullopt, std::nullopt); }))
            layers.show(layer, *image, true);
    }

    if (!layer.contents.isNull()) body_ = Body{layer.contents, frame};
    caption(scene, hero);
}

void Sprites::caption(const Scene& scene, const Animal& hero) {
    const World& world = *scene.w;
    const std::optional<std::string> text =
        captionText(world, hero, CaptionState{scene.morph.has_value(), scene.hover, scene.welcome});
    if (!text) return;
    const double cx = std::max(std::min(std::round(hero.x), world.width - 200), 200.0);
    const QRectF frame(cx - 200, std::round(captionHeight(world, hero)) - 19, 400, 38);
    painted({Kind::caption, 0, 0}, frame, 7, Stamp{{toInt(std::round(hero.x - cx))}, *text}, 2,
            [&](Context& ctx) { scene.caption(ctx, hero); });
}

std::optional<bool> Sprites::hit(QPointF point) const {
    if (!body_ || !active_) return std::nullopt;
    const QRectF& frame = body_->frame;
    if (!(point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
          point.y() < frame.bottom()))
        return false;
    const QImage& image = body_->image;
    const int64_t column = toInt((point.x() - frame.x()) * 2);
    const int64_t row = image.height() - toInt((point.y() - frame.y()) * 2) - 1;
    if (column < 0 || column >= image.width() || row < 0 || row >= image.height()) return false;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(row)));
    return qAlpha(pixels[column]) > solidAlpha;
}

}  // namespace pq
