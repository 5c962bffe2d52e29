// Where the egg's menu joins the shell: a right press on the egg opens it.
#include "app/Desktop.h"

namespace pq {

// Until it is built a right press on the egg does nothing.
void Desktop::showEggMenu(QPointF, bool) {}

}  // namespace pq
