// The scene's calls into painters and world services that other parts of
// the program provide. A painter that is not built yet leaves its thing out
// of the frame; each call site stays here until it lands.
#include "painting/BroodArt.h"
#include "painting/FaunaArt.h"
#include "painting/HeroPainter.h"
#include "painting/Sparkle.h"
#include "painting/TalentArt.h"
#include "painting/Transformation.h"
#include "scene/Scene.h"
#include "scene/TerrainArtBoulder.h"

namespace pq {

namespace {

// Pixel art: no interpolation, no antialiasing.
void pixels(Context& ctx, const QRectF& box, const QImage& image) {
    ctx.save();
    ctx.painter().setRenderHint(QPainter::Antialiasing, false);
    ctx.drawImage(box, image, false);
    ctx.restore();
}

}  // namespace

void Scene::tile(Context& ctx, const Ledge& ledge) const {
    if (std::optional<QImage> image = landscape.tile(ledge, w->now))
        pixels(ctx, QRectF(ledge.x, ledge.y - 40, ledge.end - ledge.x, 60), *image);
}

void Scene::meat(Context& ctx) const { FaunaArt::meat(ctx, w->now, false); }

void Scene::goldenMeat(Context& ctx) const { FaunaArt::meat(ctx, w->now, true); }

void Scene::boulder(Context& ctx, const Stone& stone) const { TerrainArt::boulder(ctx, stone.r, stone.id); }

void Scene::sprite(Context& ctx, const Animal& animal, double t) const {
    if (std::optional<QImage> image = FaunaArt::picture(animal.species, animal.pose, t, animal.phase, animal.id))
        pixels(ctx, QRectF(-40, 0, 80, 60), *image);
}

bool Scene::settles(const Egg& egg) const {
    return w->eggLanding(egg).kind != World::EggLanding::Kind::falling;
}

namespace {

// The painter dressed for a look, in its species' coat.
HeroPainter dressed(Context& ctx, const Scene::Look& look) {
    HeroPainter painter{.context = ctx,
                        .species = look.species,
                        .pose = look.pose,
                        .time = look.time,
                        .phase = look.phase,
                        .wings = look.wings,
                        .injured = look.injured,
                        .mood = look.mood,
                        .age = look.age,
                        .grieving = look.grieving};
    painter.wear(palette(look.species));
    return painter;
}

// The still dragon record every nest, shell and held egg is painted with.
HeroPainter still(Context& ctx, double time, double wings) {
    HeroPainter painter = BroodArt::eggRecord(ctx);
    painter.time = time;
    painter.wings = wings;
    return painter;
}

}  // namespace

void Scene::paint(Context& ctx, const Look& look) const { dressed(ctx, look).paint(); }

void Scene::nest(Context& ctx, int64_t pieces, int64_t wool) const {
    still(ctx, w->now, 1).nest(pieces, wool);
}

void Scene::stillEgg(Context& ctx, const Egg&, int64_t wool) const { BroodArt::stillEgg(ctx, wool); }

void Scene::brokenEgg(Context& ctx) const { still(ctx, w->now, 1).brokenEgg(); }

void Scene::paintEgg(Context& ctx) const { still(ctx, 0, 0).paintEgg(0); }

void Scene::hatchEgg(Context& ctx, double hatch) const { still(ctx, w->now, 0).paintEgg(hatch); }

void Scene::broodDragon(Context& ctx, const Look& look, BroodAct act, double elapsed) const {
    BroodArt::dragon(ctx, act, look.pose, look.time, look.phase, elapsed, look.injured, look.age,
                     w->mournsEgg());
}

void Scene::sparkle(Context& ctx, double x, double y, double radius) const { pq::sparkle(ctx, x, y, radius); }

void Scene::scenery(Context& ctx) const { TalentArt::scenery(ctx, *w); }

void Scene::actor(Context& ctx, const Animal& hero, bool front) const { TalentArt::actor(ctx, *w, hero, front); }

void Scene::transformation(Context& ctx, const Look& look, Species from, double progress, bool injured,
                           int stage) const {
    const Transformation change{.base = dressed(ctx, look), .from = from, .progress = progress, .injured = injured, .stage = stage};
    change.draw();
}

}  // namespace pq
