// Terrain: rock and grass ledges, as platforms and as the ground, across grass
// levels from lush to dead; and boulders of growing radius.
#include "Sheet.h"

#include "scene/Landscape.h"
#include "scene/TerrainArtBoulder.h"

namespace pq::gallery {

namespace {

constexpr double span = 300;  // ledge width in points

// Both lists have the same length in each level: a single value for an even ledge, seven for the
// ramp.
struct Level {
    const char* title;
    std::vector<double> growth, health;
};

const std::vector<Level>& levels() {
    static const std::vector<Level> all{
        {"lush 1/1", {1}, {1}},
        {"lush .5/.9", {0.5}, {0.9}},
        {"dry .9/.5", {0.9}, {0.5}},
        {"worn .5/.25", {0.5}, {0.25}},
        {"dead .2/.05", {0.2}, {0.05}},
        {"ramp", {0, 0.2, 0.4, 0.6, 0.8, 1, 1}, {0.05, 0.2, 0.4, 0.6, 0.8, 0.9, 1}},
    };
    return all;
}

// Draws a ledge's image from 40 points below its top to 20 above, and nothing if there is no
// image. The Landscape is new each time, so no cell depends on an earlier one.
void tile(Context& context, const Ledge& ledge) {
    Landscape land;
    if (const auto image = land.tile(ledge, 2.5))
        context.drawImage(QRectF(0, ledge.y - 40, ledge.end - ledge.x, 60), *image, false);
}

void boulders(Context& context, const std::vector<double>& radii, int64_t firstId) {
    double x = 0;
    int64_t id = firstId;
    for (double r : radii) {
        SavedState saved(context);
        context.translate(x + r, 0);
        TerrainArt::boulder(context, r, id++);
        x += 2 * r + 14;
    }
}

}  // namespace

QImage terrainSheet() {
    Grid grid;
    grid.columns = {QStringLiteral("platform"), QStringLiteral("ground")};
    grid.rows.push_back(QStringLiteral("rock"));
    for (const Level& level : levels()) grid.rows.push_back(QString::fromLatin1(level.title));
    grid.rows.push_back(QStringLiteral("boulders"));
    grid.width = 340;
    grid.height = 100;
    grid.originX = -20;
    grid.originY = -50;
    const int boulderRow = int(grid.rows.size()) - 1;
    return render(grid, [boulderRow](Context& context, int column, int row) {
        // The ground column uses id 0, while platforms get an id of their own from the row: row 3
        // is 9.
        const int64_t id = column == 0 ? 6 + row : 0;
        if (row == 0) {
            tile(context, Ledge(id, 0, span, 0, true, {1}, {1}));
        } else if (row == boulderRow) {
            // The left cell uses ids 1 to 7, so the right one goes on from 8 and none repeats.
            if (column == 0) boulders(context, {2.5, 5, 8, 11, 14, 19, 24}, 1);
            else boulders(context, {30, 40, 46}, 8);
        } else {
            // Row 0 is the rock, so the levels start one row later.
            const Level& level = levels()[size_t(row - 1)];
            tile(context, Ledge(id, 0, span, 0, false, level.growth, level.health));
        }
    });
}

}  // namespace pq::gallery
