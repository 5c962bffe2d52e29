#include "simulation/Records.h"

namespace pq {
Json encodeGifts(const GiftLedger&) { return Json::object(); }
GiftLedger decodeGifts(const Json&) { throw RecordError("\"gifts\": not supported"); }
}  // namespace pq
