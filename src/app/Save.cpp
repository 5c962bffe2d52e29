/*
 * Turns a save into JSON text and back. Decoding hands out a save only once its world has passed
 * the checks on ledges, heroes and egg; a parse error or a failed check ends as none.
 */
#include "app/Save.h"

#include "simulation/Brood.h"

namespace pq {
namespace {

// What the rest of the game takes for granted about a loaded world.
bool valid(const World& w) {
    if (w.ledges.empty() || w.ledges.front()->id != 0) return false;
    // Written as a negation so that NaN is refused along with zero and less.
    if (!(w.width > 0)) return false;
    for (const LedgePtr& l : w.ledges)
        if (l->growth.empty() || l->health.size() != l->growth.size() || !(l->x < l->end)) return false;
    int heroes = 0;
    for (const AnimalPtr& a : w.animals) heroes += a->hero ? 1 : 0;
    // A world with a legacy holds no hero, while one without holds exactly one.
    if (heroes != (w.legacy ? 0 : 1)) return false;
    if (w.legacy && w.brood && w.brood->egg) return false;
    return true;
}

}  // namespace

std::string Save::encode() const {
    Json r;
    r["version"] = version;
    r["world"] = world->encode();
    r["brush"] = brush;
    r["economical"] = economical;
    return r.dump();
}

std::optional<Save> Save::decode(std::string_view bytes) {
    try {
        const Json r = Json::parse(bytes);
        Save save;
        save.version = record::integer(r, "version");
        // Tested before the world is decoded, so the decoder sees no unsupported version.
        if (save.version < 1 || save.version > currentVersion) return std::nullopt;
        save.world = World::decode(record::object(r, "world"));
        save.brush = record::integer(r, "brush");
        save.economical = record::boolean(r, "economical");
        if (!valid(*save.world)) return std::nullopt;
        return save;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace pq
