/*
 * Counts user-perceived characters with ICU's root-locale rules, so the result does not depend on
 * the player's language.
 */
#include "simulation/Characters.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace pq {

int64_t characters(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !clusters) return -1;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    clusters->setText(u);
    // Each next() passes one cluster, so an e followed by a combining accent adds 1 and an empty
    // text gives 0.
    int64_t n = 0;
    clusters->first();
    while (clusters->next() != icu::BreakIterator::DONE) ++n;
    return n;
}

}  // namespace pq
