#pragma once
// The studio's state line: one compact JSON object with sorted keys that
// tells a watching process what the meadow shows. Built by the studio from
// the world, the editor and what the shell and platform know; it prints nothing.
#include <QRect>
#include <cstdint>
#include <optional>
#include <string>

namespace pq {

class Editor;
class World;

// The parts of the line that do not come from the world or the editor.
struct PanelFacts {
    bool active = false;   // the application is active
    bool key = false;      // the panel is the key window
    bool pass = true;      // clicks fall through the panel
    bool drawing = false;  // edit mode is on
    double left = 0;       // panel frame, screen points
    double top = 0;        // distance of the panel's top from the screen's top
    double width = 0;
    double height = 0;
    int64_t window = 0;  // the panel's window number
    int64_t clicks = 0;  // presses that reached the backdrop
    int64_t menus = 0;   // how often the egg's menu opened
    std::string mode;
    std::string caption;  // empty without a caption or a hero
};

// Fills left, top, width and height from the panel's frame (desktop pixels,
// y down): left and top are counted from the first screen's top-left corner,
// as the report's screen points are; without a screen, from the desktop's.
void placePanel(PanelFacts& facts, const QRect& panel, const std::optional<QRect>& screen);

// The line without its line feed; none when it cannot be encoded (text
// that is not UTF-8).
std::optional<std::string> stateLine(const World& world, const Editor& editor, const PanelFacts& facts);

}  // namespace pq
