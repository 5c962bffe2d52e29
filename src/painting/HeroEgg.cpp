// The dragon's egg: cream shell, mint band, spots, gold emblem, the rocking
// wobble and the five cracks that open as hatching nears.
#include <QRectF>

#include <array>
#include <cmath>
#include <vector>

#include "painting/BroodTimeline.h"
#include "painting/HeroPainter.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

struct Crack {
    double threshold;
    std::vector<QPointF> points;
};

// Crack 1 runs down from the tip, 2 and 3 in from the flanks, 4 climbs from
// the foot to the end of 3, and 5 branches off crack 1's second point.
const std::array<Crack, 5>& cracks() {
    static const std::array<Crack, 5> table{{
        {0.18, {{3, 55}, {-1, 46}, {4, 44}, {1, 38}, {5, 35}, {3, 30}}},
        {0.42, {{-22, 25}, {-15, 28}, {-15, 23}, {-10, 26}, {-7, 22}}},
        {0.63, {{23, 34}, {16, 32}, {17, 27}, {12, 29}, {8, 24}}},
        {0.78, {{3, 1}, {6, 7}, {3, 11}, {9, 17}, {6, 21}, {8, 24}}},
        {0.85, {{-1, 46}, {-7, 44}, {-8, 40}, {-14, 42}, {-18, 38}}},
    }};
    return table;
}

QPainterPath shell() {
    QPainterPath path = startAt(0, 54);
    path.cubicTo(11, 54, 22, 35, 22, 21);
    path.cubicTo(22, 7, 13, 1, 0, 1);
    path.cubicTo(-13, 1, -22, 7, -22, 21);
    path.cubicTo(-22, 35, -11, 54, 0, 54);
    path.closeSubpath();
    return path;
}

QPainterPath band() {
    QPainterPath path = startAt(-23, 23);
    path.quadTo(-18, 18, -12, 21);
    path.lineTo(-7, 16);
    path.quadTo(-4, 14, 0, 19);
    path.quadTo(6, 13, 9, 17);
    path.lineTo(14, 22);
    path.quadTo(19, 18, 24, 24);
    linesTo(path, {{23, 0}, {-24, 0}});
    path.closeSubpath();
    return path;
}

QPainterPath footShadow() {
    QPainterPath path = startAt(-22, 16);
    path.quadTo(1, -6, 23, 14);
    linesTo(path, {{20, -2}, {-19, -2}});
    path.closeSubpath();
    return path;
}

// The crack grown to g: whole segments from its first point, the last one in part.
QPainterPath crackPath(const Crack& crack, double g) {
    const std::vector<QPointF>& p = crack.points;
    const double shown = g * double(p.size() - 1);
    QPainterPath path = startAt(p[0].x(), p[0].y());
    for (size_t j = 0; j + 1 < p.size(); ++j) {
        const double f = within(shown - double(j), 0, 1);
        if (f == 0) break;
        path.lineTo(p[j] + f * (p[j + 1] - p[j]));
    }
    return path;
}

}  // namespace

void HeroPainter::paintEgg(double hatch) const {
    SavedState whole(context);
    context.setLineCap(Qt::RoundCap);
    context.setLineJoin(Qt::RoundJoin);
    // About the resting point, so the foot stays put while the tip swings.
    context.rotate(eggWobble(hatch, time));

    const QPainterPath outlinePath = shell();
    context.gradient(outlinePath, colour(0xFFFFED), colour(0xFFD591));
    {
        SavedState clipped(context);
        context.clip(outlinePath);

        const QPainterPath belt = band();
        shape(belt, 0x79EDC1, 1.4, 0x287D7B, 0x259E98);
        shape(footShadow(), 0x228F90, 0);

        const struct {
            QRectF rect;
            int64_t fill;
        } spots[] = {{{-18.2, 25.5, 8.4, 11}, 0x5FDBB6},   {{6.8, 34.2, 8.4, 9.6}, 0x4ECFAF},
                     {{14.1, 27.3, 3.8, 5.4}, 0x43C1AB},   {{-6.6, 45.8, 5.2, 6.4}, 0x5ADBB7},
                     {{-10.85, 37.95, 3.7, 4.1}, 0x8DE9C2}};
        for (const auto& spot : spots) shape(ellipseIn(spot.rect), spot.fill, 0);

        strokeIn(context, curve(-14, 36, -11, 43, -6, 46), white, 2.85);

        shape(roundedStar(0, 28, 7.8), gold, 1.15, coat.outline);
        shape(roundedStar(0, 28, 3.5), white, 0);
        shape(ellipseIn(QRectF(-11.8, 10.2, 3.6, 3.6)), coat.light, 0);
        shape(ellipseIn(QRectF(8.2, 10.2, 3.6, 3.6)), coat.light, 0);
        shape(roundedStar(0, 10.5, 3.2), coat.belly, 0);

        for (const Crack& crack : cracks()) {
            if (!(hatch > crack.threshold)) continue;
            const QPainterPath path = crackPath(crack, crackGrowth(hatch, crack.threshold));
            strokeIn(context, path, white, 2.7);
            strokeIn(context, path, coat.outline, 1.55);
        }
    }
    strokeIn(context, outlinePath, coat.outline, 2.2);
}

}  // namespace pq
