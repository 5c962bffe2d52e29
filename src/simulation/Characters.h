#pragma once
// Counting a text as the player sees it: extended grapheme clusters, so that
// an accented letter or a flag is one character. Used by the line's names.
#include <cstdint>
#include <string>

namespace pq {

// The user-perceived characters of a UTF-8 text; -1 when ICU fails.
int64_t characters(const std::string& text);

}  // namespace pq
