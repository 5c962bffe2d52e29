#pragma once
// A clear y-up picture of a small world for the scene's drawing tests.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "painting/Context.h"
#include "TestApplication.h"

namespace pq::test {

struct Picture {
    Picture(int width, int height) : image(blankImage(width, height)) {
        testsupport::ensureApplication();
    }

    // Runs a drawing in world coordinates (y up) on a cleared image.
    template <typename Draw>
    void render(Draw draw) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Context ctx(painter, image.height());
        draw(ctx);
    }

    // Pixels whose colour is within a few steps of the given one, ignoring alpha.
    int near(QRgb rgb, int alpha = 255) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.alpha() == alpha && std::abs(c.red() - qRed(rgb)) <= 2 && std::abs(c.green() - qGreen(rgb)) <= 2 &&
                     std::abs(c.blue() - qBlue(rgb)) <= 2;
            }
        return n;
    }

    int painted() const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
        return n;
    }

    // The alpha under world point (x, y).
    int alphaAt(int x, int y) const { return qAlpha(image.pixel(x, image.height() - 1 - y)); }

    QImage image;
};

}  // namespace pq::test
