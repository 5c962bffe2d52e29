// The change back into a dragon at p = 0, 0.1 ... 1 for a few former
// species, in the effect's frame, as the scene paints it.
#include <vector>

#include "Sheet.h"

#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/Transformation.h"

namespace pq::gallery {

// Three former species make the rows and eleven progress steps the columns. The lambda given to
// render paints one cell, taking progress from the column and species with stage from the row.
QImage transformationSheet() {
    struct Row {
        Species from;
        int64_t stage;
        const char* title;
    };
    const std::vector<Row> rows = {{Species::rabbit, 2, "rabbit"},
                                   {Species::wolf, 2, "wolf"},
                                   {Species::sheep, 0, "sheep, baby"}};
    Grid grid;
    // The label uses the same division as p in the lambda, so column 3 is headed "p 0.3" and
    // painted at 0.3; change both together.
    for (int i = 0; i <= 10; ++i) grid.columns.push_back(QStringLiteral("p %1").arg(i / 10.0));
    for (const Row& row : rows) grid.rows.push_back(QString::fromLatin1(row.title));
    grid.width = 150;
    grid.height = 124;
    // Minus half the width of 150, so the two change together.
    grid.originX = -75;
    grid.originY = -12;
    return render(grid, [&](Context& context, int column, int row) {
        const double p = column / 10.0;
        // The time is fixed, so cells of one row differ only in progress.
        HeroPainter base{.context = context, .species = Species::dragon, .time = 1.3, .wings = 1};
        base.wear(palette(Species::dragon));
        SavedState saved(context);
        context.setLineCap(Qt::RoundCap);
        context.setLineJoin(Qt::RoundJoin);
        const Row& r = rows[size_t(row)];
        Transformation{.base = base, .from = r.from, .progress = p, .stage = r.stage}.draw();
    });
}

}  // namespace pq::gallery
