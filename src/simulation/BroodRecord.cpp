#include "simulation/Brood.h"
#include "simulation/Records.h"

namespace pq {
Json encodeBrood(const Brood&) { return Json::object(); }
std::shared_ptr<Brood> decodeBrood(const Json&) { throw RecordError("\"brood\": not supported"); }
}  // namespace pq
