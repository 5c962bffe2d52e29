#pragma once
// The story mode's scripted actions: stones dropped on the hero once it has
// landed, and the line that names the new hero after a generation change.
// Called by the studio's tick; they change only the world and its editor.
#include <optional>
#include <string>

namespace pq {

class Editor;
class World;

// Drops a stone over a hero standing on a ledge, after a rest that keeps it
// there; false while the hero still flies (or there is none) and nothing changed.
bool dropOnHero(World& world, Editor& editor);

// "新主角", the hero's species and its x ("新主角 小龙 376.0"), or two
// blanks and 0 when no animal is flagged hero.
std::string newHeroLine(const World& world);

}  // namespace pq
