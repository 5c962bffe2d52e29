#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "scene/SourceOver.h"
#include "TestApplication.h"

namespace pq {
namespace {

// A row of runs, each clear, opaque or partly covered, of 1 to 20 pixels:
// whole clear and opaque blocks take the blends' short cuts.
QImage runs(int width, std::mt19937& random) {
    QImage row(width, 1, QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(row.scanLine(0));
    std::uniform_int_distribution<int> kind(0, 2), length(1, 20), byte(0, 255);
    for (int x = 0; x < width;) {
        const int k = kind(random);
        for (const int end = std::min(width, x + length(random)); x < end; ++x) {
            const int alpha = k == 0 ? 0 : k == 1 ? 255 : byte(random);
            std::uniform_int_distribution<int> channel(0, alpha);
            pixels[x] = qRgba(channel(random), channel(random), channel(random), alpha);
        }
    }
    return row;
}

// Both forms give Qt's own bytes for source over, at every length and
// offset, so neither a short tail nor a block edge rounds differently.
TEST(SourceOver, BothFormsGiveQtsBytes) {
    testsupport::ensureApplication();
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> width(0, 70);
    for (int round = 0; round < 400; ++round) {
        const int w = width(random);
        const QImage src = runs(w + 1, random);
        const QImage dst = runs(w + 1, random);
        QImage expected = dst.copy();
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, src);
        }
        for (const auto blend : {&sourceOver, &sourceOverNarrow}) {
            QImage got = dst.copy();
            // From the second pixel on, so that rows start off any alignment.
            blend(reinterpret_cast<uint32_t*>(got.scanLine(0)) + 1,
                  reinterpret_cast<const uint32_t*>(src.constScanLine(0)) + 1, w);
            // The first pixel stays the destination's; the rest are Qt's.
            QImage want = expected.copy();
            reinterpret_cast<uint32_t*>(want.scanLine(0))[0] = reinterpret_cast<const uint32_t*>(dst.constScanLine(0))[0];
            ASSERT_EQ(got, want) << "round " << round << ", width " << w
                                 << (blend == &sourceOver ? ", dispatched" : ", narrow");
        }
    }
}

}  // namespace
}  // namespace pq
