// Where the egg gifts join the shell: an opened gift file is claimed, a gift
// is looked for at start-up and an interrupted send is recovered.
#include "app/Desktop.h"

namespace pq {

// Until they are built no gift is found or claimed.
void Desktop::openGift(const QUrl&) {}
std::optional<QUrl> Desktop::welcomeGift() const { return std::nullopt; }
void Desktop::recoverGift() {}

}  // namespace pq
