/*
 * Puts the hero card on a backdrop: a rounded, shadowed plate becomes a child of the backdrop, and
 * a HeroDisplay fed by the given world and callback sits on the plate and is returned.
 */
#include "studio/BackdropCard.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

#include "app/HeroDisplay.h"

namespace pq {

namespace {

// The plate: the window colour of the desktop, nearly opaque, rounded.
class Plate : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The corners outside the rounded path stay unpainted, so the backdrop shows through there.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor colour = palette().color(QPalette::Window);
        colour.setAlphaF(static_cast<float>(backdropCard::plateAlpha));
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), backdropCard::radius, backdropCard::radius);
        painter.fillPath(path, colour);
    }
};

}  // namespace

QRect backdropCard::placed(double backdropHeight) {
    // frame.y() counts up from the bottom edge, while Qt counts down from the top. With a backdrop
    // 600 high, a frame at y 20 and 100 high would have its top at 480.
    const double top = backdropHeight - frame.y() - frame.height();
    return QRect(static_cast<int>(frame.x()), static_cast<int>(std::lround(top)), static_cast<int>(frame.width()),
                 static_cast<int>(frame.height()));
}

std::shared_ptr<HeroDisplay> showBackdropCard(QWidget& backdrop, WorldPtr world, const Appearance& appearance,
                                              std::function<void(int64_t)> transform) {
    auto* plate = new Plate(&backdrop);
    plate->setGeometry(backdropCard::placed(backdrop.height()));
    auto* shadow = new QGraphicsDropShadowEffect(plate);
    shadow->setBlurRadius(backdropCard::shadowBlur);
    shadow->setOffset(0, backdropCard::shadowDrop);
    shadow->setColor(QColor(0, 0, 0, static_cast<int>(std::lround(255 * backdropCard::shadowAlpha))));
    plate->setGraphicsEffect(shadow);

    auto card = std::make_shared<HeroDisplay>(std::move(world), appearance, plate);
    card->setGeometry(0, 0, static_cast<int>(HeroDisplay::width), static_cast<int>(HeroDisplay::height));
    card->onTransform = std::move(transform);
    // Children added to a visible parent stay hidden until shown. Showing the plate last brings up
    // the card with it, so the card needs no show of its own.
    plate->show();
    return card;
}

}  // namespace pq
