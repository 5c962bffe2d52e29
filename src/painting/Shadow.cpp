/*
 * Draws the shape into an offscreen mask, lifts its alpha into a float grid, blurs the grid and
 * tints the result. kernel builds one row of Gaussian weights, and pass applies it along the rows
 * and then along the columns, which equals a two-dimensional blur at far less cost. The margin
 * around the shape matches the kernel's reach, so the blur has room to fade out.
 */
#include "painting/Shadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "painting/Context.h"

namespace pq {

namespace {

std::vector<float> kernel(double sigma) {
    // The weights cover three standard deviations either side and at least one pixel: sigma 2
    // gives reach 6 and 13 weights. sigma must be above 0, as the exponent divides by it.
    const int reach = std::max(1, int(std::ceil(3 * sigma)));
    std::vector<float> weights(size_t(2 * reach + 1));
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        weights[size_t(i + reach)] = float(w);
        total += w;
    }
    // Scaled to add up to 1, so the inside of a large shape keeps its full cover.
    for (float& w : weights) w = float(w / total);
    return weights;
}

// One pass of the separable blur along rows (step 1) or columns (step width).
std::vector<float> pass(const std::vector<float>& in, int width, int height, bool rows,
                        const std::vector<float>& weights) {
    const int reach = int(weights.size() / 2);
    std::vector<float> out(in.size(), 0);
    const int length = rows ? width : height;
    const int lines = rows ? height : width;
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            // Samples beyond the grid count as 0, and the remaining weights are not rescaled.
            const int from = std::max(0, i - reach), to = std::min(length - 1, i + reach);
            for (int j = from; j <= to; ++j) {
                const size_t at = rows ? size_t(line) * size_t(width) + size_t(j)
                                       : size_t(j) * size_t(width) + size_t(line);
                sum += in[at] * weights[size_t(j - i + reach)];
            }
            out[rows ? size_t(line) * size_t(width) + size_t(i) : size_t(i) * size_t(width) + size_t(line)] = sum;
        }
    return out;
}

}  // namespace

Shadow blurredShadow(const QPainterPath& shape, double blur, const QColor& colour, double ratio) {
    // A ratio below 1 is raised to 1 and a negative blur counts as 0. Blur 8 gives sigma 4 and a
    // margin of 12 on each side.
    ratio = std::max(ratio, 1.0);
    const double sigma = std::max(blur, 0.0) / 2;
    const double reach = std::ceil(3 * sigma);
    const QRectF rect = shape.boundingRect().adjusted(-reach, -reach, reach, reach);
    QImage mask = blankImage(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(ratio, ratio);
        painter.translate(-rect.left(), rect.bottom());  // y up, the box's top in row 0
        painter.scale(1, -1);
        QPainterPath winding = shape;
        winding.setFillRule(Qt::WindingFill);
        painter.fillPath(winding, Qt::black);
    }
    const int width = mask.width(), height = mask.height();
    std::vector<float> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x) alpha[size_t(y) * size_t(width) + size_t(x)] = float(qAlpha(line[x])) / 255;
    }
    // The kernel works in pixels, hence sigma times ratio. Without blur the sharp mask is kept and
    // the division by a zero sigma avoided.
    if (sigma > 0) {
        const std::vector<float> weights = kernel(sigma * ratio);
        alpha = pass(pass(alpha, width, height, true, weights), width, height, false, weights);
    }
    QImage image = blankImage(width, height);
    const double a = colour.alphaF();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Float rounding can lift a sum slightly above 1, which would overflow the alpha byte.
            const double cover = std::min(1.0, double(alpha[size_t(y) * size_t(width) + size_t(x)])) * a;
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), int(std::lround(cover * 255))));
        }
    }
    return Shadow{image, rect};
}

}  // namespace pq
