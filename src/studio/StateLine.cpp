/*
 * Gathers the world, the editor and the panel facts into one JSON text, and converts the panel's
 * frame to screen-relative numbers beforehand. Without a hero or an egg the keys stay and carry
 * zeros or "none", so a reader finds the same set of keys in every line.
 */
#include "studio/StateLine.h"

#include <nlohmann/json.hpp>

#include "simulation/Brood.h"
#include "simulation/Editor.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {

namespace {

// A slash can only stand inside a string of compact JSON, so every one of
// them is escaped.
std::string escapeSlashes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // JSON reads an escaped slash as a plain one, so "a/b" is still the same value to a parser
        // after the backslash goes in.
        if (c == '/') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

void placePanel(PanelFacts& facts, const QRect& panel, const std::optional<QRect>& screen) {
    // On a screen that starts at x 1920, a panel at x 2000 gets left 80.
    const QPoint origin = screen ? screen->topLeft() : QPoint(0, 0);
    facts.left = panel.x() - origin.x();
    facts.top = panel.y() - origin.y();
    facts.width = panel.width();
    facts.height = panel.height();
}

std::optional<std::string> stateLine(const World& world, const Editor& editor, const PanelFacts& facts) {
    const AnimalPtr hero = world.hero();
    const std::shared_ptr<Egg> egg = world.brood ? world.brood->egg : nullptr;

    nlohmann::json line;  // a std::map underneath: the keys come out sorted
    line["active"] = facts.active;
    line["caption"] = facts.caption;
    line["clicks"] = facts.clicks;
    line["drag"] = world.dragging;
    line["drawing"] = facts.drawing;
    line["egg"] = egg ? std::string(name(egg->place())) : std::string("none");
    line["eggX"] = egg ? toInt(egg->x) : 0;
    line["eggY"] = egg ? toInt(egg->y) : 0;
    line["height"] = toInt(facts.height);
    line["heroX"] = hero ? toInt(hero->x) : 0;
    line["heroY"] = hero ? toInt(hero->y) : 0;
    line["key"] = facts.key;
    line["ledges"] = static_cast<int64_t>(world.ledges.size());
    line["left"] = toInt(facts.left);
    line["menus"] = facts.menus;
    line["mode"] = facts.mode;
    line["pass"] = facts.pass;
    // Only the last ledge in the list counts. The empty test must come first, since back() needs
    // an element.
    line["rock"] = !world.ledges.empty() && world.ledges.back()->rock;
    line["stones"] = static_cast<int64_t>(world.stones.size());
    line["tool"] = number(editor.tool);
    line["top"] = toInt(facts.top);
    line["width"] = toInt(facts.width);
    line["window"] = facts.window;
    try {
        // dump throws on text that is not valid UTF-8; mode and caption come from outside, so the
        // exception becomes an empty result here.
        return escapeSlashes(line.dump());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace pq
