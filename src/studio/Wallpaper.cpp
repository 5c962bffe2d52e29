/*
 * Paints the landscape from back to front, sky, sun, clouds, then three hill bands, so later
 * layers cover earlier ones. The picture depends only on the size passed in. Left presses are
 * counted and announced, which lets the studio restack its windows.
 */
#include "studio/Wallpaper.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "painting/Context.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

struct Cloud {
    double x, y, scale;
};

constexpr std::array<Cloud, 6> clouds{{
    {90, 339, 1}, {416, 301, 0.6}, {747, 281, 1.1}, {995, 360, 0.8}, {195, 146, 0.6}, {530, 118, 0.8},
}};

// In a cloud's own coordinates, before scaling. Together they span x -78 to 106 and y 0 to 29, the
// bounds cloud hands to its layer; change both together.
const std::array<QRectF, 7> puffs{{
    {-57, 0, 136, 6}, {-33, 6, 90, 8}, {-12, 14, 40, 10}, {-4, 24, 23, 5},
    {-78, 0, 11, 4}, {87, 0, 19, 4}, {56, 6, 9, 3},
}};

// Indexed by band, back to front.
constexpr std::array<int64_t, 3> hillColours{0x9ECFC2, 0x82C5AE, 0x71B798};

void sky(Context& ctx, double width, double height) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, colour(0xFFE8AD));
    gradient.setColorAt(0.36, colour(0xC2EADC));
    gradient.setColorAt(1, colour(0x83C6E1));
    ctx.painter().fillRect(QRectF(0, 0, width, height), QBrush(gradient));
}

void sun(Context& ctx) {
    QRadialGradient glow(QPointF(814, 328), 122);
    glow.setColorAt(0, colour(0xFFF5C6, 0.87));
    glow.setColorAt(0.48, colour(0xFFF5C6, 0.87 * 0.48));
    // Fades to nothing at the rim, so the disc shows no edge against the sky.
    glow.setColorAt(1, colour(0xFFF5C6, 0));
    QPainterPath disc;
    disc.addEllipse(QPointF(814, 328), 122, 122);
    ctx.painter().fillPath(disc, QBrush(glow));

    QPainterPath body;
    body.addEllipse(QRectF(784, 298, 60, 60));
    ctx.setFill(0xFFF6D0);
    ctx.fill(body);
}

void cloud(Context& ctx, const Cloud& at) {
    // Clouds are placed from the stage's origin, so one cloud's translate and scale must not carry
    // over to the next.
    SavedState saved(ctx);
    ctx.translate(at.x, at.y);
    ctx.scale(at.scale, at.scale);
    ctx.setFill(colour(0xFFFFFF, 0.53));
    ctx.layer(
        [](Context& group) {
            for (const QRectF& puff : puffs) group.fillRect(puff);
        },
        QRectF(-78, 0, 184, 29));
}

}  // namespace

Wallpaper::Wallpaper(const QRect& frame, QWidget* parent) : QWidget(parent) { setGeometry(frame); }

double Wallpaper::hill(int band, double x) {
    const double i = band;
    // Rounds down to a multiple of 4, matching the column width, which gives square steps. Band 0
    // at x 0: 116 + 22 + 0 + 16 = 154, a quarter is 38.5, floored to 38, so 152.
    return 4 * std::floor(0.25 * (116 - 29 * i + (22 - 4 * i) * std::cos(1.2 * i + 0.015 * x) +
                                  6 * std::sin(2 * i + 0.038 * x) + 16 * std::cos(0.006 * x)));
}

void Wallpaper::draw(Context& ctx, double width, double height) {
    sky(ctx, width, height);
    ctx.painter().setRenderHint(QPainter::Antialiasing, false);
    sun(ctx);
    for (const Cloud& at : clouds) cloud(ctx, at);
    const double columns = static_cast<double>(toInt(width));
    for (int band = 0; band < 3; ++band) {
        ctx.setFill(colour(hillColours[band], 0.7));
        // The last column may reach past the edge: a width of 10 draws columns at 0, 4 and 8.
        for (double x = 0; x < columns; x += 4) ctx.fillRect(QRectF(x, 0, 4, hill(band, x)));
    }
}

void Wallpaper::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Counted before the signal, so a receiver already sees the new number.
    clicks += 1;
    event->accept();
    emit pressed();
}

void Wallpaper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Context ctx(painter, height());
    draw(ctx, width(), height());
}

}  // namespace pq
