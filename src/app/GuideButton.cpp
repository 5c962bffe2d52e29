/*
 * Draws two kinds of button, chosen by the sign of the tag: negative is the round close button,
 * the rest are tabs. Pointer events and setOn only change flags and ask for a repaint; the paint
 * event then reads the flags and makes fresh ink. The Appearance is kept by reference, so it must
 * outlive the button.
 */
#include "app/GuideButton.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "app/GuideInk.h"
#include "painting/Context.h"

namespace pq {

GuideButton::GuideButton(int tag, const QString& title, const Appearance& appearance, QWidget* parent)
    : QAbstractButton(parent), tag_(tag), appearance_(appearance) {
    setText(title);
    // Keys belong to the panel: Esc and the arrows must reach it after a click.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void GuideButton::setOn(bool on) {
    // The flag only changes the look: clicking a tab does not set it, so the page must call this
    // for the old and the new tab.
    on_ = on;
    update();
}

void GuideButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void GuideButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void GuideButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!painter.isActive()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (tag_ < 0)
        drawClose(painter);
    else
        drawTab(painter);
}

void GuideButton::drawClose(QPainter& painter) const {
    const GuideInk ink(*this, appearance_);
    // A button held down stays lit even when the pointer has left it.
    const bool lit = hovered_ || isDown();
    Context ctx(painter, height());
    ctx.setFill(ink.closeFace(lit ? 1 : 0.78));
    QPainterPath face;
    // In the page's 32 by 32 box this leaves a circle 26 across, and the cross from 12 to 20 is
    // centred in it at 16.
    face.addEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
    ctx.fill(face);
    QPainterPath cross;
    cross.moveTo(12, 12);
    cross.lineTo(20, 20);
    cross.moveTo(20, 12);
    cross.lineTo(12, 20);
    ctx.setStroke(ink.closeCross());
    ctx.setLineWidth(1.8);
    ctx.setLineCap(Qt::RoundCap);
    ctx.stroke(cross);
}

void GuideButton::drawTab(QPainter& painter) const {
    const GuideInk ink(*this, appearance_);
    const bool lit = hovered_ || isDown();
    const double w = width(), h = height();
    Context ctx(painter, h);
    if (lit) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(10, 8, w - 20, h - 16), 9, 9);
        ctx.setFill(ink.accent(0.08));
        ctx.fill(fill);
    }
    const QFont font = Context::font(14, on_ ? QFont::DemiBold : QFont::Medium);
    const QFontMetricsF metrics(font);
    // Whole points keep the text from starting between pixels at ratio 1: a 55 point title in a
    // 166 point tab gives 55.5, so x is 56.
    const double x = std::round((w - metrics.horizontalAdvance(text())) / 2);
    const double y = std::round((h - metrics.height()) / 2);
    ctx.setFill(lit || on_ ? ink.accent() : ink.copy());
    ctx.drawText(text(), x, y, font);
    if (on_) {
        QPainterPath underline;
        // y runs up, so 0 is the tab's bottom edge. In a 166 point tab the bar starts at 52.
        underline.addRoundedRect(QRectF((w - 62) / 2, 0, 62, 3), 1.5, 1.5);
        ctx.setFill(ink.accent());
        ctx.fill(underline);
    }
}

}  // namespace pq
