#pragma once
// Soft drop shadows: a shape's alpha mask blurred offscreen, to be cached by
// the caller (blurring is far too slow to repeat every frame) and composited
// under the shape. Called by the tool bar and the dialogs' painted panels.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace pq {

struct Shadow {
    QImage image;  // premultiplied, first row at the rectangle's top
    QRectF rect;   // where it goes, in the shape's y-up user space
};

// The shape's shadow for a blur radius (a Gaussian of standard deviation
// blur / 2, as the platform's shadows spread), in the colour and its alpha,
// at ratio pixels per point. The rectangle is the shape's box grown by the blur.
Shadow blurredShadow(const QPainterPath& shape, double blur, const QColor& colour, double ratio = 1);

}  // namespace pq
