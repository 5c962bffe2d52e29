// Where the status item and its profile card join the shell: start-up
// builds the item, the tick refreshes an open card, ends its morph and asks
// whether its press-and-hold timer runs.
#include "app/Desktop.h"
#include "app/HeroDisplay.h"

namespace pq {

// Until they are built there is no status item and no card.
void Desktop::createStatus() {}
void Desktop::refreshProfile(bool) {}
bool Desktop::profileHolding() const { return false; }

// The morph has ended: the card shows the dragon too.
void Desktop::clearCardMorph() {
    if (const std::shared_ptr<HeroDisplay> card = profile_.lock()) card->setMorph(std::nullopt);
}

}  // namespace pq
