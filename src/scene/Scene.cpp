/*
 * Paints one frame of the world from back to front, from the ledges up to an egg held in the hand.
 * The order of the blocks in draw is the stacking order, so moving a block changes what covers
 * what. Blocks that shift, fade or turn the context do so between save and restore, which keeps
 * this from leaking into the next item. visibleEgg decides whether the egg is painted on its own
 * at all.
 */
#include "scene/Scene.h"

#include <cmath>

#include "scene/Ink.h"
#include "scene/Particle.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

// Positive-area overlap; touching edges do not meet.
bool meets(const QRectF& a, const QRectF& b) {
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height() &&
           b.y() < a.y() + a.height() && a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0;
}

}  // namespace

void Scene::draw(Context& ctx, const QRectF& dirty) const {
    const World& world = *w;
    for (const LedgePtr& ledge : world.ledges) {
        // A ledge at y 100 is tested from 58 to 123, a little more than its tile, which covers 60
        // to 120. An empty dirty rectangle meets no ledge, while the rest of the frame is still
        // drawn.
        if (!meets(QRectF(ledge->x, ledge->y - 42, ledge->end - ledge->x, 65), dirty)) continue;
        ctx.save();
        tile(ctx, *ledge);
        ctx.restore();
        if (!ledge->rock) {
            ctx.save();
            butterflies(ctx, *ledge);
            ctx.restore();
        }
    }

    ctx.save();
    scenery(ctx);
    ctx.restore();

    if (const auto& brood = world.brood) {
        auto drawNest = [&](const Nest& nest) {
            ctx.save();
            ctx.translate(nest.x, nest.y);
            if (nest.pieces > 0) {
                roundEnds(ctx);
                // this-> is needed because the lambda's parameter hides the method of the same
                // name. Pieces stop at 4 and wool is held within 0 to 12.
                this->nest(ctx, std::min<int64_t>(nest.pieces, 4), std::max<int64_t>(std::min<int64_t>(nest.wool, 12), 0));
            }
            ctx.restore();
        };
        if (brood->nest) drawNest(*brood->nest);
        if (brood->fallingNest && brood->fallingNest->nest) drawNest(*brood->fallingNest->nest);

        std::shared_ptr<Egg> egg = visibleEgg();
        if (egg && egg->place() != Egg::Place::held) {
            ctx.save();
            ctx.translate(egg->x, egg->y);
            int64_t wool = egg->place() == Egg::Place::nest && brood->nest ? brood->nest->wool : 0;
            stillEgg(ctx, *egg, wool);
            ctx.restore();
        }
        if (brood->fragments > 0) {
            ctx.save();
            ctx.translate(brood->brokenX, brood->brokenY);
            ctx.setAlpha(std::min(brood->fragments, 1.0));
            roundEnds(ctx);
            brokenEgg(ctx);
            ctx.restore();
        }
    }

    for (const FoodPtr& piece : world.meat) {
        ctx.save();
        ctx.translate(std::round(piece->x), std::round(piece->y));
        if (piece->life < 4) ctx.setAlpha(piece->life * 0.25);
        meat(ctx);
        ctx.restore();
    }

    // The heir is left out of the loop below because transition paints it; otherwise it would
    // appear twice. The 0 is never compared, as handOver guards it.
    const bool handOver = world.legacy && world.legacy->heir;
    const int64_t heir = handOver ? *world.legacy->heir : 0;
    for (const AnimalPtr& animal : world.animals) {
        if (animal->hero || (handOver && animal->id == heir)) continue;
        creature(ctx, *animal, std::nullopt, std::nullopt);
    }

    if (world.legacy) {
        ctx.save();
        transition(ctx, *world.legacy);
        ctx.restore();
    }

    if (AnimalPtr hero = world.hero()) {
        creature(ctx, *hero, std::nullopt, std::nullopt);
        ctx.save();
        caption(ctx, *hero);
        ctx.restore();
    }

    for (const StonePtr& stone : world.stones) {
        ctx.save();
        ctx.translate(stone->x, stone->y);
        if (stone->fade > 0) {
            ctx.setAlpha(std::min(4 * stone->fade, 1.0));
            // Flattens the stone onto its lowest point. With r 20 and fade 0.16 the centre sinks
            // 10 and the height halves, so the bottom stays 20 below the stone's y. Doing this
            // before the rotation keeps the squash vertical whatever the angle.
            ctx.translate(0, -stone->r * (1 - stone->fade / 0.32));
            ctx.scale(1, std::max(stone->fade / 0.32, 0.0));
        }
        ctx.rotate(stone->angle);
        boulder(ctx, *stone);
        ctx.restore();
    }

    for (const Spark& spark : world.sparks) {
        ctx.save();
        ctx.translate(spark.x, spark.y);
        particle(ctx, spark);
        ctx.restore();
    }

    std::shared_ptr<Egg> egg = visibleEgg();
    if (egg && egg->place() == Egg::Place::held) {
        ctx.save();
        ctx.translate(egg->x, egg->y);
        handEgg(ctx, *egg);
        ctx.restore();
    }
}

std::optional<std::string> Scene::captionText(const Animal& hero) const {
    // The pq:: prefix picks the free function; the bare name would find this member.
    return pq::captionText(*w, hero, captionState());
}

double Scene::captionY(const Animal& hero) const { return pq::captionY(*w, hero); }

void Scene::caption(Context& ctx, const Animal& hero) const { pq::caption(ctx, *w, hero, captionState()); }

void Scene::particle(Context& ctx, const Spark& spark) const { pq::particle(ctx, spark); }

std::shared_ptr<Egg> Scene::visibleEgg() const {
    const auto& brood = w->brood;
    if (!brood || !brood->egg) return nullptr;
    AnimalPtr hero = w->hero();
    // A dragon hero that is neither stunned nor dragged shows the egg in its own brood painting
    // during the two acts below, so returning it here would paint it twice. When stunned or
    // dragged, the egg is painted separately again.
    if (hero && hero->species == Species::dragon && hero->stun <= 0 && !w->dragging) {
        Egg::Place place = brood->egg->place();
        if (brood->act == BroodAct::carry && place == Egg::Place::carried) return nullptr;
        if (brood->act == BroodAct::guardEgg && (place == Egg::Place::perch || place == Egg::Place::ground))
            return nullptr;
    }
    return brood->egg;
}

void Scene::handEgg(Context& ctx, const Egg& egg) const {
    // The stronger glow, the disc and the two sparkles appear only when the egg would not fall if
    // released here.
    const bool settle = settles(egg);
    ctx.save();
    glow(ctx, QPointF(0, 26), 42, settle ? 0x90FFCF : 0xFFEFB0, settle ? 0.68 : 0.36);
    if (settle) {
        ellipse(ctx, QRectF(-21, -3, 42, 7), colour(0xC6FFDD, 0.87));
        sparkle(ctx, 25, 12, 4);
        sparkle(ctx, -21, 46, 3);
    }
    ctx.restore();
    ctx.save();
    paintEgg(ctx);
    ctx.restore();
}

void Scene::butterflies(Context& ctx, const Ledge& ledge) const {
    // The ledge with id 0 gets three and an even id wider than 190 gets one. Others get none, and
    // then the division by count below is never reached.
    const int count = ledge.id == 0 ? 3 : (ledge.id % 2 == 0 && ledge.end - ledge.x > 190 ? 1 : 0);
    const auto n = static_cast<int64_t>(ledge.growth.size());
    for (int i = 0; i < count; ++i) {
        const double a = w->now * 1.14 + static_cast<double>(ledge.id) + 17 * i;
        // Each butterfly sways within its own share of the ledge. With three over 300 points, the
        // second has its middle at 150 and swings 33 either way, from 117 to 183.
        const double x = ledge.x + (i + 0.5 + 0.33 * std::sin(0.42 * a)) * (ledge.end - ledge.x) / count;
        // Without cells even index 0 below would be out of range.
        if (n == 0) continue;
        const int64_t cell = std::max<int64_t>(
            std::min<int64_t>(toInt((x - ledge.x) / std::max(ledge.end - ledge.x, 1.0) * static_cast<double>(n)), n - 1), 0);
        if (ledge.growth[static_cast<size_t>(cell)] < 0.38) continue;
        ctx.save();
        ctx.translate(std::round(x), std::round(ledge.y + 23 + 5 * std::sin(2.44 * a) + 8 * std::cos(a)));
        const double s = std::abs(std::sin(9 * a)) > 0.49 ? 4 : 2;
        ctx.setFill(static_cast<int64_t>(i % 2 == 1 ? 0xE67CAF : 0xFFB334));
        ctx.fillRect(QRectF(-1 - s, 0, s, 4));
        ctx.fillRect(QRectF(1, 0, s, 4));
        ctx.setFill(static_cast<int64_t>(0xFFEDAC));
        ctx.fillRect(QRectF(-3, -2, 6, 2));
        ctx.setFill(static_cast<int64_t>(0x4A373D));
        ctx.fillRect(QRectF(-1, -2, 2, 5));
        ctx.restore();
    }
}

}  // namespace pq
