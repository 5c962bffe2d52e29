// The generation hand-over at several moments of both forms: the egg
// hatching where the hero died, and the comet flying to a near and a far heir.
#include <vector>

#include "Sheet.h"

#include "scene/Scene.h"
#include "scene/Transition.h"

namespace pq::gallery {

namespace {

constexpr double cellWidth = 420;
constexpr double cellHeight = 240;
// Fractions of each form's span, chosen to show every step of its timeline.
constexpr double moments[] = {0, 0.03, 0.1, 0.2, 0.3, 0.4, 0.5, 0.56, 0.58, 0.62, 0.75, 1};

struct Form {
    const char* title;
    bool heir;
    Species species;
    double heirX;
};

const Form forms[] = {
    {"egg (22 s)", false, Species::dragon, 0},
    {"rabbit heir, near", true, Species::rabbit, 200},
    {"wolf heir, far", true, Species::wolf, 400},
};

}  // namespace

QImage transitionSheet() {
    Grid grid;
    for (const Form& form : forms) grid.columns.push_back(QString::fromUtf8(form.title));
    for (double m : moments) grid.rows.push_back(QStringLiteral("%1 of the span").arg(m));
    grid.width = cellWidth;
    grid.height = cellHeight;
    grid.originX = 0;
    grid.originY = 0;
    grid.scale = 1.5;
    return render(grid, [](Context& context, int column, int row) {
        const Form& form = forms[column];
        auto world = std::make_shared<World>(cellWidth, cellHeight, studioSeed, false);
        world->generation = 3;
        world->now = 1.7 + row * 0.37;
        context.setFill(static_cast<int64_t>(0x9CC46A));
        context.fillRect(QRectF(0, 0, cellWidth, 24));
        std::optional<int64_t> heir;
        if (form.heir) heir = world->add(form.species, form.heirX, *world->ground(), false)->id;
        const double span = form.heir ? heirSeconds : hatchSeconds;
        const Legacy legacy{60, 24, heir, moments[row] * span};
        Scene scene(world);
        scene.transition(context, legacy);
    });
}

}  // namespace pq::gallery
