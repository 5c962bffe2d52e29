// The scene's calls into painters and world services that other parts of
// the program provide. A painter that is not built yet leaves its thing out
// of the frame; each call site stays here until it lands.
#include "painting/FaunaArt.h"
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

void Scene::boulder(Context& ctx, const Stone& stone) const { TerrainArt::boulder(ctx, stone.r, stone.id); }

void Scene::sprite(Context& ctx, const Animal& animal, double t) const {
    if (std::optional<QImage> image = FaunaArt::picture(animal.species, animal.pose, t, animal.phase, animal.id))
        pixels(ctx, QRectF(-40, 0, 80, 60), *image);
}

bool Scene::settles(const Egg& egg) const {
    return w->eggLanding(egg).kind != World::EggLanding::Kind::falling;
}

// Still to come: the talent scenery and actors, the painted creature with its
// egg, nest, shells and brood acts, the species change, the generation
// change, captions, particles and the four-point star.
void Scene::scenery(Context&) const {}
void Scene::nest(Context&, int64_t, int64_t) const {}
void Scene::stillEgg(Context&, const Egg&, int64_t) const {}
void Scene::brokenEgg(Context&) const {}
void Scene::transition(Context&, const Legacy&) const {}
void Scene::caption(Context&, const Animal&) const {}
void Scene::particle(Context&, const Spark&) const {}
void Scene::sparkle(Context&, double, double, double) const {}
void Scene::paintEgg(Context&) const {}
void Scene::paint(Context&, const Look&) const {}
void Scene::transformation(Context&, const Look&, Species, double, bool, int) const {}
void Scene::broodDragon(Context&, const Look&, BroodAct, double) const {}
void Scene::actor(Context&, const Animal&, bool) const {}

}  // namespace pq
