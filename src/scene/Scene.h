#pragma once
// Composes the meadow's frame from the World into any QPainter whose
// transform is y up in world points: the whole frame in one pass, and the
// single routines the layer renderer reuses. It reads the world and paints;
// it never changes the world.
#include <QRectF>
#include <memory>
#include <optional>

#include "scene/MorphSequence.h"
#include "simulation/Brood.h"
#include "simulation/World.h"

class QPainter;

namespace pq {

class Scene {
public:
    explicit Scene(WorldPtr world) : w(std::move(world)) {}

    std::optional<MorphSequence> morph;  // set, advanced and cleared by the shell
    WorldPtr w;
    bool hover = false;   // the pointer is over the hero
    double welcome = 0;   // seconds left of the first-launch caption

    // The whole frame; only ledges are culled by the dirty rectangle.
    void draw(QPainter& ctx, const QRectF& dirty) const;
    // The egg painted on its own, or none while the hero's brood painting shows it.
    std::shared_ptr<Egg> visibleEgg() const;
    // The egg the player holds, with its drop-target glow, in the egg's frame.
    void handEgg(QPainter& ctx, const Egg& egg) const;
    // The butterflies over one grass ledge, in view coordinates.
    void butterflies(QPainter& ctx, const Ledge& ledge) const;
    // One animal where it stands: its shadow, then its sprite or painted body.
    void creature(QPainter& ctx, const Animal& animal, std::optional<double> ascend,
                  std::optional<double> sampleTime) const;

    // What a painted creature is drawn as: the painter record's varying fields.
    struct Look {
        Species species = Species::dragon;
        Pose pose = Pose::idle;
        double time = 0;
        double phase = 0;
        double wings = 0;
        bool injured = false;
        int mood = 0;
        int age = 2;
        bool grieving = false;
    };

private:
    void body(QPainter& ctx, const Animal& animal, bool painted, double t, std::optional<double> ascend) const;
    void morphing(QPainter& ctx, const Animal& animal, const MorphSequence& morph, double t) const;
    bool broodAct(QPainter& ctx, const Animal& animal, double t) const;

    // Painters and world services other modules provide (SceneArt.cpp);
    // each is called from exactly one place here.
    void tile(QPainter& ctx, const Ledge& ledge) const;
    void scenery(QPainter& ctx) const;
    void nest(QPainter& ctx, int64_t pieces, int64_t wool) const;
    void stillEgg(QPainter& ctx, const Egg& egg, int64_t wool) const;
    void brokenEgg(QPainter& ctx) const;
    void meat(QPainter& ctx) const;
    void transition(QPainter& ctx, const Legacy& legacy) const;
    void caption(QPainter& ctx, const Animal& hero) const;
    void boulder(QPainter& ctx, const Stone& stone) const;
    void particle(QPainter& ctx, const Spark& spark) const;
    void sparkle(QPainter& ctx, double x, double y, double radius) const;
    void paintEgg(QPainter& ctx) const;
    bool settles(const Egg& egg) const;
    void sprite(QPainter& ctx, const Animal& animal, double t) const;
    void paint(QPainter& ctx, const Look& look) const;
    void transformation(QPainter& ctx, const Look& base, Species from, double progress, bool injured,
                        int stage) const;
    void broodDragon(QPainter& ctx, const Look& look, BroodAct act, double elapsed) const;
    void actor(QPainter& ctx, const Animal& hero, bool front) const;
};

}  // namespace pq
