// The nest in its four build stages: clods, the woven ring, the finished rim
// and the wool bedding with its cushion.
#include <QRectF>

#include <algorithm>
#include <functional>
#include <iterator>

#include "painting/HeroPainter.h"
#include "painting/Paths.h"
#include "painting/Strokes.h"

namespace pq {

namespace {

// Draws in a saved state moved to (x, y), turned and scaled.
void placed(Context& context, double x, double y, double angle, double sx, double sy,
            const std::function<void()>& draw) {
    // A negative sx mirrors the drawing, which is how the ring, the rim details and the curls get
    // their left side from code written for the right.
    SavedState saved(context);
    context.translate(x, y);
    context.rotate(angle);
    context.scale(sx, sy);
    draw();
}

// The right half of the woven ring; the left half is its mirror image.
void ringHalf(const HeroPainter& p) {
    QPainterPath bundle = startAt(12, 8);
    bundle.quadTo(19, 19, 29, 18);
    bundle.quadTo(35, 24, 42, 18);
    bundle.quadTo(49, 15, 42, 9);
    bundle.quadTo(36, 1, 20, 1);
    bundle.lineTo(13, 3);
    bundle.closeSubpath();
    p.shape(bundle, 0xE29857, 1.8, 0x502F31, 0x874633);
    p.twig(39, 18, -0.45, 0.8);
    strokeIn(p.context, curve(20, 12, 30, 16, 40, 15), 0xFFCF78, 2.2);
    strokeIn(p.context, curve(31, 10, 35, 13, 41, 12), 0xA05B3C, 1.6);
    p.shape(ellipseIn(QRectF(35.55, 6.85, 2.9, 2.3)), 0xE29857, 0);
}

QPainterPath frontRim() {
    // The top edge scallops upwards between its points.
    const QPointF top[] = {{-43, 14}, {-29, 12}, {-17, 10}, {0, 9}, {17, 10}, {29, 12}, {43, 14}};
    QPainterPath path = startAt(top[0].x(), top[0].y());
    for (size_t i = 1; i < std::size(top); ++i) {
        const QPointF& a = top[i - 1];
        const QPointF& b = top[i];
        // The control point sits 3 above the higher end, so each span bulges upwards even where
        // the ends differ. From (0, 9) to (17, 10) it is (8.5, 13), and the curve passes its
        // middle at y 11.25.
        path.quadTo((a.x() + b.x()) / 2, std::max(a.y(), b.y()) + 3, b.x(), b.y());
    }
    // The lower edge runs back from right to left and mirrors itself about x 0, ending on the
    // first top point.
    path.cubicTo(39, 4, 30, 1, 19, 2);
    path.quadTo(0, -0.6, -19, 2);
    path.cubicTo(-30, 1, -39, 4, -43, 14);
    path.closeSubpath();
    return path;
}

void rimDetails(const HeroPainter& p) {
    strokeIn(p.context, curve(1, 7, 11, 7, 19, 10), 0xFFCF78, 1.75);
    strokeIn(p.context, curve(8, 5, 20, 4, 29, 10), 0x6E3B2C, 1.6);
    strokeIn(p.context, curve(22, 6, 28, 6, 38, 13), 0xFFBC65, 2);
    strokeIn(p.context, segment(14, 10, 20, 6), 0xB6693C, 1.45);
    p.shape(ellipseIn(QRectF(31.4, 6.25, 3.2, 2.1)), 0xA05B3C, 0);
}

// Layers run from the back wall through the dark hollow and its strands to the front rim, which
// covers their lower parts. The details come last, once for each side.
void finishedRim(const HeroPainter& p) {
    QPainterPath back = startAt(-37, 17);
    back.quadTo(-34, 22, -26, 19);
    back.quadTo(-14, 21, 0, 19);
    back.quadTo(16, 22, 26, 19);
    back.quadTo(35, 22, 37, 16);
    back.quadTo(34, 7, 0, 6);
    back.quadTo(-31, 7, -37, 17);
    back.closeSubpath();
    p.shape(back, 0xB36A3B, 1.6, 0x502F31, 0x633335);
    p.shape(ellipseIn(QRectF(-27.8, 8.2, 55.6, 10.2)), 0x573137, 0);
    // Six strands start at x -25 to 20, 9 apart, in alternating colours.
    for (int i = 0; i <= 5; ++i) {
        const double x = -25 + 9 * i;
        strokeIn(p.context, curve(x, 15.7, x + 3, 16.2, x + 7, 18.6), i % 2 == 0 ? 0xFFCF78 : 0xE29857, 1.55);
    }
    p.shape(frontRim(), 0xE29857, 1.75, 0x502F31, 0x884431);
    placed(p.context, 0, 0, 0, -1, 1, [&] { rimDetails(p); });
    placed(p.context, 0, 0, 0, 1, 1, [&] { rimDetails(p); });
}

// The scale is stored as a positive number, and mirrored makes only its x part negative. The back
// flag picks the colouring and not the drawing order: tufts 1 and 2 are listed in backRow yet have
// it false.
struct Tuft {
    double x;
    double y;
    double angle;
    double scale;
    bool mirrored;
    bool back;  // the back row's colouring
};

// Tufts 1 to 11 by number; the twelfth is the cushion.
constexpr Tuft tufts[] = {
    {-30, 13, 0.17, 0.88, true, false},   {30, 13, -0.17, 0.88, false, false},
    {0, 5, 0, 0.72, false, false},        {-40, 15, 0.32, 0.82, true, true},
    {40, 15, -0.32, 0.82, false, true},   {-15, 7, -0.15, 0.89, true, false},
    {15, 7, 0.15, 0.89, false, false},    {-27, 22, 0.17, 1.07, true, true},
    {27, 22, -0.17, 1.07, false, true},   {-23, 12.4, -0.2, 1.05, true, false},
    {23, 12.4, 0.2, 1.05, false, false},
};
// The numbers say when a tuft appears as wool is added, while the position in these lists says
// when it is painted. Together the lists hold 1 to 12 once each, with the cushion last so that it
// lies on top.
constexpr int backRow[] = {4, 5, 8, 9, 1, 2};
constexpr int frontRow[] = {6, 7, 3, 10, 11, 12};

void curl(const HeroPainter& p) {
    QPainterPath path = startAt(8, 10);
    path.cubicTo(6, 16, 15, 16, 13, 11);
    path.quadTo(12, 9, 11, 11);
    strokeIn(p.context, path, 0xD9A983, 1.23);
    p.shape(ellipseIn(QRectF(15.9, 10.2, 2.6, 2.2)), p.white, 0);
}

void cushion(const HeroPainter& p) {
    QPainterPath pillow = startAt(-21, 9);
    pillow.quadTo(-22, 16, -15, 15);
    pillow.quadTo(-10, 21, -5, 16);
    pillow.quadTo(0, 20, 5, 16);
    pillow.quadTo(10, 21, 15, 15);
    pillow.quadTo(22, 16, 21, 9);
    pillow.quadTo(18, 4, 12, 7);
    pillow.quadTo(9, 1, 4, 5);
    pillow.quadTo(0, 1, -4, 5);
    pillow.quadTo(-9, 1, -12, 7);
    pillow.quadTo(-18, 4, -21, 9);
    pillow.closeSubpath();
    p.shape(pillow, p.white, 1.4, 0x67424A, 0xF8DDBC);
    placed(p.context, 0, 0, 0, -1, 1, [&] { curl(p); });
    placed(p.context, 0, 0, 0, 1, 1, [&] { curl(p); });
    p.shape(roundedStar(0, 10.5, 4.5), p.gold, 1.02, p.coat.outline);
    p.shape(roundedStar(0, 10.5, 1.9), p.white, 0);
}

// Expects n from 1 to 12. The table has only 11 entries, so the cushion must return before the
// lookup.
void tuft(const HeroPainter& p, int n) {
    if (n == 12) {
        cushion(p);
        return;
    }
    const Tuft& t = tufts[n - 1];
    p.woolTuft(t.x, t.y, t.angle, t.mirrored ? -t.scale : t.scale, t.scale, t.back);
}

}  // namespace

// Below 1 nothing is drawn. One piece gives a clod, two a second clod, and three add the left half
// of the ring over both. From four on the clods give way to the full ring and rim, and only then
// does wool show, whatever its count.
void HeroPainter::nest(int64_t pieces, int64_t wool) const {
    if (pieces < 1) return;
    SavedState whole(context);
    if (pieces < 4) {
        placed(context, -9, 6.4, -0.035, 1.27, 0.72, [&] { clod(); });
        if (pieces >= 2) placed(context, 12, 6, 0.06, -1.33, 0.71, [&] { clod(); });
        if (pieces == 3) placed(context, 0, 0, 0, -1, 1, [&] { ringHalf(*this); });
        return;
    }
    placed(context, 0, 0, 0, -1, 1, [&] { ringHalf(*this); });
    placed(context, 0, 0, 0, 1, 1, [&] { ringHalf(*this); });
    finishedRim(*this);
    twig(-32, 11, 0.4, 0.64);
    // Passing false paints both rows of tufts.
    bedding(wool, false);
}

// With front set, the back row is skipped and only the front row is drawn. A count of 5 without it
// paints tufts 4, 5, 1, 2 and then 3. Counts above 12 look the same as 12.
void HeroPainter::bedding(int64_t count, bool front) const {
    if (count < 1) return;
    SavedState whole(context);
    if (!front)
        for (int n : backRow)
            if (count >= n) tuft(*this, n);
    for (int n : frontRow)
        if (count >= n) tuft(*this, n);
}

}  // namespace pq
