/*
 * Handles the hero dragon's name, the hero's change into a dragon, and whether it grieves for an
 * egg. nameDragon and rebirth both want the id of the living hero and change nothing when they
 * refuse. rebirth asks mournsEgg before it restarts the brood, because the answer depends on the
 * act in progress.
 */
#include <memory>
#include <string>

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "simulation/Brood.h"
#include "simulation/Characters.h"
#include "simulation/World.h"

namespace pq {
namespace {

// A tab is not in this set, so one at either end is left in place and then refused as a control
// character.
bool trimmed(UChar32 c) {
    const int8_t kind = u_charType(c);
    return kind == U_SPACE_SEPARATOR || kind == U_LINE_SEPARATOR ||
           kind == U_PARAGRAPH_SEPARATOR || (c >= 0x0A && c <= 0x0D) || c == 0x85;
}

bool control(UChar32 c) {
    const int8_t kind = u_charType(c);
    return kind == U_CONTROL_CHAR || kind == U_FORMAT_CHAR;
}

// The code points of a UTF-8 text; none when it is not valid UTF-8.
std::optional<std::vector<std::pair<UChar32, size_t>>> codePoints(const std::string& text) {
    std::vector<std::pair<UChar32, size_t>> out;  // code point and its byte offset
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const size_t at = static_cast<size_t>(i);
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // U8_NEXT moves i past the sequence and gives a negative c for malformed bytes; one bad
        // sequence rejects the whole text.
        if (c < 0) return std::nullopt;
        out.emplace_back(c, at);
    }
    return out;
}

}  // namespace

bool World::nameDragon(const std::string& proposed, int64_t id) {
    const AnimalPtr lead = hero();
    if (!lead || lead->id != id || lead->species != Species::dragon || !lead->living()) return false;

    // Text that is not UTF-8 cannot be a name.
    const auto points = codePoints(proposed);
    if (!points) return false;
    size_t first = 0;
    size_t last = points->size();
    while (first < last && trimmed((*points)[first].first)) ++first;
    while (last > first && trimmed((*points)[last - 1].first)) --last;
    // Trimming counts code points, while substr needs bytes, so the stored offsets translate. If
    // everything was trimmed, from equals to and the name is empty, which clears the lineage
    // below.
    const size_t from = first < points->size() ? (*points)[first].second : proposed.size();
    const size_t to = last < points->size() ? (*points)[last].second : proposed.size();
    const std::string t = proposed.substr(from, to - from);

    // Format characters are refused too, so an emoji built with zero-width joiners is not
    // accepted.
    for (size_t i = first; i < last; ++i)
        if (control((*points)[i].first)) return false;
    // Two limits apply: 120 bytes, then 10 characters as counted by characters, whose negative
    // result is also refused.
    if (t.size() > 120) return false;
    const int64_t n = characters(t);
    if (n < 0 || n > 10) return false;

    if (t.empty())
        lineage.reset();
    else
        lineage = t;
    return true;
}

bool World::rebirth(int64_t id) {
    if (dragging || legacy) return false;
    const AnimalPtr lead = hero();
    if (!lead || lead->id != id || !lead->living() || lead->species == Species::dragon) return false;

    // The break is pinned to this generation so the grief outlives the act reset below.
    if (mournsEgg()) brood->brokenGeneration = generation;
    retireTalents();

    lead->species = Species::dragon;
    lead->wait = 0;
    lead->target.reset();
    lead->rest = 0;
    if (lead->landed) lead->pose = lead->stun > 0 ? Pose::stun : Pose::idle;

    // Four is where talentMeal stops counting, so a reborn dragon owes no growth meals and needs
    // no meal clock.
    growthMeals = 4;
    nextGrowthMeal.reset();
    newborn = 0;

    if (brood) brood->restart();
    return true;
}

bool World::mournsEgg() const {
    const AnimalPtr lead = hero();
    if (legacy || !lead || !lead->living() || !brood) return false;
    // A pinned generation decides alone: once it is set, the act and the fragments are no longer
    // consulted.
    if (brood->brokenGeneration) return *brood->brokenGeneration == generation;
    if (grieving(brood->act)) return true;
    return brood->fragments > 0 && brood->laidGeneration && *brood->laidGeneration == generation;
}

}  // namespace pq
