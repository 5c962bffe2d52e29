#pragma once
// Pictures compared within antialiasing: the mean of each 4 by 4 block of
// pixels, where edge coverage that rounds another way averages out while a
// part that is missing, moved by a pixel or in another colour does not.
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace pq::test {

inline constexpr int block = 4;       // pixels a side
inline constexpr int tolerance = 16;  // of 255, per channel of a block's mean

// Each block's mean, premultiplied, as one pixel.
inline QImage blockMeans(const QImage& image) {
    QImage means(image.width() / block, image.height() / block, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < means.height(); ++y)
        for (int x = 0; x < means.width(); ++x) {
            int sum[4] = {};
            for (int j = 0; j < block; ++j) {
                const uchar* row = image.constScanLine(y * block + j) + 4 * x * block;
                for (int i = 0; i < 4 * block; ++i) sum[i % 4] += row[i];
            }
            uchar* out = means.scanLine(y) + 4 * x;
            for (int c = 0; c < 4; ++c) out[c] = static_cast<uchar>((sum[c] + block * block / 2) / (block * block));
        }
    return means;
}

// The largest difference of any channel between two pixels.
inline int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// The largest channel difference between two images of one size.
inline int worstDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) worst = std::max(worst, channelDifference(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

}  // namespace pq::test
