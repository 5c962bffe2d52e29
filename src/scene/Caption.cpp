/*
 * Chooses, measures and draws the label over an animal. caption() stops when captionText() has no
 * words; otherwise it sizes the pill from them, keeps its centre inside the view and passes the
 * result to pill(). Measuring and drawing share captionFont(), so the width fits the text that is
 * drawn.
 */
#include "scene/Caption.h"

#include <QFontMetricsF>
#include <cmath>

#include "painting/Paths.h"

namespace pq {

namespace {

bool grazer(Species species) {
    return species == Species::rabbit || species == Species::deer || species == Species::sheep;
}

// How far above the feet the label floats, by the figure's height.
double lift(const World& world, const Animal& hero) {
    if (hero.species != Species::dragon) return 102;
    switch (world.growthStage()) {
        case 0: return 74;
        case 1: return 88;
        default: return 100;
    }
}

}  // namespace

std::string displayName(Species species) {
    switch (species) {
        case Species::dragon: return "小龙";
        case Species::rabbit: return "白兔";
        case Species::deer: return "花鹿";
        case Species::sheep: return "绵羊";
        case Species::fox: return "赤狐";
        case Species::wolf: return "灰狼";
    }
    return "";
}

// The first match wins: a morph silences everything, then hover, the welcome hint and hunger
// follow in that order.
std::optional<std::string> captionText(const World& world, const Animal& animal, const CaptionState& state) {
    if (state.morphing) return std::nullopt;
    if (state.hover) {
        // The name is the hero's, whichever animal the label is over.
        const AnimalPtr hero = world.hero();
        if (!hero) return "龙蛋";
        if (hero->species != Species::dragon) return displayName(hero->species);
        return world.lineage.value_or("小龙");
    }
    if (state.welcome > 0) return "拖动我，右键画草地";
    // The hunger line blinks, showing for two seconds in every seven: at now 15 the remainder is 1
    // and it shows, at 17 it is 3 and it does not.
    if (animal.food < 0.18 && std::fmod(world.now, 7) < 2)
        return grazer(animal.species) ? "想吃青草…" : "肚子饿了…";
    return std::nullopt;
}

double captionY(const World& world, const Animal& hero) {
    // y grows upwards, so the cap is a minimum: in a view 200 high, feet at 120 with a lift of 74
    // give 194, held to 182.
    return std::min(hero.y + lift(world, hero), world.height - captionTopGap);
}

QFont captionFont() { return Context::font(12, QFont::DemiBold); }

double captionWidth(const std::string& text) {
    const QFontMetricsF metrics(captionFont());
    // An advance of 30.2 rounds up to 31 and gives 55; an advance of 20 gives 44, raised to 48.
    return std::max(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text))) + 24, captionMinimumWidth);
}

double captionX(const World& world, double x, double w) {
    // In a view 300 wide, a pill of 60 keeps its centre between 36 and 264.
    return std::max(std::min(x, world.width - w / 2 - captionMargin), w / 2 + captionMargin);
}

void pill(Context& ctx, const std::string& text, double w, double cx, double cy) {
    SavedState saved(ctx);
    const QPainterPath shape = roundedRect(QRectF(cx - w / 2, cy - 14, w, 28), 14);
    ctx.setFill(colour(0x193B40, 0.94));
    ctx.fill(shape);
    ctx.setStroke(colour(0xFFFAE6, 0.92));
    ctx.setLineWidth(1.5);
    ctx.stroke(shape);

    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const QString words = QString::fromStdString(text);
    // Clipping comes after the stroke, whose outer half lies outside the shape and would be cut
    // off.
    ctx.clip(shape);
    ctx.setFill(static_cast<int64_t>(0xFFF7D9));
    ctx.drawText(words, std::round(cx - metrics.horizontalAdvance(words) / 2), std::round(cy - metrics.height() / 2),
                 font);
}

void caption(Context& ctx, const World& world, const Animal& hero, const CaptionState& state) {
    const std::optional<std::string> text = captionText(world, hero, state);
    if (!text) return;
    const double w = captionWidth(*text);
    pill(ctx, *text, w, captionX(world, hero.x, w), std::min(captionY(world, hero), world.height - captionTopGap));
}

}  // namespace pq
