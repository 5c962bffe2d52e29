// Glyphs: each symbol at the tool bar's size and the help page's, in the
// tool bar's ink, dimmed as a disabled button shows it, and on a dark tile.
#include "Sheet.h"

#include "painting/Glyphs.h"
#include "painting/Paths.h"

namespace pq::gallery {

QImage glyphSheet() {
    const std::vector<std::pair<Glyph, const char*>> glyphs{
        {Glyph::move, "move"}, {Glyph::erase, "erase"}, {Glyph::undo, "undo"},
        {Glyph::redo, "redo"}, {Glyph::gift, "gift"},   {Glyph::heart, "heart"},
    };
    Grid grid;
    for (const auto& [glyph, name] : glyphs) grid.columns.push_back(QString::fromLatin1(name));
    grid.rows = {QStringLiteral("17 ink"), QStringLiteral("17 dimmed"), QStringLiteral("21 tile")};
    grid.width = 70;
    grid.height = 64;
    grid.originX = -35;
    grid.originY = -26;
    grid.scale = 4;
    return render(grid, [&](Context& ctx, int column, int row) {
        const Glyph glyph = glyphs[size_t(column)].first;
        if (row == 2) {
            ctx.setFill(0x2A4247);
            ctx.fill(roundedRect(QRectF(-20, -20, 40, 40), 12));
            drawGlyph(ctx, glyph, 21, colour(0x7BE0C6), QPointF(0, 0));
        } else {
            drawGlyph(ctx, glyph, 17, colour(0x224541), QPointF(0, 0), row == 1 ? 0.33 : 1);
        }
    });
}

}  // namespace pq::gallery
