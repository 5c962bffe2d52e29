// The profile card's painting: the portrait with its sky, sun, stars, grass
// and creature, then the name, the second line and the meter.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "app/HeroDisplay.h"
#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/Paths.h"
#include "painting/Sparkle.h"
#include "painting/Transformation.h"
#include "scene/TerrainArt.h"
#include "simulation/Characters.h"

namespace pq {

namespace {

QPainterPath oval(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

// The system's label colours, which follow the appearance.
QColor label(bool dark, double alpha = 0.85) { return colour(dark ? 0xFFFFFF : 0x000000, alpha); }
QColor secondary(bool dark) { return colour(dark ? 0xFFFFFF : 0x000000, dark ? 0.55 : 0.5); }

// Text whose vertical centre is on y: its bottom at y - height / 2, rounded.
void centredOn(Context& ctx, const QString& text, const QFont& font, double x, double y) {
    ctx.drawText(text, x, std::round(y - QFontMetricsF(font).height() / 2), font);
}

HeroPainter portraitRecord(Context& ctx, Species species, double time) {
    HeroPainter hero{ctx};
    hero.species = species;
    hero.pose = Pose::idle;
    hero.time = time;
    hero.phase = 0;
    hero.wings = 1;
    hero.wear(palette(species));
    return hero;
}

// Young dragons are painted smaller about their feet.
void paintDragon(Context& ctx, HeroPainter hero, int stage) {
    SavedState saved(ctx);
    if (stage == 0) ctx.scale(0.66, 0.66);
    if (stage == 1) ctx.scale(0.84, 0.84);
    hero.age = stage;
    hero.paint();
}

void meter(Context& ctx, const HeroDisplay::Meter& m, bool dark) {
    const QFont font = Context::font(12, QFont::Medium);
    ctx.setFill(label(dark));
    centredOn(ctx, m.title, font, 124, m.y);
    const QString percent = m.percent();
    centredOn(ctx, percent, font, 302 - QFontMetricsF(font).horizontalAdvance(percent), m.y);
    ctx.setFill(label(dark, 0.12));
    ctx.fill(roundedRect(QRectF(159, m.y - 3.5, 94, 7), 3.5));
    if (m.barWidth() > 0) {
        ctx.setFill(colour(m.colour));
        ctx.fill(roundedRect(QRectF(159, m.y - 3.5, m.barWidth(), 7), m.barRadius()));
    }
}

}  // namespace

void HeroDisplay::draw(Context& ctx) const {
    const bool dark = appearance_.dark(palette());
    portrait(ctx, dark);

    const Texts t = texts(*world_, morph(), dark);
    const QFont name = Context::font(characters(t.name.toStdString()) <= 8 ? 20 : 16, QFont::Bold);
    const QFontMetricsF metrics(name);
    ctx.setFill(label(dark));
    ctx.drawText(metrics.elidedText(t.name, Qt::ElideRight, 182), 124, 70 + 31 - metrics.height(), name);
    ctx.setFill(secondary(dark));
    centredOn(ctx, t.line, Context::font(12, QFont::Medium), 124, 60);
    if (t.meter) meter(ctx, *t.meter, dark);
}

void HeroDisplay::portrait(Context& ctx, bool dark) const {
    SavedState frame(ctx);
    ctx.translate(12, 9);
    const QPainterPath box = roundedRect(QRectF(0, 0, 98, 98), 19);
    ctx.clip(box);
    QPainterPath sky;
    sky.addRect(QRectF(0, 0, 98, 98));
    ctx.gradient(sky, colour(dark ? 0x305277 : 0x9DDAF1), colour(dark ? 0x7EC3BD : 0xFFF5C8));
    ctx.setFill(colour(0xFFF6BD, 0.94));
    ctx.fill(oval(QRectF(10, 64, 23, 23)));
    ctx.setFill(colour(0xFFFFFF, 0.77));
    sparkle(ctx, 84, 80, 5);
    sparkle(ctx, 75, 87, 2.7);
    sparkle(ctx, 10, 46, 3);

    SavedState contents(ctx);
    ctx.translate(0, 12);
    TerrainArt::Pixels grass(49, 21, 8);
    TerrainArt::pasture(grass, TerrainArt::field(3), true, {1}, {1}, grassTime(world_->now));
    if (auto image = grass.image()) {
        SavedState crisp(ctx);
        ctx.painter().setRenderHint(QPainter::Antialiasing, false);
        ctx.drawImage(QRectF(0, -24, 98, 42), *image, false);
    }
    ctx.setFill(colour(0x163E38, 0.25));
    ctx.fill(oval(QRectF(24, -2.5, 50, 5)));
    ctx.translate(49, 0);

    const AnimalPtr shown = subject(*world_);
    if (!shown) {
        ctx.scale(1.18, 1.18);
        HeroPainter egg = portraitRecord(ctx, Species::dragon, world_->now);
        egg.wings = 0;
        egg.paintEgg(hatch(*world_));
        return;
    }
    if (const std::optional<MorphSequence> running = morph()) {
        morphing(ctx, shown, *running);
        return;
    }
    auto [scale, strength] = hold_.isActive() ? holdScale(uptime() - touchStart_) : std::pair{0.95, 0.0};
    if (strength > 0) glow(ctx, strength, uptime() - touchStart_);
    ctx.scale(scale, scale);
    creature(ctx, shown);
}

void HeroDisplay::creature(Context& ctx, const AnimalPtr& shown) const {
    HeroPainter hero = portraitRecord(ctx, shown->species, world_->now);
    hero.pose = shown->pose == Pose::sleep ? Pose::sleep : Pose::idle;
    hero.phase = shown->phase;
    hero.injured = shown->stamina < 1;
    hero.grieving = world_->mournsEgg();
    if (shown->species == Species::dragon) {
        paintDragon(ctx, hero, world_->growthStage());
        return;
    }
    if (!shown->hero) hero.wings = heirWings(*world_);
    hero.paint();
}

void HeroDisplay::morphing(Context& ctx, const AnimalPtr& shown, const MorphSequence& morph) const {
    const double t = std::max(std::min(morph.elapsed / 1.2, 1.0), 0.0);
    ctx.scale(morphScale(morph.elapsed), morphScale(morph.elapsed));
    const double time = world_->now + morph.elapsed;
    const bool injured = shown->stamina < 1;
    const bool grieving = world_->mournsEgg();
    if (t == 0) {
        HeroPainter before = portraitRecord(ctx, morph.from, time);
        before.injured = injured;
        before.paint();
        return;
    }
    HeroPainter dragon = portraitRecord(ctx, Species::dragon, time);
    dragon.grieving = grieving;
    if (t == 1) {
        dragon.injured = injured;
        paintDragon(ctx, dragon, world_->growthStage());
        return;
    }
    SavedState round(ctx);
    ctx.setLineCap(Qt::RoundCap);
    ctx.setLineJoin(Qt::RoundJoin);
    Transformation change{dragon};
    change.from = morph.from;
    change.progress = t;
    change.injured = injured;
    change.stage = world_->growthStage();
    change.draw();
}

void HeroDisplay::glow(Context& ctx, double s, double u) const {
    {
        SavedState saved(ctx);
        QRadialGradient light(QPointF(0, 32), 54);
        light.setColorAt(0, colour(0xFFE697, 0.46 * s));
        light.setColorAt(0.48, colour(0xFFE697, 0.46 * s * 0.48));
        light.setColorAt(1, colour(0xFFE697, 0));
        ctx.painter().setPen(Qt::NoPen);
        ctx.painter().setBrush(light);
        ctx.painter().drawEllipse(QPointF(0, 32), 54, 54);
    }
    for (int i = 0; i < 7; ++i) {
        const double a = 2.1 * u + 2.4 * i;
        ctx.setFill(colour(i % 2 == 0 ? 0xFFFFDA : 0x9CFFE9, 0.9 * s));
        sparkle(ctx, 41 * std::cos(a), 35 + 32 * std::sin(a), 2.7 + 1.7 * std::sin(2 * a + 4 * u));
    }
}

}  // namespace pq
