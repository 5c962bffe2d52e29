// The talents' marks: every scenery prop at several ages, and the working
// hero's overlay (behind and in front of the painted body) as its work runs.
// Two grids stacked in one sheet.
#include <QPainter>

#include <vector>

#include "Sheet.h"

#include "painting/HeroPainter.h"
#include "painting/Palette.h"
#include "painting/TalentArt.h"

namespace pq::gallery {

namespace {

// Births stay fixed and the world's clock moves instead: a flower aged 67.5 s is drawn at 167.5.
constexpr double born = 100;  // every prop's birth, in world seconds

// One prop and the ages to show it at. A row may list at most eight ages, as the grid has eight
// columns; more would never be drawn.
struct PropRow {
    const char* title;
    std::vector<double> ages;
    void (*place)(Talents& talents, double age);
};

// A prop at the cell's origin, born at the common time. The last value is a tint for flowers,
// while the echo rows use it as a direction, 1 for right and -1 for left.
Talents::Site site(int64_t tint = 0) { return Talents::Site{0, 0, born, tint}; }

// Built on the first call and kept for the whole run, so the references taken in the drawing
// callbacks stay valid.
const std::vector<PropRow>& propRows() {
    static const std::vector<PropRow> rows = {
        {"burrow", {0, 0.4, 0.8, 1.2, 1.6, 2}, [](Talents& t, double) { t.burrows.push_back(site()); }},
        {"flower pink", {0, 0.2, 0.4, 0.6, 10, 67, 67.5, 68}, [](Talents& t, double) { t.flowers.push_back(site(0)); }},
        {"flower white", {0, 0.2, 0.4, 0.6, 10, 67, 67.5, 68}, [](Talents& t, double) { t.flowers.push_back(site(1)); }},
        {"flower lilac", {0, 0.2, 0.4, 0.6, 10, 67, 67.5, 68}, [](Talents& t, double) { t.flowers.push_back(site(2)); }},
        {"flower tint 4", {0.6, 10}, [](Talents& t, double) { t.flowers.push_back(site(4)); }},
        {"cache", {0, 5}, [](Talents& t, double) { t.caches.push_back(site()); }},
        {"tuft drifting", {0, 0.3, 0.6, 1, 146, 147, 148, 149},
         [](Talents& t, double) { t.tufts.push_back(Talents::Tuft{0, 0, born, 8, false}); }},
        {"tuft tucked", {0, 0.4, 0.8, 1.2, 146, 147, 148, 149},
         [](Talents& t, double) { t.tufts.push_back(Talents::Tuft{0, 0, born, 0, true}); }},
        {"echo right", {0, 0.1, 0.2, 0.31, 0.4, 0.5, 0.6}, [](Talents& t, double) { t.echoes.push_back(site(1)); }},
        {"echo left", {0, 0.1, 0.2, 0.31, 0.4, 0.5, 0.6}, [](Talents& t, double) { t.echoes.push_back(site(-1)); }},
    };
    return rows;
}

// Writes a cell's real age in its upper left corner, inside a saved state so that the grey fill
// doesn't reach the prop.
void label(Context& context, const QString& text) {
    SavedState saved(context);
    context.setFill(0x777777);
    context.drawText(text, -40, 40, Context::font(9));
}

QImage props() {
    Grid grid;
    // The titles only count, because the ages differ from row to row: the fifth is 1.6 s for the
    // burrow but 10 s for a flower. label() gives the true figure.
    for (int i = 1; i <= 8; ++i) grid.columns.push_back(QStringLiteral("age %1").arg(i));
    for (const PropRow& row : propRows()) grid.rows.push_back(QString::fromLatin1(row.title));
    grid.width = 84;
    grid.height = 66;
    grid.originX = -42;
    grid.originY = -14;
    return render(grid, [](Context& context, int column, int row) {
        const PropRow& props = propRows()[size_t(row)];
        // Rows with fewer ages leave their remaining cells empty.
        if (size_t(column) >= props.ages.size()) return;
        const double age = props.ages[size_t(column)];
        // A new world for each cell holds just the one prop, so scenery() has nothing else to
        // draw.
        World world(400, 200, 1, false);
        world.talents = Talents::init();
        props.place(*world.talents, age);
        world.now = born + age;
        // Must come before the shift for echoes, or the label would move up with them.
        label(context, QStringLiteral("%1 s").arg(age));
        // Echoes float above the wolf; lift them into the cell.
        if (!world.talents->echoes.empty()) context.translate(0, 20);
        TalentArt::scenery(context, world);
    });
}

// With no work set, the row shows only what fleece, sprouting or the pose brings about.
struct ActorRow {
    const char* title;
    Species species;
    Pose pose;
    std::optional<Talents::Activity> work;
    double fleece;
    double sprouting;
};

const std::vector<ActorRow>& actorRows() {
    static const std::vector<ActorRow> rows = {
        {"deer sprouting", Species::deer, Pose::idle, std::nullopt, 0, 1},
        {"sheep fleece 0.5", Species::sheep, Pose::idle, std::nullopt, 0.5, 0},
        {"sheep fleece 1", Species::sheep, Pose::walk, std::nullopt, 1, 0},
        {"sheep asleep", Species::sheep, Pose::sleep, std::nullopt, 1, 0},
        {"sheep shedding", Species::sheep, Pose::idle, Talents::Activity::shedding, 1, 0},
        {"rabbit digging", Species::rabbit, Pose::idle, Talents::Activity::digging, 0, 0},
        {"rabbit dozing", Species::rabbit, Pose::sleep, Talents::Activity::dozing, 0, 0},
        {"fox hiding", Species::fox, Pose::idle, Talents::Activity::hiding, 0, 0},
        {"fox uncovering", Species::fox, Pose::idle, Talents::Activity::uncovering, 0, 0},
        {"wolf howling", Species::wolf, Pose::idle, Talents::Activity::howling, 0, 0},
    };
    return rows;
}

// How far the work has run, from start to end.
constexpr double progresses[] = {0, 0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 1};

QImage actors() {
    Grid grid;
    for (double f : progresses) grid.columns.push_back(QStringLiteral("f %1").arg(f));
    for (const ActorRow& row : actorRows()) grid.rows.push_back(QString::fromLatin1(row.title));
    grid.width = 164;
    grid.height = 120;
    grid.originX = -82;
    grid.originY = -16;
    return render(grid, [](Context& context, int column, int row) {
        const ActorRow& r = actorRows()[size_t(row)];
        const double f = progresses[column];
        World world(400, 200, 1, false);
        AnimalPtr hero = world.add(r.species, 200, *world.ground(), true);
        hero->face = 1;
        hero->pose = r.pose;
        world.talents = Talents::init();
        Talents& talents = *world.talents;
        // The talents are tied to this hero by id and species, so both are taken from the row's
        // own animal.
        talents.owner = hero->id;
        talents.species = r.species;
        talents.fleece = r.fleece;
        talents.sprouting = r.sprouting;
        const double duration = 2;
        // Work begins at 50 and lasts 2 s, so f 0.25 is drawn at 50.5, a quarter of the way
        // through.
        world.now = 50 + f * duration;
        // The deer's sprouts run on the clock alone.
        if (!r.work) world.now = 50 + f;
        // The activity's place is 20 points ahead of the hero, who faces right.
        if (r.work) talents.work = Talents::Work{*r.work, hero->x + 20, hero->y, 50, duration, std::nullopt};

        // The overlay is drawn in two passes around the body: this one lies behind it, and the one
        // after paint() in front. Changing the order would hide or expose the wrong marks.
        TalentArt::actor(context, world, *hero, false);
        // The body takes the world's clock, so it moves in step with the overlay.
        HeroPainter painter{.context = context, .species = r.species, .pose = r.pose, .time = world.now, .wings = 0};
        painter.wear(palette(r.species));
        // The howling row alone needs a matching face; the other rows stay neutral.
        painter.mood = r.work == Talents::Activity::howling ? Mood::howling : Mood::neutral;
        painter.paint();
        TalentArt::actor(context, world, *hero, true);
    });
}

}  // namespace

QImage talentSheet() {
    const QImage top = props();
    const QImage bottom = actors();
    // The upper grid is 1524 by 1360 pixels and the lower 2804 by 2440, so the sheet is 2804 by
    // 3800 and the lower grid starts at y 1360.
    QImage sheet(std::max(top.width(), bottom.width()), top.height() + bottom.height(),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return sheet;
}

}  // namespace pq::gallery
