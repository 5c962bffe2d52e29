#pragma once
// Test helpers: a small y-up image to paint into, and pixel reads in the same
// y-up points.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "painting/Context.h"
#include "TestApplication.h"

namespace pq::test {

// Fonts need an application; QImage and QPainter alone do not.
inline void ensureApplication() {
    testsupport::ensureApplication();
}

// An image of width by height points at the given pixels per point, with a
// Context whose user space puts (originX, originY) at the bottom-left corner.
struct Canvas {
    Canvas(int width, int height, double scale = 1, double originX = 0, double originY = 0)
        : image(blankImage(int(width * scale), int(height * scale))),
          painter(std::make_unique<QPainter>(&image)),
          context(std::make_unique<Context>(*painter, image.height())),
          scale(scale),
          originX(originX),
          originY(originY) {
        context->scale(scale, scale);
        context->translate(-originX, -originY);
    }

    // Ends painting and hands back the picture.
    const QImage& done() {
        context.reset();
        painter.reset();
        return image;
    }

    // The pixel under user point (x, y); call after done().
    QColor at(double x, double y) const {
        const int column = int((x - originX) * scale);
        const int row = image.height() - 1 - int((y - originY) * scale);
        return image.pixelColor(column, row);
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<Context> context;
    double scale;
    double originX;
    double originY;
};

}  // namespace pq::test
