// Our filler against Qt's own fillPath on the same background, for many
// random shapes, transforms, clips and brushes.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "BlockMeans.h"
#include "Canvas.h"
#include "painting/Context.h"
#include "painting/PathFiller.h"

using namespace pq;

namespace {

constexpr int side = 64;  // device pixels
// The most an edge pixel's channel may differ from Qt's, of 255: curves are
// flattened in other places, and a pixel a curve grazes may be a little more
// or less covered.
constexpr int edgeBound = 8;
// A ramp Qt steps along each span in fixed point, one not vertical on the
// device, rarely rounds an inside pixel one step the other way.
constexpr int steppedRampBound = 1;

struct Case {
    std::string name;
    QPainterPath path;
    QTransform transform;
    std::optional<QRect> clip;
    QBrush brush;
    double opacity = 1;
};

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

QColor anyColour(std::mt19937& random, bool opaque) {
    std::uniform_int_distribution<int> byte(0, 255);
    return QColor(byte(random), byte(random), byte(random), opaque ? 255 : byte(random));
}

QPainterPath ellipse(double x, double y, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// Shapes in a box of about 40 units around the origin.
QPainterPath shape(std::mt19937& random, int kind) {
    QPainterPath path;
    switch (kind) {
        case 0: {
            const double r = uniform(random, 1, 20);
            path = ellipse(0, 0, r, r);
            break;
        }
        case 1:
            path = ellipse(uniform(random, -3, 3), uniform(random, -3, 3), uniform(random, 1, 20), uniform(random, 1, 12));
            break;
        case 2: {  // a closed blob of cubic curves
            const int n = 3 + int(uniform(random, 0, 3));
            const auto at = [&](double a, double r) { return QPointF(r * std::cos(a), r * std::sin(a)); };
            path.moveTo(at(0, uniform(random, 8, 18)));
            for (int i = 1; i <= n; ++i) {
                const double a = 2 * std::numbers::pi * i / n;
                path.cubicTo(at(a - 1.5, uniform(random, 4, 24)), at(a - 0.7, uniform(random, 4, 24)),
                             i == n ? path.elementAt(0) : at(a, uniform(random, 8, 18)));
            }
            break;
        }
        case 3: {  // a thin sliver
            const double width = uniform(random, 0.05, 0.6);
            path.moveTo(-18, uniform(random, -15, 15));
            path.lineTo(18, uniform(random, -15, 15));
            path.lineTo(18, path.elementAt(1).y + width);
            break;
        }
        case 4: {  // a self-overlapping star over a circle of the same turn
            for (int i = 0; i < 5; ++i) {
                const double a = 4 * std::numbers::pi * i / 5;
                const QPointF p(18 * std::cos(a), 18 * std::sin(a));
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            path.closeSubpath();
            path.addPath(ellipse(uniform(random, -6, 6), 0, 9, 9));
            break;
        }
        case 5: {  // nested: a ring with its hole turned the other way, an island inside turned as the rim
            path = ellipse(0, 0, 19, 16);
            path.addPath(ellipse(0, 0, 12, 10).toReversed());
            path.addPath(ellipse(uniform(random, -2, 2), 0, 4, 3));
            break;
        }
        case 6:  // mostly outside the device
            path = ellipse(uniform(random, -40, 40), uniform(random, -40, 40), 30, 26);
            break;
        default:  // smaller than a pixel
            path = ellipse(uniform(random, -1, 1), uniform(random, -1, 1), uniform(random, 0.05, 0.6),
                           uniform(random, 0.05, 0.6));
            break;
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

QTransform anyTransform(std::mt19937& random, int kind) {
    QTransform t = QTransform::fromTranslate(side / 2 + uniform(random, -4, 4), side / 2 + uniform(random, -4, 4));
    const double s = uniform(random, 0.5, 2.5);
    switch (kind) {
        case 0:
            return t;
        case 1:
            return QTransform::fromScale(s, s) * t;
        case 2:
            return QTransform::fromScale(s, -s) * t;  // mirrored, as the context's y runs up
        case 3:
            return QTransform().rotateRadians(uniform(random, 0, 6.3)) * QTransform::fromScale(s, s * 0.7) * t;
        default:
            return QTransform(uniform(random, -2, 2), uniform(random, -1, 1), uniform(random, -1, 1),
                              uniform(random, -2, 2), 0, 0) *
                   t;
    }
}

QBrush anyBrush(std::mt19937& random) {
    const bool opaque = uniform(random, 0, 1) < 0.5;
    if (uniform(random, 0, 1) < 0.4) return QBrush(anyColour(random, opaque));
    const QPointF start(uniform(random, -20, 20), uniform(random, -20, 20));
    const bool vertical = uniform(random, 0, 1) < 0.5;
    const QPointF stop = vertical ? QPointF(start.x(), uniform(random, -20, 20))
                                  : QPointF(uniform(random, -20, 20), uniform(random, -20, 20));
    QLinearGradient ramp(start, stop);
    ramp.setColorAt(0, anyColour(random, opaque));
    ramp.setColorAt(1, anyColour(random, opaque));
    return QBrush(ramp);
}

Case anyCase(std::mt19937& random, int index) {
    static const char* const shapes[] = {"circle", "ellipse", "blob", "sliver", "star", "ring", "outside", "tiny"};
    Case c;
    const int kind = index % 8;
    c.path = shape(random, kind);
    const int turn = int(uniform(random, 0, 5));
    c.transform = anyTransform(random, turn);
    if (uniform(random, 0, 1) < 0.35) {
        const int x = int(uniform(random, -8, 40));
        const int y = int(uniform(random, -8, 40));
        c.clip = QRect(x, y, int(uniform(random, 4, 40)), int(uniform(random, 4, 40)));
    }
    c.brush = anyBrush(random);
    if (uniform(random, 0, 1) < 0.4) c.opacity = uniform(random, 0.1, 1);
    c.name = std::string(shapes[kind]) + " #" + std::to_string(index) + " transform " + std::to_string(turn) +
             (c.clip ? " clipped" : "") + (c.brush.style() == Qt::SolidPattern ? " solid" : " ramp") +
             " opacity " + std::to_string(c.opacity);
    return c;
}

// Stripes of colours at several alphas, premultiplied.
QImage background() {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int a = (x / 5 % 3) * 120 + (y / 7 % 2) * 15;
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256, a));
        }
    return image;
}

QImage byQt(const Case& c, QImage image, const QBrush& brush, double opacity) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (c.clip) painter.setClipRect(*c.clip);
    painter.setTransform(c.transform);
    painter.setOpacity(opacity);
    painter.fillPath(c.path, brush);
    return image;
}

QImage byFiller(const Case& c, QImage image, PathFiller& filler) {
    filler.fill(image, {.path = c.path,
                        .toDevice = c.transform,
                        .brush = c.brush,
                        .brushToDevice = c.transform,
                        .clip = c.clip,
                        .opacity = c.opacity});
    return image;
}

// Whether Qt colours each row of this ramp with one colour: vertical in its
// own space, and neither turned nor sheared on the device.
bool rowColoured(const Case& c) {
    const auto* ramp = static_cast<const QLinearGradient*>(c.brush.gradient());
    return ramp->start().x() == ramp->finalStop().x() && c.transform.type() <= QTransform::TxScale;
}

// Pixels Qt covers fully, with every neighbour fully covered too: no edge
// passes within a pixel of them, so antialiasing plays no part there.
bool inside(const QImage& coverage, int x, int y) {
    for (int j = y - 1; j <= y + 1; ++j)
        for (int i = x - 1; i <= x + 1; ++i)
            if (i < 0 || j < 0 || i >= side || j >= side || qAlpha(coverage.pixel(i, j)) != 255) return false;
    return true;
}

int worstBlock(const QImage& a, const QImage& b) {
    return test::worstDifference(test::blockMeans(a), test::blockMeans(b));
}

}  // namespace

TEST(PathFiller, PaintsQtsPixelsWithinAntialiasingAndItsInteriorsExactly) {
    std::mt19937 random(20270101);
    PathFiller filler;  // one for all, as the renderer keeps it
    const QImage under = background();
    int interiors = 0;
    for (int index = 0; index < 400; ++index) {
        const Case c = anyCase(random, index);
        const QImage qt = byQt(c, under, c.brush, c.opacity);
        const QImage ours = byFiller(c, under, filler);
        const QImage coverage = byQt(c, blankImage(side, side), QBrush(Qt::white), 1);
        const bool exact = c.brush.style() == Qt::SolidPattern || rowColoured(c);
        int worst = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int d = test::channelDifference(qt.pixel(x, y), ours.pixel(x, y));
                worst = std::max(worst, d);
                if (inside(coverage, x, y)) {
                    ++interiors;
                    EXPECT_LE(d, exact ? 0 : steppedRampBound) << c.name << " at " << x << ", " << y;
                }
            }
        EXPECT_LE(worst, edgeBound) << c.name;
        EXPECT_LE(worstBlock(qt, ours), test::tolerance) << c.name;
    }
    EXPECT_GT(interiors, 100000);  // the shapes have insides to compare
}

TEST(PathFiller, ReadsOnlySolidColoursAndTwoStopPadRamps) {
    QLinearGradient three(0, 0, 0, 10);
    three.setColorAt(0, Qt::red);
    three.setColorAt(0.5, Qt::green);
    three.setColorAt(1, Qt::blue);
    QLinearGradient repeated(0, 0, 0, 10);
    repeated.setColorAt(0, Qt::red);
    repeated.setColorAt(1, Qt::blue);
    QLinearGradient padded = repeated;
    repeated.setSpread(QGradient::RepeatSpread);
    QBrush turned(padded);
    turned.setTransform(QTransform().rotate(30));
    EXPECT_TRUE(PathFiller::reads(QBrush(Qt::red)));
    EXPECT_TRUE(PathFiller::reads(QBrush(padded)));
    EXPECT_FALSE(PathFiller::reads(QBrush(three)));
    EXPECT_FALSE(PathFiller::reads(QBrush(repeated)));
    EXPECT_FALSE(PathFiller::reads(turned));
    EXPECT_FALSE(PathFiller::reads(QBrush(QRadialGradient(0, 0, 5))));
    EXPECT_FALSE(PathFiller::reads(QBrush(Qt::red, Qt::Dense4Pattern)));
}

// One filler that has painted more ramps than it keeps paints each as a
// fresh filler does.
TEST(PathFiller, KeepsTheTablesOfManyRampsApart) {
    std::mt19937 random(7);
    const QImage under = background();
    std::vector<Case> cases;
    QColor from, to;
    for (int i = 0; i < 80; ++i) {
        Case c;
        c.name = "ramp " + std::to_string(i);
        c.path = ellipse(0, 0, 20, 20);
        c.transform = QTransform::fromTranslate(side / 2, side / 2);
        // Pairs of ramps alike but for their opacity, and stops apart from the ends.
        if (i % 2 == 0) {
            from = anyColour(random, false);
            to = anyColour(random, false);
        }
        QLinearGradient ramp(0, -20, 0, 20);
        ramp.setColorAt(i % 3 == 0 ? 0.25 : 0, from);
        ramp.setColorAt(i % 5 == 0 ? 0.75 : 1, to);
        c.brush = QBrush(ramp);
        c.opacity = i % 2 ? 1 : 0.5;
        cases.push_back(c);
    }
    PathFiller kept;
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            PathFiller fresh;
            ASSERT_EQ(byFiller(c, under, kept), byFiller(c, under, fresh)) << c.name << ", round " << round;
        }
}
