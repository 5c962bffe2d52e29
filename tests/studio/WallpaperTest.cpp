#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>

#include "Stage.h"
#include "painting/Context.h"
#include "studio/Wallpaper.h"

using namespace pq;

namespace {

QImage paint(int width, int height) {
    QImage image = blankImage(width, height);
    QPainter painter(&image);
    Context ctx(painter, height);
    Wallpaper::draw(ctx, width, height);
    return image;
}

// The pixel at a y-up point.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

}  // namespace

TEST(Wallpaper, HillBandsRiseInStepsOfFourFromTheirFormula) {
    EXPECT_EQ(Wallpaper::hill(0, 0), 152);
    EXPECT_EQ(Wallpaper::hill(2, 0), 56);
    for (int band = 0; band < 3; ++band)
        for (double x = 0; x < 1024; x += 4) EXPECT_EQ(std::fmod(Wallpaper::hill(band, x), 4), 0) << band << " " << x;
}

TEST(Wallpaper, PaintsTheBackBandUpToItsHeightOverTheSky) {
    const QImage image = paint(1024, 456);
    // Column 0: the back band ends at 152 and the front band at 56, each a
    // visible step in colour.
    EXPECT_NE(at(image, 1, 151), at(image, 1, 152));
    EXPECT_NE(at(image, 1, 55), at(image, 1, 56));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 10}, {500, 440}, {1023, 0}})
        EXPECT_EQ(qAlpha(at(image, x, y)), 255) << x << "," << y;
    // The sun's disc is its own colour, drawn without smoothing.
    EXPECT_EQ(at(image, 814, 328) & 0xFFFFFF, 0xFFF6D0u);
}

TEST(Wallpaper, IsTheSameOnEveryDrawingAndCutsANarrowStageOff) {
    EXPECT_EQ(paint(1024, 456), paint(1024, 456));
    const QImage wide = paint(1024, 456);
    const QImage narrow = paint(800, 400);
    // Stage coordinates are absolute: the bottom rows agree where both exist.
    for (int x = 0; x < 800; x += 37) EXPECT_EQ(at(narrow, x, 0), at(wide, x, 0)) << x;
}

TEST(Wallpaper, CountsLeftPressesOnly) {
    studio::ensureApplication();
    Wallpaper paper(QRect(0, 0, 200, 100));
    const QPointF point(20, 20);
    QMouseEvent left(QEvent::MouseButtonPress, point, paper.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent right(QEvent::MouseButtonPress, point, paper.mapToGlobal(point), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&paper, &left);
    QApplication::sendEvent(&paper, &right);
    QApplication::sendEvent(&paper, &left);
    EXPECT_EQ(paper.clicks, 2);
}
