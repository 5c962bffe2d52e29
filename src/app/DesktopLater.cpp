// The places where the status item, the egg menu and the gifts join the
// shell. Until they are built the status item and the egg menu do not exist
// and no gift is found or claimed.
#include "app/Desktop.h"

namespace pq {

void Desktop::createStatus() {}
void Desktop::refreshProfile(bool) {}
void Desktop::clearCardMorph() {}
bool Desktop::profileHolding() const { return false; }
void Desktop::showEggMenu(QPointF, bool) {}
void Desktop::openGift(const QUrl&) {}
std::optional<QUrl> Desktop::welcomeGift() const { return std::nullopt; }
void Desktop::recoverGift() {}

}  // namespace pq
