#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "scene/Layers.h"
#include "Allocations.h"
#include "TestApplication.h"

namespace pq {
namespace {

using Kind = LayerKey::Kind;

constexpr int W = 120, H = 90;

// Premultiplied pixels, a third clear, a third opaque, a third partly
// covered; colour never above alpha.
QImage randomImage(int width, int height, std::mt19937& random) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::uniform_int_distribution<int> kind(0, 2), byte(0, 255);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int k = kind(random);
            const int alpha = k == 0 ? 0 : k == 1 ? 255 : byte(random);
            std::uniform_int_distribution<int> channel(0, alpha);
            row[x] = qRgba(channel(random), channel(random), channel(random), alpha);
        }
    }
    return image;
}

struct Blend : ::testing::TestWithParam<int> {
    static void SetUpTestSuite() { testsupport::ensureApplication(); }

    int ratio() const { return GetParam(); }

    QImage view(const QImage& background) const {
        QImage image = background.copy();
        image.setDevicePixelRatio(ratio());
        return image;
    }

    // Composites into the image as it is, or under a clip that leaves every
    // picture to Qt's drawImage.
    void composite(const Layers& layers, QImage& image, const QRegion& region, bool byQt) const {
        QPainter painter(&image);
        if (byQt) painter.setClipRect(QRect(0, 0, W, H));
        layers.composite(painter, H, region, ratio());
    }
};

// Random pictures over a random background, at whole and half points,
// turned or not, trimmed or not, enlarged or not, ARGB or RGBA, some scaled
// by other factors, smoothed, half turned or at fractional places among
// them, under regions that cut through them: the image holds exactly the
// bytes Qt's own drawing gives.
TEST_P(Blend, BlendedPicturesGiveQtsOwnBytes) {
    std::mt19937 random(20270101 + ratio());
    std::uniform_int_distribution<int> size(1, 40), place(-20, W), height(-20, H), pick(0, 9), edge(0, W), span(1, 60);
    const double fractions[] = {0, 0, 0, 0.5, 0.25};
    const double mirrors[] = {1, 1, -1, -1, 0.4};
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        Layers layers;
        layers.setBounds(QRectF(0, 0, W, H));
        for (int i = 0; i < 10; ++i) {
            int w = size(random), h = size(random);
            const double fraction = fractions[pick(random) % 5];
            const double mirror = mirrors[pick(random) % 5];
            // Mostly as many pixels a point as the screen; else the other
            // density (scaled, smoothed where it shrinks), or pixel art
            // enlarged two or three times.
            const int shape = pick(random);
            const int density = shape < 6 ? ratio() : shape < 8 ? 3 - ratio() : 1;
            const int enlarged = shape < 8 ? 1 : shape - 6;
            w = std::max(w / enlarged, 1) * enlarged;
            h = std::max(h / enlarged, 1) * enlarged;
            const QRectF frame(place(random) + fraction, height(random) + fraction, w, h);
            Layer& layer = layers.place({Kind::animal, i, 0}, frame, pick(random) % 3, mirror);
            const QImage::Format format = pick(random) < 5 ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGBA8888_Premultiplied;
            if (pick(random) < 3 && w > 2 && h > 2 && enlarged == 1) {
                const QRectF inset(1, 1, w - 2, h - 1);
                const QImage picture = randomImage(density * (w - 2), density * (h - 1), random);
                layers.show(layer, picture.convertToFormat(format), density, inset);
            } else {
                const QImage picture = randomImage(density * w / enlarged, density * h / enlarged, random);
                layers.show(layer, picture.convertToFormat(format), density);
            }
        }
        QRegion region;
        for (int r = 0; r < 1 + round % 4; ++r) region += QRect(edge(random), edge(random) % H, span(random), span(random));
        if (round % 5 == 0) region = QRegion(0, 0, W, H);

        const QImage background = randomImage(W * ratio(), H * ratio(), random);
        QImage blended = view(background), drawn = view(background);
        composite(layers, blended, region, false);
        composite(layers, drawn, region, true);
        int wrong = 0;
        for (int y = 0; y < blended.height(); ++y)
            for (int x = 0; x < blended.width(); ++x) wrong += blended.pixel(x, y) != drawn.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "round " << round;
        compared += blended != background;
    }
    EXPECT_GT(compared, 30);  // the regions met pictures
}

// Pictures that land on whole pixels of the image are blended into its rows:
// no clip, no saved state, nothing allocated once the layer list has grown.
TEST_P(Blend, BlendedPicturesAllocateNothing) {
    std::mt19937 random(7);
    Layers layers;
    layers.setBounds(QRectF(0, 0, W, H));
    for (int i = 0; i < 6; ++i) {
        Layer& layer = layers.place({Kind::butterfly, 0, i}, QRectF(15.0 * i, 10 + 5.0 * i, 30, 20), i % 2, i % 2 ? -1 : 1);
        layers.show(layer, randomImage(30 * ratio(), 20 * ratio(), random), ratio());
    }
    // Pixel art of half as many pixels, in RGBA.
    Layer& walker = layers.place({Kind::animal, 1, 0}, QRectF(40, 30, 40, 30), 3, -1);
    layers.show(walker, randomImage(20, 15, random).convertToFormat(QImage::Format_RGBA8888_Premultiplied), 1);
    const QRegion region = QRegion(0, 0, 50, 90) + QRegion(60, 20, 60, 30);
    QImage image = view(randomImage(W * ratio(), H * ratio(), random));
    QPainter painter(&image);
    layers.composite(painter, H, region, ratio());
    int64_t allocations = 0;
    {
        test::Allocations counted;
        layers.composite(painter, H, region, ratio());
        allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0);
}

// A painter under another transform, opacity or composition mode, or on an
// image of another format, gets Qt's drawing: the same bytes as when a clip
// leaves every picture to Qt.
TEST_P(Blend, OtherPaintersGetQtsDrawing) {
    struct Case {
        const char* what;
        QImage::Format format;
        std::function<void(QPainter&)> set;
    };
    const std::vector<Case> cases = {
        {"translated", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.translate(3, 5); }},
        {"half opaque", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.setOpacity(0.5); }},
        {"drawn under", QImage::Format_ARGB32_Premultiplied,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_DestinationOver); }},
        {"on ARGB", QImage::Format_ARGB32, [](QPainter&) {}},
    };
    std::mt19937 random(3);
    Layers layers;
    layers.setBounds(QRectF(0, 0, W, H));
    for (int i = 0; i < 4; ++i) {
        Layer& layer = layers.place({Kind::butterfly, 0, i}, QRectF(20.0 * i, 10 + 7.0 * i, 40, 30), i, i % 2 ? -1 : 1);
        layers.show(layer, randomImage(40 * ratio(), 30 * ratio(), random), ratio());
    }
    const QRegion region = QRegion(5, 0, 70, 60) + QRegion(50, 40, 60, 40);
    const QImage background = randomImage(W * ratio(), H * ratio(), random);
    for (const Case& c : cases) {
        QImage images[2];
        for (int byQt = 0; byQt < 2; ++byQt) {
            images[byQt] = view(background).convertToFormat(c.format);
            QPainter painter(&images[byQt]);
            c.set(painter);
            if (byQt) painter.setClipRect(QRect(-10, -10, W + 20, H + 20));
            layers.composite(painter, H, region, ratio());
        }
        EXPECT_TRUE(images[0] == images[1]) << c.what;
    }
}

// Clearing makes the region's pixels transparent and keeps every other.
TEST_P(Blend, ClearingEmptiesTheRegionAndNothingElse) {
    std::mt19937 random(11);
    const QImage background = randomImage(W * ratio(), H * ratio(), random);
    const QRegion region = QRegion(0, 0, 1, H) + QRegion(30, 17, 45, 20) + QRegion(100, 80, 40, 40);
    QImage image = view(background);
    Layers::clear(image, region);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = region.contains(QPoint(x / ratio(), y / ratio())) ? 0 : background.pixel(x, y);
            wrong += image.pixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, Blend, ::testing::Values(1, 2));

}  // namespace
}  // namespace pq
