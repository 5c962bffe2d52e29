// The hero's profile card for a dragon, a wild hero, an heir, the egg and a
// morph, in light and dark ink.
#include <QImage>
#include <QPainter>

#include "app/HeroDisplay.h"
#include "painting/Context.h"

namespace pq::gallery {

QImage cardSheet() {
    constexpr int scale = 2;
    const int w = static_cast<int>(HeroDisplay::width) * scale, h = static_cast<int>(HeroDisplay::height) * scale;
    // An empty field leaves that part of the world or card unset. With neither hero nor legacy the
    // card shows the egg, and with a legacy alone the heir.
    struct Case {
        std::optional<Species> hero;
        std::optional<Legacy> legacy;
        std::optional<MorphSequence> morph;
        const char* lineage;
    };
    const std::vector<Case> cases = {
        {Species::dragon, std::nullopt, std::nullopt, nullptr},
        {Species::dragon, std::nullopt, std::nullopt, "一个很长很长的龙族名字"},
        {Species::fox, std::nullopt, std::nullopt, nullptr},
        {std::nullopt, Legacy{0, 0, std::nullopt, 15}, std::nullopt, nullptr},
        {std::nullopt, std::nullopt, std::nullopt, nullptr},
        {Species::dragon, std::nullopt, MorphSequence{Species::sheep, 0.45}, nullptr},
    };
    // Light cards fill the left column and dark ones the right, one row per case. The dark heir,
    // case 3, lands at (w, 3h).
    QImage sheet(2 * w, static_cast<int>(cases.size()) * h, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter out(&sheet);
    for (int night = 0; night < 2; ++night) {
        Appearance appearance(night == 1, nullptr);
        for (size_t i = 0; i < cases.size(); ++i) {
            // The world is built anew for each card and filled before the card is made from it, so
            // nothing leaks between cases.
            auto world = std::make_shared<World>(1024, 456, studioSeed, false);
            if (cases[i].hero) world->add(*cases[i].hero, 300, *world->ground(), true);
            world->legacy = cases[i].legacy;
            if (cases[i].lineage) world->lineage = cases[i].lineage;
            // A fixed clock, so that anything timed by it is drawn at the same moment on each run.
            world->now = 3.2;
            HeroDisplay card(world, appearance);
            card.setMorph(cases[i].morph);
            QImage shot = blankImage(w, h);
            shot.fill(night ? QColor(0x26, 0x26, 0x2a) : QColor(0xf4, 0xf4, 0xf4));
            QPainter painter(&shot);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            // The painter is already scaled, so the context takes the card's height in points, not
            // the image's height in pixels.
            Context ctx(painter, HeroDisplay::height);
            card.draw(ctx);
            painter.end();
            out.drawImage(QPoint(night * w, static_cast<int>(i) * h), shot);
        }
    }
    return sheet;
}

}  // namespace pq::gallery
