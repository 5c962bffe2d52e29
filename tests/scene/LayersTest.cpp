#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "scene/Layers.h"
#include "TestApplication.h"

namespace pq {
namespace {

using Kind = LayerKey::Kind;

constexpr double W = 200, H = 240;

// A picture whose every pixel differs from its neighbours, partly transparent.
QImage pattern(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = (x * 7 + y * 13 + seed * 31) % 256;
            image.setPixelColor(x, y, QColor((x * 5 + seed) % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    return image;
}

bool close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
}

struct Composite : ::testing::TestWithParam<int> {
    static void SetUpTestSuite() { testsupport::ensureApplication(); }

    Layers layers;

    // Pixel art, a picture at two pixels a point, a mirrored one and a
    // trimmed one, overlapping.
    void SetUp() override {
        layers.setBounds(QRectF(0, 0, W, H));
        Layer& ground = layers.place({Kind::ledge, 0, 0}, QRectF(0, 0, W, 180), 0);
        layers.show(ground, pattern(200, 180, 1), 1);
        Layer& hero = layers.place({Kind::animal, 1, 0}, QRectF(30, 40, 90, 150), 2);
        layers.show(hero, pattern(180, 300, 2), 2);
        Layer& walker = layers.place({Kind::animal, 2, 0}, QRectF(90, 10, 70, 120), 2, -1);
        layers.show(walker, pattern(70, 120, 3), 1);
        Layer& trimmed = layers.place({Kind::animal, 3, 0}, QRectF(120, 60, 60, 170), 3);
        layers.show(trimmed, pattern(80, 200, 4), 2, QRectF(10, 20, 40, 100));
        layers.takeDirty(H);
    }

    QImage composite(const QRegion& region) const {
        const int ratio = GetParam();
        QImage image(ratio * W, ratio * H, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        layers.composite(painter, H, region, ratio);
        return image;
    }
};

// Regions of several rectangles side by side and taller than the bands the
// view paints in: each pixel inside gets what the whole view shows there,
// and nothing outside is touched.
TEST_P(Composite, ARegionGetsExactlyTheWholeViewsPixelsAndNothingElse) {
    const QImage whole = composite(QRegion(0, 0, W, H));
    const QRegion regions[] = {
        QRegion(10, 5, 60, 200),
        QRegion(10, 5, 60, 200) + QRegion(100, 20, 30, 150) + QRegion(150, 0, 40, 240),
        QRegion(0, 0, 200, 1) + QRegion(0, 239, 200, 1) + QRegion(97, 0, 3, 240),
        QRegion(25, 37, 1, 1) + QRegion(121, 130, 77, 97),
    };
    const int ratio = GetParam();
    for (const QRegion& region : regions) {
        const QImage part = composite(region);
        int wrong = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const QRgb expected = region.contains(QPoint(x / ratio, y / ratio)) ? whole.pixel(x, y) : 0;
                wrong += part.pixel(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << "region bounded by " << region.boundingRect().x() << ", "
                            << region.boundingRect().y() << " with " << region.rectCount() << " rectangles";
    }
}

// Each change repaints only its dirty region over the picture before it,
// as the view does; the result must be the whole picture anew, within the
// rounding of Qt's smooth scaling, which differs where a clip cuts a span.
TEST_P(Composite, RepaintingTheDirtyRegionAfterEachChangeGivesTheWholePicture) {
    struct Step {
        const char* what;
        std::function<void(Layers&)> change;
    };
    const QImage other = pattern(60, 90, 5);
    const std::vector<Step> steps = {
        {"a trimmed picture moves", [](Layers& l) { l.place({Kind::animal, 3, 0}, QRectF(110, 66, 60, 170), 3); }},
        {"it gets another picture trimmed elsewhere",
         [&](Layers& l) { l.show(*const_cast<Layer*>(l.find({Kind::animal, 3, 0})), other, 2, QRectF(0, 70, 30, 45)); }},
        {"it moves and turns",
         [](Layers& l) { l.place({Kind::animal, 3, 0}, QRectF(100, 50, 60, 170), 3, -1); }},
        {"it is half turned", [](Layers& l) { l.place({Kind::animal, 3, 0}, QRectF(100, 50, 60, 170), 3, 0.4); }},
        {"a mirrored walker moves and turns back",
         [](Layers& l) { l.place({Kind::animal, 2, 0}, QRectF(60, 14, 70, 120), 2, 1); }},
        {"the picture at two pixels a point is dropped",
         [](Layers& l) {
             l.sweep();  // ends the pass the fixture placed everything in
             // A pass that places all the others again.
             for (const LayerKey key : {LayerKey{Kind::ledge, 0, 0}, LayerKey{Kind::animal, 2, 0}, LayerKey{Kind::animal, 3, 0}}) {
                 const Layer kept = *l.find(key);
                 l.place(key, kept.frame, kept.z, kept.mirror);
             }
             l.sweep();
         }},
    };
    const int ratio = GetParam();
    QImage shown = composite(QRegion(0, 0, W, H));
    for (const Step& step : steps) {
        step.change(layers);
        const QRegion dirty = layers.takeDirty(H);
        {
            QPainter painter(&shown);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& rect : dirty) painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            layers.composite(painter, H, dirty, ratio);
        }
        const QImage whole = composite(QRegion(0, 0, W, H));
        int wrong = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) wrong += !close(shown.pixel(x, y), whole.pixel(x, y));
        EXPECT_EQ(wrong, 0) << step.what;
    }
    EXPECT_EQ(layers.find({Kind::animal, 1, 0}), nullptr);
}

// A trimmed picture dirties where it lies, old and new, not its whole frame.
TEST_P(Composite, ATrimmedPictureDirtiesOnlyWhereItLies) {
    layers.place({Kind::animal, 3, 0}, QRectF(110, 60, 60, 170), 3);
    const QRegion expected = QRegion(130, int(H) - 60 - 120, 40, 100) + QRegion(120, int(H) - 60 - 120, 40, 100);
    EXPECT_EQ(layers.takeDirty(H), expected);
}

int64_t area(const QRegion& region) {
    int64_t sum = 0;
    for (const QRect& rect : region) sum += int64_t(rect.width()) * rect.height();
    return sum;
}

// A dirty region covers every old and new place, takes no more pixels than
// the places add up to, and is a region of Qt's own form: its rectangles,
// united again, give the very same region.
void expectCovering(const QRegion& dirty, const std::vector<QRect>& places, const char* what) {
    QRegion united;
    int64_t sum = 0;
    for (const QRect& place : places) {
        united += place;
        sum += int64_t(place.width()) * place.height();
    }
    EXPECT_TRUE(united.subtracted(dirty).isEmpty()) << what;
    EXPECT_LE(area(dirty), sum) << what;
    QRegion again;
    for (const QRect& rect : dirty) again += rect;
    EXPECT_EQ(again, dirty) << what;
}

QRect downRect(const QRectF& f) {
    return QRectF(f.x(), H - f.y() - f.height(), f.width(), f.height()).toAlignedRect();
}

// Many pictures that overlap and move at once, as many as a calm meadow
// moves in a tick and in every odd and even number.
TEST(LayersDirty, ManyMovesDirtyTheirPlacesAndLittleElse) {
    testsupport::ensureApplication();
    for (const int count : {1, 2, 7, 24, 60}) {
        Layers layers;
        layers.setBounds(QRectF(0, 0, W, H));
        std::vector<QRectF> before;
        for (int i = 0; i < count; ++i) {
            const QRectF frame(7.0 * (i % 29), 5.0 * (i % 9) + 3.0 * (i / 29), 30 + 3.0 * (i % 4), 20 + 11.0 * (i % 3));
            layers.show(layers.place({Kind::butterfly, 0, i}, frame, i % 3), pattern(12, 10, i), 1);
            before.push_back(frame);
        }
        layers.takeDirty(H);
        std::vector<QRect> places;
        for (int i = 0; i < count; ++i) {
            const QRectF frame = before[i].translated(i % 2 == 0 ? 4.5 : -3, i % 3 == 0 ? 2 : 0);
            layers.place({Kind::butterfly, 0, i}, frame, i % 3);
            places.push_back(downRect(before[i]));
            places.push_back(downRect(frame));
        }
        expectCovering(layers.takeDirty(H), places, std::to_string(count).c_str());
        EXPECT_TRUE(layers.takeDirty(H).isEmpty());
    }
}

// Random places, scattered or crowded.
TEST(LayersDirty, RandomPlacesDirtyThemAndLittleElse) {
    testsupport::ensureApplication();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(-10, int(W)), y(-10, int(H)), size(1, 50), count(1, 40);
    for (int round = 0; round < 200; ++round) {
        Layers layers;
        layers.setBounds(QRectF(0, 0, W, H));
        layers.takeDirty(H);  // the whole view, newly bounded
        std::vector<QRect> places;
        const int n = count(random);
        const int crowd = round % 2 == 0 ? 1 : 4;  // odd rounds in a quarter of the view
        for (int i = 0; i < n; ++i) {
            const QRectF frame(x(random) / crowd, y(random) / crowd, size(random), size(random));
            layers.show(layers.place({Kind::spark, 0, i}, frame, 0), pattern(4, 4, i), 1);
            places.push_back(downRect(frame));
        }
        expectCovering(layers.takeDirty(H), places, std::to_string(round).c_str());
    }
}

// Places that gain nothing from their bounding box stay exactly apart: a
// cross, and pictures far from each other.
TEST(LayersDirty, PlacesFarApartOrCrossedDirtyExactlyTheirUnion) {
    testsupport::ensureApplication();
    const std::vector<std::vector<QRectF>> cases = {
        {QRectF(10, 100, 180, 10), QRectF(95, 20, 10, 200)},
        {QRectF(0, 0, 20, 20), QRectF(100, 100, 20, 20), QRectF(150, 0, 30, 10), QRectF(0, 200, 200, 5)},
        {QRectF(10, 10, 50, 50), QRectF(60, 30, 50, 50)},  // touching, offset
    };
    for (const auto& frames : cases) {
        Layers layers;
        layers.setBounds(QRectF(0, 0, W, H));
        layers.takeDirty(H);  // the whole view, newly bounded
        QRegion expected;
        for (size_t i = 0; i < frames.size(); ++i) {
            layers.show(layers.place({Kind::spark, 0, int64_t(i)}, frames[i], 0), pattern(4, 4, int(i)), 1);
            expected += downRect(frames[i]);
        }
        EXPECT_EQ(layers.takeDirty(H), expected) << frames.size() << " places";
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, Composite, ::testing::Values(1, 2));

}  // namespace
}  // namespace pq
