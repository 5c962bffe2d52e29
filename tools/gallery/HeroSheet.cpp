// Every species at every growth stage in every pose, in the hero's layer
// frame; and a sheet of the expressions.
#include "Sheet.h"

#include "painting/HeroPainter.h"
#include "painting/Palette.h"

namespace pq::gallery {

namespace {

constexpr Species species[] = {Species::dragon, Species::rabbit, Species::deer,
                               Species::sheep, Species::fox, Species::wolf};
// The column order. Titles and drawing both read this array, so they can't drift apart.
constexpr Pose poses[] = {Pose::idle, Pose::walk, Pose::run, Pose::eat, Pose::fly,
                          Pose::drag, Pose::stun, Pose::sleep, Pose::fall};

// Draws one creature at the cell's origin. Clock, phase and wings are fixed, so cells differ only
// by what the arguments change.
void hero(Context& context, Species kind, Pose pose, int64_t age, uint8_t mood, bool grieving, bool injured) {
    HeroPainter painter{.context = context, .species = kind, .pose = pose, .time = 1.3, .phase = 1.1, .wings = 1};
    painter.wear(palette(kind));
    painter.age = age;
    painter.mood = static_cast<Mood>(mood);
    painter.grieving = grieving;
    painter.injured = injured;
    SavedState saved(context);
    // Young creatures are drawn smaller by their callers.
    if (age == 0) context.scale(0.66, 0.66);
    // Scaling is about the origin, so the feet stay on the same line at each stage. Age 0 is drawn
    // at 0.66, age 1 at 0.84 and age 2 at full size.
    if (age == 1) context.scale(0.84, 0.84);
    painter.paint();
}

}  // namespace

QImage heroSheet() {
    Grid grid;
    for (Pose pose : poses) grid.columns.push_back(QString::fromLatin1(name(pose).data()));
    for (Species kind : species)
        for (int age = 0; age < 3; ++age)
            grid.rows.push_back(QStringLiteral("%1 %2").arg(QString::fromLatin1(name(kind).data())).arg(age));
    return render(grid, [](Context& context, int column, int row) {
        // Three rows per species, youngest first: row 7 is species 2, the deer, at age 1.
        hero(context, species[row / 3], poses[column], row % 3, 0, false, false);
    });
}

QImage moodSheet() {
    Grid grid;
    // The numbers are raw mood values, cast to Mood in hero(). The two columns after them are
    // states of their own, not moods.
    for (int mood = 0; mood < 10; ++mood) grid.columns.push_back(QString::number(mood));
    grid.columns.push_back(QStringLiteral("grieving"));
    grid.columns.push_back(QStringLiteral("injured"));
    // Only the dragon is shown at all three ages; the others appear at age 2.
    const struct {
        Species kind;
        int64_t age;
    } rows[] = {{Species::dragon, 2}, {Species::dragon, 1}, {Species::dragon, 0}, {Species::rabbit, 2},
                {Species::deer, 2},   {Species::sheep, 2},  {Species::fox, 2},    {Species::wolf, 2}};
    for (const auto& row : rows)
        grid.rows.push_back(QStringLiteral("%1 %2").arg(QString::fromLatin1(name(row.kind).data())).arg(row.age));
    return render(grid, [&](Context& context, int column, int row) {
        // Columns 10 and 11 keep mood 0, so the only change there is the grieving or injured flag.
        const uint8_t mood = column < 10 ? uint8_t(column) : 0;
        hero(context, rows[row].kind, Pose::idle, rows[row].age, mood, column == 10, column == 11);
    });
}

}  // namespace pq::gallery
