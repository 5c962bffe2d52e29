// The places where the status item, the egg menu, the gifts and the studio
// join the shell. Until they are built the status item and the egg menu do
// not exist, no gift is found or claimed, and there is never a studio.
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

std::shared_ptr<Studio> Desktop::makeStudio(const QString&) { return nullptr; }
std::optional<QString> Desktop::studioMode() const { return std::nullopt; }
bool Desktop::studioFrozen() const { return false; }
double Desktop::playbackRate() const { return 1; }
void Desktop::studioSetup() {}
void Desktop::studioReady() {}
void Desktop::studioTick() {}

}  // namespace pq
