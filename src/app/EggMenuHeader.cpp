/*
 * Paints the egg menu's header from one place text, which also goes into the accessible name. A
 * paint event wraps the widget's painter in a Context and hands it to draw, which sets the glow
 * and egg on the left and two lines of text on the right.
 */
#include "app/EggMenuHeader.h"

#include <QPainter>
#include <QRadialGradient>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"

namespace pq {

QString eggPlaceText(Egg::Place place) {
    switch (place) {
    case Egg::Place::nest: return "安放在巢里";
    case Egg::Place::perch: return "安放在平台上";
    default: return "安放在草原上";
    }
}

EggMenuHeader::EggMenuHeader(QString place, QWidget* parent) : QWidget(parent), place(std::move(place)) {
    setFixedSize(width, height);
    // The parameter of the same name has been moved from by now, so the member must be read.
    setAccessibleName("龙蛋，" + this->place);
}

void EggMenuHeader::draw(Context& ctx) const {
    {
        SavedState saved(ctx);
        // The glow's centre at (0, 19) lands at (35, 32), half way up the 64 points.
        ctx.translate(35, 13);
        QRadialGradient glow(QPointF(0, 19), 30);
        glow.setColorAt(0, colour(0x9DE9D5, 0.58));
        glow.setColorAt(0.48, colour(0x9DE9D5, 0.2784));
        glow.setColorAt(1, colour(0x9DE9D5, 0));
        ctx.painter().setPen(Qt::NoPen);
        ctx.painter().setBrush(glow);
        ctx.painter().drawEllipse(QPointF(0, 19), 30, 30);
        // Scaling comes after the glow, so only the egg shrinks and the glow keeps its radius of
        // 30.
        ctx.scale(0.73, 0.73);
        HeroPainter dragon{ctx};
        dragon.wear(pq::palette(Species::dragon));
        dragon.paintEgg(0);
    }
    const QPalette colours = palette();
    ctx.setFill(colours.color(QPalette::WindowText));
    ctx.drawText("龙蛋", 68, 32, Context::font(15, QFont::DemiBold));
    ctx.setFill(colours.color(QPalette::PlaceholderText));
    ctx.drawText(place, 68, 13, Context::font(12));
}

void EggMenuHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Context ctx(painter, height);
    draw(ctx);
}

}  // namespace pq
