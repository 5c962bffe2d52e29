#include "simulation/Records.h"
#include "simulation/Talents.h"

namespace pq {
Json encodeTalents(const Talents&) { return Json::object(); }
std::shared_ptr<Talents> decodeTalents(const Json&) { throw RecordError("\"talents\": not supported"); }
}  // namespace pq
