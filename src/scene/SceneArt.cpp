// The scene's calls into painters and world services that other parts of
// the program provide. Until one of them exists, the thing it draws is left
// out of the frame (and an egg held in the hand glows as if it would fall).
#include <QPainter>

#include "scene/Scene.h"

namespace pq {

void Scene::tile(QPainter&, const Ledge&) const {}             // Landscape.tile, drawn unsmoothed
void Scene::scenery(QPainter&) const {}                        // TalentArt.scenery
void Scene::nest(QPainter&, int64_t, int64_t) const {}         // HeroPainter.nest
void Scene::stillEgg(QPainter&, const Egg&, int64_t) const {}  // BroodArt.stillEgg
void Scene::brokenEgg(QPainter&) const {}                      // HeroPainter.brokenEgg
void Scene::meat(QPainter&) const {}                           // FaunaArt.meat
void Scene::transition(QPainter&, const Legacy&) const {}      // the generation change, heir included
void Scene::caption(QPainter&, const Animal&) const {}         // the hero's caption
void Scene::boulder(QPainter&, const Stone&) const {}          // TerrainArt.boulder
void Scene::particle(QPainter&, const Spark&) const {}         // one spark by style
void Scene::sparkle(QPainter&, double, double, double) const {}
void Scene::paintEgg(QPainter&) const {}                       // HeroPainter.paintEgg(0)
bool Scene::settles(const Egg&) const { return false; }        // World.eggLanding is not falling
void Scene::sprite(QPainter&, const Animal&, double) const {}  // FaunaArt.picture into (-40, 0, 80, 60)
void Scene::paint(QPainter&, const Look&) const {}             // HeroPainter.paint
void Scene::transformation(QPainter&, const Look&, Species, double, bool, int) const {}
void Scene::broodDragon(QPainter&, const Look&, BroodAct, double) const {}  // BroodArt.dragon
void Scene::actor(QPainter&, const Animal&, bool) const {}     // TalentArt.actor

}  // namespace pq
