// Captions and sparks: the caption for each of its rules and at the view's
// edges, and every spark style at several moments of its life.
#include <vector>

#include "Sheet.h"

#include "scene/Particle.h"
#include "scene/Scene.h"

namespace pq::gallery {

namespace {

// The cell is also the size of the world built in it, so the world's edges fall on the cell's
// outline and the edge cases below can be judged by eye.
constexpr double cellWidth = 220;
constexpr double cellHeight = 150;

struct CaptionCase {
    const char* title;
    Species species;
    double x;
    double y;
    bool hover;
    double welcome;
    double food;
    std::optional<std::string> lineage;
};

// Each case changes little from a hero at x 110, the middle of the cell. The edge cases put it at
// 3 and 219 of 220 points, and the top case at y 100 of 150.
const std::vector<CaptionCase> captionCases = {
    {"hover, unnamed", Species::dragon, 110, 24, true, 0, 1, std::nullopt},
    {"hover, one character", Species::dragon, 110, 24, true, 0, 1, "柚"},
    {"hover, long name", Species::dragon, 110, 24, true, 0, 1, "星光下最勇敢的青柚"},
    {"hover, rabbit", Species::rabbit, 110, 24, true, 0, 1, std::nullopt},
    {"welcome", Species::dragon, 110, 24, false, 8, 1, std::nullopt},
    {"hungry grazer", Species::sheep, 110, 24, false, 0, 0.1, std::nullopt},
    {"hungry dragon", Species::dragon, 110, 24, false, 0, 0.1, std::nullopt},
    {"left edge", Species::dragon, 3, 24, true, 0, 1, "青柚"},
    {"right edge", Species::wolf, 219, 24, true, 0, 1, std::nullopt},
    {"top", Species::dragon, 110, 100, true, 0, 1, "青柚"},
};

QImage captions() {
    Grid grid;
    grid.columns = {QStringLiteral("caption")};
    for (const CaptionCase& c : captionCases) grid.rows.push_back(QString::fromUtf8(c.title));
    grid.width = cellWidth;
    grid.height = cellHeight;
    grid.originX = 0;
    grid.originY = 0;
    return render(grid, [](Context& context, int, int row) {
        const CaptionCase& c = captionCases[static_cast<size_t>(row)];
        // Each cell gets a new world, so no name, food level or hero carries over from the case
        // before.
        auto world = std::make_shared<World>(cellWidth, cellHeight, studioSeed, false);
        world->lineage = c.lineage;
        world->now = 0.5;
        const AnimalPtr hero = world->add(c.species, c.x, *world->ground(), true);
        // add() is given the ground's height, so the case's position is set again here; otherwise
        // the top case would not be raised to y 100.
        hero->x = c.x;
        hero->y = c.y;
        hero->food = c.food;
        Scene scene(world);
        scene.hover = c.hover;
        scene.welcome = c.welcome;
        scene.creature(context, *hero, std::nullopt, std::nullopt);
        // The caption comes after the creature so that it lies on top where they overlap.
        scene.caption(context, *hero);
    });
}

// Fractions of a spark's whole life that are still left, from new to nearly gone.
constexpr double lives[] = {1, 0.8, 0.6, 0.5, 0.35, 0.25, 0.1};

QImage sparks() {
    Grid grid;
    for (double life : lives) grid.columns.push_back(QStringLiteral("life %1").arg(life));
    // Runs up to wool, so a style placed after it in the enum would get no rows. Each style takes
    // two rows, rightward first.
    for (int k = 0; k <= static_cast<int>(Spark::Style::wool); ++k)
        for (double vx : {1.0, -1.0})
            grid.rows.push_back(QString::fromUtf8(name(static_cast<Spark::Style>(k)).data()) +
                                (vx > 0 ? QStringLiteral(" vx+") : QStringLiteral(" vx-")));
    grid.width = 90;
    grid.height = 40;
    grid.originX = -45;
    grid.originY = -20;
    grid.scale = 3;
    return render(grid, [](Context& context, int column, int row) {
        Spark spark;
        // Undoes the row order above: row 5 is style 2 with vx -9.
        spark.style = static_cast<Spark::Style>(row / 2);
        spark.vx = row % 2 == 0 ? 9 : -9;
        spark.total = 1.2;
        // The time left follows from the fraction: 0.35 of 1.2 s is 0.42 s.
        spark.ttl = lives[column] * spark.total;
        context.setFill(static_cast<int64_t>(0x6F8F9A));  // a faint cross at the spark's point
        context.fillRect(QRectF(-0.25, -3, 0.5, 6));
        context.fillRect(QRectF(-3, -0.25, 6, 0.5));
        particle(context, spark);
    });
}

}  // namespace

QImage captionSheet() { return captions(); }
QImage sparkSheet() { return sparks(); }

}  // namespace pq::gallery
