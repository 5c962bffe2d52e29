// The small things of the brood: wool tuft, earth clod, leafy twig and the
// broken shell left where the egg fell.
#include <QRectF>

#include "painting/HeroPainter.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

namespace pq {

// The tuft is scaled, then turned, then moved, so (x, y) is where its own origin lands and a
// negative sx mirrors it before the turn.
void HeroPainter::woolTuft(double x, double y, double angle, double sx, double sy, bool back) const {
    SavedState saved(context);
    context.translate(x, y);
    context.rotate(angle);
    context.scale(sx, sy);

    QPainterPath cloud = startAt(-9, -2);
    cloud.cubicTo(-14, 2, -11, 8, -6, 7);
    cloud.cubicTo(-5, 12, 3, 12, 4, 7);
    cloud.cubicTo(11, 9, 14, 1, 9, -2);
    cloud.quadTo(5, -6, 1, -3);
    cloud.quadTo(-5, -6, -9, -2);
    cloud.closeSubpath();
    // Both rows share outline and pen width, and only the ramp differs. The front row starts from
    // the record's white, so changing that field recolours it alone.
    if (back) shape(cloud, 0xFFF2DB, 1.55, 0x644047, 0xDDAA95);
    else shape(cloud, white, 1.55, 0x644047, 0xF6D9B8);

    QPainterPath curl = startAt(-5, 3);
    curl.cubicTo(-5, 8, 3, 8, 2, 3);
    curl.quadTo(1, 0, -1.5, 2);
    strokeIn(context, curl, 0xCEA184, 1.4);
    shape(ellipseIn(QRectF(4.8, 2.8, 3.4, 2.4)), white, 0);
}

// Takes no position: the lump straddles the origin, its curve joints running from y -7 to 7, so
// the caller places it through the context.
void HeroPainter::clod() const {
    SavedState saved(context);
    QPainterPath lump = startAt(-12, -2);
    lump.quadTo(-14, 3, -9, 4.5);
    lump.quadTo(-8, 8, -3, 7);
    lump.quadTo(1, 10, 6, 6);
    lump.quadTo(11, 7, 12, 2);
    lump.quadTo(16, -5, 8, -6);
    lump.quadTo(5, -9, 0, -7);
    lump.quadTo(-7, -9, -9, -6);
    lump.quadTo(-13, -6, -12, -2);
    lump.closeSubpath();
    shape(lump, 0xE29857, 1.7, 0x502F31, 0x854332);

    QPainterPath sunlit = startAt(-11, 1);
    sunlit.quadTo(-8, 4, -5, 3);
    linesTo(sunlit, {{-3, 5}, {4, 6}, {8, 4}});
    sunlit.quadTo(2, 2, -1, 2);
    sunlit.lineTo(-6, 0);
    sunlit.closeSubpath();
    shape(sunlit, 0xF1B46D, 0);

    strokeIn(context, curve(-8, -3, -4, -2, -3, 0), 0xA05B3C, 1.3);
    // With y up, a rectangle's y is its lower edge: this spot spans -2.9 to -0.1, centred on (6,
    // -1.5).
    shape(ellipseIn(QRectF(3.6, -2.9, 4.8, 2.8)), 0xA05B3C, 0);
    shape(ellipseIn(QRectF(-2.35, -5, 2.7, 2)), 0xE29857, 0);
    shape(ellipseIn(QRectF(7, 1.1, 2, 1.8)), 0xFFCF78, 0);
}

void HeroPainter::twig(double x, double y, double angle, double scale) const {
    SavedState saved(context);
    context.translate(x, y);
    context.rotate(angle);
    context.scale(scale, scale);
    // Two leaves in one closed path, parted by the notch at (0, 2), so a single ramp and outline
    // serve both.
    QPainterPath sprig = startAt(0, -1);
    sprig.quadTo(-7, 0, -7, 7);
    sprig.quadTo(-1, 7, 0, 2);
    sprig.quadTo(2, 9, 9, 9);
    sprig.quadTo(9, 1, 0, -1);
    sprig.closeSubpath();
    shape(sprig, 0xD5EB6C, 1.5, 0x34533D, 0x68B862);
    strokeIn(context, segment(1, 1, 5, 5), 0x50834A, 1.3);
}

// Painted from back to front, so the order of the calls matters: dark inside, front wall with its
// markings, standing shard, then loose flakes. The coat supplies the outline and several fills, so
// the shell follows whatever wear() last stored.
void HeroPainter::brokenEgg() const {
    SavedState saved(context);

    QPainterPath inside = startAt(-27, 18);
    inside.quadTo(-24, 25, -17, 22);
    linesTo(inside, {{-13, 25}, {-6, 19}, {-2, 22}, {3, 17}, {9, 20}});
    inside.quadTo(7, 4, -8, 2);
    inside.quadTo(-23, 0, -27, 18);
    inside.closeSubpath();
    shape(inside, 0x7A6963, 1.9, coat.outline, 0x444B4A);

    // Shares the end points (-27, 18) and (9, 20) with the inside, so the two rims meet there;
    // move them together. Between them the dark inside shows where this rim dips: at x = 5 it is
    // at 11, the inside's at 18.
    QPainterPath front = startAt(-27, 18);
    linesTo(front, {{-21, 14}, {-17, 18}, {-14, 12}, {-8, 21}, {-4, 13}, {1, 15}, {5, 11}, {9, 20}});
    front.quadTo(9, -0.6, -9, 1.25);
    front.quadTo(-24, 1, -27, 18);
    front.closeSubpath();
    shape(front, coat.belly, 1.9, coat.outline, 0xEBBF81);

    QPainterPath band = startAt(-24, 14);
    linesTo(band, {{-17, 10}, {-13, 9}, {-6, 12}, {3, 8}, {6, 11}});
    band.quadTo(4, 1, -10, 2.6);
    band.quadTo(-22, 3, -24, 14);
    band.closeSubpath();
    // The nullopt only fills the stroke's place so that the bottom colour can follow; at width 0
    // no stroke is read.
    shape(band, 0x75DDB4, 0, std::nullopt, 0x299890);

    // The crack starts on the rim's notch at (-14, 12), so it has to move with that point.
    strokeIn(context, polyline({{-14, 12}, {-9, 8}, {-13, 6}, {-11, 2}}), coat.outline, 1.35);
    shape(ellipseIn(QRectF(-19.4, 5.84, 2.8, 2.32)), coat.light, 0);
    shape(ellipseIn(QRectF(-1.35, 5.95, 2.7, 2.1)), coat.light, 0);

    QPainterPath shard = startAt(12, 4);
    linesTo(shard, {{14, 11}, {11, 13}, {16, 16}, {15, 22}});
    shard.quadTo(27, 23, 31, 5);
    shard.quadTo(22, 2, 12, 4);
    shard.closeSubpath();
    shape(shard, white, 1.9, coat.outline, 0xF9D389);
    shape(ellipseIn(QRectF(19.2, 10.9, 5.6, 6.2)), coat.shade, 0);
    // Likewise starts at the shard's edge point (16, 16).
    strokeIn(context, polyline({{16, 16}, {19, 15}, {18, 11}}), coat.outline, 1.35);
    shape(polygon({{12.5, 12.5}, {17, 10}, {15.5, 5.5}, {13.3, 6.5}}), gold, 0.8, coat.outline);

    // This flake spans x 3 to 12, below the gap between the front wall, which ends at 9, and the
    // shard, which begins near 11.
    shape(polygon({{3, 2}, {7, 7}, {12, 2.5}}), coat.belly, 1.3, coat.outline);
    shape(polygon({{-37, 4}, {-33, 10}, {-29, 4}, {-31, 2}}), coat.body, 1.4, coat.outline);
    shape(polygon({{-27, 2}, {-25, 7}, {-20, 4}, {-21, 2}}), white, 1.3, coat.outline);
    shape(polygon({{33, 1.5}, {35, 6}, {40, 3}}), coat.belly, 1.2, coat.outline);
}

}  // namespace pq
