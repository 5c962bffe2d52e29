/*
 * Scripts the stone drop through the editor's own plan and finish, and words the line that names
 * the hero.
 */
#include "studio/Story.h"

#include <charconv>

#include "scene/Caption.h"
#include "simulation/Editor.h"
#include "simulation/World.h"

namespace pq {

namespace {

// The shortest text that reads back as the same double, with ".0" after a
// whole number.
std::string shortest(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    // Fixed notation of a huge value can need more than 64 characters; that case yields "0.0". A
    // plain 376 becomes "376.0" below.
    if (error != std::errc()) return "0.0";
    std::string out(text, end);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

}  // namespace

bool dropOnHero(World& world, Editor& editor) {
    const AnimalPtr hero = world.hero();
    if (!hero || !hero->landed) return false;
    hero->wait = 3;
    const Point press{hero->x, 380};
    editor.tool = Brush::drop;
    // Start and sketch are set as a press at the hero's x; finish then ends the stroke 62 to the
    // right, so 376 runs to 438.
    editor.start = press;
    editor.sketch = editor.plan(press, press, Brush::drop);
    editor.finish(Point{hero->x + 62, 380});
    return true;
}

std::string newHeroLine(const World& world) {
    const AnimalPtr hero = world.hero();
    if (!hero) return "新主角  0";
    return "新主角 " + displayName(hero->species) + " " + shortest(hero->x);
}

}  // namespace pq
