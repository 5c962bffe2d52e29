#include "scene/Particle.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "painting/BroodArt.h"
#include "painting/Sparkle.h"

namespace pq {

namespace {

// A small tumbling bar: leaves, dust, chips and feathers.
void flake(Context& ctx, const Spark& spark, double life, int64_t rgb) {
    ctx.rotate(life * spark.vx * 0.09);
    ctx.setFill(rgb);
    ctx.fillRect(QRectF(-3, -1.5, 6, 3));
}

// A symbol centred on the origin; the pinned symbol face keeps colour emoji out.
void symbol(Context& ctx, const char* text, int64_t rgb) {
    const QFont font = Context::symbolFont(17, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QString words = QString::fromUtf8(text);
    ctx.setFill(rgb);
    ctx.drawText(words, std::round(-metrics.horizontalAdvance(words) / 2), std::round(-metrics.height() / 2), font);
}

void ring(Context& ctx, double life) {
    const double x = 83 * (1 - life);
    QPainterPath path;
    path.addEllipse(QRectF(-x, -8, 2 * x, 16));
    ctx.setLineWidth(2 * life);
    // Newborn, the ring is a flat line whose ends are cusps: Qt clips a miter
    // there into a long spike where the other platform falls back to a bevel.
    // A smooth ellipse has no corner, so the bevel changes nothing else.
    ctx.setLineJoin(Qt::BevelJoin);
    ctx.setStroke(colour(0xFFE5AF, 0.9 * life));
    ctx.stroke(path);
}

}  // namespace

double sparkLife(const Spark& spark) {
    const double life = spark.ttl / spark.total;
    if (std::isnan(life)) return 0;
    return std::max(std::min(life, 1.0), 0.0);
}

double sparkAlpha(double life) { return std::min(2 * life, 1.0); }

void particle(Context& ctx, const Spark& spark) {
    const double life = sparkLife(spark);
    SavedState saved(ctx);
    ctx.setAlpha(sparkAlpha(life));
    switch (spark.style) {
        case Spark::Style::leaf: flake(ctx, spark, life, 0x81CE39); break;
        case Spark::Style::dust: flake(ctx, spark, life, spark.vx > 0 ? 0xDEAA68 : 0x986645); break;
        case Spark::Style::chip: flake(ctx, spark, life, 0x575F82); break;
        case Spark::Style::feather: flake(ctx, spark, life, 0xFF9E76); break;
        case Spark::Style::shine:
        case Spark::Style::glint:
            ctx.setFill(static_cast<int64_t>(spark.vx > 0 ? 0xFFCC43 : 0xFFF5BF));
            sparkle(ctx, 0, 0, 6 * life + 1);
            break;
        case Spark::Style::heart: symbol(ctx, "♥", 0xF65C64); break;
        case Spark::Style::alert: symbol(ctx, "!", 0xFF8217); break;
        case Spark::Style::shock: ring(ctx, life); break;
        case Spark::Style::clod:
        case Spark::Style::wool:
            ctx.rotate(spark.vx * (spark.total - spark.ttl) * 0.12);
            BroodArt::fragment(ctx, spark.style == Spark::Style::wool);
            break;
    }
}

}  // namespace pq
