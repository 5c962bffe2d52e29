#pragma once
// Helpers for the gallery's contact sheets: a grid of labelled cells, each a
// y-up Context in points. One file per sheet; main.cpp lists them.
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

#include "painting/Context.h"

namespace pq::gallery {

struct Grid {
    std::vector<QString> columns;  // column titles
    std::vector<QString> rows;     // row titles
    double width = 120;            // cell size in points
    double height = 108;
    double originX = -60;          // the cell's bottom-left corner in the drawing's frame
    double originY = -12;
    double scale = 2;              // pixels per point
};

// Draws every cell with draw(context, column, row), the context's origin at
// the cell's drawing origin; each cell is outlined so the frame shows.
QImage render(const Grid& grid, const std::function<void(Context&, int column, int row)>& draw);

}  // namespace pq::gallery
