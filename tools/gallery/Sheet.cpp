/*
 * Lays out a titled grid and calls back once per cell to fill it. The image size follows from the
 * number of titles, and the titles are drawn before the cells. Each cell saves the context, draws
 * its outline and moves the origin before the callback runs, so a callback's changes end with its
 * cell.
 */
#include "Sheet.h"

#include <QPainter>

namespace pq::gallery {

namespace {

constexpr double label = 90;  // room for row titles, points
constexpr double header = 20; // room for column titles, points

}  // namespace

QImage render(const Grid& grid, const std::function<void(Context&, int, int)>& draw) {
    const double w = label + grid.width * grid.columns.size();
    const double h = header + grid.height * grid.rows.size();
    QImage image(int(w * grid.scale), int(h * grid.scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&image);
    // The height is in pixels because the scale is applied only afterwards.
    Context context(painter, image.height());
    context.scale(grid.scale, grid.scale);

    context.setFill(0x333333);
    const QFont font = Context::font(11);
    for (size_t c = 0; c < grid.columns.size(); ++c)
        context.drawText(grid.columns[c], label + grid.width * c + 4, h - header + 4, font);
    for (size_t r = 0; r < grid.rows.size(); ++r)
        context.drawText(grid.rows[r], 4, h - header - grid.height * (r + 0.5), font);

    for (size_t r = 0; r < grid.rows.size(); ++r) {
        for (size_t c = 0; c < grid.columns.size(); ++c) {
            // Row 0 is at the top although y points up: with two rows of 108, h is 236 and row 0
            // starts at 108.
            const QRectF cell(label + grid.width * c, h - header - grid.height * (r + 1), grid.width, grid.height);
            SavedState saved(context);
            context.setStroke(0xC8C2B4);
            context.setLineWidth(0.5);
            QPainterPath frame;
            frame.addRect(cell.adjusted(0.25, 0.25, -0.25, -0.25));
            context.stroke(frame);
            context.translate(cell.x() - grid.originX, cell.y() - grid.originY);
            draw(context, int(c), int(r));
        }
    }
    return image;
}

}  // namespace pq::gallery
