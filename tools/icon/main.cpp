// pq-icon FILE: paints the adult hero dragon as the application's 256-pixel
// icon (the program holds no image files; the install step ships this one).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "painting/Palette.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pq-icon FILE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    constexpr int size = 256;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pq::Context context(painter, size);
        // The idle adult dragon spans about 88 by 83 points around its feet.
        context.scale(2.7, 2.7);
        context.translate(47.4, 14);
        pq::HeroPainter hero{.context = context, .species = pq::Species::dragon, .pose = pq::Pose::idle,
                             .time = 1.3, .phase = 1.1, .wings = 1};
        hero.wear(pq::palette(pq::Species::dragon));
        hero.age = 2;
        hero.paint();
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
