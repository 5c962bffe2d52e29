/*
 * Draws one animal in the full frame: a shadow on the support below it, then the body with its
 * feet at the origin. The body takes the first way that applies: the sprite for an animal that is
 * neither hero nor ascending, the species change while a morph runs, the brood act of a dragon
 * hero, and last the ordinary pose. The painted ways fill a Look from the world and hand it on.
 * The scales set in body pile up and last until creature restores the context.
 */
#include <QPainterPath>
#include <cmath>

#include "scene/Ink.h"
#include "scene/Scene.h"
#include "simulation/Numbers.h"
#include "simulation/Talents.h"

namespace pq {

namespace {

// Pose and mood of the hero dragon while a brood act runs; "own" keeps the pose.
std::pair<Pose, Mood> actLook(BroodAct act, double e, Pose own) {
    switch (act) {
        case BroodAct::seek: return {own, Mood::intent};
        // The sine changes sign every pi/13, about 0.24 of elapsed time, so a digging dragon swaps
        // between effort and intent.
        case BroodAct::dig: return {Pose::idle, std::sin(13 * e) > 0 ? Mood::effort : Mood::intent};
        case BroodAct::haul: return {Pose::fly, Mood::mouthFull};
        case BroodAct::build: return {Pose::idle, e < 0.42 ? Mood::mouthFull : Mood::strain};
        case BroodAct::returnNest: return {own, Mood::intent};
        case BroodAct::lay: return {Pose::idle, Mood::strain};
        case BroodAct::dive: return {Pose::fly, Mood::intent};
        case BroodAct::carry: return {Pose::fly, Mood::mouthFull};
        case BroodAct::guardEgg: return {Pose::idle, Mood::guarding};
        case BroodAct::shock: return {Pose::idle, Mood::shocked};
        case BroodAct::flare: return {Pose::idle, Mood::fierce};
        // A hero that flies or falls rages on the wing; any other pose becomes a run.
        case BroodAct::rage: return {own == Pose::fly || own == Pose::fall ? Pose::fly : Pose::run, Mood::fierce};
        case BroodAct::returnToShell: return {Pose::fly, Mood::neutral};
        case BroodAct::mourn: return {Pose::idle, Mood::sorrow};
        case BroodAct::idle: break;
    }
    return {own, Mood::neutral};
}

// A young dragon is drawn smaller about its feet.
void young(Context& ctx, int age) {
    // Scales about the current origin, so the caller must already have moved it to the feet and
    // must restore the context afterwards. Age 2 matches neither test and keeps full size.
    if (age == 0) ctx.scale(0.66, 0.66);
    if (age == 1) ctx.scale(0.84, 0.84);
}

void stars(Context& ctx, double t) {
    ctx.setFill(static_cast<int64_t>(0xFFCD42));
    for (int i = 0; i < 3; ++i) {
        // 2.095 is about a third of a full turn, which spaces the three stars evenly on a flat
        // ellipse centred 29 above the feet.
        const double angle = 6 * t + 2.095 * i;
        const double cx = 13 * std::cos(angle);
        const double cy = 4 * std::sin(angle) + 29;
        QPainterPath star;
        star.setFillRule(Qt::WindingFill);
        star.moveTo(cx, cy + 4);
        star.quadTo(cx, cy, cx + 4, cy);
        star.quadTo(cx, cy, cx, cy - 4);
        star.quadTo(cx, cy, cx - 4, cy);
        star.quadTo(cx, cy, cx, cy + 4);
        ctx.fill(star);
    }
}

}  // namespace

void Scene::creature(Context& ctx, const Animal& animal, std::optional<double> ascend,
                     std::optional<double> sampleTime) const {
    const double t = sampleTime ? *sampleTime : w->now;
    const bool painted = ascend.has_value() || animal.hero;

    double half = 0;
    if (painted)
        half = animal.species == Species::dragon ? 20 + 6 * w->growthStage() : 32;
    else
        half = animal.species == Species::rabbit ? 11.57 : 16.91;
    const double g = w->support(animal.x, animal.y)->y;
    // The shadow fades with height above the support: full at 0, half at 85 (opacity 0.14) and
    // gone from 170 up. The cap at 1 holds for an animal below its support.
    const double k = std::min(1 - (animal.y - g) / 170, 1.0);
    if (k > 0) {
        ctx.save();
        ellipse(ctx, QRectF(animal.x - half, g - 3, 2 * half, 6), colour(0x213334, 0.28 * k));
        ctx.restore();
    }

    ctx.save();
    if (painted)
        ctx.translate(animal.x, animal.y);
    else
        ctx.translate(std::round(animal.x), std::round(animal.y));
    body(ctx, animal, painted, t, ascend);
    ctx.restore();
}

void Scene::body(Context& ctx, const Animal& animal, bool painted, double t, std::optional<double> ascend) const {
    if (animal.flash > 0) {
        ctx.save();
        glow(ctx, QPointF(0, 30), 57, 0xFF775F, 0.7);
        ctx.restore();
    }
    ctx.scale(animal.face, 1);

    if (!painted) {
        ctx.save();
        sprite(ctx, animal, t);
        ctx.restore();
        if (animal.stun > 0) {
            ctx.save();
            stars(ctx, t);
            ctx.restore();
        }
        return;
    }

    if (morph && animal.hero) {
        morphing(ctx, animal, *morph, t);
        return;
    }

    if (broodAct(ctx, animal, t)) return;

    // An ascending animal grows from 0.51 of its size to full size at ascend 1/1.75, about 0.57;
    // at 0.2 the factor is about 0.68.
    const double m = ascend ? 0.51 + 0.49 * std::min(1.75 * *ascend, 1.0) : 1;
    ctx.scale(m, m);

    if (animal.hero) {
        // actor runs before the body with false and after it with true, so what the second call
        // paints lies over the animal.
        ctx.save();
        actor(ctx, animal, false);
        ctx.restore();
    }
    Look look;
    look.species = animal.species;
    look.pose = animal.pose;
    look.phase = animal.phase;
    look.time = t;
    look.injured = animal.stamina < 1;
    look.grieving = animal.hero && w->mournsEgg();
    ctx.save();
    if (animal.species != Species::dragon) {
        look.wings = within(ascend ? *ascend : 1, 0, 1);
        const bool howling = animal.species == Species::wolf && animal.hero && w->talents && w->talents->work &&
                             w->talents->work->kind == Talents::Activity::howling;
        look.mood = howling ? Mood::howling : Mood::neutral;
        look.age = 2;
    } else if (w->growthStage() == 2) {
        look.wings = 1;
        look.age = 2;
    } else {
        look.wings = 1;
        look.age = w->growthStage();
        young(ctx, look.age);
    }
    paint(ctx, look);
    ctx.restore();
    if (animal.hero) {
        ctx.save();
        actor(ctx, animal, true);
        ctx.restore();
    }
}

void Scene::morphing(Context& ctx, const Animal& animal, const MorphSequence& change, double t) const {
    // p stays 0 for the first 0.4 of elapsed time, is 0.5 at 1.2 and reaches 1 at 2.0. Both ends
    // paint a plain Look; transformation runs only between them.
    const double p = within((change.elapsed - 0.4) / 1.6, 0, 1);
    const bool injured = animal.stamina < 1;
    const bool grieving = w->mournsEgg();
    const int stage = w->growthStage();
    Look look;
    look.time = t + change.elapsed;
    look.pose = Pose::idle;
    look.phase = 0;
    look.wings = 1;
    look.mood = Mood::neutral;
    look.injured = injured;
    look.grieving = grieving;
    ctx.save();
    if (p <= 0) {
        look.species = change.from;
        look.age = change.from == Species::dragon ? stage : 2;
        young(ctx, look.age);
        paint(ctx, look);
    } else if (p >= 1) {
        look.species = Species::dragon;
        look.age = stage;
        young(ctx, look.age);
        paint(ctx, look);
    } else {
        roundEnds(ctx);
        look.species = Species::dragon;
        // The real injury and stage go to transformation as arguments of their own, while the Look
        // describes a grown, unhurt dragon.
        look.injured = false;
        look.age = 2;
        transformation(ctx, look, change.from, p, injured, stage);
    }
    ctx.restore();
}

bool Scene::broodAct(Context& ctx, const Animal& animal, double t) const {
    const auto& brood = w->brood;
    // Returning false before anything is drawn lets body go on with the ordinary pose, so a stun
    // or a drag hides the act.
    if (!animal.hero || animal.species != Species::dragon || !brood || brood->act == BroodAct::idle ||
        animal.stun > 0 || w->dragging)
        return false;
    auto [pose, mood] = actLook(brood->act, brood->elapsed, animal.pose);
    Look look;
    look.species = Species::dragon;
    look.pose = pose;
    look.mood = mood;
    look.time = t;
    look.phase = animal.phase;
    look.wings = 1;
    look.injured = animal.stamina < 1;
    look.age = w->growthStage();
    // This leans on the order of the BroodAct values: acts with a smaller value than shock may
    // grieve, and of the others only returnToShell. Moving a value in the enum can change its
    // look.
    const bool beforeShock = static_cast<int>(brood->act) < static_cast<int>(BroodAct::shock);
    look.grieving = w->mournsEgg() && (beforeShock || brood->act == BroodAct::returnToShell);
    ctx.save();
    roundEnds(ctx);
    broodDragon(ctx, look, brood->act, brood->elapsed);
    ctx.restore();
    return true;
}

}  // namespace pq
