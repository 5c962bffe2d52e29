// The egg at its hatch levels, the resting egg in its wool, the nest's four
// stages with 0 to 12 tufts, the shell and props, and every brood act at a
// few moments of its timeline: three grids stacked in one sheet.
#include <QPainter>

#include <vector>

#include "Sheet.h"

#include "painting/BroodArt.h"
#include "painting/HeroPainter.h"

namespace pq::gallery {

namespace {

// Ten levels, one per column. The wool row in eggs() reuses these columns with its own ten counts,
// so the two arrays must keep the same length or that row would read past its end.
constexpr double hatches[] = {0, 0.18, 0.25, 0.305, 0.43, 0.62, 0.67, 0.8, 0.9, 1};
constexpr double moments[] = {0, 0.1, 0.2, 0.42, 0.6, 0.9, 1.2, 1.6, 2.5, 3.7, 4.2};

// The scene's nest record: the clock ticking, wings 1, round ends on strokes.
HeroPainter nestRecord(Context& context) {
    // Starts from the resting egg's record and then overrides the clock and the wings. The stroke
    // settings go on the shared context instead of the record, so every later stroke in the cell
    // takes them.
    HeroPainter painter = BroodArt::eggRecord(context);
    painter.time = 1.3;
    painter.wings = 1;
    context.setLineJoin(Qt::RoundJoin);
    context.setLineCap(Qt::RoundCap);
    return painter;
}

QImage eggs() {
    Grid grid;
    for (double h : hatches) grid.columns.push_back(QString::number(h));
    grid.rows = {QStringLiteral("clock 0"), QStringLiteral("clock 1.51"), QStringLiteral("clock 0.4"),
                 QStringLiteral("still, wool 0-12")};
    grid.height = 92;
    grid.originY = -18;
    // The first three rows hatch the same levels at different clocks. The last row ignores the
    // level and reads its column as a wool count, so the column titled 0.43 shows 5 tufts there.
    return render(grid, [](Context& context, int column, int row) {
        if (row == 3) {
            const int64_t wool[] = {0, 1, 2, 3, 5, 6, 8, 10, 11, 12};
            BroodArt::stillEgg(context, wool[column]);
            return;
        }
        HeroPainter painter = BroodArt::eggRecord(context);
        // The order of these clocks must match the row titles above, since nothing else links the
        // two.
        painter.time = row == 0 ? 0 : row == 1 ? 1.51 : 0.4;
        painter.paintEgg(hatches[column]);
    });
}

QImage nests() {
    Grid grid;
    // Thirteen columns, so the column index is itself the tuft count and can go to nest()
    // unchanged.
    for (int wool = 0; wool <= 12; ++wool) grid.columns.push_back(QStringLiteral("wool %1").arg(wool));
    for (int pieces = 1; pieces <= 4; ++pieces) grid.rows.push_back(QStringLiteral("pieces %1").arg(pieces));
    grid.rows.push_back(QStringLiteral("props"));
    grid.height = 52;
    grid.originY = -8;
    return render(grid, [](Context& context, int column, int row) {
        const HeroPainter painter = nestRecord(context);
        // Rows 0 to 3 draw 1 to 4 pieces. The fifth row falls through to the props, where the wool
        // titles above the columns no longer apply.
        if (row < 4) {
            painter.nest(row + 1, column);
            return;
        }
        // Nine props for thirteen columns: columns 9 to 12 take the default and show only the
        // cell's outline.
        switch (column) {
        case 0: painter.brokenEgg(); break;
        case 1: painter.clod(); break;
        case 2: painter.twig(0, 0, 0, 1); break;
        case 3: painter.woolTuft(0, 0, 0, 1, 1, false); break;
        case 4: painter.woolTuft(0, 0, 0, -1, 1, true); break;
        case 5: BroodArt::fragment(context, true); break;
        case 6: BroodArt::fragment(context, false); break;
        case 7: painter.bedding(12, true); break;
        case 8: painter.bedding(12, false); break;
        default: break;
        }
    });
}

QImage acts() {
    struct Row {
        BroodAct act;
        Pose pose;
        int64_t age;
        const char* title;
    };
    // The callback indexes this table by row and the titles are pushed in the same order, so an
    // act is added or moved here alone. Several acts appear twice with a different age or pose,
    // for comparison.
    const std::vector<Row> rows = {
        {BroodAct::dig, Pose::idle, 2, "dig"},          {BroodAct::haul, Pose::fly, 2, "haul"},
        {BroodAct::build, Pose::idle, 2, "build"},      {BroodAct::lay, Pose::idle, 2, "lay"},
        {BroodAct::guardEgg, Pose::idle, 2, "guard"},   {BroodAct::guardEgg, Pose::idle, 0, "guard 0"},
        {BroodAct::carry, Pose::fly, 2, "carry"},       {BroodAct::carry, Pose::fly, 0, "carry 0"},
        {BroodAct::dive, Pose::fly, 2, "dive"},         {BroodAct::dive, Pose::fly, 0, "dive 0"},
        {BroodAct::shock, Pose::idle, 2, "shock"},      {BroodAct::flare, Pose::idle, 2, "flare"},
        {BroodAct::rage, Pose::fly, 2, "rage, flying"}, {BroodAct::rage, Pose::run, 2, "rage, running"},
        {BroodAct::mourn, Pose::idle, 2, "mourn"},      {BroodAct::mourn, Pose::idle, 1, "mourn 1"},
        {BroodAct::seek, Pose::walk, 2, "seek"},        {BroodAct::returnToShell, Pose::fly, 2, "to shell"},
    };
    Grid grid;
    for (double e : moments) grid.columns.push_back(QStringLiteral("%1 s").arg(e));
    for (const Row& row : rows) grid.rows.push_back(QString::fromLatin1(row.title));
    // The hero's large layer frame.
    grid.width = 164;
    // With the origins below, a cell shows x from -82 to 82 and y from -23 to 119.
    grid.height = 142;
    grid.originX = -82;
    grid.originY = -23;
    // Capturing by reference is fine because render() calls this before it returns, while rows is
    // still alive.
    return render(grid, [&](Context& context, int column, int row) {
        const Row& r = rows[size_t(row)];
        // One moment drives the clock, the faster phase and the act's own elapsed time. At 0.6 s
        // the call gets 1.9, 6.5 and 0.6.
        const double e = moments[column];
        // Only the flight back to the shell shows the grief the others drop or lack.
        BroodArt::dragon(context, r.act, r.pose, 1.3 + e, 1.1 + 9 * e, e, false, r.age,
                         r.act == BroodAct::returnToShell);
    });
}

}  // namespace

QImage broodSheet() {
    // The order here is the order from top to bottom.
    const QImage parts[] = {eggs(), nests(), acts()};
    // The sheet is as wide as its widest part and as high as all of them together. The parts are
    // 2580, 3300 and 3788 pixels wide and 776, 560 and 5152 high, which gives 3788 by 6488.
    int width = 0;
    int height = 0;
    for (const QImage& part : parts) {
        width = std::max(width, part.width());
        height += part.height();
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill must come first. It is the colour render()
    // uses, so the space to the right of the narrower parts blends in.
    sheet.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& part : parts) {
        painter.drawImage(0, y, part);
        y += part.height();
    }
    return sheet;
}

}  // namespace pq::gallery
