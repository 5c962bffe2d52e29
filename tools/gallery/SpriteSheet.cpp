// Every wild animal sprite (species and coat by row, pose, frame and blink by
// column) and the five meat sprites, at four device pixels per sprite pixel.
#include "Sheet.h"

#include "painting/FaunaArtSpecies.h"

namespace pq::gallery {

namespace {

using FaunaArt::Code;

struct Column {
    Code pose;
    int64_t frame;
    bool blink;
    const char* title;
};

// Builds the columns in the order they are drawn. Each idle frame is followed by its blinking
// twin, so idle takes 8 columns and the whole list has 40.
std::vector<Column> columns() {
    const struct {
        Code pose;
        int frames;
        const char* title;
    } codes[] = {{Code::idle, 4, "idle"}, {Code::walk, 8, "walk"},  {Code::run, 8, "run"},
                 {Code::eat, 8, "eat"},   {Code::sleep, 2, "sleep"}, {Code::stun, 2, "stun"},
                 {Code::airborne, 4, "air"}};
    std::vector<Column> out;
    for (const auto& code : codes)
        for (int frame = 0; frame < code.frames; ++frame) {
            out.push_back({code.pose, frame, false, code.title});
            if (code.pose == Code::idle) out.push_back({code.pose, frame, true, "blink"});
        }
    return out;
}

constexpr Species species[] = {Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf};

// An absent image leaves the cell empty. Antialiasing is switched off to keep the pixel edges
// hard, and the saved state brings it back afterwards.
void sprite(Context& context, const std::optional<QImage>& image) {
    if (!image) return;
    SavedState saved(context);
    context.painter().setRenderHint(QPainter::Antialiasing, false);
    // At 2 points per sprite pixel, 80 by 60 points hold a sprite of 40 by 30.
    context.drawImage(QRectF(-40, 0, 80, 60), *image, false);
}

}  // namespace

QImage spriteSheet() {
    const std::vector<Column> cells = columns();
    Grid grid;
    grid.width = 84;
    grid.height = 64;
    grid.originX = -42;
    grid.originY = -2;
    grid.scale = 2;  // with 2 points a sprite pixel: 4 device pixels
    for (const Column& c : cells)
        grid.columns.push_back(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.title)).arg(c.frame));
    for (Species kind : species)
        for (int variant = 0; variant < 3; ++variant)
            grid.rows.push_back(QStringLiteral("%1 %2").arg(QString::fromLatin1(name(kind).data())).arg(variant));
    grid.rows.push_back(QStringLiteral("meat"));

    // Five species with three coats fill rows 0 to 14, so the meat is row 15. Taken from the row
    // count, it stays right when species are added.
    const int meatRow = static_cast<int>(grid.rows.size()) - 1;
    return render(grid, [&](Context& context, int column, int row) {
        if (row == meatRow) {
            // Only the first five columns hold meat. The titles above them belong to the animals.
            if (column > 4) return;
            FaunaArt::Sprite meat;
            // Column 0 passes false and -1; columns 1 to 4 pass true with 0 to 3.
            meat.drumstick(column > 0, column - 1);
            sprite(context, meat.image());
            return;
        }
        const Column& c = cells[static_cast<size_t>(column)];
        // Row 7 is species 2, the sheep, in coat 1. A figure that doesn't exist leaves its cell
        // blank.
        const auto figure = FaunaArt::figure(species[row / 3], row % 3, c.pose, c.frame, c.blink);
        if (figure) sprite(context, figure->image());
    });
}

}  // namespace pq::gallery
