#pragma once
// Composes the meadow's frame from the World into a drawing context in
// world points (y up): the whole frame in one pass, and the
// single routines the layer renderer reuses. It reads the world and paints;
// it never changes the world.
#include <QRectF>
#include <memory>
#include <optional>

#include "painting/Context.h"
#include "painting/Mood.h"
#include "scene/Caption.h"
#include "scene/Landscape.h"
#include "scene/MorphSequence.h"
#include "simulation/Brood.h"
#include "simulation/World.h"


namespace pq {

class Scene {
public:
    explicit Scene(WorldPtr world) : w(std::move(world)) {}

    std::optional<MorphSequence> morph;  // set, advanced and cleared by the shell
    WorldPtr w;
    mutable Landscape landscape;  // the terrain tile cache, filled as ledges are drawn
    bool hover = false;   // the pointer is over the hero
    double welcome = 0;   // seconds left of the first-launch caption

    // The whole frame; only ledges are culled by the dirty rectangle.
    void draw(Context& ctx, const QRectF& dirty) const;
    // The egg painted on its own, or none while the hero's brood painting shows it.
    std::shared_ptr<Egg> visibleEgg() const;
    // The egg the player holds, with its drop-target glow, in the egg's frame.
    void handEgg(Context& ctx, const Egg& egg) const;
    // The butterflies over one grass ledge, in view coordinates.
    void butterflies(Context& ctx, const Ledge& ledge) const;
    // One animal where it stands: its shadow, then its sprite or painted body.
    void creature(Context& ctx, const Animal& animal, std::optional<double> ascend,
                  std::optional<double> sampleTime) const;

    // The caption over the hero: its words, its centre height and its pill in
    // view coordinates (nothing without words).
    std::optional<std::string> captionText(const Animal& hero) const;
    double captionY(const Animal& hero) const;
    void caption(Context& ctx, const Animal& hero) const;
    // One spark in its own frame; the caller translates to the spark.
    void particle(Context& ctx, const Spark& spark) const;
    // The generation hand-over in view coordinates, heir included.
    void transition(Context& ctx, const Legacy& legacy) const;

    // What a painted creature is drawn as: the painter record's varying fields.
    struct Look {
        Species species = Species::dragon;
        Pose pose = Pose::idle;
        double time = 0;
        double phase = 0;
        double wings = 0;
        bool injured = false;
        Mood mood = Mood::neutral;
        int age = 2;
        bool grieving = false;
    };

private:
    // The layer renderer paints one thing at a time with the same routines.
    friend class Sprites;

    void body(Context& ctx, const Animal& animal, bool painted, double t, std::optional<double> ascend) const;
    void morphing(Context& ctx, const Animal& animal, const MorphSequence& morph, double t) const;
    bool broodAct(Context& ctx, const Animal& animal, double t) const;
    CaptionState captionState() const { return {morph.has_value(), hover, welcome}; }
    void hatching(Context& ctx, const Legacy& legacy) const;
    void handOver(Context& ctx, const Legacy& legacy, const Animal& heir) const;

    // Painters and world services other modules provide (SceneArt.cpp);
    // each is called from exactly one place here.
    void tile(Context& ctx, const Ledge& ledge) const;
    void scenery(Context& ctx) const;
    void nest(Context& ctx, int64_t pieces, int64_t wool) const;
    void stillEgg(Context& ctx, const Egg& egg, int64_t wool) const;
    void brokenEgg(Context& ctx) const;
    void meat(Context& ctx) const;
    void goldenMeat(Context& ctx) const;
    void boulder(Context& ctx, const Stone& stone) const;
    void sparkle(Context& ctx, double x, double y, double radius) const;
    void paintEgg(Context& ctx) const;
    void hatchEgg(Context& ctx, double hatch) const;
    bool settles(const Egg& egg) const;
    void sprite(Context& ctx, const Animal& animal, double t) const;
    void paint(Context& ctx, const Look& look) const;
    void transformation(Context& ctx, const Look& base, Species from, double progress, bool injured,
                        int stage) const;
    void broodDragon(Context& ctx, const Look& look, BroodAct act, double elapsed) const;
    void actor(Context& ctx, const Animal& hero, bool front) const;
};

}  // namespace pq
