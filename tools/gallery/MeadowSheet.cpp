// A whole frame of a populated meadow after a few minutes of world time,
// drawn by the scene as the panel shows it while editing.
#include <QPainter>

#include "scene/Scene.h"
#include "simulation/Brood.h"

namespace pq::gallery {

QImage meadowSheet() {
    auto world = std::make_shared<World>(1440, 360, studioSeed, true);
    for (int x = 0; x < 3; ++x) {
        const double left = 160 + x * 420;
        const auto n = static_cast<size_t>(Ledge::cells(260));
        world->ledges.push_back(std::make_shared<Ledge>(++world->count, left, left + 260, 150 + 60 * x,
                                                        x == 1, std::vector<double>(n, 1.0),
                                                        std::vector<double>(n, 1.0)));
    }
    for (int i = 0; i < 60 * 90; ++i) world->step(World::fixedStep);
    // A finished nest with its egg on the rock ledge, and shells by the ground.
    const Ledge& rock = *world->ledges[2];
    world->brood = std::make_shared<Brood>();
    world->brood->nest = std::make_shared<Nest>((rock.x + rock.end) / 2, rock.y, 4, 5, rock.id);
    world->brood->egg = std::make_shared<Egg>(world->brood->nest->x, world->brood->nest->seat(), 0,
                                              std::nullopt, Egg::Place::nest);
    world->brood->fragments = 3;
    world->brood->brokenX = 1000;
    world->brood->brokenY = 24;
    Scene scene(world);
    QImage image(1440 * 2, 360 * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFB9D9F0);
    QPainter painter(&image);
    painter.scale(2, 2);
    Context context(painter, 360);
    scene.draw(context, QRectF(0, 0, 1440, 360));
    return image;
}

}  // namespace pq::gallery
